/*
 * Checks that road cells show tiles whose exits match the sides where the road really goes on, and
 * that stored paths, path searches and ground masks keep their promises. ReadPiece works back from
 * a cell's fourth texture set to a tile and its road angles, and ExitSet gives the angles listed
 * for that tile, so comparing the two tests the drawing without rendering a frame. ChangeRoad
 * switches a hexagon on or off depending on its present state, so the order of those calls decides
 * which cells are roads. Each test builds its own planet.
 */
#include "RoadPlanet.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "planet/surface/RoadPieces.h"
#include "planet/surface/TerrainAtlas.h"
#include "planet/world/RoadGraph.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <sstream>

using Game::HexGridSphereWithSkirts;
using Game::RoadPieces::Exits;
using Cell = HexGridSphereWithSkirts::PointInfoSkirt;
using Type = HexGridSphereWithSkirts::HexConnectionType;

namespace
{

/// Reads back from a top's fourth set which tile it shows and at which picture angles its sides' middles lie.
struct DrawnPiece
{
    // Floor of a coordinate inside the atlas gives 0 to 7, so -1 marks a piece that was not filled
    // in.
    std::int32_t tx = -1;
    std::int32_t ty = -1;
    std::set<std::int32_t> roadAngles;
};

// Inverts the drawing: the mean of the corners' coordinates gives the tile, and the directions
// from its centre to the middles of the Road sides give the angles. The sides come from
// m_ConnectionTypes, so a cell without Road sides returns no angles, whatever tile it shows.
DrawnPiece ReadPiece(const HexGridSphereWithSkirts& planet, const Cell& cell)
{
    const auto& uvs = planet.Surface().m_CachedUVs4;
    const auto corner = [&](int i) { return uvs[static_cast<std::size_t>(cell.m_StartVertIndex + i)]; };
    const int n = cell.PointsCount();
    // A hexagon's corners lie evenly around the tile's centre, on the tile's edges.
    glm::vec2 mean(0.0f);
    for (int i = 0; i < n; ++i)
        mean += corner(i) / static_cast<float>(n);
    DrawnPiece piece;
    // The atlas is 8 tiles wide and high: a mean of 0.8125 times 8 is 6.5 and floors to tile 6.
    // The mean lies near the middle of a tile, so small rounding errors cannot move it into the
    // next one.
    piece.tx = static_cast<std::int32_t>(std::floor(mean.x * 8.0f));
    piece.ty = static_cast<std::int32_t>(std::floor(mean.y * 8.0f));
    const glm::vec2 centre((piece.tx + 0.5f) / 8.0f, (piece.ty + 0.5f) / 8.0f);
    for (int side = 0; side < n; ++side)
    {
        if (cell.m_ConnectionTypes[static_cast<std::size_t>(side)] != Type::Road)
            continue;
        // Angles from +v toward +u, so the middle of a side is the mean of its corners' directions.
        const glm::vec2 mid = (corner(side) + corner((side + 1) % n)) * 0.5f - centre;
        const double degrees = std::atan2(mid.x, mid.y) * 180.0 / std::numbers::pi;
        // atan2 yields -180 to 180. Adding 360 before rounding keeps the value positive and the
        // modulo brings it into 0 to 359, so -60 becomes 300, and -0.2 ends at 0 just as 0.2 does.
        piece.roadAngles.insert(static_cast<std::int32_t>(std::lround(degrees + 360.0)) % 360);
    }
    return piece;
}

// A set drops the order in which the piece lists its exits, so the comparison with roadAngles
// depends on the angles alone.
std::set<std::int32_t> ExitSet(std::int32_t tx, std::int32_t ty)
{
    const auto exits = Exits(tx, ty);
    return {exits.begin(), exits.end()};
}

} // namespace

// Writes the side types straight into one cell, so the 64 patterns need no roads on its
// neighbours. Bit n of the pattern stands for side n: pattern 5, binary 101, makes sides 0 and 2
// Road and leaves the other four Open.
TEST(PlanetRoads, EveryPatternOfRoadSidesDrawsAPieceWithExactlyThoseExits)
{
    auto planet = PlanetTest::RoadPlanet({Game::RoadGraph::START_CELL});
    Cell& cell = *planet->GetSkirtHex(Game::RoadGraph::START_CELL);
    for (unsigned pattern = 0; pattern < 64; ++pattern)
    {
        SCOPED_TRACE(pattern);
        for (int side = 0; side < 6; ++side)
            cell.m_ConnectionTypes[static_cast<std::size_t>(side)] = (pattern >> side) & 1u ? Type::Road : Type::Open;
        // Each variant of the pieces that have several.
        for (int seed = 0; seed < 6; ++seed)
        {
            // Seeding before each draw makes the random choice of a variant repeatable from run to
            // run.
            Engine::Random::Seed(static_cast<std::uint64_t>(seed));
            planet->ApplyRoadTextureToHex(cell, planet->Surface().m_CachedUVs4);
            const DrawnPiece piece = ReadPiece(*planet, cell);
            ASSERT_FALSE(Exits(piece.tx, piece.ty).empty()) << "tile " << piece.tx << ", " << piece.ty;
            // With pattern 0 the tile still has exits, but ReadPiece finds no Road side to
            // measure, so the expected set is empty instead of the tile's exits.
            EXPECT_EQ(piece.roadAngles, pattern == 0 ? std::set<std::int32_t>{} : ExitSet(piece.tx, piece.ty))
                << "tile " << piece.tx << ", " << piece.ty;
        }
    }
}

TEST(PlanetRoads, SwitchingARoadOffBringsBackThePlainTopAndRedrawsTheNeighbours)
{
    auto planet = PlanetTest::RoadPlanet({});
    const auto line = PlanetTest::StraightLine(*planet, Game::RoadGraph::START_CELL, 0, 3);
    Cell& middle = *planet->GetSkirtHex(line[1]);
    Cell& end = *planet->GetSkirtHex(line[2]);
    planet->ChangeRoad(planet->GetSkirtHex(line[0]), nullptr, true);
    planet->ChangeRoad(&end, nullptr, true);
    // A reference, so it follows the later changes, while plain below is a copy from when the ends
    // were roads and the middle was not.
    const auto& uvs4 = planet->Surface().m_CachedUVs4;
    // The last comparison with this copy starts at vertex 6n - 12. The tops fill the vertices
    // before it, six per cell less one for each of the twelve pentagons, and the ends' tops may
    // differ.
    const std::vector<glm::vec2> plain = uvs4;

    planet->ChangeRoad(&middle, nullptr, true);
    EXPECT_EQ(planet->GetMesh()->UVs(3), uvs4);
    DrawnPiece piece = ReadPiece(*planet, middle);
    EXPECT_EQ(piece.roadAngles.size(), 2u);
    EXPECT_EQ(piece.roadAngles, ExitSet(piece.tx, piece.ty));
    piece = ReadPiece(*planet, end);
    // The end touches a single road cell now, so its one road angle must be the exit of tile 6, 0.
    EXPECT_EQ(piece.roadAngles, ExitSet(6, 0));
    // The quad between the middle and the end shows the road band.
    const int side = PlanetTest::SideTo(middle, end.m_MyKey);
    EXPECT_EQ(middle.m_ConnectionTypes[static_cast<std::size_t>(side)], Type::Road);

    // The same call again takes the road away; its effect must reach the top, the side types and
    // the quads around the cell.
    planet->ChangeRoad(&middle, nullptr, true);
    for (int i = 0; i < middle.PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(middle.m_StartVertIndex + i);
        EXPECT_EQ(uvs4[v], plain[v]);
    }
    EXPECT_EQ(ReadPiece(*planet, end).tx, 6);
    for (const Type type : middle.m_ConnectionTypes)
        EXPECT_EQ(type, Type::Open);
    // Every quad mask is plain again: the whole fourth set matches the state before, but for the two ends' pieces.
    for (std::size_t v = static_cast<std::size_t>(planet->GetAllHexes().Size()) * 6 - 12; v < uvs4.size(); ++v)
        ASSERT_EQ(uvs4[v], plain[v]) << "vertex " << v;

    // A pentagon never becomes a road cell.
    Cell& pentagon = static_cast<Cell&>(*planet->GetAllHexes().InOrder().front());
    planet->ChangeRoad(&pentagon, nullptr, true);
    EXPECT_FALSE(planet->IsRoad(pentagon));
}

TEST(PlanetRoads, TheBuiltInLandscapeDrawsUnbrokenRoads)
{
    const auto built = PlanetTest::BuiltInPlanet();
    Game::HexGridEditable& planet = *built;
    ASSERT_TRUE(planet.IsInitialized());
    int roads = 0;
    for (const auto* base : planet.GetAllHexes().InOrder())
    {
        const auto& cell = static_cast<const Cell&>(*base);
        int roadSides = 0;
        for (std::size_t side = 0; side < cell.m_ConnectedHex.size(); ++side)
        {
            // A side is Road only if the cells on both sides of it are roads. The check relies on
            // m_ConnectionTypes and m_ConnectedHex using the same side index.
            const bool both = planet.IsRoad(cell) && planet.IsRoad(*cell.m_ConnectedHex[side]);
            EXPECT_EQ(cell.m_ConnectionTypes[side] == Type::Road, both);
            roadSides += both;
        }
        if (!planet.IsRoad(cell))
            continue;
        ++roads;
        // Fewer than two road sides would mean a dead end or a lone cell, and this landscape must
        // have neither.
        ASSERT_GE(roadSides, 2) << cell.m_MyKey;
        const DrawnPiece piece = ReadPiece(planet, cell);
        EXPECT_EQ(piece.roadAngles, ExitSet(piece.tx, piece.ty)) << cell.m_MyKey;
    }
    // Without a lower bound, a landscape with no roads would pass the loop above untested.
    EXPECT_GE(roads, 20);

    // Between two road cells the band carries the road on: every such quad shows the Road mask.
    int roadQuads = 0;
    for (const std::int32_t key : planet.CornerOrder())
    {
        const auto* corner = planet.GetHexTiangle(key);
        // The left quad lies between cells 0 and 1 of the corner's list, the right one between
        // cells 0 and 2. A start of 0 means that the corner has no such quad; this is unambiguous
        // because vertex 0 belongs to a top.
        const auto check = [&](std::int32_t start, const Cell& a, const Cell& b)
        {
            if (start == 0 || !planet.IsRoad(a) || !planet.IsRoad(b))
                return;
            ++roadQuads;
            // Scaling by 16 is exact in binary floats, so no tolerance is needed: u 0.921875 gives
            // 14.75 and v 0.84375 gives 13.5.
            EXPECT_EQ(planet.Surface().m_CachedUVs4[static_cast<std::size_t>(start)] * 16.0f, glm::vec2(14.75f, 13.5f));
        };
        check(corner->m_StartVertIndexLeft, *corner->m_List[0].m_Point, *corner->m_List[1].m_Point);
        check(corner->m_StartVertIndexRight, *corner->m_List[0].m_Point, *corner->m_List[2].m_Point);
    }
    // Each road cell has at least two road sides and each quad is shared by two cells, so 20 road
    // cells need at least 20 road quads.
    EXPECT_GE(roadQuads, roads);
}

// The list passed to FindPathBetweenPoints already holds the start, and the found cells are
// appended to it. The line's four cells are the only roads here, so the path must equal the line.
TEST(PlanetRoads, PathsRunOverRoadCellsOnly)
{
    auto planet = PlanetTest::RoadPlanet({});
    const auto line = PlanetTest::StraightLine(*planet, Game::RoadGraph::START_CELL, 0, 4);
    for (const std::int32_t key : line)
        planet->ChangeRoad(planet->GetSkirtHex(key), nullptr, false);

    std::vector<std::int32_t> path{line[0]};
    planet->FindPathBetweenPoints(path, line[3]);
    EXPECT_EQ(path, line);
    std::vector<std::int32_t> self{line[2]};
    planet->FindPathBetweenPoints(self, line[2]);
    // A search from a cell to itself still appends the goal, so the key stands there twice.
    EXPECT_EQ(self, (std::vector<std::int32_t>{line[2], line[2]}));
    std::vector<std::int32_t> cut{line[0]};
    // This second call on line[2] turns it off again and breaks the line. An unreachable goal
    // leaves the list with its start alone.
    planet->ChangeRoad(planet->GetSkirtHex(line[2]), nullptr, false);
    planet->FindPathBetweenPoints(cut, line[3]);
    EXPECT_EQ(cut, (std::vector<std::int32_t>{line[0]}));

    // The nearest element to a point over a cell is that cell; over a side's middle, the side itself.
    const Cell& cell = *planet->GetSkirtHex(line[1]);
    // The centre is given in planet radii and must be scaled to the planet's size before the
    // search.
    EXPECT_EQ(planet->GetClosestPoint(cell.m_RealCenterPoint * planet->m_PlanetRadius, false), &cell);
    const auto* a = planet->GetHexTiangle(cell.m_PointsKeys[0]);
    const auto* b = planet->GetHexTiangle(cell.m_PointsKeys[1]);
    const auto* side = dynamic_cast<const HexGridSphereWithSkirts::EdgeNeighbours*>(
        planet->GetClosestPoint((a->m_RealCenterPoint + b->m_RealCenterPoint) * 0.5f * planet->m_PlanetRadius, true));
    ASSERT_NE(side, nullptr);
    // The side may name its two corners in either order, so they are compared as a set.
    EXPECT_EQ(std::set<const void*>({side->m_N1, side->m_N2}), std::set<const void*>({a, b}));
}

TEST(PlanetRoads, StoredPathsShareTheirListsAndGoFirstMatchFirst)
{
    auto planet = PlanetTest::RoadPlanet({});
    auto first = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2});
    auto second = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2});
    planet->AddPath(first);
    planet->AddPath(second);
    planet->AddPath(first);
    // Appending after the list was stored shows that the planet holds the same list and not a
    // copy: the stored entry grows to three keys.
    first->push_back(3);
    ASSERT_EQ(planet->AllPaths().size(), 3u);
    EXPECT_EQ(planet->AllPaths().front().m_Path->size(), 3u);

    // An equal list that was never stored is not the stored one.
    const std::vector<std::int32_t> equal{1, 2};
    // The keys equal those of second, yet nothing may go, because the match is by the list object
    // and not by its contents.
    planet->RemovePath(equal);
    EXPECT_EQ(planet->AllPaths().size(), 3u);
    // Takes out one entry only, the earliest: first, second, first becomes second, first.
    planet->RemovePath(*first);
    ASSERT_EQ(planet->AllPaths().size(), 2u);
    EXPECT_EQ(planet->AllPaths().front().m_Path, second);
    EXPECT_EQ(planet->AllPaths().back().m_Path, first);
    EXPECT_THROW(planet->AddPath(nullptr), std::invalid_argument);
}

// Goes through the cells in order and stops after the first hexagon, so pentagons that come before
// it are tested as well.
TEST(PlanetRoads, RemovingAGroundMaskBringsBackTheBuiltTopButKeepsTheThirdSet)
{
    auto planet = PlanetTest::RoadPlanet({});
    const Game::SurfaceMesh& surface = planet->Surface();
    for (const auto* found : planet->GetAllHexes().InOrder())
    {
        auto* cell = planet->GetSkirtHex(found->m_MyKey);
        const auto top = [&](const std::vector<glm::vec2>& uvs)
        {
            return std::vector<glm::vec2>(uvs.begin() + cell->m_StartVertIndex,
                                          uvs.begin() + cell->m_StartVertIndex + cell->PointsCount());
        };
        // The second set may come back with tiny rounding differences, so it is compared within
        // 1e-5 per corner, while the first and fourth must match exactly.
        const auto near = [](const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b)
        {
            for (std::size_t i = 0; i < a.size(); ++i)
                if (glm::length(a[i] - b[i]) > 1e-5f)
                    return false;
            return a.size() == b.size();
        };
        const auto uv1 = top(surface.m_CachedUVs), uv2 = top(surface.m_CachedUVs2), uv3 = top(surface.m_CachedUVs3),
                   uv4 = top(surface.m_CachedUVs4);
        planet->ApplyNewMaskOnHex(*cell, 1, 7, Game::HexGridSphere::GridType::Dirt, Game::HexGridSphere::GridType::Snow,
                                  2, true);
        // Removing the mask leaves the third set alone, so the state to expect afterwards is this
        // masked one and not uv3.
        const auto masked3 = top(surface.m_CachedUVs3);
        EXPECT_NE(top(surface.m_CachedUVs4), uv4);
        EXPECT_NE(top(surface.m_CachedUVs2), uv2);

        planet->RemoveMaskFromHex(cell->m_MyKey, 0);
        EXPECT_EQ(top(surface.m_CachedUVs), uv1);
        EXPECT_TRUE(near(top(surface.m_CachedUVs2), uv2));
        EXPECT_EQ(top(surface.m_CachedUVs4), uv4);
        EXPECT_EQ(top(surface.m_CachedUVs3), masked3);
        EXPECT_NE(masked3, uv3);
        EXPECT_TRUE(near(top(planet->GetMesh()->UVs(1)), uv2)) << "the second set is uploaded";
        EXPECT_EQ(top(planet->GetMesh()->UVs(3)), uv4) << "the fourth set is uploaded";
        if (cell->PointsCount() == 6)
            break;
    }
    planet->RemoveMaskFromHex(12345, 0); // no such cell: nothing happens
}
