/*
 * Checks which atlas coordinates the surface gets for corner triangles, for the quads between two
 * neighbouring cells and for cell tops. The first two tests put kinds, heights and roads on cells
 * of a built planet, call the texture function and compare what it wrote with a table. The last
 * one compares whole coordinate sets before and after a kind change. Cells keep their state from
 * one table row to the next, so a row sets what it relies on.
 */
#include "RoadPlanet.h"
#include "engine/render/Mesh.h"
#include "foundation/time/BrindleRandom.h"
#include "planet/surface/TerrainAtlas.h"
#include "planet/world/RoadGraph.h"

#include <gtest/gtest.h>

using Game::HexGridSphereWithSkirts;
using GridType = Game::HexGridSphere::GridType;
using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

namespace
{

struct Corner
{
    const HexGridSphereWithSkirts::HexNeighbours* record;
    Cell* cells[3];
};

// Passes over corners that touch a pentagon. If no corner has three hexagons the record is null,
// so check it before use; the pointers stay valid only while the planet lives.
Corner FirstHexagonCorner(HexGridSphereWithSkirts& planet)
{
    for (const std::int32_t key : planet.CornerOrder())
    {
        const auto* record = planet.GetHexTiangle(key);
        const auto& list = record->m_List;
        if (list[0].m_Point->PointsCount() == 6 && list[1].m_Point->PointsCount() == 6 &&
            list[2].m_Point->PointsCount() == 6)
            return {record, {list[0].m_Point, list[1].m_Point, list[2].m_Point}};
    }
    return {};
}

// Lets the tables give atlas positions as short numbers: a coordinate of 0.765625 becomes 12.25.
glm::vec2 Sixteenths(glm::vec2 uv)
{
    return uv * 16.0f;
}

} // namespace

TEST(PlanetTexturing, CornerTrianglesPickTheirMaskByKindAndHeight)
{
    auto planet = PlanetTest::BareGrid(2);
    Corner corner = FirstHexagonCorner(*planet);
    ASSERT_NE(corner.record, nullptr);
    struct Case
    {
        GridType kinds[3];
        std::int32_t heights[3];
        glm::vec2 mask;
        std::int32_t rotation;
    };
    constexpr GridType G = GridType::Grass;
    constexpr GridType M = GridType::Mountain;
    // Where one grass cell meets two mountains at one height, its position names the rotation:
    // grass at 0, 1 or 2 gives 0, 1 or 2. Among three grass cells, a first cell raised to 1 gives
    // rotation 1, one lowered to -1 gives 0.
    const Case cases[] = {
        {{G, G, G}, {0, 0, 0}, {12.25f, 12.25f}, 0},
        {{G, M, M}, {0, 0, 0}, {12.25f, 13.5f}, 0},
        {{M, G, M}, {0, 0, 0}, {12.25f, 13.5f}, 1},
        {{M, M, G}, {0, 0, 0}, {12.25f, 13.5f}, 2},
        // A mountain above two grass cells of different heights, then of one height.
        {{M, G, G}, {2, 0, 1}, {13.5f, 12.25f}, 1},
        {{M, G, G}, {2, 0, 0}, {12.25f, 12.25f}, 1},
        {{G, G, G}, {1, 0, 0}, {12.25f, 12.25f}, 1},
        {{G, G, G}, {-1, 0, 0}, {12.25f, 12.25f}, 0},
    };
    std::vector<glm::vec2> uvs(planet->Surface().m_CachedUVs4.size());
    const std::int32_t ind = corner.record->m_StartVertIndex;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "heights " << c.heights[0] << c.heights[1] << c.heights[2]);
        for (int i = 0; i < 3; ++i)
        {
            corner.cells[i]->m_GridType = c.kinds[i];
            corner.cells[i]->m_HexHeight = c.heights[i];
        }
        EXPECT_EQ(planet->ApplyConnectionTriangle(uvs, ind, *corner.cells[0], *corner.cells[1], *corner.cells[2]),
                  c.rotation);
        // The mask's first corner sits at the vertex of the entry the rotation names.
        const glm::vec2 first = Sixteenths(uvs[static_cast<std::size_t>(ind + c.rotation)]);
        EXPECT_NEAR(first.x, c.mask.x, 1e-4f);
        EXPECT_NEAR(first.y, c.mask.y, 1e-4f);
        // The next vertex wraps round the triangle: with rotation 2 it is (2 + 1) % 3 = 0. For a
        // first corner at 12.25 the apex must lie near 13.116.
        const glm::vec2 apex = Sixteenths(uvs[static_cast<std::size_t>(ind + (c.rotation + 1) % 3)]);
        EXPECT_NEAR(apex.y - first.y, 0.866f, 1e-4f);

        // The terrain sets are a pure function of the state: a second pass writes the same.
        planet->UpdateSkirtTriangle(ind, *corner.record, c.rotation);
        const auto once = planet->Surface().m_CachedUVs3;
        planet->UpdateSkirtTriangle(ind, *corner.record, c.rotation);
        EXPECT_EQ(planet->Surface().m_CachedUVs3, once);
    }

    float tx = 0.0f;
    float ty = 0.0f;
    // The value 7 cannot be a rotation, so finding it unchanged shows that three equal cells leave
    // it alone. The vertical position is written even though the result is false.
    std::int32_t rotation = 7;
    EXPECT_FALSE(HexGridSphereWithSkirts::CheckDifferentHeigths(*corner.cells[0], *corner.cells[0], *corner.cells[0],
                                                                tx, ty, rotation));
    EXPECT_EQ(rotation, 7);
    EXPECT_EQ(ty, 12.25f);
}

TEST(PlanetTexturing, QuadMasksFollowKindsHeightsAndRoads)
{
    auto planet = PlanetTest::RoadPlanet({});
    const auto line = PlanetTest::StraightLine(*planet, Game::RoadGraph::START_CELL, 0, 3);
    Cell& a = *planet->GetSkirtHex(line[0]);
    Cell& b = *planet->GetSkirtHex(line[1]);
    planet->ChangeRoad(&a, nullptr, false);
    struct Case
    {
        GridType kindA, kindB;
        std::int32_t heightA, heightB;
        bool roadB;
        glm::vec2 firstCorner;
        bool inverse;
    };
    constexpr GridType G = GridType::Grass;
    const Case cases[] = {
        {G, G, 0, 0, true, {14.75f, 13.5f}, false},                   // road to road
        {G, G, 0, 0, false, {14.75f, 14.75f}, false},                 // road beside plain ground
        {G, GridType::Mountain, 1, 0, false, {13.5f, 13.5f}, false},  // a raised grass cell
        {GridType::Mountain, G, 1, 0, false, {14.5f, 15.75f}, true},  // a raised mountain cell, first
        {G, GridType::Mountain, 0, 1, false, {13.5f, 14.75f}, false}, // a raised mountain cell, second
        {GridType::Sand, G, 0, 0, false, {14.5f, 15.75f}, true},      // sand first at one height
    };
    std::vector<glm::vec2> uvs(4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kindA) << " " << static_cast<int>(c.kindB));
        // ChangeRoad toggles, so it is called only when the cell differs from the row: the first
        // row turns the road on, the second turns it off, and the later rows leave it off.
        if (planet->IsRoad(b) != c.roadB)
            planet->ChangeRoad(&b, nullptr, false);
        a.m_GridType = c.kindA;
        b.m_GridType = c.kindB;
        a.m_HexHeight = c.heightA;
        b.m_HexHeight = c.heightB;
        EXPECT_EQ(planet->ApplyConnectionTexture(uvs, 0, a, b), c.inverse);
        const glm::vec2 first = Sixteenths(uvs[0]);
        EXPECT_NEAR(first.x, c.firstCorner.x, 1e-4f);
        EXPECT_NEAR(first.y, c.firstCorner.y, 1e-4f);
    }
}

TEST(PlanetTexturing, TopOverlaysRepeatAndKindChangesTouchOnlyWhatTheyAsk)
{
    auto planet = PlanetTest::BareGrid(2);
    auto again = PlanetTest::BareGrid(2);
    EXPECT_EQ(planet->Surface().m_CachedUVs4, again->Surface().m_CachedUVs4);
    for (const auto* base : planet->GetAllHexes().InOrder())
    {
        const auto& cell = static_cast<const Cell&>(*base);
        const glm::vec2 uv = planet->Surface().m_CachedUVs4[static_cast<std::size_t>(cell.m_StartVertIndex)];
        // The draw depends only on the cell's start vertex, so the test can repeat the surface's
        // choice. Multiplying by 8 and truncating gives the tile: 0.7 becomes 5.6 and thus row 5.
        if (BrindleRandom::GetRandom(static_cast<std::int64_t>(cell.m_StartVertIndex)) < 0.5f)
        {
            EXPECT_EQ(static_cast<int>(uv.x * 8.0f), Game::TerrainAtlas::GRASS_VARIATION_COLUMN);
            EXPECT_GE(static_cast<int>(uv.y * 8.0f), 5);
        }
        else
        {
            EXPECT_EQ(uv, Game::TerrainAtlas::PLAIN_POINT);
        }
    }

    // Without `update` only the top's first set changes, and nothing is uploaded.
    Cell& cell = *planet->GetSkirtHex(Game::RoadGraph::START_CELL);
    // This has to be a full copy, since the reference taken after the change sees the live data.
    const Game::SurfaceMesh before = planet->Surface();
    const auto uploaded = planet->GetMesh()->UVs(0);
    planet->ChangeGridType(cell, GridType::Water, false, true);
    const auto& after = planet->Surface();
    EXPECT_EQ(planet->GetMesh()->UVs(0), uploaded);
    for (int set = 1; set < 4; ++set)
        EXPECT_EQ(after.UVs(set), before.UVs(set));
    for (std::size_t v = 0; v < after.m_CachedUVs.size(); ++v)
    {
        // The top's vertices run on from its start index: for a hexagon starting at 100 they are
        // 100 to 105. Outside that range nothing may change.
        const bool top = v >= static_cast<std::size_t>(cell.m_StartVertIndex) &&
                         v < static_cast<std::size_t>(cell.m_StartVertIndex + cell.PointsCount());
        EXPECT_TRUE(top || after.m_CachedUVs[v] == before.m_CachedUVs[v]) << v;
    }
    // In the Water tile, around its centre.
    const glm::vec2 uv = after.m_CachedUVs[static_cast<std::size_t>(cell.m_StartVertIndex)];
    EXPECT_EQ(static_cast<int>(uv.x * 3.0f), 2);
    EXPECT_EQ(static_cast<int>(uv.y * 3.0f), 0);

    // With it, the band around the cell follows and the upload happens.
    cell.m_HexHeight = 1;
    planet->ChangeGridType(cell, GridType::Grass, true, true);
    EXPECT_EQ(planet->GetMesh()->UVs(2), planet->Surface().m_CachedUVs3);
    EXPECT_NE(planet->Surface().m_CachedUVs4, before.m_CachedUVs4);
}
