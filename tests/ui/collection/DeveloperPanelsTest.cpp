/*
 * Two developer panels are driven over a small collection of monsters: an editor whose text fields
 * are applied to the monster on show, and an overlay that puts a monster into the team slot typed
 * as text. Results are read back from the monster and player objects themselves.
 */
#include "engine/ui/InputField.h"
#include "ui/collection/CollectionScene.h"
#include "ui/collection/GUICheat.h"
#include "ui/collection/GUIDrawInfo.h"

using namespace RUI;

namespace
{

class DeveloperPanels : public CollectionScene
{
protected:
    void SetUp() override { SetUpScene(3); }
};

TEST_F(DeveloperPanels, TheMonsterEditorShowsTheMonsterOnShowAndAppliesItsFields)
{
    OpenMonstersPage();
    GUICheat* cheat = Bar()->m_GUICheat.Get();
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->GetNode().ActiveSelf()) << "no player path shows the panel";
    MyMonster* shown = Bar()->GetMyMonsterSelected();
    ASSERT_EQ(cheat->GetMonster(), shown);
    EXPECT_EQ(cheat->m_Level->GetText(), std::to_string(shown->GetLevel()));

    // Grade 9 comes back as 6, so a value above the limit is lowered, not refused; level 4 and
    // quality 1, which reads back as Epic, go through as typed.
    cheat->m_Grade->SetText("9");
    cheat->m_Level->SetText("4");
    cheat->m_Quality->SetText("1");
    cheat->ApplyClicked(nullptr);
    EXPECT_EQ(shown->GetGrade(), 6) << "the grade is clamped";
    EXPECT_EQ(shown->GetLevel(), 4);
    EXPECT_EQ(shown->GetQuality(), GeneralQuality::Epic);
    EXPECT_EQ(cheat->m_Quality->GetText(), "1") << "the fields show the monster again";
}

TEST_F(DeveloperPanels, TheOwnedMonstersOverlayPutsAMonsterIntoTheTypedSlot)
{
    GUIDrawInfo overlay;
    overlay.m_Player = m_Player.get();
    MyMonster* first = m_Player->GetMonsterById(1);
    ASSERT_FALSE(m_Player->IsMonsterActive(first));
    overlay.m_TestSlot = "2";
    EXPECT_EQ(overlay.Press(1), VeskErrors::NoError);
    EXPECT_EQ(m_Player->GetTeam()[2], first);
    overlay.m_TestSlot = "two";
    EXPECT_EQ(overlay.Press(2), VeskErrors::InvalidArgument) << "a slot that is no number is refused";
}

} // namespace
