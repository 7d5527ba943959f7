#pragma once

#include "engine/core/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/profile/IPlayerHost.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// A hub stand-in that records what the profile asked of it.
class TestPlayerHost : public IPlayerHost
{
public:
    float LastRealTime() const override { return m_RealTime; }
    void SaveGameProgressWithDelay() override { ++m_SaveRequests; }
    void SendAnalyticsEvent(const std::string& name) override { m_Analytics.push_back(name); }
    void ReportImplausibleAmount(const std::string& kind, long long) override { m_Implausible.push_back(kind); }
    const Game::Events::GameEventsManager* GetGameEventsManager() const override { return m_EventsCatalogue; }
    bool DoINeedTutorial(int) const override { return m_NeedTutorial; }
    bool IsMonsterMine(const MonsterOnTheField* monster) const override { return monster == m_MyFieldMonster; }
    const MyMonster* GetFieldMonsterData(const MonsterOnTheField*) const override { return m_FieldData; }

    float m_RealTime = 0.0f;
    bool m_NeedTutorial = false;
    /// The one field monster of the player's side; every field monster stands for m_FieldData.
    const MonsterOnTheField* m_MyFieldMonster = nullptr;
    const MyMonster* m_FieldData = nullptr;
    int m_SaveRequests = 0;
    std::vector<std::string> m_Analytics;
    std::vector<std::string> m_Implausible;
    const Game::Events::GameEventsManager* m_EventsCatalogue = nullptr;
};

/// A profile on a manual clock with a small balance configuration: Energy 30 + 2 a level, 300 s a point;
/// ArenaEnergy 10, 600 s a point; name changes after the first cost 100 Gems; levels need 10, 20, 30 experience.
class ProfileFixture : public ::testing::Test
{
protected:
    static constexpr std::int64_t START = 1'700'000'000;

    ProfileFixture()
    {
        m_Clock = std::make_shared<Engine::ManualClock>(START);
        Engine::Time::SetClock(m_Clock);
        VeskTime::Reset();
        VeskTime::InitTime(&m_Events);
        BasicParams::InitParams(MakeMeta());
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    }
    ~ProfileFixture() override
    {
        m_Profile.reset();
        Engine::Time::SetClock(Engine::MakeSystemClock());
        VeskTime::Reset();
    }

    static std::shared_ptr<BasicParamsMeta> MakeMeta()
    {
        auto meta = std::make_shared<BasicParamsMeta>();
        auto& c = meta->m_GameConstants;
        c.m_EnergyBase = 30;
        c.m_EnergyPerLevel = 2;
        c.m_EnergyDefaultRecoverTime = 300;
        c.m_MaxArenaEnergy = 10;
        c.m_ArenaEnergyDefaultRecoverTime = 600;
        c.m_ChangeNamePrice = 100;
        meta->m_TutorialData.m_PlayerExperienceForTheFirstLevels = {10, 20, 30};
        meta->m_TutorialData.m_InitialResources[static_cast<size_t>(ResourceType::Magic)] = 5000;
        meta->m_TutorialData.m_InitialResources[static_cast<size_t>(ResourceType::Energy)] = 30;
        return meta;
    }

    /// Moves the wall clock and the hub's real-time clock together.
    void Advance(double seconds)
    {
        m_Clock->Advance(seconds);
        m_Host.m_RealTime += static_cast<float>(seconds);
    }

    PlayerInfo& Profile() { return *m_Profile; }

    std::shared_ptr<Engine::ManualClock> m_Clock;
    Game::Main::EventManager m_Events;
    TestPlayerHost m_Host;
    std::unique_ptr<PlayerInfo> m_Profile;
};
