/*
 * Parses a glTF 2.0 binary held in memory with tinygltf and turns it into a Model, from which
 * Instantiate builds live nodes. LoadGlb converts meshes first, then nodes, then animation clips,
 * since nodes are checked against the mesh list and clips need the node paths. Reader unpacks
 * accessor data into flat arrays, and its Fail ends the load with a ModelError that carries the
 * model's name. Meshes, materials and clips are shared by the instances, while nodes and
 * components are made for each.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/TinyGltf.h"

#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <sstream>

namespace Engine
{

namespace
{

constexpr std::string_view TOON_SHADER = "Toon";
constexpr std::string_view DEFAULT_SHADER = "Lit";

/// Keeps a picture's encoded bytes; the engine decodes them once the model is read.
bool KeepEncoded(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*)
{
    image->image.assign(bytes, bytes + size);
    // Nothing is decoded here; as_is tells tinygltf that the image holds encoded file bytes, which
    // ReadTexture later passes to Texture::Decode.
    image->as_is = true;
    return true;
}

/// Models come from memory: a buffer or picture that points at another file is refused rather than read.
bool RefuseFileRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*)
{
    if (err)
        *err += "refers to outside file " + path + "\n";
    return false;
}

// Keeps only a reference to the tinygltf model, so it must not outlive it; LoadGlb holds both on
// its stack, the model first.
class Reader
{
public:
    Reader(const tinygltf::Model& gltf, std::string_view name) : m_Gltf(gltf), m_Name(name) {}

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ModelError(fmt::format("model {}: {}", m_Name, what));
    }

    /// Every element of an accessor as floats (normalised integers scaled to 0..1), components per element.
    std::vector<float> Floats(int index, int components) const
    {
        const tinygltf::Accessor& accessor = Accessor(index);
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components)
            Fail(fmt::format("accessor {} has the wrong element type", index));
        std::vector<float> out;
        out.reserve(accessor.count * static_cast<std::size_t>(components));
        // The result is flat: a VEC3 accessor with 10 elements gives 30 floats, in element order.
        ForEachComponent(accessor, components,
                         [&](const unsigned char* p)
                         {
                             switch (accessor.componentType)
                             {
                             case TINYGLTF_COMPONENT_TYPE_FLOAT:
                                 out.push_back(*reinterpret_cast<const float*>(p));
                                 break;
                             case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                                 // 255 becomes 1.0 and 51 becomes 0.2.
                                 out.push_back(*p / 255.0f);
                                 break;
                             case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                                 out.push_back(*reinterpret_cast<const std::uint16_t*>(p) / 65535.0f);
                                 break;
                             default:
                                 Fail(fmt::format("accessor {} has an unsupported component type", index));
                             }
                         });
        return out;
    }

    // Widens 8-, 16- and 32-bit indices to 32 bits without scaling, which is why Floats cannot
    // serve here.
    std::vector<std::uint32_t> Indices(int index) const
    {
        const tinygltf::Accessor& accessor = Accessor(index);
        std::vector<std::uint32_t> out;
        out.reserve(accessor.count);
        ForEachComponent(accessor, 1,
                         [&](const unsigned char* p)
                         {
                             switch (accessor.componentType)
                             {
                             case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                                 out.push_back(*p);
                                 break;
                             case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                                 out.push_back(*reinterpret_cast<const std::uint16_t*>(p));
                                 break;
                             case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                                 out.push_back(*reinterpret_cast<const std::uint32_t*>(p));
                                 break;
                             default:
                                 Fail(fmt::format("accessor {} is not an index type", index));
                             }
                         });
        return out;
    }

    const tinygltf::Model& Gltf() const { return m_Gltf; }
    const std::string& Name() const { return m_Name; }

private:
    const tinygltf::Accessor& Accessor(int index) const
    {
        if (index < 0 || index >= static_cast<int>(m_Gltf.accessors.size()))
            Fail(fmt::format("accessor {} does not exist", index));
        return m_Gltf.accessors[static_cast<std::size_t>(index)];
    }

    /// Calls fn with the address of every component, checking that the accessor stays inside its buffer.
    template <class Fn>
    void ForEachComponent(const tinygltf::Accessor& accessor, int components, Fn&& fn) const
    {
        // Sparse accessors, and those without a buffer view, have values that do not lie in the
        // buffer as one plain array, so they are refused.
        if (accessor.sparse.isSparse || accessor.bufferView < 0 ||
            accessor.bufferView >= static_cast<int>(m_Gltf.bufferViews.size()))
            Fail("an accessor without plain buffer data");
        const tinygltf::BufferView& view = m_Gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(m_Gltf.buffers.size()))
            Fail("a buffer view without a buffer");
        const std::vector<unsigned char>& data = m_Gltf.buffers[static_cast<std::size_t>(view.buffer)].data;
        const std::size_t componentSize = static_cast<std::size_t>(
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)));
        const std::size_t elementSize = componentSize * static_cast<std::size_t>(components);
        // A byteStride of zero means tightly packed elements. Interleaved vertices have a larger
        // one: with float positions and normals in one view it is 24, while elementSize is 12.
        const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own size, not a full stride. Ten elements of 12 bytes at
        // stride 24 take 24 * 9 + 12 = 228 bytes from start, not 240. An empty accessor skips the
        // check, as count - 1 would wrap round.
        if (accessor.count > 0 &&
            (start + stride * (accessor.count - 1) + elementSize > view.byteOffset + view.byteLength ||
             view.byteOffset + view.byteLength > data.size()))
            Fail("an accessor runs past its buffer");
        for (std::size_t i = 0; i < accessor.count; ++i)
            for (int c = 0; c < components; ++c)
                fn(data.data() + start + i * stride + static_cast<std::size_t>(c) * componentSize);
    }

    const tinygltf::Model& m_Gltf;
    std::string m_Name;
};

// Packs flat floats into vectors: six floats become two vec3. A remainder too short for a whole
// vector is dropped.
template <class Vec>
std::vector<Vec> Group(const std::vector<float>& flat)
{
    constexpr int N = Vec::length();
    std::vector<Vec> out(flat.size() / N);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int c = 0; c < N; ++c)
            out[i][c] = flat[i * N + static_cast<std::size_t>(c)];
    return out;
}

// Returns null when the index leads to no texture or picture, -1 included, which the caller takes
// as an untextured material. A picture that exists but does not decode fails the whole load.
std::shared_ptr<Texture> ReadTexture(const Reader& reader, int textureIndex)
{
    const auto& gltf = reader.Gltf();
    if (textureIndex < 0 || textureIndex >= static_cast<int>(gltf.textures.size()))
        return nullptr;
    const int source = gltf.textures[static_cast<std::size_t>(textureIndex)].source;
    if (source < 0 || source >= static_cast<int>(gltf.images.size()))
        return nullptr;
    const tinygltf::Image& image = gltf.images[static_cast<std::size_t>(source)];
    const std::vector<std::uint8_t> bytes(image.image.begin(), image.image.end());
    auto texture = Texture::Decode(bytes, fmt::format("{} picture {}", reader.Name(), source));
    if (!texture)
        reader.Fail(fmt::format("picture {} does not decode", source));
    return texture;
}

// Builds a new Material on each call, so two primitives with the same glTF material get separate
// objects. An index outside the list, such as -1 for a primitive without a material, gives the
// default one.
std::shared_ptr<Material> ReadMaterial(const Reader& reader, int index)
{
    const auto& gltf = reader.Gltf();
    if (index < 0 || index >= static_cast<int>(gltf.materials.size()))
        return Material::Create(std::string(DEFAULT_SHADER), "Default");
    const tinygltf::Material& source = gltf.materials[static_cast<std::size_t>(index)];
    // A "shader" string in the material's extras wins, then the name, and otherwise the default
    // stays. A material called "SkinToon" gets the Toon shader; the match is case-sensitive and
    // may be anywhere in the name.
    std::string shader(DEFAULT_SHADER);
    if (source.extras.IsObject() && source.extras.Has("shader") && source.extras.Get("shader").IsString())
        shader = source.extras.Get("shader").Get<std::string>();
    else if (source.name.find(TOON_SHADER) != std::string::npos)
        shader = std::string(TOON_SHADER);
    auto material = Material::Create(shader, source.name);
    const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4)
        material->SetColor(Material::COLOR, glm::vec4(factor[0], factor[1], factor[2], factor[3]));
    if (auto texture = ReadTexture(reader, source.pbrMetallicRoughness.baseColorTexture.index))
        material->SetTexture(Material::MAIN_TEX, std::move(texture));
    if (source.alphaMode == "BLEND")
        material->SetBlend(BlendMode::Alpha);
    material->SetTwoSided(source.doubleSided);
    return material;
}

// Works in two passes. The first finds which optional attributes occur in any primitive; the
// second appends each primitive's vertices and pads what it lacks. The arrays that are set thus
// end as long as the positions, which Mesh requires before it uses an attribute.
Model::MeshEntry ReadMesh(const Reader& reader, const tinygltf::Mesh& source)
{
    // All primitives share one vertex list, each its own sub-mesh.
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs[Mesh::UV_SETS];
    std::vector<std::vector<std::uint32_t>> subMeshes;
    Model::MeshEntry entry;
    bool anyNormals = false, anyColors = false, anyUv[Mesh::UV_SETS] = {};
    for (const tinygltf::Primitive& primitive : source.primitives)
        for (const auto& [attribute, accessor] : primitive.attributes)
        {
            anyNormals = anyNormals || attribute == "NORMAL";
            anyColors = anyColors || attribute == "COLOR_0";
            for (int set = 0; set < Mesh::UV_SETS; ++set)
                anyUv[set] = anyUv[set] || attribute == fmt::format("TEXCOORD_{}", set);
        }
    for (const tinygltf::Primitive& primitive : source.primitives)
    {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            reader.Fail(fmt::format("mesh {} has a primitive that is not triangles", source.name));
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end())
            reader.Fail(fmt::format("mesh {} has a primitive without positions", source.name));
        // First vertex of this primitive in the shared list. It must be taken before the insert
        // below, since the indices are shifted by it.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const auto added = Group<glm::vec3>(reader.Floats(position->second, 3));
        const std::size_t count = added.size();
        positions.insert(positions.end(), added.begin(), added.end());
        // The type of fallback fixes the vector type, so components must match its length. The
        // resize turns an absent attribute into count copies of the fallback, and cuts or pads one
        // of another length.
        const auto attributeOr = [&](const std::string& attribute, int components, auto fallback)
        {
            using V = decltype(fallback);
            const auto it = primitive.attributes.find(attribute);
            std::vector<V> values =
                it == primitive.attributes.end() ? std::vector<V>() : Group<V>(reader.Floats(it->second, components));
            values.resize(count, fallback);
            return values;
        };
        if (anyNormals)
        {
            const auto n = attributeOr("NORMAL", 3, glm::vec3(0, 1, 0));
            normals.insert(normals.end(), n.begin(), n.end());
        }
        if (anyColors)
        {
            const auto it = primitive.attributes.find("COLOR_0");
            const int components = it == primitive.attributes.end()
                                       ? 4
                                       : tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(
                                             reader.Gltf().accessors[static_cast<std::size_t>(it->second)].type));
            // COLOR_0 may be RGB or RGBA. RGB is read as three components and gets alpha 1, as
            // Floats refuses a component count that differs from the accessor's.
            if (components == 3)
                for (const glm::vec3& c : attributeOr("COLOR_0", 3, glm::vec3(1.0f)))
                    colors.emplace_back(c, 1.0f);
            else
            {
                const auto c = attributeOr("COLOR_0", 4, glm::vec4(1.0f));
                colors.insert(colors.end(), c.begin(), c.end());
            }
        }
        for (int set = 0; set < Mesh::UV_SETS; ++set)
            if (anyUv[set])
            {
                auto uv = attributeOr(fmt::format("TEXCOORD_{}", set), 2, glm::vec2(0.0f));
                // glTF's v runs down the picture; ours runs up.
                for (glm::vec2& t : uv)
                    t.y = 1.0f - t.y;
                uvs[set].insert(uvs[set].end(), uv.begin(), uv.end());
            }
        // A primitive without indices uses its vertices in order, three per triangle.
        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0)
            indices = reader.Indices(primitive.indices);
        else
            for (std::uint32_t i = 0; i < count; ++i)
                indices.push_back(i);
        // Checked against this primitive's own count before the shift. With base 100 and 50
        // vertices, index 7 becomes 107, while 60 fails here although vertex 60 exists in the
        // joined list.
        for (std::uint32_t& i : indices)
        {
            if (i >= count)
                reader.Fail(fmt::format("mesh {} has an index past its vertices", source.name));
            i += base;
        }
        // Pushed together with the material below so that sub-mesh i keeps material i, as
        // MeshRenderer pairs them.
        subMeshes.push_back(std::move(indices));
        entry.materials.push_back(ReadMaterial(reader, primitive.material));
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.name);
    mesh->SetPositions(std::move(positions));
    if (anyNormals)
        mesh->SetNormals(std::move(normals));
    if (anyColors)
        mesh->SetColors(std::move(colors));
    for (int set = 0; set < Mesh::UV_SETS; ++set)
        if (anyUv[set])
            mesh->SetUVs(set, std::move(uvs[set]));
    // Sets the count once before the lists go in; a mesh without primitives still has one empty
    // sub-mesh.
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i)
        mesh->SetIndices(std::move(subMeshes[i]), static_cast<int>(i));
    entry.mesh = std::move(mesh);
    return entry;
}

// An unnamed node is called by its index, Node3 for example. Clip paths are joined from the same
// names, so tracks and instantiated nodes agree.
std::string NodeName(const tinygltf::Model& gltf, int index)
{
    const std::string& name = gltf.nodes[static_cast<std::size_t>(index)].name;
    return name.empty() ? fmt::format("Node{}", index) : name;
}

// The paths are indexed by glTF node. A channel becomes one track with as many times as values;
// channels that target anything but translation, rotation or scale are skipped.
std::shared_ptr<AnimationClip> ReadClip(const Reader& reader, const tinygltf::Animation& source,
                                        const std::vector<std::string>& paths, int index)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = source.name.empty() ? fmt::format("Animation{}", index) : source.name;
    for (const tinygltf::AnimationChannel& channel : source.channels)
    {
        if (channel.target_node < 0 || channel.target_node >= static_cast<int>(paths.size()) || channel.sampler < 0 ||
            channel.sampler >= static_cast<int>(source.samplers.size()))
            reader.Fail(fmt::format("animation {} has a channel without node or sampler", clip->name));
        ClipTrack track;
        track.path = paths[static_cast<std::size_t>(channel.target_node)];
        // Translation and scale have three numbers per key, rotation four.
        int components = 3;
        if (channel.target_path == "translation")
            track.property = ClipProperty::Translation;
        else if (channel.target_path == "rotation")
            track.property = ClipProperty::Rotation, components = 4;
        else if (channel.target_path == "scale")
            track.property = ClipProperty::Scale;
        else
            continue; // morph weights: no morph targets here
        const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<std::size_t>(channel.sampler)];
        track.times = reader.Floats(sampler.input, 1);
        std::vector<float> flat = reader.Floats(sampler.output, components);
        // A spline's output holds in-tangent, value and out-tangent for each key. For a rotation,
        // key 0 fills floats 0 to 11, of which 4 to 7 are kept.
        if (sampler.interpolation == "CUBICSPLINE")
        {
            // Keep the values, drop the tangents either side of each.
            std::vector<float> values;
            for (std::size_t k = 0; k * 3 * components < flat.size(); ++k)
                values.insert(values.end(), flat.begin() + static_cast<std::ptrdiff_t>((k * 3 + 1) * components),
                              flat.begin() + static_cast<std::ptrdiff_t>((k * 3 + 2) * components));
            flat = std::move(values);
        }
        // Four numbers are stored per key in either case: a rotation keeps glTF's x, y, z, w
        // order, and the others get 0 as the fourth.
        for (std::size_t k = 0; k + static_cast<std::size_t>(components) <= flat.size(); k += components)
            track.values.emplace_back(flat[k], flat[k + 1], flat[k + 2], components == 4 ? flat[k + 3] : 0.0f);
        // Compared after the tangents are gone, since before that a spline has three outputs per
        // key.
        if (track.values.size() != track.times.size())
            reader.Fail(fmt::format("animation {} has keys and values of different counts", clip->name));
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

} // namespace

std::shared_ptr<Model> ModelLoader::LoadGlb(const std::string& bytes, std::string_view name)
{
    tinygltf::TinyGLTF context;
    // Both callbacks must be set before the load: pictures stay encoded, and a reference to
    // another file is refused.
    context.SetImageLoader(&KeepEncoded, nullptr);
    context.SetFsCallbacks({&tinygltf::FileExists, &tinygltf::ExpandFilePath, &RefuseFileRead, nullptr, nullptr});
    tinygltf::Model gltf;
    std::string error, warning;
    const bool ok =
        context.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()), "");
    if (!ok)
        throw ModelError(fmt::format("model {}: {}", name, error.empty() ? "not a glTF binary" : error));
    const Reader reader(gltf, name);

    auto model = std::make_shared<Model>();
    model->name = std::string(name);
    for (const tinygltf::Mesh& mesh : gltf.meshes)
        model->meshes.push_back(ReadMesh(reader, mesh));

    const int nodeCount = static_cast<int>(gltf.nodes.size());
    // A value of -1 marks a node without a parent. It serves as the test for roots, for a second
    // parent and for the end of the walk upwards.
    std::vector<int> parents(gltf.nodes.size(), -1);
    for (int i = 0; i < nodeCount; ++i)
    {
        const tinygltf::Node& source = gltf.nodes[static_cast<std::size_t>(i)];
        Model::NodeTemplate node;
        node.name = NodeName(gltf, i);
        // Matrices are refused rather than decomposed, because NodeTemplate holds only
        // translation, rotation and scale.
        if (source.matrix.size() == 16)
            reader.Fail(fmt::format("node {} uses a matrix; give translation, rotation and scale", node.name));
        if (source.translation.size() == 3)
            node.position = glm::vec3(source.translation[0], source.translation[1], source.translation[2]);
        // glTF stores x, y, z, w while this glm::quat constructor takes w first, so the identity
        // 0, 0, 0, 1 becomes quat(1, 0, 0, 0).
        if (source.rotation.size() == 4)
            node.rotation = glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                      static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
        if (source.scale.size() == 3)
            node.scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
        // A node without a mesh has -1, which passes here; Instantiate tests for it with t.mesh >=
        // 0.
        if (source.mesh >= static_cast<int>(model->meshes.size()))
            reader.Fail(fmt::format("node {} names a missing mesh", node.name));
        node.mesh = source.mesh;
        for (const int child : source.children)
        {
            // A child may have one parent and may not be its own. Longer loops, such as A under B
            // under A, pass this test and are caught by the walk further down.
            if (child < 0 || child >= nodeCount || parents[static_cast<std::size_t>(child)] >= 0 || child == i)
                reader.Fail(fmt::format("node {} has a bad child", node.name));
            parents[static_cast<std::size_t>(child)] = i;
            node.children.push_back(child);
        }
        model->nodes.push_back(std::move(node));
    }
    // Without a default scene the first one is used; when that index has no scene, all parentless
    // nodes become roots.
    const int scene = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    if (scene < static_cast<int>(gltf.scenes.size()))
        model->roots = gltf.scenes[static_cast<std::size_t>(scene)].nodes;
    else
        for (int i = 0; i < nodeCount; ++i)
            if (parents[static_cast<std::size_t>(i)] < 0)
                model->roots.push_back(i);
    // A root that also has a parent could be built twice, once for the scene and once under its
    // parent.
    for (const int root : model->roots)
        if (root < 0 || root >= nodeCount || parents[static_cast<std::size_t>(root)] >= 0)
            reader.Fail("the scene names a node that is missing or not a root");

    // Paths from the instance root, as the animator finds nodes; cycles cannot reach here (one parent each, and
    // walking up from every node ends at a root or fails above).
    std::vector<std::string> paths(gltf.nodes.size());
    // A node Hand below Arm below Body gets the path Body/Arm/Hand. The name of the instance root
    // is left out, as the paths start below it.
    for (int i = 0; i < nodeCount; ++i)
    {
        std::string path = model->nodes[static_cast<std::size_t>(i)].name;
        int steps = 0;
        for (int p = parents[static_cast<std::size_t>(i)]; p >= 0; p = parents[static_cast<std::size_t>(p)])
        {
            // A walk without a cycle passes at most nodeCount - 1 parents, so more than nodeCount
            // steps prove a loop; without this limit the walk would not end.
            if (++steps > nodeCount)
                reader.Fail("the node hierarchy has a cycle");
            path = model->nodes[static_cast<std::size_t>(p)].name + "/" + path;
        }
        paths[static_cast<std::size_t>(i)] = std::move(path);
    }
    for (std::size_t i = 0; i < gltf.animations.size(); ++i)
        model->clips.push_back(ReadClip(reader, gltf.animations[i], paths, static_cast<int>(i)));
    return model;
}

std::shared_ptr<Model> ModelLoader::LoadFile(const std::filesystem::path& path)
{
    // Binary mode matters, since text mode may alter line-end bytes on some platforms and damage
    // the data.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ModelError(fmt::format("model {}: cannot be opened", path.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return LoadGlb(bytes.str(), path.string());
}

// Builds from the roots downwards, so that a parent exists before its children are created under
// it. Nodes that no root leads to are not built.
Node* Model::Instantiate(Node* parent) const
{
    Node* root = Node::Create(name, parent);
    const std::function<void(int, Node*)> build = [&](int index, Node* under)
    {
        const NodeTemplate& t = nodes[static_cast<std::size_t>(index)];
        Node* node = Node::Create(t.name, under);
        Transform& transform = node->GetTransform();
        transform.SetLocalPositionAndRotation(t.position, t.rotation);
        transform.SetLocalScale(t.scale);
        if (t.mesh >= 0)
        {
            const MeshEntry& entry = meshes[static_cast<std::size_t>(t.mesh)];
            auto* renderer = node->AddComponent<MeshRenderer>();
            renderer->SetMesh(entry.mesh);
            renderer->SetSharedMaterials(entry.materials);
        }
        for (const int child : t.children)
            build(child, node);
    };
    for (const int r : roots)
        build(r, root);
    // The animator sits on the root because track paths are relative to it. A model without clips
    // gets none here; ModelInstance adds one if it has a controller.
    if (!clips.empty())
    {
        auto* animator = root->AddComponent<Animator>();
        for (const auto& clip : clips)
            animator->AddClip(clip);
    }
    return root;
}

} // namespace Engine
