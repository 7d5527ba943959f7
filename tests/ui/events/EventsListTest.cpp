#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/events/EventTiming.h"
#include "player/events/GameEventInfo.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/events/GUIEventButton.h"
#include "ui/events/GUIWeekDay.h"
#include "ui/events/WinAllEvents.h"
#include "ui/framework/TextButton.h"

#include <gtest/gtest.h>

// The events list from the game's layout, opened as the home page's events button opens it, over the game's own
// events and over a small catalogue of past, coming, running and disabled ones.

using namespace RUI;
using namespace AdventureTest;
using Game::Events::GameEventInfo;

namespace
{

class EventsList : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        m_Window = AddContentWindow<WinAllEvents>(WinType::AllEvents, "ui/windows/AllEvents.xml");
        Start();
    }
    void Open()
    {
        ASSERT_TRUE(m_Manager->ShowEventsWindow(nullptr));
        Step(2);
        ASSERT_TRUE(m_Window->isCanvasVisible());
    }
    void Close()
    {
        m_Window->CloseWindow();
        Step(2);
    }
    /// A one-time event between two moments, in hours from now.
    static std::shared_ptr<GameEventInfo> OneTime(const std::string& name, int fromHours, int toHours,
                                                  bool enabled = true)
    {
        auto ev = std::make_shared<GameEventInfo>(Game::Events::GameEventType::Multiplier);
        ev->EventName = name;
        ev->Enable = enabled;
        const auto now = VeskTime::GetTimeNow();
        ev->Timing = std::make_shared<Game::Events::OneTimeEventTiming>(now + std::chrono::hours(fromHours),
                                                                        now + std::chrono::hours(toHours), 0.0f, false);
        return ev;
    }
    static std::shared_ptr<GameEventInfo> Weekly(const std::string& name, int weekDay)
    {
        auto ev = std::make_shared<Game::Events::OpenedDungeonEventInfo>();
        ev->EventName = name;
        Game::JsonValue params = Game::JsonValue::parse(R"({"weekDay": )" + std::to_string(weekDay) +
                                                        R"(, "eventTimePeriod": "00:00-23:59"})");
        ev->Timing = std::make_shared<Game::Events::WeeklyEventTiming>(params);
        return ev;
    }
    void UseCatalogue(Game::Events::GameEventsManager::Events events)
    {
        m_PlayerHost.m_Catalogue.LoadEvents(
            std::make_shared<const Game::Events::GameEventsManager::Events>(std::move(events)));
    }
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (GUIEventButton* button : m_Window->EventButtons())
            names.push_back(button->GetEventInfo()->EventName);
        return names;
    }
    bool Marked(int cell) const
    {
        return m_Window->m_WeekDays[static_cast<std::size_t>(cell)]->m_ElementImage->GetNode().ActiveSelf();
    }

    WinAllEvents* m_Window = nullptr;
};

TEST_F(EventsList, TheWeekStripMarksTheDaysOfTheElementDungeonsAndToday)
{
    SetDate(2026, 3, 3); // a Tuesday
    Open();
    ASSERT_EQ(m_Window->m_WeekDays.size(), 7u);
    EXPECT_FALSE(Marked(0)) << "no element dungeon opens on Sunday";
    for (int cell = 1; cell < 7; ++cell)
        EXPECT_TRUE(Marked(cell)) << cell;
    EXPECT_EQ(m_Window->TodayCell(), 2);
    EXPECT_EQ(m_Window->m_WeekDays[1]->m_DayName->GetText(), "Mon");
    EXPECT_EQ(m_Window->m_Date->GetText(), "03/03/26");
    for (const std::string& name : Listed())
        EXPECT_EQ(name.find("Unlock_Elem_"), std::string::npos) << name;
}

TEST_F(EventsList, ComingAndRunningEventsAreListedButNotPastOrDisabledOnes)
{
    UseCatalogue({OneTime("past", -48, -1), OneTime("coming", 24 * 6, 24 * 8), OneTime("off", 2, 30, false),
                  OneTime("now", -1, 5), Weekly("Unlock_Elem_Water", 3), Weekly("Unlock_Elem_Dark", 7)});
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"coming", "now"}));
    EXPECT_TRUE(Marked(2));
    EXPECT_TRUE(Marked(6));
    EXPECT_FALSE(Marked(1));
    const auto buttons = m_Window->EventButtons();
    EXPECT_EQ(buttons[0]->m_TimeLeftHeader->GetText(), "Starts in");
    EXPECT_EQ(buttons[1]->m_TimeLeftHeader->GetText(), "Time left");
    EXPECT_EQ(buttons[1]->m_TimeLeftText->GetText(), "05:00:00");
    // Hung one under another from the top.
    EXPECT_FLOAT_EQ(buttons[0]->m_RectTransform()->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(buttons[1]->m_RectTransform()->AnchoredPosition().y, -buttons[0]->m_RectTransform()->SizeDelta().y);
}

TEST_F(EventsList, AReopenedListReusesItsButtonsAndGivesBackTheSurplus)
{
    UseCatalogue({OneTime("a", -1, 5), OneTime("b", -1, 6), OneTime("c", -1, 7)});
    Open();
    const auto first = m_Window->EventButtons();
    ASSERT_EQ(first.size(), 3u);
    Close();
    UseCatalogue({OneTime("c", -1, 7)});
    Open();
    const auto second = m_Window->EventButtons();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(Listed(), std::vector<std::string>{"c"});
    EXPECT_EQ(second[0]->GetAction(), GUIEventButton::Action::None) << "no description text, no tap";
}

TEST_F(EventsList, TheClockChangesOneSecondAfterShowingAndThenFourTimesASecond)
{
    Open();
    const std::string shown = m_Window->m_Time->GetText();
    m_Clock->SetUtc(Engine::Time::UtcSeconds() + 7);
    for (int i = 0; i < 25; ++i)
        Step();
    EXPECT_EQ(m_Window->m_Time->GetText(), shown);
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_NE(m_Window->m_Time->GetText(), shown);
}

TEST_F(EventsList, TheListAndItsWeekFitTheColumnInEnglishAndRussian)
{
    SetDate(2026, 3, 3);
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        Open();
        EXPECT_FALSE(m_Window->m_Header->GetText().empty());
        for (int width : {500, 1500})
            Shoot(width, std::string("events-") + language);
        Close();
    }
}

} // namespace
