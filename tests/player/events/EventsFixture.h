#pragma once

#include "player/QuestsFixture.h"
#include "player/events/GameEventsConverter.h"
#include "player/events/PlayerEvents.h"
#include "player/profile/SaveData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

/// A profile on 1 March 2026, 09:00 local time, with an installed timed-event catalogue and, when a test sets
/// m_List, a quest catalogue.
class EventsFixture : public QuestsFixture
{
protected:
    static constexpr std::int64_t MARCH_1_0900 = 1'772'355'600;
    static constexpr double HOUR = 3600.0;
    static constexpr double DAY = 86400.0;

    EventsFixture()
    {
        m_Clock->SetUtc(MARCH_1_0900);
        VeskTime::Reset();
        VeskTime::InitTime(&m_Events);
        m_Host.m_EventsCatalogue = &m_Catalogue;
    }

    static Game::JsonValue FixtureList()
    {
        std::ifstream in(std::string(ORV_PLAYER_FIXTURES) + "/events.json");
        return Game::JsonValue::parse(in);
    }
    /// A Global daily calendar over March with one gift of k Gems for day k.
    static Game::JsonValue CalendarList(int gifts)
    {
        Game::JsonValue children = Game::JsonValue::object();
        for (int k = 1; k <= gifts; ++k)
            children[std::to_string(k)] = {
                {"params", {{"name", "gift" + std::to_string(k)}, {"gameEventType", "OnLoginResources"}}},
                {"childs",
                 {{"resources",
                   {{"childs", {{"1", {{"params", {{"resourceType", "Gems"}, {"resourceAmount", k}}}}}}}}}}}};
        return {{"calendar",
                 {{"params",
                   {{"name", "calendar"},
                    {"gameEventType", "Complex"},
                    {"complexEventType", "DailyBonus"},
                    {"gameEventPeriodicity", "OneTime"},
                    {"dateFrom", "01.03.2026 00:00"},
                    {"dateTo", "31.03.2026 23:59"}}},
                  {"childs", {{"events", {{"childs", children}}}}}}}};
    }

    /// Installs a freshly read list, as the hub does after every download.
    void InstallEvents(const Game::JsonValue& list)
    {
        m_Catalogue.LoadEvents(Game::Utils::Json::Converters::GameEventsConverter::ReadJson(list));
    }

    /// Moves the clock on; the game clock's next tick announces a new day.
    void Pass(double seconds)
    {
        Advance(seconds);
        VeskTime::UpdateTime(&m_Events, static_cast<float>(seconds));
    }

    /// Local seconds of a March day and hour.
    static std::int64_t MarchAt(int day, int hour) { return MARCH_1_0900 + (day - 1) * 86400 + (hour - 9) * 3600; }
    std::int64_t Now() const { return m_Clock->UtcSeconds(); }

    Game::JsonValue SaveDocument()
    {
        Game::JsonValue doc;
        Profile().GetSaveData()->ToJson(doc);
        return doc;
    }
    /// Saves, closes the game for a while and starts it again with the save.
    void Restart(double closedSeconds = 0.0)
    {
        const Game::JsonValue doc = SaveDocument();
        m_Profile.reset();
        QuestsManager::Clear();
        if (!m_List.is_null())
            Install();
        Advance(closedSeconds);
        VeskTime::Reset();
        VeskTime::InitTime(&m_Events);
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        m_Profile->SetData(Game::Utils::Saves::SaveData::FromJson(doc));
    }

    Game::Events::PlayerEvents& State() { return *Profile().GetPlayerActiveEvents(); }
    PlayerInfo::EventPtr Running(const std::string& name)
    {
        for (const auto& ev : State().Events)
            if (ev->EventName() == name)
                return ev;
        return nullptr;
    }
    int Gems() { return Profile().GetResources(ResourceType::Gems); }

    Game::Events::GameEventsManager m_Catalogue;
};
