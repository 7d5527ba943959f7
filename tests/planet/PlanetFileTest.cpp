// The binary planet file read back into a model grid: the current layout and the three older ones.
#include "RoadPlanet.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "planet/grid/HexGridWithModel.h"
#include "planet/grid/PlanetFileBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

using Game::HexGridEditable;
using Game::HexGridWithModel;
using Game::PlanetFileWriter;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;

/// An edited planet: a sunken cell, a hill, a new road and a freed cell; the main house on a road cell.
std::unique_ptr<HexGridEditable> EditedPlanet()
{
    auto planet = PlanetTest::BuiltInPlanet();
    int edits = 0;
    for (const std::int32_t key : planet->GetSortedKeys())
    {
        Cell& cell = *planet->GetSkirtHex(key);
        // Only untouched level hexagons qualify, so the four edits land on four different cells.
        if (cell.PointsCount() != 6 || cell.m_HexHeight != 0 || planet->IsRoad(cell) || planet->TreeOf(cell) != 0)
            continue;
        switch (edits++)
        {
        case 0:
            planet->SetHeight(&cell, -1, true, false);
            break;
        case 1:
            planet->SetHeight(&cell, 2, true, false);
            break;
        case 2:
            planet->ChangeRoad(&cell, nullptr, true);
            break;
        case 3:
            planet->ChangePointAvailability(cell);
            break;
        default:
            break;
        }
    }
    // Puts the main house on the first road cell in key order. Without a road under it, the
    // layouts that skip that road and those that keep it would load alike.
    for (const std::int32_t key : planet->GetSortedKeys())
        if (planet->IsRoad(key))
        {
            planet->m_MainHouse = key;
            break;
        }
    return planet;
}

/// The file of an older layout, from the same planet: 0 has no version word, 4 and below put the roads before the
/// main house and mine, 2 and below end after the tree cells.
std::string OlderFile(const HexGridEditable& planet, int version)
{
    // The order of the writes is the file format, as there are no tags between the sections.
    // Moving one write shifts everything a reader takes after it.
    PlanetFileWriter out;
    if (version > 0)
        out.Int(version);
    const auto& surface = planet.Surface();
    out.Int(static_cast<std::int32_t>(surface.m_CachedVertices.size()));
    for (std::size_t i = 0; i < surface.m_CachedVertices.size(); ++i)
    {
        out.Vec3(surface.m_CachedVertices[i]);
        out.Vec3(surface.m_CachedNormals[i]);
    }
    // An index count of zero, so the cells follow at once.
    out.Int(0);
    out.Int(static_cast<std::int32_t>(planet.GetAllHexes().Size()));
    for (const auto* info : planet.GetAllHexes().InOrder())
    {
        const auto& cell = static_cast<const Cell&>(*info);
        // A cell is stored as key, first vertex and kind, with no height. The heights expected
        // after loading therefore have to be worked out from the vertices.
        out.Int(cell.m_MyKey);
        out.Int(cell.m_StartVertIndex);
        out.Byte(static_cast<std::uint8_t>(cell.m_GridType));
    }
    out.Int(static_cast<std::int32_t>(planet.CornerOrder().size()));
    for (const std::int32_t key : planet.CornerOrder())
    {
        const auto* nei = planet.GetHexTiangle(key);
        // Four words per corner: its key and three start indices, in this order.
        for (const std::int32_t word :
             {key, nei->m_StartVertIndex, nei->m_StartVertIndexLeft, nei->m_StartVertIndexRight})
            out.Int(word);
    }
    std::vector<std::int32_t> roads;
    for (const std::int32_t key : planet.GetSortedKeys())
        if (planet.IsRoad(key))
            roads.push_back(key);
    out.Keys(roads);
    out.Int(planet.m_MainHouse);
    out.Int(planet.m_MainMine);
    out.Keys(planet.m_AvailableCells);
    out.Keys(planet.m_CellsWithTrees);
    // Only layouts from 3 on have this closing word; of the versions tested here that is 4, while
    // 0 and 2 end with the tree cells.
    if (version >= 3)
        out.Int(0);
    return out.Take();
}

// Loading goes through the process-wide resource root, so the fixture remembers it and puts it
// back even after a failed assertion. The folder is a member and outlives TearDown, so the root
// has left it before it is removed.
class PlanetFileTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Root = Engine::Resources::Root(); }
    void TearDown() override { Engine::Resources::SetRoot(m_Root); }

    /// A model grid built on a resource "Planet" that holds bytes.
    std::unique_ptr<HexGridWithModel> Load(const std::string& bytes, int* ready)
    {
        // Each call in a test replaces the same file, and the root stays on the temporary folder
        // until TearDown. The file has to be there before Build reads it. The callback keeps only
        // the pointer, so the caller's counter must outlive the build.
        EXPECT_TRUE(Engine::Files::WriteAtomic(m_Folder / "Planet", bytes));
        Engine::Resources::SetRoot(m_Folder.Path());
        auto model = std::make_unique<HexGridWithModel>();
        model->m_Depth = 2;
        model->m_ReadyCallback.push_back([ready] { ++*ready; });
        model->Build();
        return model;
    }

    // Compares the cells key by key, so both planets need the same depth. The flag says whether a
    // road under the main house is expected to survive loading; with false, that one cell must
    // have no road although the source planet has one.
    static void ExpectSameCells(const HexGridEditable& planet, const HexGridWithModel& model, bool mainHouseRoad)
    {
        for (const std::int32_t key : planet.GetSortedKeys())
        {
            SCOPED_TRACE(key);
            const Cell& a = *planet.GetSkirtHex(key);
            const Cell& b = *model.GetSkirtHex(key);
            EXPECT_EQ(b.m_HexHeight, a.m_HexHeight);
            EXPECT_EQ(b.m_GridType, a.m_GridType);
            EXPECT_EQ(b.m_StartVertIndex, a.m_StartVertIndex);
            EXPECT_EQ(model.IsHexAvailable(key), planet.IsHexAvailable(key));
            const bool treeA = std::count(planet.m_CellsWithTrees.begin(), planet.m_CellsWithTrees.end(), key) != 0;
            const bool treeB = std::count(model.m_CellsWithTrees.begin(), model.m_CellsWithTrees.end(), key) != 0;
            EXPECT_EQ(treeB, treeA);
            const bool skipped = key == planet.m_MainHouse && !mainHouseRoad;
            EXPECT_EQ(model.IsRoad(key), planet.IsRoad(key) && !skipped);
        }
        EXPECT_EQ(model.m_MainHouse, planet.m_MainHouse);
    }

    std::filesystem::path m_Root;
    Orv::Test::TempFolder m_Folder;
};

TEST_F(PlanetFileTest, TheExportedFileLoadsAsTheSameCellsSunkenOnesIncluded)
{
    auto planet = EditedPlanet();
    int ready = 0;
    auto model = Load(planet->ExportBinaryPlanet(), &ready);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(model->LoadedVersion(), 7);
    ExpectSameCells(*planet, *model, false);
    // From layout 5 on a road on the main house is skipped.
    EXPECT_FALSE(model->IsRoad(planet->m_MainHouse));
    // The vertices serve the loading only: the model either has no mesh or keeps no cached
    // vertices.
    EXPECT_TRUE(model->GetMesh() == nullptr || model->Surface().m_CachedVertices.empty());
}

TEST_F(PlanetFileTest, TheOlderLayoutsLoadTooAndABrokenFileNeverReportsReady)
{
    auto planet = EditedPlanet();
    // One version for each shape of the older file: 0 without a version word, 2 ending after the
    // tree cells, 4 with the closing word. In these layouts the road under the main house is kept,
    // hence the true below.
    for (const int version : {0, 2, 4})
    {
        SCOPED_TRACE(version);
        int ready = 0;
        auto model = Load(OlderFile(*planet, version), &ready);
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(model->LoadedVersion(), version);
        ExpectSameCells(*planet, *model, true);
    }

    LogCapture log;
    const std::string whole = planet->ExportBinaryPlanet();
    // One file is cut in the middle, one lacks its last three bytes, and one stops right after the
    // version and vertex count words. The third needs its explicit length of 8, since a plain C
    // string would end at the first zero byte.
    for (const std::string& broken : {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 3),
                                      std::string("\x07\0\0\0\xff\xff\xff\x7f", 8)})
    {
        int ready = 0;
        auto model = Load(broken, &ready);
        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(model->IsInitialized());
    }
    // At least one error naming the file is expected for each of the three.
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "planet file Planet"), 3);

    // A file of another planet: the cell count does not fit.
    auto other = std::make_unique<HexGridEditable>();
    // Depth 1 gives 42 cells where the model expects 162. The file itself is complete, so it is
    // the count that has to stop the loading, with exactly one message and no ready call.
    other->m_Depth = 1;
    other->m_LandscapeText = "{}";
    other->Build();
    int ready = 0;
    auto model = Load(other->ExportBinaryPlanet(), &ready);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Wrong Hexes amount!! "), 1);
}

} // namespace
