/*
 * Small helpers that appear over the windows are run inside a whole window scene: toasts, a count
 * badge, boss health bars, the review question, a developer overlay and the pointing hand. Time
 * passes in steps, 30 to a second, so 31 steps are just over one second. Where a helper reports
 * through the log, a capture counts the matching lines. The window stack and the nodes' active
 * state show the rest.
 */
#include "engine/system/Preferences.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "support/LogCapture.h"
#include "ui/WindowScene.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUINotification.h"
#include "ui/framework/GUISmallMessage.h"
#include "ui/framework/OnGUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <gtest/gtest.h>

using namespace RUI;

namespace
{

using SmallScreens = WindowScene;

TEST_F(SmallScreens, TwoToastsShareTheLabelAndTheFirstTimerHidesIt)
{
    Engine::Node* node = m_Loader->Instantiate("ui/windows/Toast.xml");
    auto* toast = node->GetComponent<GUISmallMessage>();
    Engine::Node* pill = node->Find("Pill");
    auto* text = node->Find("Pill/Text")->GetComponent<Engine::Text>();
    Start();

    toast->ShowErrorMessage("Not enough gems");
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(pill->ActiveSelf());
    Step(15);
    toast->ShowLocalizedErrorMessage("NoConnection");
    EXPECT_EQ(text->GetText(), "No connection");
    // The pill goes 15 + 16 = 31 steps after the first toast, although the second is only 16 steps
    // old. The node itself waits for the second timer, which ends after 15 more steps, and by then
    // the reference count is back at 0.
    Step(16);
    EXPECT_FALSE(pill->ActiveSelf()) << "hidden one second after the first toast";
    EXPECT_TRUE(node->ActiveSelf());
    Step(15);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(toast->References(), 0);
}

TEST_F(SmallScreens, TheBadgeShowsPositiveCountsOnly)
{
    Engine::Node* badge = m_StandIns->Instantiate("Badge.xml", m_Canvas);
    auto* notification = badge->GetComponent<GUINotification>();
    auto* number = badge->Find("Number")->GetComponent<Engine::Text>();
    notification->SetNotificationsCount(0);
    EXPECT_FALSE(badge->ActiveSelf());
    // Switched on behind the widget's back: a second 0 equals the stored count, so it returns
    // early and does not hide the node again.
    badge->SetActive(true);
    notification->SetNotificationsCount(0);
    EXPECT_TRUE(badge->ActiveSelf()) << "the same count changes nothing";
    badge->SetActive(false);
    notification->SetNotificationsCount(3);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(number->GetText(), "3");
    notification->SetNotificationsCount(-1);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(SmallScreens, ASecondBossSqueezesTheFirstBarAndAThirdSharesTheSecond)
{
    Start();
    for (const char* name : {"First", "Second"})
    {
        Engine::Node* bar = MakeRect(name, m_Canvas, {0, 0}, {400, 20});
        // The shake rectangle is a child of its bar and so inherits the bar's scale.
        Engine::Node* shake = MakeRect("Shake", bar, {0, 0}, {400, 20});
        m_Battle->m_BossBars.push_back(
            {bar->GetComponent<Engine::RectTransform>(), shake->GetComponent<Engine::RectTransform>()});
    }
    // These are copies of the entries, but their rectangles are the live ones, so the scales read
    // below follow the manager's changes.
    const BossBar first = m_Battle->m_BossBars[0];
    const BossBar second = m_Battle->m_BossBars[1];
    LogCapture log;
    m_Manager->ResetBossIndex();
    EXPECT_EQ(m_Manager->GetBossHPBar().m_Rect, first.m_Rect);
    EXPECT_FLOAT_EQ(first.m_Rect->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(m_Manager->GetBossHPBar().m_Rect, second.m_Rect);
    EXPECT_FLOAT_EQ(first.m_Rect->GetTransform().LocalScale().x, 0.49f);
    // The child is scaled by 1 / 0.49, about 2.0408, so its size on screen stays what it was while
    // its bar is squeezed.
    EXPECT_FLOAT_EQ(first.m_ShakeObject->GetTransform().LocalScale().x, 2.0408163f);
    // With two bars, a third request gets the second bar again and logs one error.
    EXPECT_EQ(m_Manager->GetBossHPBar().m_Rect, second.m_Rect);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Too Many Bosses"), 1);
    m_Manager->ResetBossIndex();
    // The squeeze is undone by the first request after the reset.
    m_Manager->GetBossHPBar();
    EXPECT_FLOAT_EQ(first.m_Rect->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SmallScreens, TheReviewQuestionIsAskedOncePerInstallation)
{
    // A store of its own keeps the flag out of the real preferences. The helper is pointed back to
    // the main store at the end, because this object dies with the test.
    Engine::Preferences prefs;
    Game::Utils::PlayerPrefsHelper::Init(prefs, nullptr);
    Start();
    m_Manager->TryReviewRequest();
    EXPECT_TRUE(Game::Utils::PlayerPrefsHelper::HaveReviewRequested()) << "stored before the question is asked";
    // The question opens later than the request, and 31 steps cover the wait.
    Step(31);
    auto* box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetCurrentCommonWindow());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->HasYesCallback());
    // The store's address is unset: Yes opens nothing and closes the box.
    box->ButtonYes()->FakeClick();
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    m_Manager->TryReviewRequest();
    Step(31);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
}

TEST_F(SmallScreens, TheDeveloperOverlayForcesALayoutAndLogsTheStack)
{
    Start();
    auto* overlay = Engine::Node::Create("Overlay")->AddComponent<OnGUIMan>();
    overlay->SetManager(m_Manager);
    // The buttons are 100 x 30 from the top left, 20 apart: 15 below a button's top only that button lies.
    const auto button = [](int k) { return glm::vec2(50.0f, 900.0f - (20.0f * static_cast<float>(k) + 15.0f)); };
    ClickPixel(button(2));
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Vertical);
    ClickPixel(button(1));
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Horizontal);

    LogCapture log;
    // A second window gives the stack two entries, so button 3 has to log index 0 and index 1.
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    ClickPixel(button(3));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "i= 0/ Main"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "i= 1/ Dungeons"), 1);
    ClickPixel(button(0));
    EXPECT_FLOAT_EQ(m_A->GetComponent<Engine::CanvasScaler>()->ReferenceResolution().x, 300.0f);
    EXPECT_EQ(m_A->m_Actions, 0) << "the overlay lies above the windows";
}

TEST_F(SmallScreens, ThePointingHandGoesWithTheFirstPressOfItsButton)
{
    Start();
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    GUIButtonBase* action = m_A->Action();
    m_Manager->MakeHintForButton(action);
    Engine::Node* hand = action->GetNode().Find("TapHelper");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->ActiveInHierarchy());
    LogCapture log;
    // The hand is still lent to the first button, so a request for another one is refused with an
    // error.
    m_Manager->MakeHintForButton(m_B->Action());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Hint is already taken"), 1);

    ClickOn(*action->m_RectTransform());
    EXPECT_EQ(m_A->m_Actions, 1) << "the hand takes no pointer";
    // Either outcome counts as removed: the hand is hidden, or it no longer hangs under this
    // button.
    EXPECT_FALSE(hand->ActiveInHierarchy() && hand->Parent() == &action->GetNode());
    // Lent again at once, and removed again by the next press only.
    m_Manager->MakeHintForButton(action);
    ClickOn(*action->m_RectTransform());
    m_Manager->MakeHintForButton(action);
    // The count is still 1, so the press in between freed the hand; otherwise the last request
    // would have logged a second error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Hint is already taken"), 1);
}

} // namespace
