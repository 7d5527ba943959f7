#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace Engine
{

/// An axis-aligned box: centre and half extents.
struct Bounds
{
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
    /// The smallest box holding all points; an empty span gives a zero box at the origin.
    static Bounds FromPoints(std::span<const glm::vec3> points);
    /// The box around this one moved by a transform (also rotated and scaled).
    Bounds Transformed(const glm::mat4& matrix) const;
    void Encapsulate(const Bounds& other);
};

/// A half line from origin along a unit direction.
struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The six planes of a view volume, taken from a view-projection matrix; normals point inside.
class Frustum
{
public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> m_Planes;
};

} // namespace Engine
