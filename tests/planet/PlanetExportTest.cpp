// The authoring export: an edited planet written out and read back.
#include "RoadPlanet.h"
#include "engine/io/Files.h"
#include "planet/landscape/LandscapeCode.h"
#include "support/TempFolder.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Game::HexGridEditable;
using Game::LandscapeCode;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;
using GridType = Game::HexGridSphere::GridType;

// Reads the 32-bit value at a word position, lowest byte first, by going from the highest byte
// down. The cast to unsigned char keeps bytes above 127 from being sign-extended into the others.
// The position counts words, not bytes, so it fits only the part of a file made of whole words,
// and it must lie inside the string.
std::int32_t IntAt(const std::string& bytes, std::size_t word)
{
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b)
        v = (v << 8) | static_cast<unsigned char>(bytes[word * 4 + static_cast<std::size_t>(b)]);
    return static_cast<std::int32_t>(v);
}

/// What a landscape keeps of each cell, trees as a flag: the export numbers the tree cells afresh.
std::vector<std::int32_t> Cells(const HexGridEditable& planet)
{
    // Codes follow the sorted keys, so the lists of two planets of one depth can be compared
    // position by position.
    std::vector<std::int32_t> state;
    for (const std::int32_t key : planet.GetSortedKeys())
    {
        const Cell& cell = *planet.GetSkirtHex(key);
        state.push_back(LandscapeCode::GetCodeForInfo(planet.TreeOf(cell) != 0, cell.m_HexHeight, planet.IsRoad(key),
                                                      static_cast<int>(cell.m_GridType), planet.IsHexAvailable(key)));
    }
    return state;
}

TEST(PlanetExport, AnEditedPlanetsLandscapeLoadsAsTheSameCells)
{
    auto planet = PlanetTest::BuiltInPlanet();
    // Edits of every kind, a sunken cell among them.
    int edited = 0;
    for (const std::int32_t key : planet->GetSortedKeys())
    {
        Cell& cell = *planet->GetSkirtHex(key);
        // Takes only plain level hexagons without tree or road, so each edit starts from the same
        // state and can be seen afterwards.
        if (cell.PointsCount() != 6 || cell.m_HexHeight != 0 || planet->TreeOf(cell) != 0 || planet->IsRoad(cell))
            continue;
        // The counter grows with each suitable cell, so each edit hits a different one and later
        // cells fall through to the default.
        switch (edited++)
        {
        case 0:
            planet->Edit_ChangeHeight(cell, 2);
            break;
        case 1:
            planet->Edit_ChangeRoad(cell);
            break;
        case 2:
            planet->Edit_ChangeAvailability(cell);
            break;
        case 3:
            planet->Edit_ChangeGridType(cell, GridType::Snow);
            break;
        case 4:
            planet->SetHeight(&cell, -1, true, false);
            break;
        default:
            break;
        }
    }
    // Fewer than five suitable cells would mean that some edit was never made, and the comparison
    // below would prove less than it seems to.
    ASSERT_GE(edited, 5);
    Orv::Test::TempFolder folder;
    // A longer file from an earlier export leaves no tail behind.
    std::filesystem::create_directories(folder / "Resources");
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / "Resources" / "Landscape.txt", std::string(100000, 'x')));
    ASSERT_TRUE(planet->SaveToFile(folder.Path()));

    const std::string text = *Engine::Files::Read(folder / "Resources" / "Landscape.txt");
    EXPECT_TRUE(text.starts_with("{\"Depth\": 2, \"Cells\": [ ")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with(" ]}\n"));
    // Together with the ending above, this shows that the whole landscape is one line closed by a
    // newline.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    const std::string root = *Engine::Files::Read(folder / "Resources" / "PlanetNew.json");
    EXPECT_TRUE(root.starts_with("{\"__context\": 0, \"Version\": 5, \"landscape\": [ ")) << root.substr(0, 50);

    // Starts again from the unedited planet, so the edits can only arrive through the exported
    // text. Tree numbers may differ after the export, which is why trees are compared as a flag
    // and by their total.
    auto reloaded = PlanetTest::BuiltInPlanet();
    reloaded->ApplyLandScapeJson(HexGridEditable::ParseLandscape(text).m_Cells);
    EXPECT_EQ(Cells(*reloaded), Cells(*planet));
    EXPECT_EQ(reloaded->m_CellsWithTrees.size(), planet->m_CellsWithTrees.size());

    const std::string binary = *Engine::Files::Read(folder / "Resources" / "PlanetTest2.txt");
    const auto cells = static_cast<std::int32_t>(planet->GetAllHexes().Size());
    EXPECT_EQ(IntAt(binary, 0), 7);
    // With 162 cells this is 3840 vertices, which equals four for each side: 150 * 24 for the
    // hexagons and 12 * 20 for the pentagons.
    EXPECT_EQ(IntAt(binary, 1), 24 * cells - 48);
    // Walks over the sections by their lengths. Two words, version and vertex count, come first,
    // then six words per vertex, so the index count stands at word 2 + 3840 * 6 = 23042. The cell
    // count follows after that many index words.
    const std::size_t indexWord = 2 + static_cast<std::size_t>(IntAt(binary, 1)) * 6;
    const std::size_t cellWord = indexWord + 1 + static_cast<std::size_t>(IntAt(binary, indexWord));
    EXPECT_EQ(IntAt(binary, cellWord), cells);
}

TEST(PlanetExport, CodesNumberTheTreeCellsOverAndOverAndAFailedWriteIsReported)
{
    auto planet = PlanetTest::RoadPlanet({});
    const auto& keys = planet->GetSortedKeys();
    // 22 tree cells are two more than the 20 tree numbers, enough to see the numbering start over.
    planet->m_CellsWithTrees.assign(keys.begin(), keys.begin() + 22);
    Cell& third = *planet->GetSkirtHex(keys[2]);
    planet->SetHeight(&third, 2, false, false);
    third.m_GridType = GridType::Mountain;
    // A cell that is already available is left alone, so either way it is available when the codes
    // are made.
    if (!planet->IsHexAvailable(third))
        planet->ChangePointAvailability(third);
    const auto codes = planet->ExportCellCodes();
    // The sum is 1 + 64 + 1536 + 16384 = 17985.
    ASSERT_EQ(codes.size(), keys.size());
    // Mountain, height 2 and available; the third tree cell met (the road is left out, a pentagon may not take one).
    EXPECT_EQ(codes[2] & ~(1 << LandscapeCode::Offset_Road), 1 + 2 * 32 + 3 * 512 + 16384);
    // Numbers run from 1 to 20 and begin again, so the 21st tree cell gets 1 and the 22nd gets 2.
    // The next cell has no tree and gets 0.
    EXPECT_EQ(LandscapeCode::GetTree(codes[20]), 1);
    EXPECT_EQ(LandscapeCode::GetTree(codes[21]), 2);
    EXPECT_EQ(LandscapeCode::GetTree(codes[22]), 0);

    Orv::Test::TempFolder folder;
    // A plain file with the folder's name makes it impossible to put anything below it. SaveToFile
    // has to answer with false instead of throwing.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / "Resources", "a file where the folder should be"));
    EXPECT_FALSE(planet->SaveToFile(folder.Path()));
}

} // namespace
