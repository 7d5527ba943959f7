#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/LogCapture.h"
#include "ui/WindowScene.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

#include <gtest/gtest.h>

using namespace RUI;

namespace
{

using WindowStack = WindowScene;

const Engine::RectTransform& ActionRect(const StandInWindow& window)
{
    return *window.Action()->m_RectTransform();
}

TEST_F(WindowStack, ATapReachesTheWindowBelowUnderVisAndInterOnly)
{
    Start();
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));

    ASSERT_TRUE(m_Manager->OpenWindow(m_A, PrepareType::VisAndInter, false, false));
    ClickOn(ActionRect(*m_Main));
    ClickOn(ActionRect(*m_A));
    EXPECT_EQ(m_Main->m_Actions, 1);
    EXPECT_EQ(m_A->m_Actions, 1);

    // Closed first, because opening the window that is already on top changes nothing and the new
    // PrepareType would not be tried.
    m_A->CloseWindow();
    ASSERT_TRUE(m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false));
    ClickOn(ActionRect(*m_Main));
    EXPECT_EQ(m_Main->m_Actions, 1) << "the raycast background of the window above catches it";
    EXPECT_TRUE(m_Main->isCanvasVisible());
    // Covered, not hidden: the main window never ran its hide hook.
    EXPECT_EQ(m_Main->m_Hides, 0);
    EXPECT_EQ(m_Main->m_Shows, 1);
}

TEST_F(WindowStack, AHiddenWindowComesBackWithItsShowHookWhenTheOneAboveCloses)
{
    Start();
    ASSERT_TRUE(m_Manager->OpenWindow(m_A, PrepareType::Hidden, false, false));
    EXPECT_FALSE(m_Main->isCanvasVisible());
    EXPECT_EQ(m_Main->m_Hides, 1);
    ASSERT_TRUE(m_Manager->OpenWindow(m_B, PrepareType::VisAndLocked, false, false));
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A, m_B}));

    // Closing a window that is not on top takes it out and leaves the top where it is.
    m_A->CloseWindow();
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_B}));
    EXPECT_FALSE(m_A->isCanvasVisible());
    // With m_A gone the main window lies directly under m_B, which was opened as VisAndLocked, yet
    // it stays hidden until the top window closes.
    EXPECT_FALSE(m_Main->isCanvasVisible());

    m_B->CloseWindow();
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    EXPECT_TRUE(m_Main->isCanvasVisible());
    // Once at the start and once on coming back.
    EXPECT_EQ(m_Main->m_Shows, 2);
    ClickOn(ActionRect(*m_Main));
    EXPECT_EQ(m_Main->m_Actions, 1);
}

TEST_F(WindowStack, OpeningTheTopAgainOrADeeperWindowKeepsOneEntryEach)
{
    Start();
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    // The second opening found m_A on top already, so neither the stack nor the show hook was
    // touched.
    EXPECT_EQ(m_A->m_Shows, 1);

    m_Manager->OpenWindow(m_B, PrepareType::Hidden, false, false);
    m_Manager->OpenWindow(m_A, PrepareType::Hidden, false, false);
    // m_A is moved up from below m_B, not added a second time. It had been hidden by m_B, so its
    // show hook runs again.
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_B, m_A}));
    EXPECT_FALSE(m_B->isCanvasVisible());
    EXPECT_EQ(m_A->m_Shows, 2);
}

TEST_F(WindowStack, AnOpeningFromAShowHookIsRefusedAndKeepsItsCloseCallback)
{
    Start();
    // Starts as true, so that the false expected below can only come from the refused call.
    bool opened = true;
    int closed = 0;
    // The hook runs while m_A is still being opened, so this call arrives in the middle of a
    // transition. The opening is refused, but its callback stays registered for the Settings
    // window.
    m_A->m_OnShow = [&]
    { opened = m_Manager->OpenWindow(WinType::Settings, PrepareType::VisAndLocked, false, false, [&] { ++closed; }); };
    ASSERT_TRUE(m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false));
    EXPECT_FALSE(opened);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    m_A->m_OnShow = nullptr;

    // A window's own close callback runs after the transition, so it may open the next window.
    m_A->AddCloseCallback([&] { EXPECT_TRUE(m_Manager->OpenWindow(m_B, PrepareType::VisAndLocked, false, false)); });
    // Closing m_A runs the callback just added, which puts m_B in its place before CloseWindow
    // returns.
    m_A->CloseWindow();
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_B}));
    m_B->CloseWindow();
    EXPECT_EQ(closed, 1) << "the refused opening's callback ran at the window's next close";
    m_B->CloseWindow();
    // The callback was used up by the first close; closing a window that is no longer open does
    // not run it again.
    EXPECT_EQ(closed, 1);
}

TEST_F(WindowStack, GoingBackWithNoWindowBelowKeepsTheMainWindow)
{
    Start();
    LogCapture log;
    // Three ways of going back are tried on the main window alone: opening None, the Escape key
    // and its own CloseWindow.
    EXPECT_FALSE(m_Manager->OpenWindow(WinType::None, PrepareType::Closed, false, false, nullptr));
    Key(Engine::Key::Escape);
    m_Main->CloseWindow();
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    EXPECT_TRUE(m_Main->isCanvasVisible());
    // A window outside the stack, and an unknown type, open and close nothing.
    m_B->CloseWindow();
    // Exactly one, so the attempts on the main window above did not log this error; only the close
    // of m_B did.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No WINDOW in stack"), 1);
    EXPECT_FALSE(m_Manager->OpenWindow(WinType::Count, PrepareType::Closed, false, false, nullptr));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Didnt find win in the listCount"), 1);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(WindowStack, TheKeysReachTheTopWindowUnlessTheLockerIsOn)
{
    Start();
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    Key(Engine::Key::Return);
    Key(Engine::Key::KeypadEnter);
    EXPECT_EQ(m_A->m_Enters, 2);

    // While the locker is on, neither Escape nor Return gets through: the window stays open and
    // its count stays at 2.
    GUIInvisibleLocker::m_Instance()->InitLocker();
    Key(Engine::Key::Escape);
    Key(Engine::Key::Return);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    EXPECT_EQ(m_A->m_Enters, 2);

    GUIInvisibleLocker::m_Instance()->TurnOff();
    Key(Engine::Key::Escape); // the stand-in's exit button closes it
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(WindowStack, QueuedWindowsOpenOneAtATimeInOrderAndWaitForEventMessages)
{
    Start();
    m_Manager->AddDelayedWindow(m_DailyBonus, std::string("first"));
    m_Manager->AddDelayedWindow(m_Events);
    // Holds the queue back: 90 frames pass without an opening, while 31 are enough once the flag
    // is set.
    m_Host.m_EventMessages = false;
    Step(90);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));

    m_Host.m_EventMessages = true;
    Step(31);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_DailyBonus}));
    // The string queued with the window was handed over once, when it opened.
    EXPECT_EQ(m_DailyBonus->m_DataCalls, 1);
    EXPECT_TRUE(m_DailyBonus->IsDelayedCall());
    Step(90);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_DailyBonus})) << "one queued window at a time";

    // Swept away without its own close: the queue must still go on.
    m_Manager->CloseAllWindowsButMain();
    // The count has to drop even though the window never ran its own close. Since one queued
    // window is allowed at a time, a count left at 1 would block m_Events for good.
    EXPECT_EQ(m_Manager->OpenedDelayedWindowsCount(), 0);
    EXPECT_FALSE(m_DailyBonus->IsDelayedCall());
    Step(31);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Events}));
    m_Events->CloseWindow();
    EXPECT_EQ(m_Manager->OpenedDelayedWindowsCount(), 0);
    // This counts the windows still waiting, whereas the count above is for queued windows now on
    // screen.
    EXPECT_EQ(m_Manager->DelayedWindowsCount(), 0u);
}

TEST_F(WindowStack, AQueuedWindowAlreadyOnScreenHoldsBackTheQueue)
{
    Start();
    // Opened directly, not through the queue, so the queue's first entry is a window that is
    // already showing.
    m_Manager->OpenWindow(m_DailyBonus, PrepareType::VisAndLocked, false, false);
    m_Manager->AddDelayedWindow(m_DailyBonus);
    m_Manager->AddDelayedWindow(m_Events);
    Step(90);
    // The entry at the head waits, and m_Events behind it does not overtake it.
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_DailyBonus}));
    // A queued window closed over by another (Closed) is counted off too.
    m_DailyBonus->CloseWindow();
    Step(31);
    // Once the direct opening is closed, the waiting entry opens the same window again, this time
    // as a queued one.
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_DailyBonus}));
    m_Manager->OpenWindow(m_A, PrepareType::Closed, false, false);
    EXPECT_EQ(m_Manager->OpenedDelayedWindowsCount(), 0);
    m_A->CloseWindow();
    Step(31);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Events}));
}

TEST_F(WindowStack, SwitchingPagesClosesTheWindowsAboveTheMainOne)
{
    Start();
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    m_Manager->SwitchPage(PageType::Game);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A})) << "the game page is a page of the narrow layout";
    m_Manager->SwitchPage(PageType::Store);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    // The earlier switch to the game page left no record here, just as it left m_A open.
    EXPECT_EQ(m_Main->m_Pages, std::vector<PageType>{PageType::Store});
    EXPECT_EQ(m_Main->m_HorizontalPages, std::vector<int>{1});
}

TEST_F(WindowStack, PreparingABattleHidesTheMainWindowUnderTheBattleWindow)
{
    Start();
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    m_Host.m_Bus.OnGameModeChange(GameMode::PrepareForDungeon);
    // The mode change sweeps m_A away as well, so the battle window stands directly on the main
    // one.
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Battle}));
    EXPECT_FALSE(m_Main->isCanvasVisible());
}

// Shows which layout a window was last fitted to: 1500 for the wide one and 500 for the narrow one
// at the base sizes. The window must have a scaler.
float ReferenceWidth(const GUIWindow& window)
{
    return window.GetComponent<Engine::CanvasScaler>()->ReferenceResolution().x;
}

TEST_F(WindowStack, ResizingAcrossTheThresholdRefitsOpenWindowsNowAndClosedOnesAtTheirNextShow)
{
    Start();
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Horizontal);
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_A), 1500.0f);

    Resize(500, 900);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Vertical);
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_Main), 500.0f);
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_A), 500.0f);
    EXPECT_EQ(m_A->m_RectChanges, 1) << "told once, in the frame after its rectangle changed";
    // The locker is not part of the stack, but it is refitted at once like an open window.
    EXPECT_FLOAT_EQ(ReferenceWidth(*GUIInvisibleLocker::m_Instance()), 500.0f);
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_B), 1500.0f) << "fitted at its next show";
    m_Manager->OpenWindow(m_B, PrepareType::VisAndLocked, false, false);
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_B), 500.0f);

    // Back across: a screen wider than 1500:900 widens the reference so that its height keeps its meaning.
    Resize(1800, 900);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Horizontal);
    // 1800 / 900 is 2, wider than 1500 / 900 at 1.67, so the reference becomes 900 * 2 = 1800. m_B
    // is open by now and is refitted without another show.
    EXPECT_FLOAT_EQ(ReferenceWidth(*m_B), 1800.0f);
    EXPECT_FLOAT_EQ(ReferenceWidth(*GUIInvisibleLocker::m_Instance()), 1800.0f);

    // 1300 x 1000 is exactly at the threshold, so narrow; one pixel more is wide.
    Resize(1300, 1000);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Vertical);
    Resize(1301, 1000);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Horizontal);
}

} // namespace
