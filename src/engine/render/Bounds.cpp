#include "engine/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine
{

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max)
{
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds Bounds::FromPoints(std::span<const glm::vec3> points)
{
    if (points.empty())
        return {};
    glm::vec3 min = points[0], max = points[0];
    for (const glm::vec3& p : points)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return FromMinMax(min, max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const
{
    // The extents of a transformed box are the absolute matrix applied to the extents.
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 e{0.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            e[row] += glm::abs(m[col][row]) * extents[col];
    return {c, e};
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Frustum::Frustum(const glm::mat4& vp)
{
    // Rows of the matrix combined: left, right, bottom, top, near, far (GL clip space, -w <= z <= w).
    auto row = [&vp](int r) { return glm::vec4(vp[0][r], vp[1][r], vp[2][r], vp[3][r]); };
    const glm::vec4 w = row(3);
    m_Planes = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
}

bool Frustum::Intersects(const Bounds& b) const
{
    for (const glm::vec4& p : m_Planes)
    {
        const glm::vec3 n(p);
        const float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + reach < 0.0f)
            return false;
    }
    return true;
}

} // namespace Engine
