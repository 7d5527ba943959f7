/*
 * Drives the one message box window through the window manager and checks its text, its buttons,
 * its callbacks and the window stack. Questions, messages and errors share the same box, so
 * several tests show one over another to see that old callbacks don't survive. Answers come from
 * clicks or the Escape key and not from direct calls, so they also test that the box can be
 * reached. Most checks end with the stack, which shows whether the box has closed and what stays
 * beneath it.
 */
#include "engine/ui/Text.h"
#include "foundation/util/VeskErrors.h"
#include "player/shop/ShopBundle.h"
#include "ui/WindowScene.h"
#include "ui/framework/GUISplash.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <gtest/gtest.h>

using namespace RUI;

namespace
{

class MessageBox : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        Start();
        // The cast gives null both for a window that is absent and for one of another type, so the
        // assert covers both.
        m_Box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
        ASSERT_TRUE(m_Box);
    }
    std::string Shown() const { return m_Box->Description()->GetText(); }
    // Yes must be on and Ok off, so a box that shows both forms at once does not count as a
    // question.
    bool Asks() const
    {
        return m_Box->ButtonYes()->GetNode().ActiveSelf() && !m_Box->ButtonOk()->GetNode().ActiveSelf();
    }
    // Clicks at the button's place on the screen, so a button that is covered would not answer.
    void Tap(TextButton* button) { ClickOn(*button->m_RectTransform()); }

    WinMessageAndQuestion* m_Box = nullptr;
};

TEST_F(MessageBox, BackAnswersNoToAQuestionAndOkToAMessage)
{
    int yes = 0;
    int no = 0;
    m_Manager->ShowQuestion(
        "ReviewRequest", [&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(Shown(), "Enjoying your journey? Would you rate the game in the store?");
    EXPECT_TRUE(Asks());
    EXPECT_EQ(m_Box->ButtonYes()->m_Header->GetText(), "Yes");
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Box}));
    // Escape counts as No: its callback runs once, Yes doesn't run, and the box leaves the stack.
    Key(Engine::Key::Escape);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));

    int retries = 0;
    m_Manager->ShowAssetProblemMessage("monsters", [&] { ++retries; });
    EXPECT_FALSE(Asks());
    EXPECT_EQ(m_Box->ButtonOk()->m_Header->GetText(), "Retry");
    EXPECT_NE(Shown().find("(monsters)"), std::string::npos);
    // With a single button Escape counts as that button, so here it runs the retry.
    Key(Engine::Key::Escape);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(MessageBox, AYesThatAsksASecondQuestionLeavesThatQuestionWorking)
{
    int secondYes = 0;
    m_Manager->ShowQuestion(
        "ReviewRequest",
        [&]
        {
            // The second question opens in the same box while the first answer is still being
            // handled. Closing the first must not close the box again or clear the new callbacks.
            m_Manager->ShowQuestionAlreadyLocalized(
                "Sure?", [&] { ++secondYes; }, nullptr);
        },
        nullptr);
    Tap(m_Box->ButtonYes());
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Box}));
    EXPECT_EQ(Shown(), "Sure?");
    EXPECT_TRUE(m_Box->HasYesCallback());
    Tap(m_Box->ButtonYes());
    EXPECT_EQ(secondYes, 1);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(MessageBox, AMessageShownOverAnUnansweredQuestionNeverRunsItsYes)
{
    int bought = 0;
    // Both answers raise the same counter, so a run of either one would show.
    m_Manager->ShowQuestionAlreadyLocalized(
        "Sacrifice three monsters?", [&] { ++bought; }, [&] { ++bought; });
    m_Manager->ShowMessage("The arena opens at noon.");
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Box}));
    EXPECT_FALSE(Asks());
    Tap(m_Box->ButtonOk());
    EXPECT_EQ(bought, 0);

    // An error in Ok form over a question, and Back on it, run nothing either.
    m_Manager->ShowQuestionAlreadyLocalized(
        "Buy?", [&] { ++bought; }, [&] { ++bought; });
    // The error takes the box over from the open question, so Escape now answers the error and
    // neither callback of the question may run.
    m_Manager->ShowError(VeskErrors::UnknownError);
    EXPECT_FALSE(Asks());
    Key(Engine::Key::Escape);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(MessageBox, ANotEnoughErrorOffersTheStore)
{
    // A window lies under the box so that the two answers can be told apart: No leaves it open and
    // goes nowhere, Yes closes it as well and sends the main window to the store.
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    m_Manager->ShowError(VeskErrors::NotEnoughGems);
    EXPECT_TRUE(Asks());
    Tap(m_Box->ButtonNo());
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    EXPECT_TRUE(m_Main->m_Pages.empty());

    m_Manager->ShowError(VeskErrors::NotEnoughEnergy);
    Tap(m_Box->ButtonYes());
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
    EXPECT_EQ(m_Main->m_Pages, std::vector<PageType>{PageType::Store});
}

TEST_F(MessageBox, TheBoxOverAWindowKeepsItVisibleButUnreachable)
{
    m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    m_Manager->ShowMessage("Hello");
    // The click lands where the covered window's button is. The counters then show that the button
    // got nothing and the window was never hidden.
    ClickOn(*m_A->Action()->m_RectTransform());
    EXPECT_EQ(m_A->m_Actions, 0);
    EXPECT_TRUE(m_A->isCanvasVisible());
    EXPECT_EQ(m_A->m_Hides, 0);
}

TEST_F(MessageBox, APurchaseIsConfirmedWithItsDescriptionAndPrice)
{
    // The description is looked up under the bundle's name with "_d" added: "Scrolls" finds
    // "Scrolls_d", while "Energy" has no such text and the question starts with the price.
    UseTexts({{"Gems", "Gems"}, {"Scrolls_d", "Ten summon scrolls."}});
    const auto bundle = [](std::string name)
    {
        return BundleInGameResources("id", {}, Price(ResourceType::Gems, 120), 0, std::nullopt, std::move(name),
                                     std::nullopt, ProductLimits());
    };
    BundleInGameResources described = bundle("Scrolls");
    m_Manager->ShowPurchaseConfirmation(described);
    EXPECT_EQ(Shown(), "Ten summon scrolls. Buy it for 120 Gems?");
    // The flag is set on the caller's bundle as soon as the question is shown, before any answer,
    // and follows whether a description was found.
    EXPECT_TRUE(described.m_ShowPurchaseCongradulations);
    EXPECT_TRUE(Asks());

    BundleInGameResources plain = bundle("Energy");
    // Shown while the first confirmation is still open. The one No below empties the box, so the
    // two don't pile up on the stack.
    m_Manager->ShowPurchaseConfirmation(plain);
    EXPECT_EQ(Shown(), "Buy it for 120 Gems?");
    EXPECT_FALSE(plain.m_ShowPurchaseCongradulations);
    Tap(m_Box->ButtonNo());
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(MessageBox, RetryCanBeReachedOverTheSplash)
{
    // The splash is created after the scene has started and is still showing when Ok is clicked,
    // so the click has to reach the box in spite of it.
    auto* splash = m_Loader->Instantiate("ui/windows/Splash.xml")->GetComponent<GUISplash>();
    splash->ShowMainPicture();
    int retries = 0;
    m_Manager->ShowAssetProblemMessage("planets", [&] { ++retries; });
    Tap(m_Box->ButtonOk());
    EXPECT_EQ(retries, 1);

    // The two pictures exclude each other: showing Travel switches Main off.
    splash->ShowTravelPicture();
    EXPECT_FALSE(splash->GetNode().Find("Main")->ActiveSelf());
    EXPECT_TRUE(splash->GetNode().Find("Travel")->ActiveSelf());
    splash->Hide();
    EXPECT_FALSE(splash->GetNode().ActiveSelf());
}

} // namespace
