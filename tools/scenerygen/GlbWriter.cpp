/*
 * Turns a LowPolyMesh into a one-mesh glTF binary by building a tinygltf model in memory and
 * saving it. WriteGlb adds the vertex arrays through AddAccessor to the single buffer, then links
 * primitive, mesh, node and scene by index. The define has to stand before tinygltf's header is
 * first included, since it makes that header emit its function bodies here.
 */
#define TINYGLTF_IMPLEMENTATION
#include "GlbWriter.h"

#include "common/GltfAccessor.h"
#include "engine/render/TinyGltf.h"

#include <algorithm>

namespace Scenery
{

namespace
{

int AddAccessor(tinygltf::Model& model, const void* data, std::size_t bytes, std::size_t count, int type, int target,
                std::vector<double> minimum = {}, std::vector<double> maximum = {})
{
    return ToolGltf::AddAccessor(model, data, bytes, count, TINYGLTF_COMPONENT_TYPE_FLOAT, type, target,
                                 std::move(minimum), std::move(maximum));
}

} // namespace

bool WriteGlb(const std::string& path, const std::string& name, const LowPolyMesh& mesh)
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "orvandel-scenerygen";
    model.buffers.emplace_back();

    // glTF requires bounds on POSITION. Starting inside out lets the first vertex set both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : mesh.positions)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // One count serves all three arrays, which holds because Triangle and Append grow them
    // together. Without indices, every three vertices in a row form a triangle.
    const std::size_t n = mesh.positions.size();
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] =
        AddAccessor(model, mesh.positions.data(), n * sizeof(glm::vec3), n, TINYGLTF_TYPE_VEC3,
                    TINYGLTF_TARGET_ARRAY_BUFFER, {low.x, low.y, low.z}, {high.x, high.y, high.z});
    primitive.attributes["NORMAL"] = AddAccessor(model, mesh.normals.data(), n * sizeof(glm::vec3), n,
                                                 TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["COLOR_0"] = AddAccessor(model, mesh.colors.data(), n * sizeof(glm::vec4), n,
                                                  TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Material material;
    material.name = "Scenery";
    // glTF multiplies this factor with COLOR_0, so white leaves the vertex colours as they are.
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    model.materials.push_back(material);
    primitive.material = 0;

    tinygltf::Mesh gltfMesh;
    gltfMesh.name = name;
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);
    tinygltf::Node node;
    node.name = name;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.name = name;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    tinygltf::TinyGLTF gltf;
    // The flags mean: images not embedded, buffers embedded, no pretty printing, binary output.
    return gltf.WriteGltfSceneToFile(&model, path, false, true, false, true);
}

} // namespace Scenery
