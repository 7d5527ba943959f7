// The flat hex field: its lattice, its open-bordered mesh, heights straight up and edits at the border.
#include "engine/io/Files.h"
#include "planet/grid/HexGridFlat.h"
#include "planet/grid/PlanetFileBytes.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace
{

using Game::HexGridFlat;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;
using Corner = Game::HexGridSphereWithSkirts::HexNeighbours;
using GridType = Game::HexGridSphere::GridType;

std::unique_ptr<HexGridFlat> BuildField(int* ready = nullptr)
{
    auto field = std::make_unique<HexGridFlat>();
    // The callback is attached before WaitForAssets because the field is built and reports ready
    // inside that call; the caller's counter must therefore still exist at that point.
    if (ready)
        field->m_ReadyCallback.push_back([ready] { ++*ready; });
    field->WaitForAssets();
    return field;
}

// Goes from row and column to the lattice centre and then to its key, since cells are stored by
// key. The row and column must name a real cell: 13 rows (-6 to 6) of 31 columns (-15 to 15) make
// the 403 cells.
Cell& CellAt(HexGridFlat& field, int row, int column)
{
    Cell* cell = field.GetSkirtHex(HexGridFlat::GetKeyForVector(HexGridFlat::LatticeCentre(row, column)));
    EXPECT_NE(cell, nullptr);
    return *cell;
}

std::vector<glm::vec3> Corners(const HexGridFlat& field, const Cell& cell)
{
    std::vector<glm::vec3> corners;
    // The first vertex of a group stands for the whole group, so the result has one position per
    // corner group. The order depends only on the cell, which lets two calls be compared entry by
    // entry.
    field.ForEachCornerGroup(
        cell, [&](const Game::SurfaceMesh::VertexGroup& g)
        { corners.push_back(field.Surface().m_CachedVertices[static_cast<std::size_t>(g.m_Vertices[0])]); });
    return corners;
}

/// A skirt quad along a side of a cell: its first vertex, and whether the cell owns the even or the odd vertices.
struct SideQuad
{
    std::int32_t start;
    bool cellIsFirst;
};

/// The quads built along the sides of a cell, each once, whichever of its corners built them.
std::vector<SideQuad> SideQuads(HexGridFlat& field, const Cell& cell)
{
    std::vector<SideQuad> quads;
    // Keeps a quad only if it was built (start 0 means none), has not been met at another corner,
    // and has the given cell on one of its two sides.
    const auto add = [&](std::int32_t start, const Cell* first, const Cell* second)
    {
        const bool known = std::any_of(quads.begin(), quads.end(), [&](const SideQuad& q) { return q.start == start; });
        if (start != 0 && !known && (first == &cell || second == &cell))
            quads.push_back({start, first == &cell});
    };
    for (const std::int32_t key : cell.m_PointsKeys)
        if (const Corner* nei = field.GetHexTiangle(key); nei && nei->m_List.size() >= 2)
        {
            // A corner builds at most two quads, both from its first cell: toward the second cell
            // on the left and toward the third on the right. The side between the second and third
            // cells belongs to another corner, which is why every corner of the cell is visited.
            add(nei->m_StartVertIndexLeft, nei->m_List[0].m_Point, nei->m_List[1].m_Point);
            if (nei->m_List.size() == 3)
                add(nei->m_StartVertIndexRight, nei->m_List[0].m_Point, nei->m_List[2].m_Point);
        }
    return quads;
}

/// The three texture sets of a quad's four vertices.
std::vector<glm::vec2> QuadUVs(const HexGridFlat& field, const SideQuad& quad)
{
    const auto& mesh = field.Surface();
    std::vector<glm::vec2> uvs;
    // Four vertices in three sets give twelve values, so comparing two results shows whether any
    // texture coordinate of the quad has changed.
    for (const auto* set : {&mesh.m_CachedUVs, &mesh.m_CachedUVs2, &mesh.m_CachedUVs3})
        for (std::int32_t k = 0; k < 4; ++k)
            uvs.push_back((*set)[static_cast<std::size_t>(quad.start + k)]);
    return uvs;
}

TEST(FlatField, TheLatticeIsClosedInsideOpenAtTheBorderAndLitFromAbove)
{
    HexGridFlat unbuilt;
    unbuilt.OnFirstActive();
    // Directly after the first activation there are no cells yet; the field built below has them
    // once WaitForAssets returns.
    EXPECT_TRUE(unbuilt.GetAllHexes().Empty());

    int ready = 0;
    auto field = BuildField(&ready);
    EXPECT_EQ(ready, 1);
    ASSERT_EQ(field->GetAllHexes().Size(), 403u);
    EXPECT_EQ(field->m_AllZone.size(), 403u);
    // Odd rows are shifted by half a cell, and row -1 must shift the same way as row 1. In C++ -1
    // % 2 is -1, so a shift taken from the bare remainder would put row -1 at -0.0866.
    EXPECT_NEAR(HexGridFlat::LatticeCentre(1, 0).x, 0.0866f, 1e-4f);
    EXPECT_NEAR(HexGridFlat::LatticeCentre(-6, 0).z, -0.9f, 1e-5f);
    EXPECT_NEAR(HexGridFlat::LatticeCentre(-1, 0).x, 0.0866f, 1e-4f);

    // Every two cells whose centres lie a lattice step apart are joined by a quad, both ways.
    int sides = 0;
    // Neighbouring centres lie about 0.173 apart and the next nearest 0.3, so a limit of 0.18
    // picks out neighbours alone. Ordered pairs count each side twice: 13 * 30 sides within the
    // rows and 12 * 61 between them make 1122 sides, or 2244 pairs, just above the bound below.
    for (const auto* a : field->GetAllHexes().InOrder())
        for (const auto* b : field->GetAllHexes().InOrder())
        {
            if (a == b || glm::distance(a->m_CenterPoint, b->m_CenterPoint) > 0.18f)
                continue;
            const auto& links = static_cast<const Cell*>(a)->m_ConnectedHex;
            EXPECT_NE(std::find(links.begin(), links.end(), b), links.end()) << a->m_MyKey << " " << b->m_MyKey;
            ++sides;
        }
    EXPECT_GT(sides, 2 * 1000);
    // Border corners hold one or two cells and get no corner triangle.
    int border = 0;
    for (const std::int32_t key : field->CornerOrder())
    {
        const auto* nei = field->GetHexTiangle(key);
        EXPECT_LE(nei->m_List.size(), 3u);
        if (nei->m_List.size() < 3)
        {
            ++border;
            // Index 0 stands for nothing built. With fewer than three cells there is no triangle
            // and no third cell for a right quad; a left quad may still exist between two cells.
            EXPECT_EQ(nei->m_StartVertIndex, 0);
            EXPECT_EQ(nei->m_StartVertIndexRight, 0);
        }
    }
    EXPECT_GT(border, 0);
    for (const glm::vec3& n : field->Surface().m_CachedNormals)
        EXPECT_GT(n.y, 0.99f);
}

TEST(FlatField, ACellRisesStraightUpAndTakesARoadAlsoAtTheBorder)
{
    auto field = BuildField();
    // One cell from the middle, two from opposite corners of the field and one from the end of the
    // middle row, so that the open sides face different ways.
    for (Cell* cell : {&CellAt(*field, 0, 0), &CellAt(*field, -6, -15), &CellAt(*field, 6, 15), &CellAt(*field, 0, 15)})
    {
        SCOPED_TRACE(cell->m_MyKey);
        const auto before = Corners(*field, *cell);
        // One quad per side toward a cell that exists; the border's open sides have none.
        const std::vector<SideQuad> quads = SideQuads(*field, *cell);
        // An open side is kept as a null link, so only the links that are set count as neighbours.
        const auto neighbours =
            std::count_if(cell->m_ConnectedHex.begin(), cell->m_ConnectedHex.end(), [](const Cell* n) { return n; });
        EXPECT_EQ(static_cast<long>(quads.size()), static_cast<long>(neighbours));
        std::vector<std::vector<glm::vec2>> uvsBefore;
        for (const SideQuad& quad : quads)
            uvsBefore.push_back(QuadUVs(*field, quad));

        field->SetHeight(cell, 2, true, false);
        const auto after = Corners(*field, *cell);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
        {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-6f);
            EXPECT_NEAR(after[i].z, before[i].z, 1e-6f);
            // One height step is half a hexagon side, so height 2 lifts the top by one whole side.
            EXPECT_NEAR(after[i].y, 2 * 0.5f * HexGridFlat::HexSide, 1e-6f);
        }
        // Every quad toward a neighbour becomes a wall: the cell's edge rises, the neighbour's stays on the ground,
        // and the quad is textured anew as the higher cell's rock.
        const auto& verts = field->Surface().m_CachedVertices;
        for (std::size_t q = 0; q < quads.size(); ++q)
        {
            SCOPED_TRACE(quads[q].start);
            for (std::int32_t k = 0; k < 4; ++k)
            {
                // Even offsets belong to the first cell of the pair and odd ones to the second. If
                // the tested cell is second, offsets 1 and 3 must rise while 0 and 2 stay on the
                // ground.
                const bool ofCell = (k % 2 == 0) == quads[q].cellIsFirst;
                const float y = verts[static_cast<std::size_t>(quads[q].start + k)].y;
                EXPECT_NEAR(y, ofCell ? 2 * 0.5f * HexGridFlat::HexSide : 0.0f, 1e-6f) << k;
            }
            EXPECT_NE(QuadUVs(*field, quads[q]), uvsBefore[q]) << "the wall is textured anew";
        }
        EXPECT_EQ(cell->m_GridType, GridType::Mountain);
        field->SetHeight(cell, 0, true, false);
        field->ChangeGridType(*cell, GridType::Snow, true, true);
        // ChangeRoad is a toggle: this call lays the road and the same call two lines down takes
        // it away again.
        field->ChangeRoad(cell, nullptr, true);
        EXPECT_TRUE(field->IsRoad(*cell));
        field->ChangeRoad(cell, nullptr, true);
        EXPECT_FALSE(field->IsRoad(*cell));
    }
}

TEST(FlatField, PushingACellOrACornerMovesItStraightUp)
{
    auto field = BuildField();
    Cell& cell = CellAt(*field, 3, 10);
    // A corner of that cell inside the field, and one at the border with fewer than three cells.
    const auto cornerOf = [&](const Cell& of, bool border)
    {
        // Takes the first corner in build order that touches the cell and has the wanted kind:
        // three cells inside the field, fewer at the border.
        for (const std::int32_t key : field->CornerOrder())
        {
            Corner* nei = field->GetHexTiangle(key);
            const bool touches = std::any_of(nei->m_List.begin(), nei->m_List.end(),
                                             [&](const auto& entry) { return entry.m_Point == &of; });
            if (touches && (nei->m_List.size() < 3) == border)
                return nei;
        }
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // leave the lambda with two different return types.
        return static_cast<Corner*>(nullptr);
    };
    auto* inner = cornerOf(cell, false);
    auto* border = cornerOf(CellAt(*field, 6, 15), true);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(border, nullptr);
    using Base = Game::HexGridSphere::BasePointInfo;
    for (Base* info : {static_cast<Base*>(&cell), static_cast<Base*>(inner), static_cast<Base*>(border)})
    {
        // This has to be a copy, because the reference taken after the push sees the live mesh. It
        // is taken anew for each push, as the three pushes act on the same field and add up.
        const auto before = field->Surface().m_CachedVertices;
        field->ApplyChanges(info, 0.5f, true);
        const auto& after = field->Surface().m_CachedVertices;
        int moved = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
        {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-6f) << i;
            EXPECT_NEAR(after[i].z, before[i].z, 1e-6f) << i;
            // The exact comparison separates untouched vertices from moved ones, and each moved
            // one must have risen by the full amount. The count below keeps a push that does
            // nothing from passing.
            if (after[i].y != before[i].y)
            {
                ++moved;
                EXPECT_NEAR(after[i].y - before[i].y, 0.5f * HexGridFlat::HexSide, 1e-6f) << i;
            }
        }
        EXPECT_GT(moved, 0);
    }
}

TEST(FlatField, TheSceneExportHoldsTheZoneAndTheCellsWithTheirHeights)
{
    auto field = BuildField();
    field->SetHeight(&CellAt(*field, 0, 0), 1, true, false);
    Orv::Test::TempFolder folder;
    ASSERT_TRUE(field->SaveToFile(folder.Path()));
    const std::string bytes = *Engine::Files::Read(folder / "Resources" / "FlatScene.txt");
    Game::PlanetFileReader in(bytes);
    EXPECT_EQ(in.Int(), 7);
    // The file starts with the version and the zone. Count is given the size of one entry in
    // bytes, here a 4-byte key, and the entries are then skipped by that same size.
    EXPECT_EQ(in.Count(4), 403);
    in.Skip(403 * 4);
    // A vertex takes 24 bytes: a position and a normal of three floats each. The triangle list of
    // 4-byte indices follows it.
    const std::int32_t verts = in.Count(24);
    EXPECT_EQ(static_cast<std::size_t>(verts), field->Surface().m_CachedVertices.size());
    in.Skip(static_cast<std::size_t>(verts) * 24);
    in.Skip(static_cast<std::size_t>(in.Count(4)) * 4);
    // A cell record is 13 bytes: key, first vertex, a type byte and the height, or 4 + 4 + 1 + 4.
    // Only the height is summed, and one cell was raised by one, so the total must be 1.
    EXPECT_EQ(in.Count(13), 403);
    int raised = 0;
    for (int i = 0; i < 403; ++i)
    {
        in.Int();
        in.Int();
        in.Byte();
        raised += in.Int();
    }
    EXPECT_EQ(raised, 1);
}

} // namespace
