#include "ui/WindowScene.h"

#include <gtest/gtest.h>

using namespace RUI;

namespace
{

using WindowServices = WindowScene;

TEST_F(WindowServices, TheResultWindowTakesTheStoryUnlockWithoutOpening)
{
    Start();
    m_Manager->SetStoryMatchOverMessage(StoryCompleteResult::NewPlanet);
    EXPECT_EQ(m_C->m_StoryResult, StoryCompleteResult::NewPlanet);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));

    // The unlock may come after the result window has opened; it stays on top either way.
    m_Manager->ShowMatchOver(MatchResult::Victory, nullptr, nullptr);
    m_Manager->SetStoryMatchOverMessage(StoryCompleteResult::NewDifficulty);
    // The later story message replaces only the story result; the match result set by
    // ShowMatchOver survives.
    EXPECT_EQ(m_C->m_Result, MatchResult::Victory);
    EXPECT_EQ(m_C->m_StoryResult, StoryCompleteResult::NewDifficulty);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_C}));
}

TEST_F(WindowServices, TheDungeonWindowOpensOnTheKindItWasGiven)
{
    Start();
    m_Manager->OpenDungeonWindow(DungeonType::Zuzu);
    EXPECT_EQ(m_A->m_LType, DungeonType::Zuzu);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    EXPECT_TRUE(m_Main->isCanvasVisible()) << "VisAndLocked keeps the list over the main window";
}

TEST_F(WindowServices, TheConflictWindowIsFilledAndHidesTheWindowBelow)
{
    StandInWindow* conflict = AddStandIn(WinType::Conflict, {0, -300}, 14);
    Start();
    // VisAndInter leaves the main window visible, so the conflict window has a visible window
    // directly below it to hide.
    ASSERT_TRUE(m_Manager->OpenWindow(m_B, PrepareType::VisAndInter, false, false));

    m_Manager->ShowConflictWindow({VeskErrors::BoundToAnotherAcc, "Level 12, 40 monsters", "id", "token"});
    EXPECT_EQ(conflict->m_OtherAccount, "Level 12, 40 monsters");
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_B, conflict}));
    EXPECT_FALSE(m_B->isCanvasVisible());
    EXPECT_EQ(m_B->m_Hides, 1);
}

TEST_F(WindowServices, ServicesOfAMissingWindowDoNothing)
{
    // Registers null for this type before Start, so the service finds no window to fill or open.
    m_Manager->SetWindow(WinType::Dungeons, nullptr);
    Start();
    m_Manager->OpenDungeonWindow(DungeonType::Story);
    m_Manager->ShowConflictWindow({});
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

} // namespace
