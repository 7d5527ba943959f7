/*
 * Opens the monsters page, goes to the runes tab by a click on its toggle and puts a stored rune
 * on the selected monster through the rune window and its question. The scene supplies the player
 * and the hero bar, and AddWindows adds the rune windows to it. The outcome is read from the
 * monster, the slot's picture and the storage.
 */
#include "engine/ui/RectTransform.h"
#include "player/runes/Rune.h"
#include "ui/collection/CollectionScene.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/runes/GUIEquippedRunes.h"
#include "ui/runes/GUIRuneIcon.h"
#include "ui/runes/GUIRuneInfo.h"
#include "ui/runes/GUIRunesView.h"
#include "ui/runes/WinChancesTable.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/runes/WinRunes.h"

#include <gtest/gtest.h>

using namespace RUI;
using Game::Main::Rune;

namespace
{

/// The monsters page of the main window with the rune windows: the runes tab reached by real taps.
class RunesTab : public CollectionScene
{
protected:
    void SetUp() override { SetUpScene(3); }
    void AddWindows() override
    {
        // Only this window is kept in a field, because the test reads its panels and its button.
        m_Runes = AddContentWindow<WinRunes>(WinType::Rune, "ui/windows/Runes.xml");
        AddContentWindow<WinRuneUpgrade>(WinType::RuneUpgrade, "ui/windows/RuneUpgrade.xml");
        AddContentWindow<WinChancesTable>(WinType::ChancesTable, "ui/windows/ChancesTable.xml");
    }
    void TapButton(GUIButtonBase* button)
    {
        // A failed ASSERT leaves this helper, not the test that called it. It prevents the null
        // access below, and the test goes on with the failure recorded.
        ASSERT_NE(button, nullptr);
        ClickOn(*button->m_RectTransform());
    }
    // Gives null when the window registered under this type is of another class.
    WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }
    GUIRunesView* View() const { return Bar()->m_RuneView.Get(); }

    WinRunes* m_Runes = nullptr;
};

TEST_F(RunesTab, TheRunesTabEquipsAStoredRuneOnTheChosenMonster)
{
    // A rune for slot 4, which is Slot(3) among the widgets. Its type, Endurance, decides which
    // group has to be opened further down.
    const std::shared_ptr<Rune> rune = Rune::GenerateRune(GeneralQuality::Rare, 3, 4, RuneType::Endurance);
    ASSERT_NE(rune, nullptr);
    ASSERT_EQ(m_Player->AddRuneFromOutside(rune), VeskErrors::NoError);
    OpenMonstersPage();
    MyMonster* chosen = Bar()->GetMyMonsterSelected();
    ASSERT_NE(chosen, nullptr);

    // at() throws when the switcher has fewer than four toggles, so a changed tab bar fails here
    // and not at some later tap.
    ComplexToggle_New* runesTab = Bar()->m_Switcher->m_Toggles.at(3).Get();
    ClickOn(*runesTab->GetNode().GetComponent<Engine::RectTransform>());
    Step(5);
    ASSERT_EQ(Bar()->OpenTab(), GUIHeroBar::HeroBarType::HBar_Runes);
    EXPECT_EQ(View()->LastShownRuneType(), RuneType::None) << "the tab opens on the groups";

    TapButton(View()->GetRuneGroupButton(RuneType::Endurance));
    // The storage holds nothing but the new rune, so its group has one tile.
    ASSERT_EQ(View()->ShownTiles(), 1);
    TapButton(View()->GetRuneBtn(rune)->Button());
    ASSERT_TRUE(m_Runes->Panel(0)->IsShown());
    TapButton(m_Runes->GetEngraveButton());
    TapButton(Box()->ButtonYes());
    EXPECT_EQ(chosen->GetRune(4), rune);
    EXPECT_TRUE(View()->EquippedRunes()->Slot(3)->m_RuneImage->ActiveSelf());
    EXPECT_TRUE(m_Player->GetAllRunes().empty());
}

} // namespace
