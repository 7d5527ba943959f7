/*
 * Checks how a landscape text becomes planet cells: the packing of one cell into an integer, the
 * parsing of the JSON text, and the building and re-applying of a landscape on a grid of depth 2.
 * The helpers turn a list of codes into text and build a planet from it within one call, so a test
 * can look at the result straight away. Packed codes are the common currency, since a planet's
 * state is packed back into codes and compared with the ones it was given.
 */
#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using Game::HexGridEditable;
using Game::LandscapeCode;
using GridType = Game::HexGridSphere::GridType;

namespace
{

// The extra part is pasted right after the closing bracket of the array, so it must bring its own
// leading comma, as in ,"B":"12".
std::string CellsText(const std::vector<std::int32_t>& codes, const std::string& extra = "")
{
    std::string text = "{\"Cells\":[";
    for (std::size_t i = 0; i < codes.size(); ++i)
        text += (i ? "," : "") + std::to_string(codes[i]);
    return text + "]" + extra + "}";
}

// Depth, text and callback are set before Build, which uses them and has finished when it returns.
// An empty optional stands for a planet with no landscape text at all, which differs from an empty
// JSON object.
std::unique_ptr<HexGridEditable> BuildPlanet(std::optional<std::string> text, int* ready = nullptr)
{
    auto planet = std::make_unique<HexGridEditable>();
    planet->m_Depth = 2;
    planet->m_LandscapeText = std::move(text);
    if (ready)
        planet->m_ReadyCallback.push_back([ready] { ++*ready; });
    planet->Build();
    return planet;
}

} // namespace

TEST(LandscapeCode, FieldsEncodeAndDecode)
{
    // The packed fields add up: kind 1, height 2 * 32 = 64, tree 3 * 512 = 1536 and availability
    // 16384 give 17985. A road adds 16. Height -1 is stored as 11, so 11 * 32 + 16 = 368.
    EXPECT_EQ(LandscapeCode::GetCodeForInfo(3, 2, false, 1, true), 17985);
    EXPECT_EQ(LandscapeCode::GetCodeForInfo(0, -1, true, 0, false), 368);
    EXPECT_EQ(LandscapeCode::GetCodeForInfo(0, 0, false, 0, false), 0);

    struct Case
    {
        std::int32_t code, kind, road, height, tree, available;
    };
    // Stored heights 0 to 10 stand for themselves and 11 to 15 for -1 to -5, hence 10 << 5 reads
    // as 10 but 15 << 5 as -5. The last row holds tree number 20, the highest one used here that
    // is still accepted.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},        {17985, 1, 0, 2, 3, 1},    {368, 0, 1, -1, 0, 0},
        {10 << 5, 0, 0, 10, 0, 0}, {15 << 5, 0, 0, -5, 0, 0}, {20 << 9 | 8, 8, 0, 0, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LandscapeCode::GetGridType(c.code), c.kind);
        EXPECT_EQ(LandscapeCode::GetRoad(c.code), c.road);
        EXPECT_EQ(LandscapeCode::GetHeight(c.code), c.height);
        EXPECT_EQ(LandscapeCode::GetTree(c.code), c.tree);
        EXPECT_EQ(LandscapeCode::GetAvailability(c.code), c.available);
        // Packing the expected fields again must give the same code. The argument order is tree,
        // height, road, kind, available, which is not the order of the struct's fields.
        EXPECT_EQ(LandscapeCode::GetCodeForInfo(c.tree, c.height, c.road, c.kind, c.available), c.code);
    }
}

TEST(Landscape, ParsingReadsStringsAndDefaultsToZero)
{
    // A number in quotes counts as a number, while "x" and true become 0 and keep their place, so
    // the later cells do not shift. P fills the main house, and the missing B leaves the mine at
    // 0.
    const auto parsed = HexGridEditable::ParseLandscape(R"({"Cells":[368,"17985","x",true],"P":"44051928"})");
    EXPECT_EQ(parsed.m_Cells, (std::vector<std::int32_t>{368, 17985, 0, 0}));
    EXPECT_EQ(parsed.m_MainHouse, 44051928);
    EXPECT_EQ(parsed.m_MainMine, 0);
    EXPECT_TRUE(HexGridEditable::ParseLandscape("{}").m_Cells.empty());

    // Unlike a single odd entry, these reject the whole text: a root that is no object, Cells that
    // is no array, and 10752 = 21 << 9, whose tree number 21 is too high.
    for (const char* broken : {"[1,2]", "not json", R"({"Cells":5})", R"({"Cells":[10752]})"})
        EXPECT_THROW(HexGridEditable::ParseLandscape(broken), std::runtime_error) << broken;
}

TEST(Landscape, BrokenLandscapeNeverReportsReady)
{
    // Three ways to fail: no text, a root of the wrong type, and a tree number out of range. Build
    // must not throw in any of them, but leave the planet uninitialized, without cells or trees.
    for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{"[]"},
                                                   std::optional<std::string>{CellsText({21 << 9})}})
    {
        int ready = 0;
        auto planet = BuildPlanet(text, &ready);
        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(planet->IsInitialized());
        EXPECT_FALSE(planet->MyCells().has_value());
        EXPECT_TRUE(planet->m_CellsWithTrees.empty());
    }
}

TEST(Landscape, ApplyingAnotherAndBackRestoresEveryCell)
{
    // First cells in key order: a raised road Mountain with a tree, a sunken available cell, two trees of one type.
    const std::vector<std::int32_t> first = {
        LandscapeCode::GetCodeForInfo(3, 2, true, 1, false), LandscapeCode::GetCodeForInfo(0, -1, false, 5, true),
        LandscapeCode::GetCodeForInfo(7, 0, false, 0, false), LandscapeCode::GetCodeForInfo(7, 0, false, 0, false),
        LandscapeCode::GetCodeForInfo(7, 0, true, 0, false)};
    int ready = 0;
    auto planet = BuildPlanet(CellsText(first, R"(,"B":"12")"), &ready);
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(planet->IsInitialized());
    EXPECT_EQ(planet->m_MainMine, 12);
    EXPECT_EQ(planet->m_MainHouse, 0);

    const auto& keys = planet->GetSortedKeys();
    // Packs the live state of each cell in key order. A cell without a tree gets number 0, because
    // at() would throw for a key the tree map lacks.
    const auto snapshot = [&]
    {
        std::vector<std::int32_t> state;
        for (const std::int32_t key : keys)
        {
            const auto* cell = planet->GetSkirtHex(key);
            const bool tree = planet->TreesInHex().count(key) != 0;
            state.push_back(LandscapeCode::GetCodeForInfo(tree ? planet->TreesInHex().at(key) : 0, cell->m_HexHeight,
                                                          planet->IsRoad(key), static_cast<int>(cell->m_GridType),
                                                          planet->IsHexAvailable(key)));
        }
        return state;
    };
    const auto loaded = snapshot();
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(loaded[i], first[i]) << i;
    EXPECT_EQ(planet->m_CellsWithTrees.size(), 4u);
    // Tree numbers start at 1 and the counters at 0, so the three cells with tree 7 are counted at
    // index 6. With the tree 3 of the first cell that makes four.
    EXPECT_EQ(planet->CurrentTreesCountPerType()[6], 3);
    EXPECT_EQ(planet->m_CellsByGrid[static_cast<int>(GridType::Mountain)], 1);
    EXPECT_EQ(planet->m_CellsByGrid[static_cast<int>(GridType::Water)], 1);

    // Gives each cell a tree, a raised height and another kind, so anything the next call fails to
    // undo shows up in the snapshot.
    std::vector<std::int32_t> other(keys.size(), LandscapeCode::GetCodeForInfo(1, 4, true, 2, true));
    planet->ApplyLandScapeJson(other);
    EXPECT_EQ(planet->m_CellsWithTrees.size(), keys.size());
    // The list has five codes for 162 cells; the rest must return to the state they had after
    // loading. Applying does not call the ready callback again, so ready stays 1.
    planet->ApplyLandScapeJson(first);
    EXPECT_EQ(snapshot(), loaded);
    EXPECT_EQ(planet->m_CellsWithTrees.size(), 4u);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(HexGridEditable::HexKeysToOrder(2).at(keys[5]), 5);
}

TEST(Landscape, PentagonsNeverCarryRoad)
{
    auto planet = BuildPlanet(CellsText({}));
    const auto& keys = planet->GetSortedKeys();
    std::vector<std::int32_t> allRoad(keys.size(), LandscapeCode::GetCodeForInfo(0, 0, true, 0, false));
    planet->ApplyLandScapeJson(allRoad);
    int roads = 0;
    for (const std::int32_t key : keys)
    {
        const bool pentagon = planet->GetSkirtHex(key)->PointsCount() == 5;
        EXPECT_EQ(planet->IsRoad(key), !pentagon);
        roads += planet->IsRoad(key);
    }
    // A grid of depth 2 has 162 cells, 12 of them pentagons, which leaves 150 hexagons for the
    // road.
    EXPECT_EQ(roads, 150);
}
