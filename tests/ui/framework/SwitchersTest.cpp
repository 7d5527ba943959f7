/*
 * Exercises tab bars and the page switchers they drive, with real engine nodes, clicks and a
 * captured log. The fixture builds a bar of toggles, a switcher wired to that bar, and pages that
 * can announce their own switch-off; tests join them with Show and, where exit buttons matter,
 * SubscribeToPages. The switchers from MakeSwitcher report page changes into the shared m_Current,
 * which is cleared where a fresh record is needed.
 */
#include "engine/ui/ToggleGroup.h"
#include "support/LogCapture.h"
#include "ui/framework/ComplexScroll.h"
#include "ui/framework/ControlsFixture.h"
#include "ui/framework/GUIElementSwitcher.h"
#include "ui/framework/GUIToggleSwitcher.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{

/// A page of a switcher that can switch itself off, as a page's exit button does.
class TestPage : public Engine::Component, public RUI::ISwitchElement
{
public:
    Engine::RectTransform* GetRectTransform() override { return GetComponent<Engine::RectTransform>(); }
    void AddElementSwitchOffListener(const void* owner, SwitchOffListener listener) override
    {
        m_Listeners.emplace_back(owner, std::move(listener));
    }
    void RemoveElementSwitchOffListener(const void* owner) override
    {
        // Drops every entry of that owner, so one that subscribed twice is gone after a single
        // call.
        std::erase_if(m_Listeners, [owner](const auto& l) { return l.first == owner; });
    }
    void OnElementSwitchOff() override
    {
        // Walks a copy, because a listener may add or remove listeners while it runs, and that
        // would invalidate iterators into m_Listeners. A listener removed during the walk is
        // therefore still called this time.
        for (const auto& [owner, listener] : std::vector(m_Listeners))
            listener(0);
    }
    // The owner pointer is only a key for removal and is never dereferenced here.
    std::vector<std::pair<const void*, SwitchOffListener>> m_Listeners;
};

class Switchers : public ControlsFixture
{
protected:
    /// A tab bar of `tabs` toggles in a row, in one group, at canvas height y.
    RUI::GUIToggleSwitcher* MakeBar(int tabs, float y)
    {
        Engine::Node* bar = MakeRect("Bar", m_Canvas, {0, y}, {tabs * 120.0f, 48});
        // Inactive while it is built, so that the switcher is activated with its group and all its
        // toggles already in place.
        bar->SetActive(false);
        auto* group = bar->AddComponent<Engine::ToggleGroup>();
        auto* switcher = bar->AddComponent<RUI::GUIToggleSwitcher>();
        switcher->m_TglGroup = group;
        for (int i = 0; i < tabs; ++i)
        {
            // Centres the row on the bar: 4 tabs sit at -180, -60, 60 and 180, each 110 wide,
            // which leaves gaps of 10.
            Engine::Node* face = MakeImage("Tab", bar, {(i - (tabs - 1) * 0.5f) * 120.0f, 0}, {110, 48});
            auto* toggle = face->AddComponent<ComplexToggle_New>();
            toggle->SetGroup(group);
            switcher->m_Toggles.emplace_back(toggle);
        }
        bar->SetActive(true);
        return switcher;
    }
    glm::vec2 TabAt(const RUI::GUIToggleSwitcher* bar, int i) const
    {
        // Subtracting the world position of canvas point {0, 0} gives the offset that Click takes.
        // An index outside the bar is not checked.
        const glm::vec3 p = bar->m_Toggles[static_cast<std::size_t>(i)]->GetTransform().Position();
        return glm::vec2(p) - At({0, 0});
    }
    template <class S>
    S* MakeSwitcher(RUI::GUIToggleSwitcher* bar)
    {
        // As with the bar, the node stays inactive until the switcher has its bar and content, and
        // only then does it switch on.
        Engine::Node* node = MakeRect("Switcher", m_Canvas, {0, -100}, {400, 300});
        node->SetActive(false);
        auto* switcher = node->AddComponent<S>();
        switcher->m_ToggleSwitcher = bar;
        switcher->m_Content =
            MakeRect("Content", node, {0, 0}, {400, 300})->template GetComponent<Engine::RectTransform>();
        node->SetActive(true);
        switcher->m_OnElemSetCurrClbck.Add(this, [this](int i) { m_Current.push_back(i); });
        return switcher;
    }
    std::vector<RUI::ISwitchElement*> MakePages(int count, Engine::Node* parent)
    {
        // A page's place in the vector is the index the tests use for it. The pages start under
        // the given parent; a switcher moves them under its own content later.
        std::vector<RUI::ISwitchElement*> pages;
        for (int i = 0; i < count; ++i)
        {
            Engine::Node* node = MakeRect("Page", parent, {0, 0}, {100, 100});
            pages.push_back(node->AddComponent<TestPage>());
        }
        return pages;
    }

    // Indices in the order they were reported. All switchers of a test append here, so an entry
    // does not tell which of them sent it.
    std::vector<int> m_Current;
};

TEST_F(Switchers, TabsReportEveryChangeAndTheOpenTabStaysOnWhenTapped)
{
    RUI::GUIToggleSwitcher* bar = MakeBar(4, 200);
    std::vector<std::pair<int, bool>> changes;
    bar->m_OnToggleValueChangeClbck.Add(this,
                                        [&](ComplexToggle_New* t) { changes.emplace_back(t->Index(), t->IsOn()); });
    bar->Show(1);
    // Opening the bar on tab 1 reports that tab alone; the tabs that stay off send nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}}));
    const int sounds = m_ClickSounds;
    bar->SwitchTo(1);
    EXPECT_EQ(changes.back(), (std::pair<int, bool>{1, true})) << "the open tab is reported again";
    EXPECT_EQ(m_ClickSounds, sounds) << "without a click, since nothing changed";

    changes.clear();
    Click(TabAt(bar, 1));
    EXPECT_TRUE(bar->m_Toggles[1]->IsOn()) << "a tap on the open tab leaves it on";
    Click(TabAt(bar, 3));
    // The tap on the open tab added no entry. In a real change the old tab goes off before the new
    // one comes on, so a listener sees a moment with no tab on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, false}, {3, true}}));

    LogCapture log;
    changes.clear();
    bar->SwitchTo(5);
    // The last valid index of a bar of 4 is 3, so 5 is refused with one error and no toggle moves.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "current 5 is out of bounds of 4"), 1);
    EXPECT_TRUE(changes.empty());
    bar->Reset();
    // Tab 3 is still the open one, which shows that the refused SwitchTo left the selection alone.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{3, false}})) << "code may switch every tab off";
}

TEST_F(Switchers, PagesFollowTheTabsAndAPageThatSwitchesOffSendsBackToTheMainPage)
{
    // Show on page 0 records 0, then page 1 switches itself off and the switcher asks for tab 2. A
    // bar of 4 has that tab, giving {0, 2} and no error; a bar of 2 does not, so the record stays
    // {0} and one error is logged.
    struct Case
    {
        int tabs;
        std::vector<int> afterSwitchOff;
        int outOfBounds;
    };
    for (const Case& c : {Case{4, {0, 2}, 0}, Case{2, {0}, 1}})
    {
        m_Current.clear();
        RUI::GUIToggleSwitcher* bar = MakeBar(c.tabs, 200);
        auto* switcher = MakeSwitcher<RUI::PagedSwitcher>(bar);
        auto pages = MakePages(c.tabs, m_Canvas);
        switcher->SubscribeToPages(pages);
        switcher->Show(pages, 0, 0);
        EXPECT_EQ(&pages[1]->GetRectTransform()->GetNode().Parent()->GetTransform(),
                  &switcher->m_Content->GetTransform())
            << "pages fill the content area";
        EXPECT_EQ(pages[1]->GetRectTransform()->AnchorMax(), glm::vec2(1, 1));
        // Made inside the loop, so that each case counts only its own errors.
        LogCapture log;
        pages[1]->OnElementSwitchOff();
        EXPECT_EQ(m_Current, c.afterSwitchOff) << c.tabs << " tabs";
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is out of bounds of"), c.outOfBounds);
        Engine::Node::Destroy(&bar->GetNode());
        Engine::Node::Destroy(&switcher->GetNode());
        // Lets a frame pass after the destruction before the next case builds its bar in the same
        // place.
        Step();
    }
}

TEST_F(Switchers, TheSwitcherOfAHiddenLayoutIgnoresAPagesExitButton)
{
    RUI::GUIToggleSwitcher* bar = MakeBar(5, 200);
    auto* shown = MakeSwitcher<RUI::PagedSwitcher>(bar);
    RUI::GUIToggleSwitcher* otherBar = MakeBar(5, -300);
    auto* hidden = MakeSwitcher<RUI::PagedSwitcher>(otherBar);
    auto pages = MakePages(5, m_Canvas);
    shown->SubscribeToPages(pages);
    // Both switchers now listen to the same page objects, each under its own owner key, so a
    // switch-off reaches both.
    hidden->SubscribeToPages(pages);
    hidden->Show(pages, 4, 2);
    shown->Show(pages, 4, 2);
    hidden->GetNode().SetActive(false);
    m_Current.clear();
    pages[4]->OnElementSwitchOff();
    // A single entry is the point: had the hidden switcher reacted too, it would have added a
    // second one to the same list.
    EXPECT_EQ(m_Current, (std::vector<int>{2}));
    EXPECT_TRUE(otherBar->m_Toggles[4]->IsOn()) << "the hidden layout keeps its page";
}

TEST_F(Switchers, OneTabHidesTheBarAndMissingPagesAreLoggedOnce)
{
    RUI::GUIToggleSwitcher* bar = MakeBar(1, 200);
    auto* switcher = MakeSwitcher<RUI::PagedSwitcher>(bar);
    LogCapture log;
    switcher->Show({}, 0, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no incoming elements for element switcher"), 1);
    EXPECT_FALSE(bar->GetNode().ActiveSelf());
    // The switcher still reports index 0, although there are no pages and the bar has hidden
    // itself.
    EXPECT_EQ(m_Current, (std::vector<int>{0}));
    auto pages = MakePages(1, m_Canvas);
    switcher->Show(pages, 0, 0);
    switcher->Show({}, 0, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no incoming elements"), 1) << "an earlier list stays";
    // The empty list did not replace the page given just before it, which is why no second error
    // was logged.
    EXPECT_EQ(switcher->ElementCount(), 1);
}

TEST_F(Switchers, AScrollSwitcherLinesPagesUpAndScrollsToTheCurrentOne)
{
    RUI::GUIToggleSwitcher* bar = MakeBar(3, 200);
    Engine::Node* view = MakeRect("View", m_Canvas, {0, -100}, {400, 300});
    Engine::Node* content = MakeRect("Content", view, {0, 0}, {0, 0});
    content->GetComponent<Engine::RectTransform>()->Stretch();
    auto* scroll = view->AddComponent<RUI::ComplexScroll>();
    scroll->SetContent(content->GetComponent<Engine::RectTransform>());
    scroll->SetDirections(true, false);

    Engine::Node* node = MakeRect("Switcher", m_Canvas, {0, -100}, {400, 300});
    node->SetActive(false);
    auto* switcher = node->AddComponent<RUI::ScrollSwitcher>();
    switcher->m_ToggleSwitcher = bar;
    switcher->m_Content = content->GetComponent<Engine::RectTransform>();
    switcher->m_Scroll = scroll;
    switcher->m_ContentTopOffset = 10;
    node->SetActive(true);
    auto pages = MakePages(3, m_Canvas);
    switcher->Show(pages, 1, 1);
    auto* contentRect = content->GetComponent<Engine::RectTransform>();
    // The height is the view's 300 less the offset of 10.
    EXPECT_EQ(contentRect->Size(), glm::vec2(1200, 290)) << "three pages of 400, less the top margin";
    EXPECT_EQ(pages[2]->GetRectTransform()->OffsetMin(), glm::vec2(800, 0));
    // Content of 1200 in a view of 400 can travel 800. Page 1 starts at 400, so 400 / 800 = 0.5;
    // page 2 starts at 800, which gives 1.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f) << "page 1 of 3 is in the middle";
    // Moves the scroll to the start without telling the bar, so the position expected next can
    // only come from SwitchTo.
    scroll->SetNormalizedPosition(0, 0.0f);
    bar->SwitchTo(2);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-4f);
    bar->SwitchTo(3);
    // An index past the last tab leaves the scroll where page 2 put it.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-4f) << "no page 3";
}

} // namespace
