#pragma once

// A creature as the model tool holds it before writing: nodes with one vertex-coloured mesh each, and clips of
// linear keys on those nodes.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace ModelGen
{

struct MeshData
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<std::uint16_t> indices;

    bool Empty() const { return positions.empty(); }
};

enum class Surface
{
    Toon,   // the creature's own lit surface
    Shadow, // the soft dark disc it stands on
};

struct RigNode
{
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    MeshData mesh;
    Surface surface = Surface::Toon;
};

/// Keys of one property: "translation" and "scale" carry 3 floats a key, "rotation" 4 (x, y, z, w).
struct Track
{
    int node = 0;
    std::string path;
    std::vector<float> times;
    std::vector<float> values;
};

struct Clip
{
    std::string name;
    std::vector<Track> tracks;
};

struct Rig
{
    std::string name;
    std::vector<RigNode> nodes;
    std::vector<Clip> clips;

    int Add(std::string nodeName, int parentIndex, glm::vec3 at)
    {
        RigNode node;
        node.name = std::move(nodeName);
        node.parent = parentIndex;
        node.translation = at;
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }
    int Find(const std::string& nodeName) const
    {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].name == nodeName)
                return static_cast<int>(i);
        return -1;
    }
    /// The node's rest transform in the model's space.
    glm::mat4 World(int index) const;
    /// A copy standing in the pose of a clip at a time (keys interpolated linearly, held past the ends).
    Rig Posed(const std::string& clipName, float time) const;
};

} // namespace ModelGen
