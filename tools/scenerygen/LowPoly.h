#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Scenery
{

/// Faceted triangles with per-face normals and vertex colours, wound counter-clockwise seen from outside (glTF).
struct LowPolyMesh
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;

    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
    void Append(const LowPolyMesh& other, const glm::mat4& transform);
    bool Empty() const { return positions.empty(); }
};

/// A small deterministic generator, so that a skin file always gives the same models.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_State(seed * 2654435761u + 12345u) {}
    float Next();
    float Range(float a, float b) { return a + (b - a) * Next(); }
    int Int(int a, int b) { return a + static_cast<int>(Next() * static_cast<float>(b - a + 1)) % (b - a + 1); }

private:
    std::uint32_t m_State;
};

/// The shapes the scenery is built of; all stand on y = 0 unless said otherwise, centred on the y axis.
LowPolyMesh Cylinder(float bottomRadius, float topRadius, float height, int segments, glm::vec4 colour,
                     bool capTop = true);
LowPolyMesh Cone(float radius, float height, int segments, glm::vec4 colour);
/// A lumpy ball of the given radii, centred on the origin; `lumps` shifts its corners for a hand-made look.
LowPolyMesh Blob(glm::vec3 radii, int rings, int segments, glm::vec4 colour, Dice& dice, float lumps);
LowPolyMesh Box(glm::vec3 size, glm::vec4 colour);

/// A colour varied a little per facet, so that flat faces read as separate.
glm::vec4 Vary(glm::vec4 colour, Dice& dice, float amount);

} // namespace Scenery
