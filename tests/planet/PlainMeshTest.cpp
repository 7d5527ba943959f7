/*
 * Checks the plain sphere mesh by walking its vertex and index arrays, and then the planet that
 * waits to be built. The walk relies on one layout: vertex 0 is the sphere's centre, then each
 * cell in order adds its own centre followed by its corners. Cell kinds and heights are random, so
 * tests that need them raised or sunk seed the generator before building the grid. The last test
 * compares a planet built on request with the built-in one.
 */
#include "RoadPlanet.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "planet/grid/HexGridSphere.h"
#include "planet/landscape/HexGridDelayedLoad.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using Game::HexGridSphere;
using GridType = HexGridSphere::GridType;

namespace
{

// The three settings have to be in place before OnFirstActive, which builds the grid and its mesh
// on the spot.
std::unique_ptr<HexGridSphere> PlainGrid(int depth, bool createDepth, bool oneTexture = false)
{
    auto grid = std::make_unique<HexGridSphere>();
    grid->m_Depth = depth;
    grid->m_CreateDepth = createDepth;
    grid->m_OneTexture = oneTexture;
    grid->OnFirstActive();
    return grid;
}

} // namespace

TEST(HexGridPlainMesh, TopsFaceOutwardAndRaisedCellsAreWalledToTheCentre)
{
    for (const bool createDepth : {false, true})
    {
        SCOPED_TRACE(createDepth);
        Engine::Random::Seed(7);
        const auto grid = PlainGrid(2, createDepth);
        const Engine::Mesh& mesh = *grid->GetPlainMesh();
        const std::size_t cells = grid->GetAllHexes().Size();
        // Buffers are sized as if each cell were a hexagon: seven vertices, and twelve triangles
        // or 36 indices for top and walls. At depth 2 that is 162 * 7 + 1 = 1135 vertices and 5832
        // indices. Pentagons need less, so some slots stay unused.
        ASSERT_EQ(mesh.VertexCount(), static_cast<int>(cells * 7 + 1));
        ASSERT_EQ(mesh.Indices().size(), cells * 36);
        const auto& v = mesh.Positions();
        EXPECT_EQ(v[0], glm::vec3(0.0f));

        int raised = 0, sunk = 0, walls = 0, tops = 0;
        std::vector<glm::vec3> centreOf(v.size());
        // Starts past the shared centre and moves on by corners + 1, that is 7 for a hexagon and 6
        // for a pentagon. A fixed step of 7 would lose its place at the first pentagon.
        std::size_t d = 1;
        for (const HexGridSphere::PointInfo* cell : grid->GetAllHexes().InOrder())
        {
            // Remembers for each vertex the centre of its own cell, so the wall check below can
            // find the matching top from a corner index alone.
            for (std::size_t i = d; i <= d + static_cast<std::size_t>(cell->PointsCount()); ++i)
                centreOf[i] = v[d];
            // The first corner stands for the whole cell. Flat cells lie at radius 1, and the
            // margin of 0.05 on both sides keeps rounding from counting as a height.
            const float top = glm::length(v[d + 1]);
            raised += top > 1.05f;
            sunk += top < 0.95f;
            d += static_cast<std::size_t>(cell->PointsCount()) + 1;
        }
        const auto& ind = mesh.Indices();
        for (std::size_t t = 0; t < ind.size(); t += 3)
        {
            // Skips the spare triangles, which would otherwise pass for walls because their first
            // index is 0 too.
            if (ind[t] == 0 && ind[t + 1] == 0 && ind[t + 2] == 0)
                continue; // a slot left unwritten
            const glm::vec3 a = v[ind[t]], b = v[ind[t + 1]], c = v[ind[t + 2]];
            const glm::vec3 n = glm::cross(b - a, c - a);
            // A wall has the sphere's centre as its first index and a top triangle never does, so
            // this index tells the two apart.
            if (ind[t] == 0)
            {
                // A wall down to the centre faces away from its own top.
                ++walls;
                // The vector runs from the cell's centre to the middle of the wall's outer edge,
                // so a positive product means that the winding shows the wall's outer side.
                EXPECT_GT(glm::dot(n, (b + c) * 0.5f - centreOf[ind[t + 1]]), 0.0f) << "wall " << t / 3;
                continue;
            }
            ++tops;
            EXPECT_GT(glm::dot(n, a), 0.0f) << "top triangle " << t / 3 << " faces inward";
        }
        // One triangle per side: 162 * 6 = 972, less one for each of the 12 pentagons, gives 960.
        // With depth on, each side also has one wall.
        EXPECT_EQ(tops, static_cast<int>(cells * 6 - 12));
        if (createDepth)
        {
            EXPECT_EQ(walls, tops);
            EXPECT_GT(raised, 0);
            EXPECT_GT(sunk, 0);
        }
        else
        {
            EXPECT_EQ(walls, 0);
            EXPECT_EQ(raised + sunk, 0);
        }
    }
}

TEST(HexGridPlainMesh, HexagonsTakeTheirKindsTileAndPentagonsNone)
{
    Engine::Random::Seed(3);
    const auto grid = PlainGrid(1, true);
    const auto& v = grid->GetPlainMesh()->Positions();
    const auto& uv = grid->GetPlainMesh()->UVs(0);
    std::size_t d = 1;
    int checked = 0;
    for (const HexGridSphere::PointInfo* cell : grid->GetAllHexes().InOrder())
    {
        const float top = glm::length(v[d + 1]);
        if (cell->PointsCount() == 5)
        {
            // A pentagon has six vertices, its centre and five corners, and they all keep the zero
            // coordinate.
            for (std::size_t i = d; i < d + 6; ++i)
                EXPECT_EQ(uv[i], glm::vec2(0.0f));
        }
        else
        {
            // The mesh does not carry the kind, so it is read back from the height: raised is
            // Mountain, sunk is Water and level is Grass.
            const GridType type = top > 1.05f ? GridType::Mountain : top < 0.95f ? GridType::Water : GridType::Grass;
            const glm::vec2 tile = HexGridSphere::GetTranslateForGrid(type);
            // The centre sits in the middle of its tile, the first corner on the tile's lower edge.
            EXPECT_NEAR(uv[d].x, tile.x + 0.125f, 1e-6f);
            EXPECT_NEAR(uv[d].y, tile.y + 1.0f / 6.0f, 1e-6f);
            EXPECT_NEAR(uv[d + 1].y, tile.y, 1e-6f);
            ++checked;
        }
        d += static_cast<std::size_t>(cell->PointsCount()) + 1;
    }
    // Depth 1 has 42 cells, and without the 12 pentagons 30 remain.
    EXPECT_EQ(checked, 30);
    EXPECT_EQ(HexGridSphere::GetTranslateForGrid(GridType::Snow), glm::vec2(0.0f));

    const auto single = PlainGrid(1, false, true);
    const auto& one = single->GetPlainMesh()->UVs(0);
    // Twelve pentagons of six vertices plus the sphere's centre put the first hexagon's centre at
    // index 73. The two checks look at its second corner, index 75. The assertion on cell 12
    // guards the assumed order.
    const std::size_t hexagon = 12 * 6 + 1; // depth 1 reaches its twelve pentagons first
    ASSERT_EQ(single->GetAllHexes().InOrder()[12]->PointsCount(), 6);
    EXPECT_NEAR(one[hexagon + 2].x, 0.25f, 1e-6f);
    EXPECT_NEAR(one[hexagon + 2].y, 1.0f, 1e-6f);
}

TEST(HexGridPlainMesh, MoveVerticesPushesOneHexagonAlongItsOwnDirections)
{
    const auto grid = PlainGrid(1, false);
    const std::vector<glm::vec3> before = grid->GetPlainMesh()->Positions();
    // The call moves seven vertices in a row from the given start, here 1 to 7, without asking how
    // many corners the cell has. Each is lengthened by 0.25 along its own direction.
    grid->MoveVertices(1, 0.25f);
    const auto& after = grid->GetPlainMesh()->Positions();
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        if (i >= 1 && i <= 7)
        {
            EXPECT_NEAR(glm::length(after[i]), glm::length(before[i]) + 0.25f, 1e-5f) << i;
            EXPECT_NEAR(glm::dot(glm::normalize(after[i]), glm::normalize(before[i])), 1.0f, 1e-6f) << i;
        }
        else
        {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
    // Seven vertices from size - 3 would run four past the end, so the call has to throw.
    EXPECT_THROW(grid->MoveVertices(static_cast<std::int32_t>(before.size()) - 3, 0.1f), std::out_of_range);
}

TEST(HexGridDelayedLoad, WaitsOnActivationAndBuildsTheWholePlanetWhenAsked)
{
    Game::HexGridDelayedLoad planet;
    planet.m_Depth = 2;
    planet.m_LandscapeText = PlanetTest::BuiltInLandscapeText();
    int ready = 0;
    planet.m_ReadyCallback.push_back([&] { ++ready; });
    // Activation alone must leave the grid without cells. StartInitialization then does the whole
    // build before it returns, which is why the checks follow it directly.
    planet.OnFirstActive();
    EXPECT_FALSE(planet.AreHexesGenerated());
    EXPECT_EQ(ready, 0);

    planet.StartInitialization();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(planet.IsInitialized());
    ASSERT_TRUE(planet.MyCells().has_value());
    ASSERT_NE(planet.GetMesh(), nullptr);
    const auto builtIn = PlanetTest::BuiltInPlanet();
    // The same text built in the normal way is the reference, so waiting must change neither the
    // cells nor the order of the tree list.
    EXPECT_EQ(*planet.MyCells(), *builtIn->MyCells());
    EXPECT_EQ(planet.m_CellsWithTrees, builtIn->m_CellsWithTrees);
}
