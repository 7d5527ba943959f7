/*
 * Checks the story dialog: how lines are queued, when taps count, and how a talk routine waits for
 * the dialog to close. A talk fills the dialog's queue, each accepted tap starts a timed change to
 * the next line, and a tap with nothing queued closes the window, which the routine notices on a
 * later frame. The one window is reused by ordinary conversations, the gesture hint and the rune
 * follow-ups, so several tests look for state left over from the use before. Frames must pass
 * between taps, because early ones are ignored.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/dungeons/Dungeon.h"
#include "ui/WindowScene.h"
#include "ui/framework/GUIMessageBox.h"
#include "ui/framework/TextButton.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <gtest/gtest.h>

using namespace RUI;
using Speaker = PrefabManager::CharacterName;

namespace
{

class StoryDialog : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        Start();
        m_Dialog = dynamic_cast<WinStoryMessage*>(m_Manager->GetWindowByType(WinType::WinStoryMessage));
        ASSERT_TRUE(m_Dialog);
    }
    std::string Name() const { return m_Dialog->MessageBox()->HeroName()->GetText(); }
    std::string Line() const { return m_Dialog->MessageBox()->HeroMessage()->GetText(); }
    // Having the window loaded is not enough: it must be the manager's current one.
    bool Open() const { return m_Manager->GetCurrentCommonWindow() == m_Dialog; }
    /// A tap in the middle of the screen, where the dialog's tap area takes it.
    void Tap() { ClickPixel({750.0f, 450.0f}); }
    // The routine runs up to its first wait inside this call, so the first line can be checked
    // without a frame in between.
    Engine::RoutineHandle Play(std::vector<Talk> talks)
    {
        return m_Hub->StartRoutine(Tutorial::ShowVizeMessages(m_Manager, std::move(talks)));
    }

    WinStoryMessage* m_Dialog = nullptr;
};

TEST_F(StoryDialog, ATalkOfThreeSpeakersShowsEachLineWithItsNameAndEndsAfterTheLast)
{
    Engine::RoutineHandle talk =
        Play({{Speaker::Vize, "Vize", 0}, {Speaker::Scira, "Scira", 1}, {Speaker::Baron, "Captain", 2}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Name(), "Vize");
    EXPECT_EQ(Line(), "Vize");
    // The game page's camera is switched on while the talk lasts and off again when it ends.
    EXPECT_EQ(m_Host.m_PageCameras[PageType::Game], true);

    Tap(); // within the first second: ignored
    EXPECT_FALSE(m_Dialog->IsChangingLine());
    // The line on screen has already left the queue, so three talks leave two.
    EXPECT_EQ(m_Dialog->NextMessages().size(), 2u);

    // Name and text are looked up separately: the third talk is spoken by Baron with the text key
    // of the Captain, so the two strings differ.
    const std::vector<std::pair<std::string, std::string>> next = {{"Scira", "Scira"}, {"The Baron", "The Captain"}};
    for (const auto& [name, line] : next)
    {
        // Carries the line past the time in which taps are ignored; the sixteen frames further
        // down are enough for the change itself.
        Step(30);
        Tap();
        EXPECT_TRUE(m_Dialog->IsChangingLine());
        Tap(); // during the change: ignored
        Step(16);
        EXPECT_FALSE(m_Dialog->IsChangingLine());
        EXPECT_EQ(Name(), name);
        EXPECT_EQ(Line(), line);
        EXPECT_TRUE(talk.IsRunning());
    }
    // One sound for each of the three lines, the first included.
    EXPECT_EQ(m_Host.m_MessageSounds, 3);

    Step(30);
    Tap();
    EXPECT_FALSE(Open());
    // The window closes within the tap, but the waiting routine needs another frame to see it.
    Step();
    EXPECT_FALSE(talk.IsRunning());
    EXPECT_FALSE(Tutorial::m_WaitingForTheMessage);
    EXPECT_EQ(m_Host.m_PageCameras[PageType::Game], false);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main}));
}

TEST_F(StoryDialog, TheGestureMessageIgnoresTapsAndBackAndClosesWhenASuperAttackIsCast)
{
    m_Manager->ShowGestureMessage("Scira");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Name(), "Vize");
    EXPECT_FALSE(m_Dialog->MessageBox()->NextButton()->GetNode().ActiveSelf());
    // The hint sits at the top, away from the middle of the screen where signs are drawn.
    EXPECT_EQ(m_Dialog->MessageBox()->Rect()->AnchoredPosition().y, GUIMessageBox::c_Pos_Top);
    {
        // The fight's top row (Settings, the clock, speed and Auto) ends 144 units below the top of the 900-unit
        // column: the box, portrait included, stays under it.
        glm::vec3 screen[4], portrait[4];
        m_Dialog->GetNode().GetComponent<Engine::RectTransform>()->GetWorldCorners(screen);
        m_Dialog->MessageBox()
            ->Rect()
            ->GetNode()
            .Find("Card/Portrait")
            ->GetComponent<Engine::RectTransform>()
            ->GetWorldCorners(portrait);
        // World size of one layout unit. If the screen is 450 high, a unit is 0.5 and the portrait
        // must end at least 72 below the top edge.
        const float unit = (screen[1].y - screen[0].y) / 900.0f;
        EXPECT_LE(portrait[1].y, screen[1].y - 144.0f * unit);
    }
    // Waits out the time in which every message ignores taps, so that a refused tap can only be
    // due to the kind of message.
    Step(40);
    Tap();
    Key(Engine::Key::Escape);
    Step(40);
    EXPECT_TRUE(Open());

    m_Host.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_FALSE(Open());
    // Cast again later: the hint is gone and nothing else closes.
    m_Manager->ShowStoryMessage("Vize", nullptr, 0, Speaker::Vize);
    // The same box is used again, so the position and the Next button changed by the hint have to
    // be put back.
    EXPECT_EQ(m_Dialog->MessageBox()->Rect()->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(m_Dialog->MessageBox()->NextButton()->GetNode().ActiveSelf());
    // The hint's interest in casts must have ended with it, or this event would close an unrelated
    // conversation.
    m_Host.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_TRUE(Open());
}

TEST_F(StoryDialog, ANewConversationOverATalkEndsTheWaitingTalk)
{
    Engine::RoutineHandle talk = Play({{Speaker::Vize, "Vize", 0}, {Speaker::Scira, "Scira", 0}});
    int closed = 0;
    m_Manager->ShowStoryMessage(
        "Captain", [&] { ++closed; }, 0, Speaker::Captain);
    EXPECT_TRUE(m_Dialog->NextMessages().empty()) << "a new conversation starts with an empty queue";
    Step(2);
    // The talk ends although its second line was never shown; otherwise it would wait for a dialog
    // that now belongs to someone else.
    EXPECT_FALSE(talk.IsRunning());
    EXPECT_EQ(Name(), "The Captain");
    Step(31);
    Tap();
    // The callback belongs to the new conversation and runs once, when its only line is tapped
    // away.
    EXPECT_EQ(closed, 1);

    // An empty talk list ends at once and opens nothing.
    Engine::RoutineHandle empty = Play({});
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_FALSE(Open());
}

TEST_F(StoryDialog, TheDailyBonusLineOpensItsWindowOverTheDialogAndGoesOnAfterItCloses)
{
    m_Manager->ShowStoryMessage("Vize", nullptr, 0, Speaker::Vize);
    m_Manager->AddStoryMessage(WinStoryMessage::DailyBonusPhrase, 0, Speaker::Vize);
    Step(31);
    Tap();
    Step(16);
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_Dialog, m_DailyBonus}));
    EXPECT_TRUE(m_Dialog->isCanvasVisible());
    // Far more frames than a line change needs, so the old line can still be there only because
    // the change is waiting for the bonus window.
    Step(60);
    EXPECT_EQ(Line(), "Vize") << "the line waits for the window";
    m_DailyBonus->CloseWindow();
    // The change starts its time when the window closes: ten frames later the old line still
    // stands, after twenty the new one does.
    Step(10);
    EXPECT_EQ(Line(), "Vize");
    Step(10);
    EXPECT_EQ(Line(), "!!!tut_zuzu4_3");
    EXPECT_FALSE(m_Dialog->IsChangingLine());
}

TEST_F(StoryDialog, ALineChangeWhoseQueueWasEmptiedMeanwhileKeepsTheLineOnScreen)
{
    m_Manager->ShowStoryMessage("Vize", nullptr, 0, Speaker::Vize);
    m_Manager->AddStoryMessage("Scira", 0, Speaker::Scira);
    Step(31);
    Tap();
    // Arrives in the middle of the change begun by the tap and empties the queue that the change
    // was going to read from. When the change finishes it must keep the Captain's line and leave
    // the box showing.
    m_Manager->ShowStoryMessage("Captain", nullptr, 0, Speaker::Captain);
    Step(20);
    EXPECT_FALSE(m_Dialog->IsChangingLine());
    EXPECT_EQ(Line(), "The Captain");
    EXPECT_TRUE(m_Dialog->MessageBox()->GetNode().ActiveSelf());
}

TEST_F(StoryDialog, ThePairFormSpeaksEveryLineAsVize)
{
    // Text keys and ids alternate in one flat list. Five entries make two full pairs, so Scira and
    // Captain are spoken and Baron is dropped.
    std::vector<Tutorial::PairEntry> pairs = {std::string("Scira"), 0, std::string("Captain"), 1, std::string("Baron")};
    Engine::RoutineHandle talk = m_Hub->StartRoutine(Tutorial::ShowVizeMessages(m_Manager, pairs));
    EXPECT_EQ(Line(), "Scira");
    EXPECT_EQ(Name(), "Vize");
    EXPECT_EQ(m_Dialog->NextMessages(), std::vector<std::string>{"Captain"}) << "a trailing key without an id is left";
    Step(31);
    Tap();
    Step(16);
    EXPECT_EQ(Name(), "Vize");
    Step(31);
    Tap();
    Step();
    EXPECT_FALSE(talk.IsRunning());
}

TEST(TutorialTest, ThePlayerNeedsTheTutorialBelowPhase30000)
{
    // The limit itself no longer needs the tutorial: 29999 does and 30000 does not. A negative
    // phase counts as below it.
    for (const auto& [phase, needs] :
         std::vector<std::pair<int, bool>>{{0, true}, {29999, true}, {-5, true}, {30000, false}, {30001, false}})
        EXPECT_EQ(TutorialNew::DoINeedTutorial(phase), needs) << phase;
}

} // namespace

namespace
{

TEST_F(StoryDialog, TheRuneFollowUpsSpeakAsVizeAfterAPauseAndTheLastContinuesTheGame)
{
    UseTexts({{"tut_runes_3", "Engraved!"}, {"tut_runes_4", "Stronger now."}});
    const std::vector<std::pair<bool, std::string>> cases = {{false, "Engraved!"}, {true, "Stronger now."}};
    for (const auto& [afterPowerUp, line] : cases)
    {
        SCOPED_TRACE(line);
        // The host's count runs on from case to case, so each case compares with its own starting
        // value.
        const int practices = m_Host.m_Practices;
        if (afterPowerUp)
            m_Dialog->ShowRunesAdditionalTextAfterPowerUp();
        else
            m_Dialog->ShowRunesAdditionalText();
        Step(10);
        EXPECT_FALSE(Open()) << "the line waits half a second";
        Step(30);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Name(), "Vize");
        EXPECT_EQ(Line(), line);

        Step(40);
        Tap();
        Step(40);
        EXPECT_FALSE(Open());
        EXPECT_EQ(m_Host.m_Practices - practices, afterPowerUp ? 1 : 0) << "only the second follow-up goes on";
    }
}

} // namespace
