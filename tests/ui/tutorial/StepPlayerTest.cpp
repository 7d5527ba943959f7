/*
 * Checks the player of guided steps: how a list advances, how the locker's hole and the hand
 * follow each target, and how lists behave under replacement, rebuilds and resizing. The order of
 * calls is tested with steps that write to a log, the rest with the real page tabs, monster tiles
 * and buttons of the collection scene. Presses are sent to the centre of the hole and not to the
 * control, so a control answers only if the hole really lies over it. The player, the locker and
 * the step all advance with the scene's frames, which is why most actions are followed by a few of
 * them.
 */
#include "engine/ui/Canvas.h"
#include "ui/collection/CollectionScene.h"
#include "ui/collection/GUIArrowHelper.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/TextButton.h"
#include "ui/home/GUIPageContainer.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUIStep.h"
#include "ui/tutorial/GUIStepClickBtn.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/TapHand.h"

#include <functional>
#include <string>
#include <vector>

using namespace RUI;

namespace
{

/// A step that completes when told and writes what happens to it into a shared log.
class LoggedStep final : public GUIStep
{
public:
    // With done left true the step is complete the first time it is asked; with false it never
    // completes and stays current until its list is stopped or replaced.
    LoggedStep(std::string name, std::vector<std::string>& log, bool done = true)
        : m_Name(std::move(name)), m_Log(log), m_Done(done)
    {
    }
    bool IsComplete() override { return m_Done; }
    void Activate() override { m_Log.push_back("activate " + m_Name); }
    void Deactivate() override { m_Log.push_back("deactivate " + m_Name); }
    void Update(float) override { m_Log.push_back("update " + m_Name); }

private:
    std::string m_Name;
    // Held by reference so that several steps share one order of events. The log must outlive the
    // steps, since deactivating one still writes to it.
    std::vector<std::string>& m_Log;
    bool m_Done;
};

class StepPlayer : public CollectionScene
{
protected:
    void SetUp() override
    {
        SetUpScene(60);
        m_Player->SetLastTutorialPhase(3);
        // Far down the sorted list, so that its tile is out of view at first.
        MyMonster* monster = nullptr;
        // The summoned monster comes back through the last argument. A failed summon ends the
        // set-up here, before the null pointer could be stored as the wanted monster.
        ASSERT_EQ(m_Player->SummonHero("Golem_Fire", 1, 1, GeneralQuality::Common, monster), VeskErrors::NoError);
        m_Wanted = monster;
        // The summon was made on the player directly, so the update is raised by hand for the
        // windows to take in the new monster.
        m_Host2.m_Bus.MonstersUpdate(m_Player.get());
        Step(5);
    }

    GUITutorial& Steps() const { return *m_Manager->GetGUITutorial(); }
    GUIInvisibleLocker& Locker() const { return *GUIInvisibleLocker::m_Instance(); }
    // The locker's own transform is the hole, so its centre is where a press gets through.
    glm::vec2 HoleCentre() const { return CentreOf(*Locker().GetTransform()); }
    /// The player taps where the hole lies.
    void TapHole()
    {
        ClickPixel(HoleCentre());
        Step(3);
    }
    // A missing lock ends only this helper, not the calling test. The centres may differ by up to
    // one pixel per axis, and the current step must also have its hand.
    void ExpectHoleOver(const Engine::RectTransform& target, const std::string& what)
    {
        ASSERT_TRUE(Locker().IsLocked()) << what;
        const glm::vec2 hole = HoleCentre();
        const glm::vec2 centre = CentreOf(target);
        EXPECT_NEAR(hole.x, centre.x, 1.0f) << what;
        EXPECT_NEAR(hole.y, centre.y, 1.0f) << what;
        EXPECT_TRUE(Steps().Current() && Steps().Current()->HasTapHelper()) << "the hand points at " << what;
    }

    // Points into the player's monsters and is not owned here.
    const MyMonster* m_Wanted = nullptr;
};

TEST_F(StepPlayer, OneStepCompletesPerFrameAndTheEndActionMayStartTheNextList)
{
    std::vector<std::string> log;
    int ends = 0;
    // The end action itself begins a list. That works only because the finished list is cleared
    // before the action runs; otherwise the new list would be mixed up with the old one.
    Steps().InitializeTutorial(
        [&]
        {
            ++ends;
            EXPECT_FALSE(Steps().IsPlaying()) << "the list is gone before its end action runs";
            Steps().InitializeTutorial([&] { ++ends; }, false);
            Steps().AddStep(std::make_unique<LoggedStep>("next", log));
        },
        false);
    for (const char* name : {"a", "b", "c"})
        Steps().AddStep(std::make_unique<LoggedStep>(name, log));

    Step();
    // One frame finishes a and activates b, but does not also finish b, although b is complete as
    // well.
    EXPECT_EQ(log, (std::vector<std::string>{"activate a", "deactivate a", "activate b"}));
    Step();
    // The second frame finishes b, the third finishes c and runs the end action.
    Step();
    EXPECT_EQ(ends, 1) << "the third frame sees the last step complete";
    EXPECT_TRUE(Steps().IsPlaying()) << "the end action started a list";
    // The newly started list already holds a step, yet that step is not activated in the same
    // frame, so c still has the last entry.
    EXPECT_EQ(log.back(), "deactivate c");
    Step();
    EXPECT_EQ(log.back(), "deactivate next");
    // One from the first list and one from the second, whose single step took one frame.
    EXPECT_EQ(ends, 2);
    // With no list left the call reports false and logs nothing more.
    EXPECT_FALSE(Steps().PlayTutorial(0.0f));
}

TEST_F(StepPlayer, AnEmptyListEndsAtOnceAndAReplacedListLetsGoOfItsStepAndTheLocker)
{
    int ends = 0;
    // No step is added, so the next frame finds nothing to do and runs the end action.
    Steps().InitializeTutorial([&] { ++ends; }, false);
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Steps().IsPlaying());

    std::vector<std::string> log;
    Steps().InitializeTutorial([&] { ++ends; }, false);
    // This step blocks the list, so the wait behind it is never reached and the list can end only
    // by replacement.
    Steps().AddStep(std::make_unique<LoggedStep>("stuck", log, false));
    Steps().AddStep(std::make_unique<GUIStepWait>(1.0f, true));
    Step(2);
    // Locked by hand, because a logging step does not touch the locker; the lock must be gone at
    // the end of the test.
    Locker().InitLocker();
    Steps().PrepareBossHint(nullptr);
    EXPECT_EQ(log.back(), "deactivate stuck");
    EXPECT_EQ(ends, 1) << "a replaced list never runs its end action";

    // Super-attack list over a scene without a fight: no panel, so an empty list, which ends.
    Steps().PrepareSuperAttackTutorial([&] { ++ends; });
    Step();
    // The empty list adds its own end to the 1 from the start of the test. The replaced list still
    // adds nothing.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(Locker().IsLocked());
}

TEST_F(StepPlayer, TheHandLeadsToAFarMonsterAndOnlyTheHolePassesPresses)
{
    int ends = 0;
    // The path is the Monsters tab, the tile, Activate and then a slot. Each stage is first
    // checked for the hole and then pressed through it.
    Steps().PrepareHeroActivationTutorial([&] { ++ends; }, "Golem_Fire");
    Step();
    ComplexToggle_New* tab = m_Win->GetToggleForPage(PageType::Monsters);
    ASSERT_NE(tab, nullptr);
    ExpectHoleOver(*tab->m_RTrsToAnimate, "the Monsters tab");

    // A press beside the hole reaches nothing.
    Tap("Column/Tabs/Store");
    Step(2);
    // The tap went to the Store tab while the hole was over Monsters, so no page may have opened.
    EXPECT_FALSE(Page()->isVisible());
    TapHole();
    ASSERT_TRUE(Page()->isVisible());
    Step(3);

    ASSERT_NE(TileOf(m_Wanted), nullptr) << "the wanted tile was scrolled into view";
    ExpectHoleOver(*TileOf(m_Wanted)->m_RectTransform(), "the wanted monster's tile");
    TapHole();
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), m_Wanted);
    Step(2);
    ExpectHoleOver(*Bar()->m_BtnActivate->m_RectTransform(), "Activate");
    TapHole();
    ASSERT_TRUE(Picker()->IsSelecting());
    // The list is still running here although the locker is open: it waits for a slot, and the end
    // action has not been called.
    EXPECT_FALSE(Locker().IsLocked()) << "the slot is chosen on a free screen";
    EXPECT_EQ(ends, 0);

    const auto& arrows = Picker()->Arrows();
    ASSERT_FALSE(arrows.empty());
    // Clicks the first slot arrow directly, as there is no hole to go through at this stage.
    // Choosing the slot activates the monster and ends the list.
    ClickOn(*arrows.front()->GetNode().GetComponent<Engine::RectTransform>());
    Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Steps().IsPlaying());
    EXPECT_TRUE(m_Wanted->IsActivated());
}

TEST_F(StepPlayer, AMonsterStepStillCompletesWhenTheListIsRebuiltUnderTheHand)
{
    // The first entry: a rebuild gives its tiles back last to first, and the pool hands the last given back out
    // first, so this entry gets the very same tile again, without the press listeners the return took.
    const MyMonster* first = m_Player->GetSortedMonsters().front();
    // A list may be given no end action.
    Steps().PrepareHeroActivationTutorial(nullptr, first->GetName());
    Step();
    TapHole();
    Step(3);
    // Kept for comparing identity. If the rebuild handed out another tile, the test would not
    // reach the case it is about, so that is asserted before going on.
    const GUIMonsterButton* before = TileOf(first);
    ASSERT_NE(before, nullptr);
    m_Host2.m_Bus.MonstersUpdate(m_Player.get());
    Step(2);
    ASSERT_EQ(TileOf(first), before) << "the fixture needs the same tile handed out again";
    ExpectHoleOver(*TileOf(first)->m_RectTransform(), "the first tile after the rebuild");
    TapHole();
    // Selection shows that the tile's own press works again; the hole moving on to Activate shows
    // that the step noticed the press too.
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), first);
    Step(2);
    ExpectHoleOver(*Bar()->m_BtnActivate->m_RectTransform(), "Activate, the step after the tile");
}

TEST_F(StepPlayer, TheHandLeavesTheCaptionFreeAndTurnsOverAtTheBottomEdge)
{
    GUIPageWindow* store = nullptr;
    for (GUIPageWindow* page : m_Win->AllPages())
        store = page->PType() == PageType::Store ? page : store;
    ASSERT_NE(store, nullptr);
    struct Case
    {
        // A factory and not a finished step, because the list takes ownership of what it is given
        // and each step should be made only after its list has begun.
        std::function<std::unique_ptr<GUIStep>()> make;
        bool overturned;
        const char* what;
    };
    // The narrow layout's page tabs run along the bottom edge: no room for the hand below them.
    const Case cases[] = {
        {[this] { return std::make_unique<GUIStepClickBtn>(Bar()->m_BtnActivate.Get()); }, false, "Activate"},
        {[store] { return std::make_unique<GUIStepOpenPage>(store, PageType::Store); }, true, "the Store tab"}};
    for (const Case& c : cases)
    {
        Steps().InitializeTutorial(nullptr, false);
        Steps().AddStep(c.make());
        Step(2);
        const auto* hand = Locker().GetTransform()->GetNode().GetComponentInChildren<TapHand>();
        ASSERT_NE(hand, nullptr) << c.what;
        EXPECT_EQ(hand->IsOverturned(), c.overturned) << c.what;
        glm::vec3 corners[4];
        Locker().GetTransform()->GetWorldCorners(corners);
        const float height = corners[2].y - corners[0].y;
        // For a hole from 200 to 300 the middle is 250: the fingertip is expected at 220 when the
        // hand comes from below and at 280 when it is turned over.
        const float offCentre = hand->GetTransform().Position().y - (corners[0].y + corners[2].y) * 0.5f;
        // The fingertip rests away from the middle, where the caption is, on the side the hand comes from.
        EXPECT_NEAR(offCentre, (c.overturned ? 0.3f : -0.3f) * height, 1.0f) << c.what;
        // Clears the list before the next row, so that its hand and hole start afresh.
        Steps().Stop();
    }
}

TEST_F(StepPlayer, TheLayoutWaitsForTheListWhileConcealedPagesStayConcealedInBoth)
{
    Steps().PrepareHeroActivationTutorial(nullptr, "Golem_Fire");
    Step();
    // Wide enough for the horizontal layout, but a list is running, so only the hole may adapt for
    // now.
    Resize(1500, 900);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Vertical) << "the hand's page stays on screen";
    ExpectHoleOver(*m_Win->GetToggleForPage(PageType::Monsters)->m_RTrsToAnimate, "the tab after the refit");

    Steps().Stop();
    EXPECT_FALSE(Locker().IsLocked());
    // The postponed layout change is not made inside Stop, so frames have to pass before the mode
    // is read.
    Step(70);
    EXPECT_EQ(GUIMan::m_GUIGameMode(), GUIGameMode::Horizontal) << "the change follows the list";

    m_Manager->HideUI();
    // Goes narrow and back to wide while the interface is hidden, so a layout change that reopened
    // pages would be caught by the count below.
    Resize(500, 900);
    Resize(1500, 900);
    auto visiblePages = [this]
    {
        int count = 0;
        for (GUIPageWindow* page : m_Win->AllPages())
            count += page->isVisible() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(visiblePages(), 0) << "no page came back with the layout change";
    m_Manager->ShowUI();
    EXPECT_EQ(visiblePages(), 3) << "the wide layout shows its three containers' pages";
}

TEST_F(StepPlayer, AClickStepWaitsForItsCallbackAndThenForItsDelay)
{
    // Captured by reference, so setting it later changes the answer of a callback that the step
    // already holds.
    bool available = false;
    GUIButtonBase* activate = Bar()->m_BtnActivate.Get();
    Steps().InitializeTutorial(nullptr, false);
    Steps().AddStep(std::make_unique<GUIStepClickBtn>(
        activate, [&] { return available; }, 0.5f));
    Step(5);
    EXPECT_FALSE(Locker().IsLocked()) << "nothing is touched before the callback says yes";
    available = true;
    Step(10);
    // The five frames before the yes do not count towards the delay: ten frames after it the
    // screen is still free, twenty frames after it the hole is there.
    EXPECT_FALSE(Locker().IsLocked()) << "half a second from the first yes";
    Step(10);
    EXPECT_TRUE(Locker().IsLocked());
}

} // namespace
