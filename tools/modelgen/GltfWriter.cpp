/*
 * Converts a rig into a glTF model in memory, then writes it as one binary file. Rig nodes are
 * copied in order, so a node's index is the same in both and parents and animation tracks need no
 * mapping. Materials come first because meshes refer to them by index, and vertex, index and key
 * data all pass through one BufferWriter.
 */
#include "GltfWriter.h"

#define TINYGLTF_IMPLEMENTATION
#include "common/GltfAccessor.h"
#include "engine/render/TinyGltf.h"

namespace ModelGen
{

namespace
{

/// The tools' accessor writer, bound to one model.
class BufferWriter
{
public:
    // Adds the buffer for the data, so make one writer per model. It keeps a reference, and the
    // model must outlive it.
    explicit BufferWriter(tinygltf::Model& model) : m_Model(model) { m_Model.buffers.emplace_back(); }

    // Returns the accessor's index, which primitives and samplers store. Empty bounds mean that
    // none are given.
    int Add(const void* data, std::size_t bytes, std::size_t count, int componentType, int type, int target,
            std::vector<double> minimum = {}, std::vector<double> maximum = {})
    {
        return ToolGltf::AddAccessor(m_Model, data, bytes, count, componentType, type, target, std::move(minimum),
                                     std::move(maximum));
    }

private:
    tinygltf::Model& m_Model;
};

int AddMesh(tinygltf::Model& model, BufferWriter& writer, const std::string& name, const MeshData& mesh, int material)
{
    // The count for normals and colours too, so both arrays need an entry for each position.
    const std::size_t n = mesh.positions.size();
    // Starts inside out so that the first vertex sets both corners. glTF requires these bounds for
    // positions; an empty mesh would leave them inverted, but WriteGlb skips those.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : mesh.positions)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] =
        writer.Add(mesh.positions.data(), n * sizeof(glm::vec3), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                   TINYGLTF_TARGET_ARRAY_BUFFER, {low.x, low.y, low.z}, {high.x, high.y, high.z});
    primitive.attributes["NORMAL"] =
        writer.Add(mesh.normals.data(), n * sizeof(glm::vec3), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                   TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["COLOR_0"] =
        writer.Add(mesh.colors.data(), n * sizeof(glm::vec4), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                   TINYGLTF_TARGET_ARRAY_BUFFER);
    // Indices are 16 bits wide, which is why the monster command refuses a node with more than
    // 65535 vertices.
    primitive.indices =
        writer.Add(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint16_t), mesh.indices.size(),
                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    primitive.material = material;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh result;
    result.name = name;
    result.primitives.push_back(primitive);
    model.meshes.push_back(result);
    return static_cast<int>(model.meshes.size()) - 1;
}

int AddMaterial(tinygltf::Model& model, const std::string& name, bool blend)
{
    tinygltf::Material material;
    material.name = name;
    // White, because glTF multiplies this factor with the vertex colours, which then come through
    // unchanged.
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    if (blend)
        material.alphaMode = "BLEND";
    model.materials.push_back(material);
    return static_cast<int>(model.materials.size()) - 1;
}

} // namespace

bool WriteGlb(const Rig& rig, const std::string& path)
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "orvandel-modelgen";
    BufferWriter writer(model);
    const int toon = AddMaterial(model, rig.name + "Toon", false);
    const int shadow = AddMaterial(model, "Shadow", true);

    tinygltf::Scene scene;
    scene.name = rig.name;
    for (std::size_t i = 0; i < rig.nodes.size(); ++i)
    {
        const RigNode& source = rig.nodes[i];
        tinygltf::Node node;
        node.name = source.name;
        // A node without a mesh is still written, since it may be a pivot, a marker or the target
        // of a track.
        if (!source.mesh.Empty())
            node.mesh =
                AddMesh(model, writer, source.name, source.mesh, source.surface == Surface::Shadow ? shadow : toon);
        // Values equal to glTF's defaults are left out, here and for rotation and scale below.
        if (source.translation != glm::vec3(0.0f))
            node.translation = {source.translation.x, source.translation.y, source.translation.z};
        // glm's constructor takes w first, while glTF stores x, y, z, w.
        if (source.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            node.rotation = {source.rotation.x, source.rotation.y, source.rotation.z, source.rotation.w};
        if (source.scale != glm::vec3(1.0f))
            node.scale = {source.scale.x, source.scale.y, source.scale.z};
        // The rig stores parents but glTF wants lists of children, so each node scans all the
        // others for its own.
        for (std::size_t c = 0; c < rig.nodes.size(); ++c)
            if (rig.nodes[c].parent == static_cast<int>(i))
                node.children.push_back(static_cast<int>(c));
        model.nodes.push_back(node);
        if (source.parent < 0)
            scene.nodes.push_back(static_cast<int>(i));
    }
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    for (const Clip& clip : rig.clips)
    {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Track& track : clip.tracks)
        {
            const bool rotation = track.path == "rotation";
            tinygltf::AnimationSampler sampler;
            // glTF requires bounds on key times. The first and last serve as minimum and maximum,
            // so times must ascend and a track needs at least one key.
            sampler.input = writer.Add(track.times.data(), track.times.size() * sizeof(float), track.times.size(),
                                       TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0, {track.times.front()},
                                       {track.times.back()});
            // The count is in keys, not floats: a rotation track with 3 keys has 12 floats and
            // counts as 3 VEC4 elements.
            sampler.output =
                writer.Add(track.values.data(), track.values.size() * sizeof(float), track.times.size(),
                           TINYGLTF_COMPONENT_TYPE_FLOAT, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, 0);
            sampler.interpolation = "LINEAR";
            animation.samplers.push_back(sampler);
            tinygltf::AnimationChannel channel;
            // Sampler indices are local to their animation, so this is the one just added.
            channel.sampler = static_cast<int>(animation.samplers.size()) - 1;
            channel.target_node = track.node;
            channel.target_path = track.path;
            animation.channels.push_back(channel);
        }
        model.animations.push_back(animation);
    }

    tinygltf::TinyGLTF gltf;
    // The flags in order: images not embedded, buffers embedded, no pretty printing, binary
    // output.
    return gltf.WriteGltfSceneToFile(&model, path, false, true, false, true);
}

} // namespace ModelGen
