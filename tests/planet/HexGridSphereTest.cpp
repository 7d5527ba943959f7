/*
 * Checks the bare grid of cells on a sphere, from the integer keys up to the finished surface.
 * Cells and corners are found and matched by key, so the exact packing and rounding of a position
 * come first. The surface test then crosses each side of each cell at depths 0 to 4 and comes
 * back, which leaves no room for a gap or a one-way link. The remaining tests cover refused
 * depths, the ready callback and the marks that toggle on cells.
 */
#include "RoadPlanet.h"
#include "planet/grid/HexGridSphereWithSkirts.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using Game::HexGridSphere;
using Game::HexGridSphereWithSkirts;
using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

namespace
{

// Gives the index of the side facing the other cell. If there is none, the result is the length of
// the link list, which is never below PointsCount, so callers test for a result smaller than that.
int SideTo(const Cell& cell, const Cell* other)
{
    const auto& links = cell.m_ConnectedHex;
    return static_cast<int>(std::find(links.begin(), links.end(), other) - links.begin());
}

} // namespace

TEST(HexGridSphere, KeysRoundTripToAHundredthPerAxis)
{
    struct Case
    {
        glm::vec3 point;
        std::int32_t key;
    };
    // A key is x * 1000000 + y * 1000 + z in whole hundredths. For the first case that is 16000000
    // + 50000 - 85 = 16049915. Fractions are cut toward zero, with a little tolerance just under a
    // whole hundredth: 0.4999999 gives 50, but 0.49998 gives 49 and -0.004 gives 0.
    const Case cases[] = {
        {{0.16f, 0.50f, -0.85f}, 16049915},
        {{1, 0, 0}, 100000000},
        {{-1, 0, 0}, -100000000},
        {{0, 0, 0}, 0},
        {{0.4999999f, 0, 0}, 50000000},
        {{0.49998f, 0, 0}, 49000000},
        {{-0.004f, 0, 0}, 0},
        {{0.44f, 0.52f, -0.72f}, 44051928},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexGridSphere::GetKeyForVector(c.point), c.key) << c.point.x << " " << c.point.y << " " << c.point.z;

    // Negative parts borrow from the part above them. The last three digits, 915, have to be read
    // as -85, and the 49 before them as 50.
    const glm::vec3 back = HexGridSphere::GetVectorFromKey(16049915);
    EXPECT_NEAR(back.x, 0.16f, 1e-6f);
    EXPECT_NEAR(back.y, 0.50f, 1e-6f);
    EXPECT_NEAR(back.z, -0.85f, 1e-6f);
    const glm::vec3 mixed = HexGridSphere::GetVectorFromKey(HexGridSphere::GetKeyForVector({-0.37f, 0.99f, -0.01f}));
    EXPECT_NEAR(mixed.x, -0.37f, 1e-6f);
    EXPECT_NEAR(mixed.y, 0.99f, 1e-6f);
    EXPECT_NEAR(mixed.z, -0.01f, 1e-6f);
}

TEST(HexGridSphere, EveryDepthIsAClosedSurfaceOfDistinctCells)
{
    for (int depth = 0; depth <= 4; ++depth)
    {
        SCOPED_TRACE(depth);
        auto grid = PlanetTest::BareGrid(depth);
        const auto& cells = grid->GetAllHexes().InOrder();
        // The count is 10 * 4^depth + 2, so 12 cells at depth 0 and 162 at depth 2.
        ASSERT_EQ(cells.size(), 10u * (1u << (2 * depth)) + 2u);
        EXPECT_EQ(grid->GetSortedKeys().size(), cells.size());
        EXPECT_TRUE(std::is_sorted(grid->GetSortedKeys().begin(), grid->GetSortedKeys().end()));
        EXPECT_EQ(cells.front()->m_MyKey, -88999956);

        int pentagons = 0;
        std::set<std::int32_t> keys;
        for (const auto* base : cells)
        {
            const auto& cell = static_cast<const Cell&>(*base);
            keys.insert(cell.m_MyKey);
            const int n = cell.PointsCount();
            pentagons += n == 5;
            ASSERT_TRUE(n == 5 || n == 6);
            EXPECT_NEAR(glm::length(cell.m_NormalPoint), 1.0f, 1e-5f);
            for (int i = 0; i < n; ++i)
            {
                // Corners turn the positive way about the cell, the closing pair included.
                const glm::vec3 c = cell.m_CenterPoint;
                const glm::vec3 a = cell.m_PointsAround[i] - c;
                const glm::vec3 b = cell.m_PointsAround[(i + 1) % n] - c;
                // Seen from outside, each pair of successive corners turns counter-clockwise, so
                // the cross product points away from the sphere's centre. The remainder in the
                // index joins the last corner to the first.
                EXPECT_GE(glm::dot(glm::cross(a, b), c), 0.0f);

                // Every side has a neighbour, which points back and shares the side's two corners.
                const Cell* other = cell.m_ConnectedHex[i];
                ASSERT_NE(other, nullptr);
                const int back = SideTo(*other, &cell);
                ASSERT_LT(back, other->PointsCount());
                const auto& ok = other->m_PointsKeys;
                // Side i runs between corners i and i + 1, and the neighbour must own both. Keys
                // are compared because they are exact, unlike float positions.
                EXPECT_NE(std::find(ok.begin(), ok.end(), cell.m_PointsKeys[i]), ok.end());
                EXPECT_NE(std::find(ok.begin(), ok.end(), cell.m_PointsKeys[(i + 1) % n]), ok.end());
            }
        }
        EXPECT_EQ(pentagons, 12);
        // A set as large as the cell list means that no two cells were rounded to the same key.
        EXPECT_EQ(keys.size(), cells.size());
        EXPECT_GT(grid->m_Sphere_R, 0.001f);
    }
}

TEST(HexGridSphere, PlayDepthHoldsTheTwoStartCellsSideBySide)
{
    auto grid = PlanetTest::BareGrid(2);
    // Depth 2 has 162 cells, and without the 12 pentagons 150 remain.
    EXPECT_EQ(grid->m_TotalCells, 150);
    EXPECT_EQ(grid->m_CellsByGrid[0], 150);
    const Cell* start = grid->GetSkirtHex(16049915);
    const Cell* next = grid->GetSkirtHex(44051928);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_LT(SideTo(*start, next), start->PointsCount());
    EXPECT_EQ(grid->GetHexForKey(12345), nullptr);
}

TEST(HexGridSphere, DepthOutsideTheKeyRangeIsRefused)
{
    for (int depth : {-1, 6})
    {
        HexGridSphere grid;
        grid.m_Depth = depth;
        EXPECT_THROW(grid.Build(), std::invalid_argument);
        // The refusal must come before any cell is made, leaving the grid neither generated nor
        // ready.
        EXPECT_FALSE(grid.AreHexesGenerated());
        EXPECT_FALSE(grid.IsInitialized());
    }
}

TEST(HexGridSphere, ReadyFiresOnceAfterTheBuild)
{
    HexGridSphere grid;
    grid.m_Depth = 0;
    int ready = 0;
    grid.m_ReadyCallback.push_back([&] { ++ready; });
    grid.Build();
    EXPECT_TRUE(grid.IsInitialized());
    EXPECT_EQ(ready, 1);
    // The callbacks are dropped once they have fired, so they can't be called a second time.
    EXPECT_TRUE(grid.m_ReadyCallback.empty());
}

TEST(HexGridSphere, MarksToggleAndTheClosestAvailableCellWins)
{
    auto grid = PlanetTest::BareGrid(1);
    const auto& cells = grid->GetAllHexes().InOrder();
    const auto& a = *cells[0];
    const auto& b = *cells[1];
    EXPECT_EQ(grid->GetClosestAvailableCell(a), nullptr);

    EXPECT_TRUE(grid->ChangePointAvailability(b));
    EXPECT_TRUE(grid->IsHexAvailable(b));
    EXPECT_EQ(grid->GetClosestAvailableCell(a), &b);
    EXPECT_TRUE(grid->ChangePointAvailability(a));
    // The starting cell is a candidate too, and it wins over its marked neighbours.
    EXPECT_EQ(grid->GetClosestAvailableCell(a), &a);
    EXPECT_FALSE(grid->ChangePointAvailability(a));
    EXPECT_FALSE(grid->IsHexAvailable(a));

    EXPECT_TRUE(grid->ChangeMainHousePoint(a));
    EXPECT_EQ(grid->m_MainHouse, a.m_MyKey);
    // There is one main house at most: choosing b replaces a, and choosing b again clears it, with
    // key 0 standing for none.
    EXPECT_TRUE(grid->ChangeMainHousePoint(b));
    EXPECT_EQ(grid->m_MainHouse, b.m_MyKey);
    EXPECT_FALSE(grid->ChangeMainHousePoint(b));
    EXPECT_EQ(grid->m_MainHouse, 0);
}
