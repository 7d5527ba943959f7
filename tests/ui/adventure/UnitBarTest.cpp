/*
 * Drives a unit's bar through its public calls and steps a manual clock of 30 frames a second,
 * then reads the result from the node tree. Labels and icons are pooled nodes, so the helpers
 * count active children, and the buff tests compare that with the bar's own tally. Outcome labels
 * pass through a timed queue, which makes the number of steps between calls part of each check.
 * Buffs and pooled bars taken by a test are handed back at its end.
 */
#include "battle/buffs/BuffBase.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/adventure/GUIBattleLabel.h"
#include "ui/adventure/HPBar.h"
#include "ui/framework/ContentFixture.h"

#include <gtest/gtest.h>
#include <string>

// The unit bar as the battle drives it: the built templates, the widget pools and the manual clock.

using namespace RUI;

namespace
{

class UnitBar : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        m_Bar = m_Loader->Instantiate("ui/widgets/BossBar.xml", m_Canvas)->GetComponent<HPBar>();
        // One frame passes before the test body, so each test meets a bar that has already woken.
        Step();
    }
    /// The labels now over the bar.
    int Labels() const
    {
        int count = 0;
        const Engine::Node& row = m_Bar->LabelsRect()->GetNode();
        // Inactive children are skipped, and so are nodes that are not battle labels, so the
        // result is what a player could see.
        for (int i = 0; i < row.ChildCount(); ++i)
            count += row.Child(i)->ActiveSelf() && row.Child(i)->GetComponent<GUIBattleLabel>() ? 1 : 0;
        return count;
    }
    // Counts the visible nodes of the buff row, as a check on BuffIcons(), which is the bar's own
    // count.
    int Icons() const
    {
        int count = 0;
        const Engine::Node& row = m_Bar->BuffsRow()->GetNode();
        for (int i = 0; i < row.ChildCount(); ++i)
            count += row.Child(i)->ActiveSelf() ? 1 : 0;
        return count;
    }

    HPBar* m_Bar = nullptr;
};

TEST_F(UnitBar, HitPointsSlideAThirtiethPerFrameAndLandOnTheGoal)
{
    m_Bar->SetHPValue(1.0f, false);
    m_Bar->SetHPValue(0.5f, true);
    // Half the bar at 1/30 a frame takes 15 frames. After 14 the slider is at about 0.533, still
    // above the goal, and the next frame must land on 0.5 without passing it.
    Step(14);
    EXPECT_GT(m_Bar->HPSlider()->Value(), 0.5f);
    Step();
    EXPECT_FLOAT_EQ(m_Bar->HPSlider()->Value(), 0.5f);
    m_Bar->SetHPValue(0.2f, false);
    // The extra frame would expose a leftover slide towards the old goal.
    Step();
    EXPECT_FLOAT_EQ(m_Bar->HPSlider()->Value(), 0.2f) << "at once, and no animation pulls it back";
}

TEST_F(UnitBar, OutcomeLabelsComeAFifthOfASecondApartAndAnEleventhWaitingIsDropped)
{
    for (int i = 0; i < 3; ++i)
        m_Bar->ShowText(ActionFlags::Critical);
    // The first label appears at once, without a frame; the other two wait their turn.
    EXPECT_EQ(Labels(), 1);
    EXPECT_EQ(m_Bar->WaitingFlags(), 2u);
    Step(6); // 0.2 s
    EXPECT_EQ(Labels(), 2);
    Step(6);
    EXPECT_EQ(Labels(), 3);
    EXPECT_EQ(m_Bar->WaitingFlags(), 0u);

    for (int i = 0; i < 12; ++i)
        m_Bar->ShowText(ActionFlags::Missed);
    // Twelve calls in one frame are more than the queue takes: it stops at 10, and what comes
    // after that is lost.
    EXPECT_EQ(m_Bar->WaitingFlags(), 10u);
    // Every label leaves five seconds after it came.
    Step(30 * 8);
    // 240 frames are 8 s, well over the 2 s that ten waiting labels need at 0.2 s each.
    EXPECT_EQ(m_Bar->WaitingFlags(), 0u);
    Step(30 * 6);
    EXPECT_EQ(Labels(), 0);
}

TEST_F(UnitBar, AnExperienceLabelReadsItsAmount)
{
    m_Bar->ShowExpText(120);
    const Engine::Node& row = m_Bar->LabelsRect()->GetNode();
    // The newest label is the last child of the row, and it is there without a step.
    Engine::Node* label = row.Child(row.ChildCount() - 1);
    EXPECT_EQ(label->GetComponent<GUIBattleLabel>()->Label()->GetText(), "+120 XP");
}

TEST_F(UnitBar, SmallHeightChangesLeaveTheBarWhereItIs)
{
    m_Bar->SetMobHeight(2.0f, true);
    const glm::vec3 placed = m_Bar->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(placed.y, 2.0f);
    // A change of 0.0005 is too small to move the bar, while 0.5 below moves it. The float
    // comparison is tight enough to notice the small one.
    m_Bar->SetMobHeight(2.0005f, false);
    EXPECT_FLOAT_EQ(m_Bar->GetTransform().LocalPosition().y, 2.0f);
    m_Bar->SetMobHeight(2.5f, false);
    EXPECT_FLOAT_EQ(m_Bar->GetTransform().LocalPosition().y, 2.5f);
}

TEST_F(UnitBar, TheHeldGestureShowsAndAnEnemysLockedAttackShowsNone)
{
    EXPECT_FALSE(m_Bar->GestureObject()->ActiveSelf()) << "hidden when the bar wakes";
    m_Bar->SetGesture(GestureType::TickUp);
    EXPECT_TRUE(m_Bar->GestureObject()->ActiveSelf());
    m_Bar->SetGesture(GestureType::Locked);
    EXPECT_FALSE(m_Bar->GestureObject()->ActiveSelf());
    // A gesture is shown first so that None has something to hide.
    m_Bar->SetGesture(GestureType::Swipe);
    m_Bar->SetGesture(GestureType::None);
    EXPECT_FALSE(m_Bar->GestureObject()->ActiveSelf());
}

TEST_F(UnitBar, BuffIconsComeAndGoWithTheirBuffsAndAllLeaveWithTheBar)
{
    // Two buffs of the same kind are still two objects, and each gets its own icon.
    BuffBase* stun = BuffBase::GetStunBuffOneTurn();
    BuffBase* other = BuffBase::GetStunBuffOneTurn();
    ASSERT_TRUE(stun && other);
    m_Bar->BuffWasAdded(*stun);
    m_Bar->BuffWasAdded(*other);
    EXPECT_EQ(Icons(), 2);
    m_Bar->BuffWasRemoved(*stun);
    // Removing a buff twice, or updating one that has no icon, must change nothing: the other
    // buff's icon stays and no new one appears.
    m_Bar->BuffWasRemoved(*stun);
    m_Bar->UpdateBuff(*stun);
    EXPECT_EQ(Icons(), 1);
    EXPECT_EQ(m_Bar->BuffIcons(), 1u);
    m_Bar->BuffWasAdded(*stun);
    m_Bar->ClearAllBuffs();
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(m_Bar->BuffIcons(), 0u);
    // The buffs are given back only after the bar has let go of them.
    stun->ReturnClass();
    other->ReturnClass();
}

TEST_F(UnitBar, APooledBarGoesBackWithAllItsIcons)
{
    auto info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<HPBar>>(
        PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::HPBarPrefab,
                                               &PrefabManagerUI::GetPrefabInfoUIWithComponent<HPBar>, nullptr, this,
                                               m_Canvas));
    ASSERT_TRUE(info && info->m_Component);
    HPBar* bar = info->m_Component;
    BuffBase* stun = BuffBase::GetStunBuffOneTurn();
    bar->BuffWasAdded(*stun);
    ASSERT_EQ(bar->BuffIcons(), 1u);
    // The bar returns itself here, not through info. Its icons must leave first, or the next user
    // of the pooled bar would start with old buffs. The node lives on in the pool, so it can still
    // be read.
    bar->Return();
    EXPECT_EQ(bar->BuffIcons(), 0u);
    EXPECT_FALSE(bar->GetNode().ActiveInHierarchy()) << "parked in the pool";
    stun->ReturnClass();
}

TEST_F(UnitBar, OutcomeLabelsCarryTheirWordInTheCurrentLanguage)
{
    auto table = std::make_shared<Game::LocalTable>();
    (*table)["af_Critical"] = "Critical!";
    (*table)["af_Missed"] = "Missed";
    Game::LocalizeHelper::Prepare(table);
    // Must follow Prepare, since the labels take their words from the table installed there.
    PrefabManagerUI::LocalizeBattleLabels();
    m_Bar->ShowText(ActionFlags::Critical);
    // Lets the 0.2 s gap pass, so the second label appears at once instead of waiting and the row
    // has two children.
    Step(6);
    m_Bar->ShowText(ActionFlags::Missed);
    const Engine::Node& row = m_Bar->LabelsRect()->GetNode();
    ASSERT_EQ(row.ChildCount(), 2);
    const Engine::Text* critical = row.Child(0)->GetComponent<GUIBattleLabel>()->Label();
    const Engine::Text* missed = row.Child(1)->GetComponent<GUIBattleLabel>()->Label();
    EXPECT_EQ(critical->GetText(), "Critical!");
    EXPECT_EQ(critical->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(missed->GetText(), "Missed");
    EXPECT_EQ(missed->Color(), glm::vec4(1, 1, 1, 1));
    // The language table is static and would otherwise reach later tests.
    Game::LocalizeHelper::Reset();
}

TEST(BattleLabelColours, OutcomesTakeTheirOwnColours)
{
    // The table is indexed by the numeric value of the flag, so its order has to follow
    // ActionFlags: moving a flag in the enum without its colour breaks these checks.
    EXPECT_EQ(GUIBattleLabel::ColorsForAf[static_cast<int>(ActionFlags::Critical)], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(GUIBattleLabel::ColorsForAf[static_cast<int>(ActionFlags::Missed)], glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(GUIBattleLabel::ColorsForAf[static_cast<int>(ActionFlags::Immune)], glm::vec4(0, 0, 1, 1));
}

} // namespace
