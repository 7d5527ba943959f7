#include "RoadPlanet.h"
#include "engine/render/Mesh.h"
#include "planet/grid/HexGridSphereWithSkirts.h"

#include <array>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>

using Game::HexGridSphereWithSkirts;
using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

namespace
{

using Point = std::array<float, 3>;
Point Exact(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

} // namespace

TEST(PlanetMesh, EveryDepthIsOneClosedOutwardSurface)
{
    for (int depth = 0; depth <= 4; ++depth)
    {
        SCOPED_TRACE(depth);
        auto planet = PlanetTest::BareGrid(depth);
        const auto& mesh = planet->Surface();
        const std::size_t n = planet->GetAllHexes().Size();
        ASSERT_EQ(mesh.m_CachedVertices.size(), 24 * n - 48);
        ASSERT_EQ(mesh.m_CachedIndices.size(), 36 * n - 84);
        for (int set = 0; set < 4; ++set)
            EXPECT_EQ(planet->GetMesh()->UVs(set).size(), 24 * n - 48);
        EXPECT_EQ(planet->GetMesh()->Indices(), mesh.m_CachedIndices);

        // Every vertex is used; every triangle faces away from the centre.
        for (std::size_t v = 0; v < mesh.m_CachedVertices.size(); ++v)
        {
            ASSERT_FALSE(mesh.m_VerticesInfo[v].empty()) << "vertex " << v << " is used by no triangle";
            EXPECT_NEAR(glm::length(mesh.m_CachedNormals[v]), 1.0f, 1e-4f);
            EXPECT_GT(glm::dot(mesh.m_CachedNormals[v], mesh.m_CachedVertices[v]), 0.0f);
        }
        std::map<std::pair<Point, Point>, int> edges;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
        {
            const glm::vec3 a = mesh.m_CachedVertices[mesh.m_CachedIndices[3 * t]];
            const glm::vec3 b = mesh.m_CachedVertices[mesh.m_CachedIndices[3 * t + 1]];
            const glm::vec3 c = mesh.m_CachedVertices[mesh.m_CachedIndices[3 * t + 2]];
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t << " faces inward";
            ++edges[{Exact(a), Exact(b)}];
            ++edges[{Exact(b), Exact(c)}];
            ++edges[{Exact(c), Exact(a)}];
        }
        // Closed and consistently wound: each edge is walked once each way, so no crack lies anywhere.
        for (const auto& [edge, count] : edges)
        {
            ASSERT_EQ(count, 1);
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u);
        }

        // One quad per side, each side reached from exactly one of its two corners.
        std::size_t quads = 0;
        for (const std::int32_t key : planet->CornerOrder())
        {
            const auto* corner = planet->GetHexTiangle(key);
            quads += (corner->m_StartVertIndexLeft != 0) + (corner->m_StartVertIndexRight != 0);
            EXPECT_EQ(corner->m_ConnectedPoints.size(), 2u);
            // Counter-clockwise seen from outside.
            const auto top = [&](int j)
            {
                const auto& e = corner->m_List[static_cast<std::size_t>(j)];
                return e.m_Point->m_PointsAround[static_cast<std::size_t>(e.m_PointIndex)];
            };
            EXPECT_GT(glm::dot(glm::cross(top(1) - top(0), top(2) - top(0)), corner->m_CenterPoint), 0.0f);
        }
        EXPECT_EQ(quads, 30u << (2 * depth));

        // Up to depth 3 every group is one cell's corner: its top, triangle and two quad vertices.
        if (depth <= 3)
        {
            for (const auto& group : mesh.Groups())
                ASSERT_EQ(group.m_Vertices.size(), 4u);
        }
    }
}

TEST(PlanetMesh, TopsComeFirstAndMoveWithTheirWalls)
{
    auto planet = PlanetTest::BareGrid(2);
    const auto& cells = planet->GetAllHexes().InOrder();
    std::int32_t expected = 0;
    for (const auto* base : cells)
    {
        const auto& cell = static_cast<const Cell&>(*base);
        EXPECT_EQ(cell.m_StartVertIndex, expected);
        // A hexagon's corners are used by 3, 2, 1, 3, 2, 1 top triangles, a pentagon's by 2, 2, 1, 3, 1.
        const std::vector<std::size_t> uses = cell.PointsCount() == 6 ? std::vector<std::size_t>{3, 2, 1, 3, 2, 1}
                                                                      : std::vector<std::size_t>{2, 2, 1, 3, 1};
        for (std::size_t i = 0; i < uses.size(); ++i)
            EXPECT_EQ(planet->Surface().m_VerticesInfo[static_cast<std::size_t>(expected) + i].size(), uses[i]);
        expected += cell.PointsCount();
    }

    // Raising one cell's corner groups stretches the band into walls and leaves every neighbour's top in place.
    auto& cell = *planet->GetSkirtHex(16049915);
    auto& mesh = planet->Surface();
    const std::vector<glm::vec3> before = mesh.m_CachedVertices;
    planet->ForEachCornerGroup(cell, [&](const auto& group) { mesh.MoveGroupOutward(group, 0.1f); });
    for (const Cell* other : cell.m_ConnectedHex)
        for (int i = 0; i < other->PointsCount(); ++i)
        {
            const auto v = static_cast<std::size_t>(other->m_StartVertIndex + i);
            EXPECT_EQ(mesh.m_CachedVertices[v], before[v]);
        }
    for (int i = 0; i < cell.PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(cell.m_StartVertIndex + i);
        EXPECT_NEAR(glm::length(mesh.m_CachedVertices[v]), glm::length(before[v]) + 0.1f, 1e-5f);
    }
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t)
        ASSERT_GT(glm::dot(mesh.TriangleNormal(t), mesh.m_CachedVertices[mesh.m_CachedIndices[3 * t]]), -1e-3f);

    // The real centres follow: the cell, its corner and the cells around that corner, and nothing else.
    const glm::vec3 farCentre = static_cast<const Cell*>(cells.back())->m_RealCenterPoint;
    planet->UpdateRealCenterPoint(cell, true, 2);
    EXPECT_GT(glm::length(cell.m_RealCenterPoint), 1.0f);
    const auto* corner = planet->GetHexTiangle(cell.m_PointsKeys[2]);
    EXPECT_GT(glm::length(corner->m_RealCenterPoint), 1.0f);
    EXPECT_EQ(static_cast<const Cell*>(cells.back())->m_RealCenterPoint, farCentre);

    // Without index or normal arrays of its own, the server form uses the cached ones.
    planet->ApplyMeshForServer();
    EXPECT_EQ(planet->GetMesh()->Positions(), mesh.m_CachedVertices);
    EXPECT_EQ(planet->GetMesh()->Normals(), mesh.m_CachedNormals);
}
