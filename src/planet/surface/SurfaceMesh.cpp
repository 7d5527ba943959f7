/*
 * Keeps a ground mesh's arrays together with two lookups: the triangles around each vertex and the
 * vertices that share a build position. A build runs Allocate, then the Add calls, then Trim if
 * fewer slots were used, and then the normals. Later changes look up a group by its build position
 * and move it as a whole. Moving leaves the normals as they were, so the caller recalculates them
 * afterwards.
 */
#include "planet/surface/SurfaceMesh.h"

#include "planet/grid/HexGridSphere.h"

#include <glm/geometric.hpp>

namespace Game
{

void SurfaceMesh::Allocate(std::size_t vertices, std::size_t indices)
{
    m_CachedVertices.assign(vertices, glm::vec3(0.0f));
    m_CachedNormals.assign(vertices, glm::vec3(0.0f));
    for (int set = 0; set < UV_SETS; ++set)
        UVs(set).assign(vertices, glm::vec2(0.0f));
    m_CachedIndices.assign(indices, 0);
    m_VerticesInfo.assign(vertices, {});
    m_PolygonInfo.assign(indices / 3, glm::vec3(0.0f));
    m_VerticesAtTheSamePoint.clear();
    m_GroupByKey.clear();
}

// Groups and triangle lists are not trimmed, so no vertex or triangle that was added may lie
// beyond the new sizes.
void SurfaceMesh::Trim(std::size_t vertices, std::size_t indices)
{
    m_CachedVertices.resize(vertices);
    m_CachedNormals.resize(vertices);
    for (int set = 0; set < UV_SETS; ++set)
        UVs(set).resize(vertices);
    m_CachedIndices.resize(indices);
    m_VerticesInfo.resize(vertices);
    m_PolygonInfo.resize(indices / 3);
}

void SurfaceMesh::AddVertex(std::int32_t ind, const glm::vec3& v)
{
    const std::int32_t key = HexGridSphere::GetKeyForVector(v);
    // The map holds an index, not a pointer, because the group vector may reallocate as it grows.
    // The size before the push is the index the new group gets.
    auto [it, added] = m_GroupByKey.try_emplace(key, m_VerticesAtTheSamePoint.size());
    if (added)
        m_VerticesAtTheSamePoint.push_back({key, {}});
    m_VerticesAtTheSamePoint[it->second].m_Vertices.push_back(ind);
    m_CachedVertices.at(static_cast<std::size_t>(ind)) = v;
}

void SurfaceMesh::AddOneIndex(std::int32_t& poly, std::int32_t ind)
{
    // Slots 3, 4 and 5 all belong to triangle 1, so poly must start on a multiple of three.
    m_VerticesInfo.at(static_cast<std::size_t>(ind)).push_back(poly / 3);
    m_CachedIndices.at(static_cast<std::size_t>(poly)) = static_cast<std::uint32_t>(ind);
    ++poly;
}

void SurfaceMesh::AddPolygon(std::int32_t& poly, std::int32_t a, std::int32_t b, std::int32_t c)
{
    AddOneIndex(poly, a);
    AddOneIndex(poly, b);
    AddOneIndex(poly, c);
}

const SurfaceMesh::VertexGroup* SurfaceMesh::FindGroup(std::int32_t key) const
{
    const auto it = m_GroupByKey.find(key);
    // The pointer holds until AddVertex opens another group or Allocate clears them.
    return it == m_GroupByKey.end() ? nullptr : &m_VerticesAtTheSamePoint[it->second];
}

const SurfaceMesh::VertexGroup* SurfaceMesh::GroupAt(const glm::vec3& buildPosition) const
{
    // Keys are not refreshed when a group moves, so a raised group is still found by the place it
    // was built at, not by its current position.
    return FindGroup(HexGridSphere::GetKeyForVector(buildPosition));
}

void SurfaceMesh::SetGroupPosition(const VertexGroup& group, const glm::vec3& position)
{
    for (const std::int32_t v : group.m_Vertices)
        m_CachedVertices[static_cast<std::size_t>(v)] = position;
}

float SurfaceMesh::MoveGroupOutward(const VertexGroup& group, float power, const glm::vec3& origin)
{
    return MoveGroupOutward(group, power, m_CachedVertices, origin);
}

glm::vec3 SurfaceMesh::MovedOutward(const glm::vec3& point, float power, const glm::vec3& origin)
{
    const glm::vec3 v = point - origin;
    // A point 5 from the origin with power 2 is scaled by 7 / 5 and ends up 7 away.
    const float m = glm::length(v);
    // A point at the origin has no outward direction and stays where it is.
    return m <= 0.00001f ? point : origin + v * (m + power) / m;
}

float SurfaceMesh::MoveGroupOutward(const VertexGroup& group, float power, std::vector<glm::vec3>& positions,
                                    const glm::vec3& origin) const
{
    // A group is created together with its first vertex, so front() exists. All members take the
    // first one's result, which keeps the shared corner closed.
    const glm::vec3 first = positions[static_cast<std::size_t>(group.m_Vertices.front())];
    const float m = glm::length(first - origin);
    if (m <= 0.00001f)
        return m;
    const glm::vec3 moved = MovedOutward(first, power, origin);
    for (const std::int32_t i : group.m_Vertices)
        positions[static_cast<std::size_t>(i)] = moved;
    return m + power;
}

glm::vec3 SurfaceMesh::TriangleNormal(std::size_t t) const
{
    const glm::vec3& a = m_CachedVertices[m_CachedIndices[3 * t]];
    const glm::vec3& b = m_CachedVertices[m_CachedIndices[3 * t + 1]];
    const glm::vec3& c = m_CachedVertices[m_CachedIndices[3 * t + 2]];
    // The order a, b, c decides which side the normal points to; swapping two indices flips it.
    return HexGridSphere::Normalized(glm::cross(b - a, c - a));
}

void SurfaceMesh::CalculateAllNormals()
{
    const std::size_t triangles = TriangleCount();
    m_PolygonInfo.resize(triangles);
    // All triangle normals are needed before the groups are summed, since one triangle contributes
    // to several groups.
    for (std::size_t t = 0; t < triangles; ++t)
        m_PolygonInfo[t] = TriangleNormal(t);
    for (const VertexGroup& group : m_VerticesAtTheSamePoint)
    {
        glm::vec3 sum(0.0f);
        // Unit normals are added, so a small triangle weighs as much as a large one.
        for (const std::int32_t v : group.m_Vertices)
            for (const std::int32_t t : m_VerticesInfo[static_cast<std::size_t>(v)])
                sum += m_PolygonInfo[static_cast<std::size_t>(t)];
        const glm::vec3 normal = HexGridSphere::Normalized(sum);
        for (const std::int32_t v : group.m_Vertices)
            m_CachedNormals[static_cast<std::size_t>(v)] = normal;
    }
}

// Reads current positions and leaves m_PolygonInfo untouched. Moving a group also tilts the
// triangles it shares with neighbouring groups, whose normals change only when this is called for
// them too.
void SurfaceMesh::CalculateGroupNormal(const VertexGroup& group)
{
    glm::vec3 sum(0.0f);
    for (const std::int32_t v : group.m_Vertices)
    {
        const auto& users = m_VerticesInfo[static_cast<std::size_t>(v)];
        // A vertex that no triangle uses adds nothing to the sum.
        if (!users.empty())
            sum += TriangleNormal(static_cast<std::size_t>(users.front()));
    }
    const glm::vec3 normal = HexGridSphere::Normalized(sum);
    for (const std::int32_t v : group.m_Vertices)
        m_CachedNormals[static_cast<std::size_t>(v)] = normal;
}

} // namespace Game
