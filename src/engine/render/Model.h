#pragma once

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Node;
class Mesh;
class Material;
struct AnimationClip;

/// A model file that does not read; the message names the file.
class ModelError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A loaded model: a node template with shared meshes and materials, and its animations as clips. Instantiate
/// builds nodes from it any number of times.
struct Model
{
    struct NodeTemplate
    {
        std::string name;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int mesh = -1; ///< into meshes
        std::vector<int> children;
    };
    struct MeshEntry
    {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials; ///< one per sub-mesh
    };

    std::string name;
    std::vector<NodeTemplate> nodes;
    std::vector<int> roots; ///< nodes of the default scene
    std::vector<MeshEntry> meshes;
    std::vector<std::shared_ptr<const AnimationClip>> clips; ///< track paths are relative to the instance root

    /// A root node named after the model with the scene's nodes below it, mesh renderers on nodes with meshes and,
    /// when the model has animations, an Animator that holds its clips.
    Node* Instantiate(Node* parent = nullptr) const;
};

/// Reads glTF 2.0 binaries (.glb).
class ModelLoader
{
public:
    /// name is used for errors and as the root's name. Throws ModelError.
    static std::shared_ptr<Model> LoadGlb(const std::string& bytes, std::string_view name);
    static std::shared_ptr<Model> LoadFile(const std::filesystem::path& path);
};

} // namespace Engine
