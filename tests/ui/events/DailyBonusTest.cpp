#include "engine/ui/Text.h"
#include "player/events/DailyBonusEvent.h"
#include "player/events/PlayerEvent.h"
#include "player/events/PlayerEvents.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/events/WinDailyBonus.h"
#include "ui/events/WinDailyEventLoot.h"
#include "ui/widgets/GUIDayElement.h"

#include <gtest/gtest.h>

// The daily gifts calendar from the game's layout over the game's own calendars: a claim on a new day of play
// queues it, the manager opens it by itself, and the newest day is marked after a short wait.

using namespace RUI;
using namespace AdventureTest;

namespace
{

class DailyBonus : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        // The events list with the calendars the build writes beside it.
        Game::JsonValue events = ContentList("Events.json");
        std::ifstream calendars(std::string(ORV_CONTENT_ROOT) + "/../content-work/lists/Calendar.json");
        ASSERT_TRUE(calendars);
        events.update(Game::JsonValue::parse(calendars));
        m_PlayerHost.m_Catalogue.LoadEvents(Game::Utils::Json::Converters::GameEventsConverter::ReadJson(events));
        m_Window = AddContentWindow<WinDailyBonus>(WinType::DailyBonus, "ui/windows/DailyBonus.xml");
        m_Loot = AddContentWindow<WinDailyEventLoot>(WinType::DailyEventLoot, "ui/windows/DailyEventLoot.xml");
        Start();
    }
    void StepSeconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f)
            Step();
    }
    int Claimed() const
    {
        const auto* calendar = m_Player->GetPlayerActiveEvents()->GetDailyBonusEvent();
        return calendar ? calendar->GetClaimed() : -1;
    }
    GUIDayElement* Cell(int i) const { return m_Window->m_DayElements[static_cast<std::size_t>(i)].Get(); }
    void CloseCalendar()
    {
        ClickOn(*m_Window->ExitButton()->m_RectTransform());
        Step(2);
    }

    WinDailyBonus* m_Window = nullptr;
    WinDailyEventLoot* m_Loot = nullptr;
};

TEST_F(DailyBonus, EachNewDayOpensTheCalendarOnceAndMarksTheNextDay)
{
    ASSERT_EQ(m_Window->m_DayElements.size(), 24u);
    m_Player->MakeNewProfile();
    ASSERT_EQ(Claimed(), 1);
    EXPECT_TRUE(m_Window->AnimatesLastDay());
    StepSeconds(1.5f);
    ASSERT_TRUE(m_Window->isCanvasVisible()) << "the claim queued the calendar";
    EXPECT_EQ(Cell(0)->DayName()->GetText(), "Day 1");
    EXPECT_FALSE(Cell(1)->IsCompleted());
    StepSeconds(0.6f);
    EXPECT_TRUE(Cell(0)->HasMark() && Cell(0)->IsGreen()) << "the newest day turns green after a moment";
    EXPECT_FALSE(m_Window->m_ResetText->GetText().empty());
    CloseCalendar();
    EXPECT_FALSE(m_Window->isCanvasVisible());

    // A second look on the same day gives nothing and opens nothing.
    m_Player->CheckEvents();
    StepSeconds(2.0f);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_FALSE(m_Window->isCanvasVisible());

    SetDate(2026, 3, 2);
    m_Player->CheckEvents();
    StepSeconds(2.5f);
    EXPECT_EQ(Claimed(), 2);
    ASSERT_TRUE(m_Window->isCanvasVisible());
    EXPECT_TRUE(Cell(0)->HasMark() && !Cell(0)->IsGreen()) << "yesterday keeps the plain check";
    EXPECT_TRUE(Cell(1)->HasMark() && Cell(1)->IsGreen());
    EXPECT_FALSE(Cell(2)->HasMark());
}

TEST_F(DailyBonus, AClaimDuringAFightWaitsUntilMessagesMayShow)
{
    m_Host.m_EventMessages = false;
    m_Player->MakeNewProfile();
    StepSeconds(3.0f);
    EXPECT_FALSE(m_Window->isCanvasVisible());
    m_Host.m_EventMessages = true;
    StepSeconds(1.5f);
    EXPECT_TRUE(m_Window->isCanvasVisible());
}

TEST_F(DailyBonus, AboveLevelThreeTheLogInGiftListsItsResourcesAfterTheCalendarAndFliesThemOnce)
{
    m_Player->MakeNewProfile();
    StepSeconds(2.5f);
    ASSERT_TRUE(m_Window->isCanvasVisible());
    EXPECT_FALSE(m_Loot->isCanvasVisible()) << "up to level 3 the gift comes without a list";
    CloseCalendar();
    StepSeconds(2.0f);
    EXPECT_FALSE(m_Loot->isCanvasVisible());

    // The same gift announced again above level 3, with a calendar day claimed in the same moment.
    m_Player->SetPlayerLevel(4);
    const auto gifts = m_Player->GetPlayerActiveEvents(Game::Events::GameEventType::OnLoginResources);
    std::shared_ptr<Game::Events::OnLoginResourcesEvent> gift;
    for (const auto& ev : gifts)
        if (ev->Info() && ev->Info()->EventName == "login_gift")
            gift = std::dynamic_pointer_cast<Game::Events::OnLoginResourcesEvent>(ev);
    ASSERT_TRUE(gift);
    m_Host.m_Bus.PlayerOnLoginResourcesEventRewardClaimed(m_Player.get(), gift);
    SetDate(2026, 3, 2);
    m_Player->CheckEvents();
    StepSeconds(2.5f);
    ASSERT_TRUE(m_Window->isCanvasVisible()) << "the calendar comes first";
    EXPECT_FALSE(m_Loot->isCanvasVisible());
    CloseCalendar();
    StepSeconds(2.5f);
    ASSERT_TRUE(m_Loot->isCanvasVisible());
    EXPECT_GE(m_Loot->ShownLines(), 1);
    EXPECT_EQ(m_Loot->m_Header->GetText(), ContentTexts("EN").at("login_gift"));
    for (int width : {500, 1500})
        Shoot(width, "gift-EN");
    ClickOn(*m_Loot->ExitButton()->m_RectTransform());
    Step(2);
    EXPECT_FALSE(m_Loot->isCanvasVisible());
}

TEST_F(DailyBonus, TheCalendarFitsTheColumnInEnglishAndRussian)
{
    m_Player->MakeNewProfile();
    StepSeconds(2.5f);
    ASSERT_TRUE(m_Window->isCanvasVisible());
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        for (int width : {500, 1500})
            Shoot(width, std::string("calendar-") + language);
    }
}

} // namespace
