// Scene files read into a flat model field, by either loading path, and the files it refuses.
#include "engine/io/Files.h"
#include "planet/grid/HexGridFlatModel.h"
#include "planet/grid/PlanetFileBytes.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

using Game::HexGridFlat;
using Game::HexGridFlatModel;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;
using GridType = Game::HexGridSphere::GridType;

std::int32_t KeyAt(int row, int column)
{
    return HexGridFlat::GetKeyForVector(HexGridFlat::LatticeCentre(row, column));
}

class FlatSceneFileTest : public ::testing::Test
{
protected:
    // Writes the bytes as a scene file and loads it into a new model. The callback keeps a
    // reference to the caller's counter, so the counter has to be declared before the model it is
    // used with.
    std::unique_ptr<HexGridFlatModel> Load(const std::string& bytes, int& ready)
    {
        EXPECT_TRUE(Engine::Files::WriteAtomic(m_Folder / "Scene_Test.txt", bytes));
        auto model = std::make_unique<HexGridFlatModel>();
        // Path and callback are both set before WaitForAssets, which does the loading and reports
        // the result.
        model->m_ScenePath = m_Folder / "Scene_Test.txt";
        model->m_ReadyCallback.push_back([&ready] { ++ready; });
        model->WaitForAssets();
        return model;
    }
    Orv::Test::TempFolder m_Folder;
};

TEST_F(FlatSceneFileTest, AnExportedFieldWithHousesAndPointsLoadsOverAMeshOfItsOwn)
{
    HexGridFlat field;
    field.WaitForAssets();
    field.SetHeight(field.GetSkirtHex(KeyAt(0, 0)), 1, true, false);
    field.SetHeight(field.GetSkirtHex(KeyAt(2, 3)), -1, true, false);
    field.ChangeGridType(*field.GetSkirtHex(KeyAt(1, 1)), GridType::Snow, true, true);
    field.ChangeRoad(field.GetSkirtHex(KeyAt(-6, 15)), nullptr, true);
    // The key goes straight into the list without an edit of the cell, so this covers only the
    // trip of the list through the file.
    field.m_CellsWithTrees.push_back(KeyAt(3, 3));
    // The scene tools add the houses and points that the field's own export leaves out.
    Game::PlanetFileWriter extra;
    extra.Int(2);
    // A house record is its cell key, a tag and the name of its type. "Count" matches a type,
    // while "Barn" matches none and must come back as None instead of failing the load.
    for (const auto& [key, tag, name] : {std::tuple{KeyAt(0, 1), 7, "Count"}, std::tuple{KeyAt(0, 2), 0, "Barn"}})
    {
        extra.Int(key);
        extra.Int(tag);
        extra.String(name);
    }
    extra.Int(1);
    extra.Int(KeyAt(4, 4));
    extra.Int(3);
    extra.String("Flag");

    int ready = 0;
    // The houses and points are the last parts of the file, so appending their bytes to the export
    // completes it.
    auto model = Load(field.ExportFlatScene() + extra.Take(), ready);
    ASSERT_EQ(ready, 1);
    // This load leaves the model active, while the version 3 file in the next test leaves it
    // inactive, although both report ready.
    EXPECT_TRUE(model->IsObjectActive());
    ASSERT_EQ(model->GetAllHexes().Size(), 403u);
    for (const auto* info : field.GetAllHexes().InOrder())
    {
        SCOPED_TRACE(info->m_MyKey);
        const Cell& a = static_cast<const Cell&>(*info);
        const Cell& b = *model->GetSkirtHex(a.m_MyKey);
        EXPECT_EQ(b.m_HexHeight, a.m_HexHeight);
        EXPECT_EQ(b.m_GridType, a.m_GridType);
        EXPECT_EQ(model->IsRoad(b), field.IsRoad(a));
    }
    // A stored height of 1 moves the cell a step up.
    const auto& top =
        model->Surface().m_CachedVertices[static_cast<std::size_t>(model->GetSkirtHex(KeyAt(0, 0))->m_StartVertIndex)];
    EXPECT_NEAR(top.y, 0.5f * HexGridFlat::HexSide, 1e-6f);
    EXPECT_EQ(model->m_CellsWithTrees, field.m_CellsWithTrees);
    EXPECT_EQ(model->m_AllHouses.at(KeyAt(0, 1)).m_Type, HexGridFlatModel::BuildingType::Count);
    EXPECT_EQ(model->m_AllHouses.at(KeyAt(0, 1)).m_MobTag, 7);
    EXPECT_EQ(model->m_AllHouses.at(KeyAt(0, 2)).m_Type, HexGridFlatModel::BuildingType::None);
    EXPECT_EQ(model->m_AllPoints.at(KeyAt(4, 4)).m_Type, HexGridFlatModel::SpecialPointType::Flag);
    EXPECT_EQ(model->m_AllPoints.at(KeyAt(4, 4)).m_Level, 3);
}

TEST_F(FlatSceneFileTest, AFileThatFitsTheZoneFillsTheRecordsAndAnOldOneHasNoPoints)
{
    // Version 3: a zone of two rows, a stored mesh of 24 vertices a cell, a road and no corner records.
    std::vector<std::int32_t> zone;
    // The column runs in the outer loop, so the two rows alternate: zone[0] and zone[1] are column
    // -15 in rows 0 and 1, and zone[4] is column -13 in row 0. There are 62 cells in all.
    for (int column = -15; column <= 15; ++column)
        for (int row : {0, 1})
            zone.push_back(KeyAt(row, column));
    Game::PlanetFileWriter out;
    out.Int(3);
    out.Keys(zone);
    out.Int(static_cast<std::int32_t>(24 * zone.size()));
    for (std::size_t v = 0; v < 24 * zone.size(); ++v)
    {
        // The height of 0.05 is one step, half of a 0.1 side, and so agrees with the height of 1
        // stored in each cell record below.
        out.Vec3(glm::vec3(0.0f, 0.05f, 0.0f));
        out.Vec3(glm::vec3(0.0f, 1.0f, 0.0f));
    }
    out.Int(0);
    out.Int(static_cast<std::int32_t>(zone.size()));
    for (std::size_t i = 0; i < zone.size(); ++i)
    {
        out.Int(zone[i]);
        // Each cell owns a run of 24 vertices, so cell 4 starts at vertex 96 and the last of the
        // 62 runs ends exactly at the vertex count of 1488.
        out.Int(static_cast<std::int32_t>(24 * i));
        out.Byte(static_cast<std::uint8_t>(GridType::Sand));
        out.Int(1);
    }
    out.Int(0);
    out.Int(0);
    out.Int(0);
    // The one key list with an entry holds the roads; the road check after the load looks for this
    // same key.
    out.Keys(std::vector<std::int32_t>{zone[4]});
    out.Keys(std::vector<std::int32_t>{});
    out.Keys(std::vector<std::int32_t>{});
    out.Int(0);
    out.Int(0);
    LogCapture log;
    int ready = 0;
    auto model = Load(out.Take(), ready);
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(model->GetAllHexes().Size(), zone.size());
    EXPECT_FALSE(model->IsObjectActive());
    EXPECT_TRUE(model->IsRoad(zone[4]));
    EXPECT_TRUE(model->m_AllPoints.empty());
    EXPECT_EQ(model->GetSkirtHex(zone[0])->m_HexHeight, 1);
    EXPECT_EQ(model->GetSkirtHex(zone[0])->m_GridType, GridType::Sand);
    // The error is logged once, yet it does not stop the load: the model has reported ready and
    // its records are filled.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Wrong Neighbors amount"), 1);
}

TEST_F(FlatSceneFileTest, ATruncatedOrMismatchedFileGivesAnErrorAndNoReadyReport)
{
    HexGridFlat field;
    field.WaitForAssets();
    Game::PlanetFileWriter none;
    none.Int(0);
    const std::string whole = field.ExportFlatScene() + none.Take();
    // The cell count sits after the zone, the mesh and the triangle list.
    const std::size_t cellCount = 4 * (2 + 403) + 4 + 24 * field.Surface().m_CachedVertices.size() + 4 +
                                  4 * field.Surface().m_CachedIndices.size();
    std::string mismatched = whole;
    // Integers are stored low byte first, so adding one to this byte turns 403 into 404 without a
    // carry, and the file keeps its length.
    mismatched[cellCount] = static_cast<char>(mismatched[cellCount] + 1);
    LogCapture log;
    // The first cut ends at a third of the file, the second inside its last integer, and the third
    // file is whole but disagrees with its own zone.
    for (const std::string& broken : {whole.substr(0, whole.size() / 3), whole.substr(0, whole.size() - 2), mismatched})
    {
        int ready = 0;
        auto model = Load(broken, ready);
        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(model->IsInitialized());
        EXPECT_FALSE(model->IsLoaded());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Wrong Hexes amount!! 404 <> 403"), 1);
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "scene file"), 2);

    // Built by hand because Load would write the file that has to be absent here.
    auto missing = std::make_unique<HexGridFlatModel>();
    missing->m_ScenePath = m_Folder / "none.txt";
    missing->WaitForAssets();
    EXPECT_FALSE(missing->IsInitialized());
}

} // namespace
