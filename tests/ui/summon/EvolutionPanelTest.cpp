/*
 * Exercises choosing a main monster and its materials, the price and level preview that follow
 * from the choice, and the power-up or evolution that the profile carries out. Taps go through the
 * scene's four reused tiles, so a choice has to survive scrolling. An action opens a question, Yes
 * passes the choice to the profile, and the outcome is either an error box or a result in the
 * summon window. Tests close whichever one appears before they tap the panel again.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/monsters/MonstersManager.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/summon/GUIEvolutionButton.h"
#include "ui/summon/GUIStarsRequired.h"
#include "ui/summon/SummonScene.h"

#include <gtest/gtest.h>

// The evolution panel driven by real taps on its tiles, its buttons and the message box, with the profile doing
// the work.

using namespace RUI;
using SummonTest::SummonScene;

namespace
{

class EvolutionPanel : public SummonScene
{
protected:
    void SetUp() override
    {
        SummonScene::SetUp();
        // The panel starts in evolution mode with nothing chosen. Monsters are given later by each
        // test, so the tiles are filled by its first ScrollTo.
        m_Page->OpenEvolutionWindow(*m_Player);
        m_Page->Show(true);
        Step();
    }
    bool IsShown(const GUIButtonWithPrice* button) const { return button->GetNode().ActiveInHierarchy(); }
    int ShownPrice(const GUIButtonWithPrice* button) const { return std::stoi(button->m_PriceAmount->GetText()); }
    bool Owns(const MyMonster* monster) const
    {
        // Compares addresses and reads nothing through the pointer, so it can also be asked about
        // a monster that has been used up as material.
        for (const auto& [id, owned] : m_Player->GetAllMonsters())
            if (owned == monster)
                return true;
        return false;
    }
    /// Taps the action and then Yes in its question.
    void Confirm(GUIButtonWithPrice* action)
    {
        // Whatever comes after Yes, an error box or a result, is left open for the caller. A
        // failed ASSERT returns from this helper alone, and the calling test goes on.
        Tap(action);
        ASSERT_TRUE(BoxOpen());
        EXPECT_EQ(Box()->Description()->GetText(), Game::LocalizeHelper::LocalizeString("EvolveConfirmation"));
        Tap(Box()->ButtonYes());
        Step(2);
    }
    std::string Preview() const { return m_Page->m_LevelToLevelLabel->GetText(); }
    std::string LevelToLevel(int from, int to) const
    {
        // Levels 1 and 3 give the localized word for level followed by "1 ▶ 3", the same text the
        // panel's label has to show.
        return Game::FormatText("{0} {1} \u25B6 {2}", {Game::LocalizeHelper::LocalizeString("Level"), from, to});
    }
};

TEST_F(EvolutionPanel, MaterialsFromDistantPartsOfTheListAreConsumedAtTheShownPrice)
{
    // Twelve monsters over four tiles, so the materials chosen below cannot share a view with the
    // main monster.
    for (int i = 0; i < 12; ++i)
        Give("Imp_Fire", 2, 1);
    m_Player->SetResources(ResourceType::Magic, 100000);
    ScrollTo(0);
    TapMonster(0);
    ASSERT_EQ(m_Page->GetMyMonsterSelected(), m_Owned[0]);
    EXPECT_TRUE(IsShown(m_Page->m_BtnPower.Get()));
    EXPECT_FALSE(IsShown(m_Page->m_BtnEvolve.Get()));
    EXPECT_EQ(ShownPrice(m_Page->m_BtnPower.Get()), 0);
    EXPECT_EQ(Preview(), LevelToLevel(1, 1));

    // Place 6 is out of view from 0, so the list scrolls and monster 6 lands on tile 0; the same
    // happens for 11. One tile therefore serves as main monster and as both materials in turn, and
    // the panel has to remember monsters, not tiles.
    TapMonster(6);
    TapMonster(11);
    // Back at the start, only the main monster's tile is marked; the materials' tiles lie out of view.
    ScrollTo(0);
    EXPECT_TRUE(m_Tiles[0]->HasSelection());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(m_Tiles[static_cast<std::size_t>(i)]->HasSelection()) << i;
    // From place 8 the tiles show monsters 8 to 11, so the second material stands on tile 3. Tile
    // 0, which was marked a moment ago, now shows monster 8 and must have lost its mark.
    ScrollTo(8);
    EXPECT_TRUE(m_Tiles[3]->HasSelection()) << "the tile now showing the last material";
    EXPECT_FALSE(m_Tiles[0]->HasSelection());

    const auto materials = m_Page->GetMyMonsterSelectedMaterials();
    EXPECT_EQ(materials[0], m_Owned[6]);
    EXPECT_EQ(materials[1], m_Owned[11]);
    const int price = ShownPrice(m_Page->m_BtnPower.Get());
    // The price is per material: two grade 2 materials for a grade 2 main monster cost twice the
    // single price.
    EXPECT_EQ(price, 2 * MonstersManager::GetPowerUpPrice(2, 2)->Resources().front().Amount());
    // Preview, magic and monster count are read before the action, because the checks below
    // compare the outcome with what the panel promised.
    const std::string preview = Preview();
    const int before = m_Player->GetResources(ResourceType::Magic);
    const std::size_t owned = m_Player->GetAllMonsters().size();

    Confirm(m_Page->m_BtnPower.Get());
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), before - price);
    EXPECT_EQ(m_Player->GetAllMonsters().size(), owned - 2);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Owns(m_Owned[static_cast<std::size_t>(i)]), i != 6 && i != 11) << i;
    // The level actually reached is formatted like the preview, so both texts agree only if the
    // panel and the profile work out the same gain.
    EXPECT_EQ(LevelToLevel(1, m_Owned[0]->GetLevel()), preview);
    EXPECT_GT(m_Owned[0]->GetLevel(), 1);
    EXPECT_TRUE(m_Summon->isCanvasVisible()) << "the power-up is played";
    FinishResult();
    EXPECT_FALSE(m_Summon->isCanvasVisible());
    EXPECT_EQ(m_Summon->ModelCount(), 0u);
}

TEST_F(EvolutionPanel, ARefusalKeepsTheChoiceAndTakesNothing)
{
    for (int i = 0; i < 3; ++i)
        Give("Imp_Fire", 2, 1);
    m_Player->SetResources(ResourceType::Magic, 0);
    ScrollTo(0);
    TapMonster(0);
    TapMonster(2);
    // With no magic the question still opens; the refusal comes from the profile after Yes and
    // reuses the same message box with another text.
    Confirm(m_Page->m_BtnPower.Get());
    ASSERT_TRUE(BoxOpen()) << "the error";
    EXPECT_NE(Box()->Description()->GetText().find(Game::LocalizeHelper::LocalizeString("er_NotEnoughMagic")),
              std::string::npos)
        << Box()->Description()->GetText();
    EXPECT_EQ(m_Player->GetAllMonsters().size(), 3u);
    EXPECT_EQ(m_Page->GetMyMonsterSelected(), m_Owned[0]);
    EXPECT_EQ(m_Page->GetMyMonsterSelectedMaterials()[0], m_Owned[2]);
    EXPECT_TRUE(m_Tiles[2]->HasSelection());
    EXPECT_EQ(m_Owned[0]->GetLevel(), 1);
    // An error box may offer OK or only No, so whichever button is visible closes it.
    Tap(Box()->ButtonOk()->GetNode().ActiveInHierarchy() ? Box()->ButtonOk() : Box()->ButtonNo());
    Step(2);

    // A Yes that arrives after the main monster was dropped does nothing.
    m_Player->SetResources(ResourceType::Magic, 100000);
    Tap(m_Page->m_BtnPower.Get());
    ASSERT_TRUE(BoxOpen());
    // The main monster is dropped while the question is open, which leaves the pending Yes with
    // nothing to act on.
    m_Page->ClearAnySelections(true);
    Tap(Box()->ButtonYes());
    Step(2);
    EXPECT_EQ(m_Player->GetAllMonsters().size(), 3u);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), 100000);
    EXPECT_FALSE(IsShown(m_Page->m_BtnPower.Get()));
    EXPECT_FALSE(IsShown(m_Page->m_BtnEvolve.Get()));
}

TEST_F(EvolutionPanel, APowerUpToTheTopLevelTurnsThePanelToEvolving)
{
    // One level below the top with five materials already at the top, so the experience offered
    // exceeds what the last level takes.
    const int top = MonstersManager::GetMaxLevelForGrade(3);
    MyMonster* main = Give("Imp_Fire", 3, top - 1);
    for (int i = 0; i < 5; ++i)
        Give("Imp_Fire", 3, top);
    m_Player->SetResources(ResourceType::Magic, 1000000);
    ScrollTo(0);
    TapMonster(0);
    // Monsters 1 to 3 are tapped in place. Monster 4 lies beyond the fourth tile, so the list
    // scrolls to it, and 5 is then found on tile 1.
    for (int i = 1; i <= 5; ++i)
        TapMonster(i);
    EXPECT_EQ(Preview(), LevelToLevel(top - 1, top)) << "the preview stops at the top";
    EXPECT_FLOAT_EQ(m_Page->m_PowerUpExp->m_Slider->Value(), 1.0f);
    Confirm(m_Page->m_BtnPower.Get());
    ASSERT_EQ(main->GetLevel(), top);
    FinishResult();
    EXPECT_TRUE(IsShown(m_Page->m_BtnEvolve.Get()));
    EXPECT_FALSE(IsShown(m_Page->m_BtnPower.Get()));
    const int needed = MonstersManager::GetAmountOfMonstersToEvolve(3);
    // The slots an evolution needs ask for materials of the main monster's own grade, 3; the
    // remaining slots show 0.
    for (int i = 0; i < EvolutionPage::SlotCount; ++i)
        EXPECT_EQ(m_Page->m_AllEvolutionSlots[static_cast<std::size_t>(i)]->m_GUIStarsRequired->ShownGrade(),
                  i < needed ? 3 : 0)
            << i;
    // The stars preview the grade after evolving: 3 plus one.
    EXPECT_EQ(m_Page->m_Stars->LastGrade(), 4);
}

TEST_F(EvolutionPanel, AGradeSixAtItsTopPreviewsNoFurtherLevel)
{
    // Grade 6 is the one case where a monster at its top level keeps the power-up button, so the
    // preview has to cope with having no next level.
    const int top = MonstersManager::GetMaxLevelForGrade(6);
    Give("Imp_Fire", 6, top);
    Give("Imp_Fire", 6, 10);
    ScrollTo(0);
    TapMonster(0);
    EXPECT_TRUE(IsShown(m_Page->m_BtnPower.Get())) << "grade 6 never evolves";
    TapMonster(1);
    EXPECT_EQ(Preview(), LevelToLevel(top, top));
    EXPECT_FLOAT_EQ(m_Page->m_PowerUpExp->m_Slider->Value(), 1.0f);
}

TEST_F(EvolutionPanel, AWrongGradeGivesItsOwnMessageAndTheRightMaterialsAddAStar)
{
    // Places 1 and 2 hold materials of the wrong grade and 3 and 4 of the right one. The main
    // monster is already at its top level, so the panel offers evolving at once.
    MyMonster* main = Give("Imp_Fire", 2, MonstersManager::GetMaxLevelForGrade(2));
    Give("Imp_Fire", 1, 1);
    Give("Imp_Fire", 1, 1);
    Give("Imp_Fire", 2, 1);
    Give("Imp_Fire", 2, 1);
    m_Player->SetResources(ResourceType::Magic, 1000000);
    ScrollTo(0);
    TapMonster(0);
    ASSERT_TRUE(IsShown(m_Page->m_BtnEvolve.Get()));
    EXPECT_EQ(ShownPrice(m_Page->m_BtnEvolve.Get()), MonstersManager::GetEvolvePrice(2)->Resources().front().Amount());
    TapMonster(1);
    TapMonster(2);
    Confirm(m_Page->m_BtnEvolve.Get());
    ASSERT_TRUE(BoxOpen());
    // The message names the grade that is needed, which is the main monster's own: 2.
    EXPECT_EQ(Box()->Description()->GetText(),
              Game::FormatText(Game::LocalizeHelper::LocalizeString("WrongGrade"), {2}));
    EXPECT_EQ(main->GetGrade(), 2);
    Tap(Box()->ButtonOk());
    Step(2);

    // Tapping a material's tile again empties its slot; the slot keeps telling the grade it needs.
    TapMonster(1);
    TapMonster(2);
    EXPECT_EQ(m_Page->m_AllEvolutionSlots[0]->m_GUIStarsRequired->ShownGrade(), 2);
    EXPECT_TRUE(m_Page->m_AllEvolutionSlots[0]->IsEmpty());
    TapMonster(3);
    TapMonster(4);
    Confirm(m_Page->m_BtnEvolve.Get());
    EXPECT_EQ(main->GetGrade(), 3);
    // Evolving raises the grade by one and starts the level again from 1; the panel also lets go
    // of its choice, so neither action is offered afterwards.
    EXPECT_EQ(main->GetLevel(), 1);
    EXPECT_EQ(m_Page->GetMyMonsterSelected(), nullptr);
    FinishResult();
    EXPECT_FALSE(IsShown(m_Page->m_BtnEvolve.Get()));
    EXPECT_FALSE(IsShown(m_Page->m_BtnPower.Get()));
}

TEST_F(EvolutionPanel, ActionsWithoutAChoiceAskForOne)
{
    // Entering evolution mode shows both actions; each asks for a monster first.
    for (auto button : {&EvolutionPage::m_BtnPower, &EvolutionPage::m_BtnEvolve})
    {
        ASSERT_TRUE(IsShown((m_Page->*button).Get()));
        Tap((m_Page->*button).Get());
        ASSERT_TRUE(BoxOpen());
        EXPECT_EQ(Box()->Description()->GetText(), Game::LocalizeHelper::LocalizeString("SelectMonster"));
        Tap(Box()->ButtonOk());
        Step(2);
    }
    m_Page->OpenSummonWindow(*m_Player);
    EXPECT_FALSE(IsShown(m_Page->m_BtnPower.Get()));
    EXPECT_TRUE(IsShown(m_Page->m_BtnSummon10x.Get()));
    // The panel has switched to summoning but no scroll is selected, so there is no price to show,
    // and a tap asks for a scroll instead of spending anything.
    for (GUIButtonWithPrice* button : {m_Page->m_BtnSummon.Get(), m_Page->m_BtnSummon10x.Get()})
        EXPECT_FALSE(button->m_PriceObject->ActiveSelf()) << "no price shows before a scroll is chosen";
    Tap(m_Page->m_BtnSummon.Get());
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Box()->Description()->GetText(), Game::LocalizeHelper::LocalizeString("SelectSummon"));
}

} // namespace
