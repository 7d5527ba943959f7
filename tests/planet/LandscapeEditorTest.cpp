// The landscape editor on the built-in planet: prices, refusals, history, undo and revert.
#include "RoadPlanet.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "planet/landscape/LandscapeCode.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace
{

using Game::HexGridEditable;
using Game::LandscapeCode;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;
using GridType = Game::HexGridSphere::GridType;
using Errors = HexGridEditable::Errors;

// An empty component, there because the planet needs one on a live node to run its routines.
class EditorAnimations : public Engine::Component
{
};

class LandscapeEditorTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Mostly flat Grass; every tenth cell a road, and as many one-tree cells of different types.
        std::string text = "{\"Cells\":[";
        // One code for each of the 162 cells at depth 2. The tree cells come at 5, 15 and so on up
        // to 155, which gives types 1 to 16 one cell each and leaves 17 to 20 without any.
        for (int i = 0; i < 162; ++i)
        {
            const int code = i % 10 == 3   ? LandscapeCode::GetCodeForInfo(0, 0, true, 0, false)
                             : i % 10 == 5 ? LandscapeCode::GetCodeForInfo(i / 10 % 20 + 1, 0, false, 0, false)
                             : i % 10 == 7 ? LandscapeCode::GetCodeForInfo(0, 1, false, 1, false)
                                           : 0;
            text += (i ? "," : "") + std::to_string(code);
        }
        planet = std::make_unique<HexGridEditable>();
        planet->m_Depth = 2;
        planet->m_PlanetRadius = 30.0f;
        planet->m_LandscapeText = text + "]}";
        planet->Build();
        planet->SetRoutineHost(Engine::Node::Create("Planet")->AddComponent<EditorAnimations>());
        Step();
        // The baseline is read back from the built planet, not copied from the text, so later
        // comparisons use codes produced in the same way.
        loaded = Codes();
    }

    // The codes of all cells in key order. The order is the same on each call, so two results can
    // be compared as whole states of the planet.
    std::vector<std::int32_t> Codes() const
    {
        std::vector<std::int32_t> codes;
        for (const std::int32_t key : planet->GetSortedKeys())
            codes.push_back(planet->GetCodeForHex(*planet->GetSkirtHex(key)));
        return codes;
    }

    /// The first hexagon that matches, in key order.
    template <class Pred>
    Cell& Find(Pred pred, int skip = 0)
    {
        for (const std::int32_t key : planet->GetSortedKeys())
        {
            Cell* cell = planet->GetSkirtHex(key);
            // The skip counter goes down only for cells that match, since && stops earlier for the
            // others; a skip of 1 gives the second match. Pentagons are passed over because they
            // can't take a road.
            if (cell->PointsCount() == 6 && pred(*cell) && skip-- == 0)
                return *cell;
        }
        ADD_FAILURE() << "no such cell";
        return *planet->GetSkirtHex(planet->GetSortedKeys().front());
    }
    // Judges the cells as they are at the time of the call. An edited cell may drop out of the
    // matches and shift the ones after it, so tests that need fixed cells take their references
    // before editing.
    Cell& FlatGrass(int skip = 0)
    {
        return Find(
            [&](const Cell& c) {
                return c.m_HexHeight == 0 && c.m_GridType == GridType::Grass && !planet->IsRoad(c) &&
                       planet->TreeOf(c) == 0;
            },
            skip);
    }

    std::unique_ptr<HexGridEditable> planet;
    std::vector<std::int32_t> loaded;
};

TEST_F(LandscapeEditorTest, EachCellIsChargedItsDistanceFromTheLoadedCodeAndRefundedOnTheWayBack)
{
    planet->SetEnergy(100);
    Cell& cell = FlatGrass();
    EXPECT_EQ(planet->Edit_ChangeHeight(cell, 1), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 98); // a step up and Grass to Mountain
    EXPECT_EQ(cell.m_GridType, GridType::Mountain);
    EXPECT_EQ(planet->Edit_ChangeHeight(cell, 1), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 97);
    // Two steps down bring back both the height and the Grass, so the distance from the loaded
    // code is 0 and all 3 points are refunded.
    EXPECT_EQ(planet->Edit_ChangeHeight(cell, -2), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 100);
    // The history counts edits, while the change set holds differences: three edits that cancel
    // out leave three entries in the one and none in the other.
    EXPECT_EQ(planet->Story().size(), 3u);
    EXPECT_TRUE(planet->GetUpdates().empty());

    // A tree's type change is free; taking a loaded tree costs 1 and putting it back refunds it.
    Cell& treed = Find([&](const Cell& c) { return planet->TreeOf(c) != 0; });
    const std::int32_t type = planet->TreeOf(treed);
    const std::int32_t other = planet->GetNextAvailableTree(type);
    EXPECT_EQ(planet->Edit_Tree(treed, other), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 100);
    EXPECT_EQ(planet->Edit_Tree(treed, 0), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 99);
    EXPECT_EQ(planet->Edit_Tree(treed, type), Errors::None);
    EXPECT_EQ(planet->EnergyCount(), 100);

    // The change set names a cell by its order index while it differs from the loaded code.
    const std::int32_t index = planet->GetOrderIndex(cell.m_MyKey);
    EXPECT_EQ(planet->Edit_ChangeRoad(cell), Errors::None);
    ASSERT_EQ(planet->GetUpdates().count(index), 1u);
    EXPECT_EQ(planet->GetUpdates().at(index), planet->GetCodeForHex(cell));
    EXPECT_EQ(planet->Edit_ChangeRoad(cell), Errors::None);
    // The second toggle returns the cell to its loaded code, so its entry must be removed and not
    // kept with an unchanged code.
    EXPECT_EQ(planet->GetUpdates().count(index), 0u);
}

TEST_F(LandscapeEditorTest, ARefusedEditChangesNothing)
{
    Cell& flat = FlatGrass();
    Cell& raised = FlatGrass(1);
    ASSERT_EQ(planet->Edit_ChangeHeight(raised, 1), Errors::None);
    Cell& treed = Find([&](const Cell& c) { return planet->TreeOf(c) != 0; });
    Cell& road = Find([&](const Cell& c) { return planet->IsRoad(c); });
    // Looks for a pentagon that is flat and has no tree, so that neither of those rules can refuse
    // the road before the pentagon rule does.
    Cell& pentagon = *planet->GetSkirtHex(*std::find_if(planet->GetSortedKeys().begin(), planet->GetSortedKeys().end(),
                                                        [&](std::int32_t k)
                                                        {
                                                            const Cell* c = planet->GetSkirtHex(k);
                                                            return c->PointsCount() == 5 && c->m_HexHeight == 0 &&
                                                                   planet->TreeOf(*c) == 0;
                                                        }));

    struct Case
    {
        const char* what;
        std::function<Errors()> edit;
        Errors expected;
    };
    // The edits run later, in this order, against the same planet. The case without energy must
    // stay last, because it sets the energy to 0 and the cases after it would have nothing to
    // spend.
    const std::vector<Case> cases = {
        {"too high", [&] { return planet->Edit_ChangeHeight(flat, 3); }, Errors::TheMoutainIsTooHigh},
        {"below 0", [&] { return planet->Edit_ChangeHeight(flat, -1); }, Errors::ThisFeatureIsInDevelopment},
        {"road on a hill", [&] { return planet->Edit_ChangeRoad(raised); }, Errors::CantAddRoadOnMountain},
        {"road on a pentagon", [&] { return planet->Edit_ChangeRoad(pentagon); }, Errors::CantAddRoadOnPentagon},
        {"road on a tree", [&] { return planet->Edit_ChangeRoad(treed); }, Errors::CantAddRoadOnTree},
        {"tree on a road", [&] { return planet->Edit_Tree(road, planet->GetNextAvailableTree(0)); },
         Errors::CantPlaceTreeOnRoad},
        {"Sand in a valley", [&] { return planet->Edit_ChangeGridType(flat, GridType::Sand); },
         Errors::CantUseThisTextureForValley},
        {"Snow on a hill", [&] { return planet->Edit_ChangeGridType(raised, GridType::Snow); },
         Errors::CantUseThisTextureForMountain},
        {"no energy",
         [&]
         {
             planet->SetEnergy(0);
             return planet->Edit_ChangeAvailability(flat);
         },
         Errors::NoEnoughEnergy},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto before = Codes();
        const auto story = planet->Story().size();
        const auto updates = planet->GetUpdates();
        const std::int32_t energy = planet->EnergyCount();
        EXPECT_EQ(c.edit(), c.expected);
        EXPECT_EQ(Codes(), before);
        EXPECT_EQ(planet->Story().size(), story);
        EXPECT_EQ(planet->GetUpdates(), updates);
        // The case without energy changes the amount itself after the snapshot was taken, so only
        // the others can be compared with it.
        if (c.expected != Errors::NoEnoughEnergy)
        {
            EXPECT_EQ(planet->EnergyCount(), energy);
        }
    }
    // With energy restored, the same two cells accept types that suit their height: Snow and Water
    // on the ground, Grass on the hill. The refusals above therefore came from the pairing of type
    // and height.
    planet->SetEnergy(1000);
    EXPECT_EQ(planet->Edit_ChangeGridType(flat, GridType::Snow), Errors::None);
    EXPECT_EQ(planet->Edit_ChangeGridType(flat, GridType::Water), Errors::None);
    EXPECT_EQ(planet->Edit_ChangeGridType(raised, GridType::Grass), Errors::None);
}

TEST_F(LandscapeEditorTest, UndoingEveryEditOneByOneRestoresTheLoadedPlanet)
{
    planet->SetEnergy(1000);
    // All the cells are chosen before the first edit. Choosing them inside the edits could return
    // other cells, since raised or planted ones no longer match.
    Cell& a = FlatGrass();
    Cell& b = FlatGrass(1);
    Cell& c = FlatGrass(2);
    Cell& d = FlatGrass(3);
    Cell& road = Find([&](const Cell& x) { return planet->IsRoad(x); });
    Cell& treed = Find([&](const Cell& x) { return planet->TreeOf(x) != 0; });
    const std::vector<std::function<Errors()>> edits = {
        [&] { return planet->Edit_ChangeHeight(a, 2); },
        // A raised Grass cell lowered again: its undo must bring back Grass, not the height's Mountain.
        [&] { return planet->Edit_ChangeGridType(a, GridType::Grass); },
        [&] { return planet->Edit_ChangeHeight(a, -1); },
        // Lowered down to the ground: both codes say Grass, yet the undone height alone would leave Mountain.
        [&] { return planet->Edit_ChangeHeight(d, 1); },
        [&] { return planet->Edit_ChangeGridType(d, GridType::Grass); },
        [&] { return planet->Edit_ChangeHeight(d, -1); },
        [&] { return planet->Edit_ChangeHeight(road, 1); }, // takes the road away
        [&] { return planet->Edit_ChangeAvailability(b); },
        [&] { return planet->Edit_ChangeGridType(b, GridType::Snow); },
        [&] { return planet->Edit_ChangeRoad(c); },
        [&] { return planet->Edit_Tree(treed, 0); },
        [&] { return planet->Edit_Tree(b, planet->GetNextAvailableTree(0)); },
    };
    // The first entry is the untouched planet and entry i is the state just before edit i. Twelve
    // edits give thirteen entries, and undoing edit i must return exactly entry i, in codes as
    // well as in energy.
    std::vector<std::vector<std::int32_t>> states{Codes()};
    std::vector<std::int32_t> energy{planet->EnergyCount()};
    for (const auto& edit : edits)
    {
        ASSERT_EQ(edit(), Errors::None);
        states.push_back(Codes());
        energy.push_back(planet->EnergyCount());
    }
    ASSERT_EQ(planet->Story().size(), edits.size());
    EXPECT_FALSE(planet->GetUpdates().empty());
    LogCapture log;
    // Undo takes the newest edit first. The test and decrement in one step let the unsigned index
    // run from 11 down to 0 and stop without wrapping round.
    for (std::size_t i = edits.size(); i-- > 0;)
    {
        SCOPED_TRACE(i);
        planet->UndoOperation();
        EXPECT_EQ(Codes(), states[i]);
        EXPECT_EQ(planet->EnergyCount(), energy[i]);
    }
    EXPECT_EQ(Codes(), loaded);
    EXPECT_TRUE(planet->GetUpdates().empty());
    EXPECT_TRUE(planet->Story().empty());
    EXPECT_EQ(planet->EnergyCount(), 1000);
    // The log is captured from just before the first undo, so this speaks for the undo steps and
    // not for the edits.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(LandscapeEditorTest, ALandscapeWithTooFewCodesReadsTheRestAsPlainGroundToEditAndUndo)
{
    // This local planet hides the one from the fixture. It has 162 cells but only two codes in its
    // text.
    HexGridEditable planet;
    planet.m_Depth = 2;
    planet.m_PlanetRadius = 30.0f;
    planet.m_LandscapeText = "{\"Cells\":[0,0]}";
    planet.Build();
    const auto& keys = planet.GetSortedKeys();
    ASSERT_GT(keys.size(), 2u);
    // The last cell in key order is far beyond the two given codes, so both its price and its undo
    // must rest on the code 0 assumed for it.
    Cell& last = *planet.GetSkirtHex(keys.back());
    const std::int32_t index = planet.GetOrderIndex(last.m_MyKey);
    planet.SetEnergy(100);
    ASSERT_EQ(planet.Edit_ChangeAvailability(last), Errors::None);
    EXPECT_EQ(planet.GetUpdates().count(index), 1u);
    planet.UndoOperation();
    EXPECT_TRUE(planet.GetUpdates().empty());
    EXPECT_EQ(planet.EnergyCount(), 100);
    // The export has one code per cell, including those that the text left out.
    EXPECT_EQ(planet.ExportCellCodes(), std::vector<std::int32_t>(keys.size(), 0));
}

TEST_F(LandscapeEditorTest, TheHistoryKeepsTheNewest200ChangesAndTreeTypesStayWithinTwoCells)
{
    Cell& cell = FlatGrass();
    // The toggles of one cell alternate between a charge and its refund, so 201 of them need no
    // more energy than a single one. The first drops out of the history when the last is added.
    for (int i = 0; i < 201; ++i)
        ASSERT_EQ(planet->Edit_ChangeAvailability(cell), Errors::None);
    EXPECT_EQ(planet->Story().size(), HexGridEditable::StoryMaxSize);
    for (int i = 0; i < 200; ++i)
        planet->UndoOperation();
    // With the history used up no changes are reported, although the cell still differs from its
    // loaded code.
    EXPECT_FALSE(planet->AreThereAnyChanges());
    // 201 toggles, 200 undone: one toggle stays.
    EXPECT_NE(Codes(), loaded);

    // Type 20 has no loaded cell: the scan down from no tree meets it first.
    const std::int32_t type = planet->GetPreviosAvailableTree(0);
    ASSERT_EQ(type, 20);
    // Each planted tree takes its cell out of the matches. With flat cells numbered from 0, the
    // first tree goes on cell 1, the second call finds cell 3 and the third cell 5, so three
    // different cells are tried.
    ASSERT_EQ(planet->Edit_Tree(FlatGrass(1), type), Errors::None);
    ASSERT_EQ(planet->Edit_Tree(FlatGrass(2), type), Errors::None);
    EXPECT_EQ(planet->Edit_Tree(FlatGrass(3), type), Errors::MaximumTreeTypeReached);
    // The scan upward from 19 would meet 20 next, but that type now has its two cells and has to
    // be skipped.
    EXPECT_NE(planet->GetNextAvailableTree(type - 1), type);

    HexGridEditable empty;
    // Without cells no type is used up, so this shows the bare wrap: after 20 comes 1, and before
    // 1 comes 20.
    EXPECT_EQ(empty.GetNextAvailableTree(20), 1);
    EXPECT_EQ(empty.GetPreviosAvailableTree(1), 20);
}

TEST_F(LandscapeEditorTest, RevertBringsBackTheLoadedShapeAndLight)
{
    // Built tops lie a little inside the unit sphere until a height is set; the cells to edit start on it.
    std::vector<Cell*> edited;
    for (int i = 0; i < 4; ++i)
    {
        // Setting the height to 0 keeps a cell among the matches, so skips of 0, 7, 14 and 21 give
        // four different cells.
        edited.push_back(&FlatGrass(i * 7));
        planet->SetHeight(edited.back(), 0, true, false);
    }
    // Setting the heights has moved vertices, so the normals are worked out again before the light
    // is recorded as the baseline.
    planet->RecalculateNormals();
    // Positions and normals are copied, because the edits below change the live arrays.
    const auto positions = planet->Surface().m_CachedVertices;
    const auto normals = planet->Surface().m_CachedNormals;
    planet->RevertEverything(); // nothing to revert
    EXPECT_EQ(Codes(), loaded);

    planet->SetEnergy(1000);
    for (Cell* cell : edited)
        ASSERT_EQ(planet->Edit_ChangeHeight(*cell, 2), Errors::None);
    // The four raised cells no longer match, so this is a fifth cell, and the revert has a road to
    // take back as well as hills.
    ASSERT_EQ(planet->Edit_ChangeRoad(FlatGrass(40)), Errors::None);
    Step(10); // the hills finish rising
    planet->RevertEverything();
    EXPECT_EQ(Codes(), loaded);
    EXPECT_TRUE(planet->GetUpdates().empty());
    EXPECT_FALSE(planet->AreThereAnyChanges());
    // Revert sets the energy back to the planet's initial amount and not to the 1000 given above.
    EXPECT_EQ(planet->EnergyCount(), planet->m_InitialEnergyCount);
    EXPECT_EQ(planet->GetEditMode(), HexGridEditable::EditMode::None);
    const auto& now = planet->Surface().m_CachedVertices;
    const auto& lit = planet->Surface().m_CachedNormals;
    ASSERT_EQ(now.size(), positions.size());
    float worstPosition = 0.0f;
    float worstNormal = 0.0f;
    // Keeps only the largest error over all vertices, so a single vertex left out of place is
    // enough to fail the test.
    for (std::size_t i = 0; i < now.size(); ++i)
    {
        worstPosition = std::max(worstPosition, glm::distance(now[i], positions[i]));
        worstNormal = std::max(worstNormal, glm::distance(lit[i], normals[i]));
    }
    EXPECT_LT(worstPosition, 1e-4f);
    EXPECT_LT(worstNormal, 1e-3f);
}

} // namespace
