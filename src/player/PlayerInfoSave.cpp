/*
 * Turns the profile into save data and back, sets up a fresh profile, and follows the clock and
 * the change of day. GetSaveData notes the time and gathers the blocks of all areas into one
 * object. SetData goes the other way: statistics, monsters and player data first, then conversions
 * for older saves, then the announcement and the day check. MakeNewProfile fills the same state
 * from starting values and also ends in DataWasLoaded. The order of steps matters, because later
 * ones read what earlier ones restored.
 */
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/MonsterNames.h"
#include "player/profile/SaveData.h"

#include <algorithm>

namespace Saves = Game::Utils::Saves;

namespace
{

// Planet 1 in the packed form that SetPlayerDataGeneral builds for older saves: 1 * 10 + 1.
constexpr int FIRST_PLANET = 11;
constexpr int MAX_PLANET_LEVEL = 7;

} // namespace

void PlayerInfo::RecordUpdateTime()
{
    const std::int64_t now = VeskTime::GetUTCTime();
    // The clock has gone back since the last record. With 1000 recorded and 940 now, 60 is added
    // to the mistake; forward jumps add nothing.
    if (now < m_LastUpdateTime)
    {
        m_AccumulatedTimeMistake += m_LastUpdateTime - now;
        m_Events.AccumulatedTimeMistakeChanged(m_AccumulatedTimeMistake);
    }
    // The maximum never falls here. After the step from 1000 to 940 it stays 1000, and
    // IsClockBehind answers true until the clock reaches 1000 again.
    m_LastUpdateTimeMax = std::max({m_LastUpdateTimeMax, m_LastUpdateTime, now});
    m_LastUpdateTime = now;
    m_Events.LastUpdateTimeChanged(now);
}

bool PlayerInfo::IsClockBehind() const
{
    return VeskTime::GetUTCTime() < m_LastUpdateTimeMax;
}

std::unique_ptr<Saves::SaveData> PlayerInfo::GetSaveData()
{
    // Comes first because the time fields below are copied from what it updates. It also means
    // that asking for save data changes the profile and raises events.
    RecordUpdateTime();

    auto general = std::make_shared<Saves::PlayerGeneralSaveData>();
    general->PlayerLevel = GetPlayerLevel();
    general->PlayerPlanet = m_Planet.Value();
    general->PlayerPlanetLevel = GetPlayerPlanetLevel();
    general->PlayerLastLevelUpTime = m_LastLevelUpTime;
    general->LastEnergyTime = m_LastEnergyTime;
    general->LastArenaEnergyTime = m_LastArenaEnergyTime;
    const auto resources = GetRealResources();
    general->ResourcesCount = std::vector<int>(resources.begin(), resources.end());
    SaveDropChances(*general);
    general->ExtentionsBought = m_ExtentionsBought;
    general->PlayerName = m_PlayerName;
    if (!m_Login.empty())
        general->Login = m_Login;
    general->ActivatedMonsters = GetTeamIds();
    general->RegistrationTime = m_RegistrationTime;
    general->LastUpdateTime = m_LastUpdateTime;
    general->LastUpdateTimeMax = m_LastUpdateTimeMax;
    general->AccumulatedTimeMistake = m_AccumulatedTimeMistake;
    general->LastLoginDay = m_LastLoginDay;
    general->Tutorial = m_LastTutorialPhase;
    // SetData uses this number to decide which conversions a save still needs.
    general->PlayerVersion = PlayerVersion;
    general->Context = m_Context;

    auto player = std::make_shared<Saves::PlayerSaveData>();
    SaveQuests(*player);
    SaveRunes(*player);
    SaveEvents(*player);
    player->General = std::move(general);

    auto monsters = std::make_shared<Saves::MonstersSaveData>();
    SaveMonsters(*monsters);

    auto data = std::make_unique<Saves::SaveData>();
    data->PlayerInfo = std::move(player);
    data->MonstersData = std::move(monsters);
    data->Statistics = m_GlobalStatistics->GetSaveData();
    return data;
}

void PlayerInfo::SetData(const Saves::SaveData& data)
{
    static const Saves::PlayerGeneralSaveData noGeneral;
    const Saves::PlayerSaveData* player = data.PlayerInfo.get();
    const Saves::PlayerGeneralSaveData& general = player && player->General ? *player->General : noGeneral;
    // Comparing addresses tells the shared default block from a real one. Loading continues with
    // default values after the log entry.
    if (&general == &noGeneral)
        Engine::Log::Error("SetData: the save has no general block");
    const int version = general.PlayerVersion;

    m_Context = general.Context;
    // Loaded early because the level recount further down reads the completion times.
    m_GlobalStatistics->LoadStatistics(data.Statistics.get());

    Saves::MonstersSaveData monsters = data.MonstersData ? *data.MonstersData : Saves::MonstersSaveData();
    // Saves from before the OnlyFire version get their monster names replaced before
    // SetMonstersData reads them.
    if (version <= PlayerVersion_OnlyFire - 1 && monsters.Monsters)
        for (Saves::MonsterSaveData& monster : *monsters.Monsters)
            if (monster.m_Name)
                monster.SetNewName(ReplaceNameWithFire(*monster.m_Name));
    // Monsters go in before the player data, since SetPlayerData restores the team from monster
    // ids.
    SetMonstersData(monsters);
    SetPlayerData(player);

    // Runs after the saved times are restored, so a clock set back while the game was closed is
    // noticed too.
    RecordUpdateTime();
    // A save of exactly this version gets its level recounted from completed story difficulties;
    // only older ones also have their monster levels rescaled. The delayed save then stores the
    // converted state.
    if (version <= PlayerVersion_MaxLevelChange)
    {
        m_PlayerLevel.SetValue(CountCompletedStoryDifficulties());
        if (version <= PlayerVersion_MaxLevelChange - 1)
            RescaleMonsterLevels();
        m_Host.SaveGameProgressWithDelay();
    }
    DataWasLoaded();
    // Needs the saved login day and the quests in place, as a new day renews the dailies.
    CheckDay();
}

void PlayerInfo::SetPlayerData(const Saves::PlayerSaveData* player)
{
    static const Saves::PlayerGeneralSaveData noGeneral;
    static const Saves::PlayerSaveData noPlayer;
    const Saves::PlayerGeneralSaveData& general = player && player->General ? *player->General : noGeneral;
    const std::int64_t now = VeskTime::GetUTCTime();
    LoadDropChances(general);
    SetPlayerDataGeneral(general, now);
    SetTeamFromIds(general.ActivatedMonsters.value_or(std::vector<int>()));
    LoadQuests(player);
    LoadRunes(player ? *player : noPlayer);
    CalculateOffline();
    LoadEvents(player);
    CheckEvents();
}

void PlayerInfo::SetPlayerDataGeneral(const Saves::PlayerGeneralSaveData& general, std::int64_t now)
{
    m_LastVersion = general.PlayerVersion;
    m_LastUpdateTimeMax = general.LastUpdateTimeMax;

    m_PlayerLevel.SetValue(general.PlayerLevel);
    int planet = std::max(1, general.PlayerPlanet);
    // Older saves hold the bare planet number, and the difficulty is appended as the last digit: 3
    // becomes 31. The lower bound is applied first, so a stored 0 becomes 1 and then 11.
    if (general.PlayerVersion < PlayerVersion_DungeonDifficulties)
        planet = planet * 10 + 1;
    m_Planet.SetValue(planet);
    // Brings a damaged number into range: 0 becomes 1 and 9 becomes 7.
    m_PlanetLevel.SetValue(std::clamp(general.PlayerPlanetLevel, 1, MAX_PLANET_LEVEL));

    m_LastLevelUpTime = general.PlayerLastLevelUpTime;
    m_Login = general.Login.value_or(std::string());
    SetExtentionsBought(general.ExtentionsBought);
    if (m_LastLevelUpTime == 0)
        m_LastLevelUpTime = now;
    // The loaded name is set directly: announcing it would count as a name change.
    if (general.PlayerName)
        m_PlayerName = *general.PlayerName;
    m_LastEnergyTime = general.LastEnergyTime;
    m_LastArenaEnergyTime = general.LastArenaEnergyTime;

    const std::vector<int> saved = general.ResourcesCount.value_or(std::vector<int>());
    if (static_cast<int>(saved.size()) != RESOURCE_KINDS)
        Engine::Log::Error("Wrong resource {} <> {}", saved.size(), RESOURCE_KINDS);
    // A list of the wrong length is still used: kinds it lacks become 0 and surplus values are
    // ignored. The plausibility guard applies to loaded amounts as well.
    for (int i = 0; i < RESOURCE_KINDS; ++i)
        SetResourcesPrivate(static_cast<ResourceType>(i), i < static_cast<int>(saved.size()) ? saved[i] : 0);

    m_RegistrationTime = general.RegistrationTime;
    m_LastUpdateTime = general.LastUpdateTime;
    m_AccumulatedTimeMistake = general.AccumulatedTimeMistake;
    m_LastTutorialPhase = general.Tutorial;
    m_LastLoginDay = general.LastLoginDay;
}

void PlayerInfo::MakeNewProfile()
{
    const std::int64_t now = VeskTime::GetUTCTime();
    m_Planet.SetValue(FIRST_PLANET);
    m_PlanetLevel.SetValue(1);
    m_PlayerLevel.SetValue(0);
    if (m_LastLevelUpTime == 0)
        m_LastLevelUpTime = now;

    m_Host.ClearAccountPrefs();
    m_GlobalStatistics->LoadStatistics(nullptr);
    LoadQuests(nullptr);
    LoadRunes(Saves::PlayerSaveData());
    MakeStartingMonsters();

    const auto& initial = BasicParams::Tutorial().m_InitialResources;
    // Set without change events; listeners learn of the new state through PlayerWasLoaded at the
    // end.
    for (int i = 0; i < RESOURCE_KINDS; ++i)
        SetResourcesPrivate(static_cast<ResourceType>(i), initial[static_cast<size_t>(i)]);

    SetExtentionsBought(0);
    SetRegistrationTime(now);
    // Today's day change is handled: the first restart must not renew the dailies claimed today.
    m_LastLoginDay = VeskTime::GetCurrentDay();

    LoadEvents(nullptr);
    CheckEvents();
    m_Host.SendAnalyticsEvent("NewPlayer");
    DataWasLoaded();
}

void PlayerInfo::DataWasLoaded()
{
    // Set before the events, because GetCurrentDifficulty and GetCurrentLevel choose their source
    // by this flag and listeners may ask for them.
    m_TutorialRunning = DoINeedTutorial();
    MonstersLoaded();
    m_Events.PlayerWasLoaded(this);
    m_Events.MonstersUpdate(this);
}

void PlayerInfo::DayHasChanged(int newDay)
{
    Engine::Log::Error("DayHasChanged: {} => {}", m_LastLoginDay, newDay);
    if (newDay == m_LastLoginDay)
        return;
    // Stored before the renewal, so a repeated call for the same day returns early.
    m_LastLoginDay = newDay;
    UpdateDailyQuests();
    CheckEvents();
}

void PlayerInfo::CheckDay()
{
    // Any difference counts, so a day number lower than the stored one also triggers the change.
    if (VeskTime::GetCurrentDay() != m_LastLoginDay)
        DayHasChanged(VeskTime::GetCurrentDay());
}

bool PlayerInfo::DoINeedTutorial() const
{
    return m_Host.DoINeedTutorial(m_LastTutorialPhase);
}

void PlayerInfo::CompleteTutorial()
{
    constexpr int TUTORIAL_ACHIEVEMENT = 11;
    m_Host.ReportAchievement(TUTORIAL_ACHIEVEMENT, 1);
    // Cleared before the event, so listeners that ask for the current level get the saved position
    // and no longer the tutorial level.
    m_TutorialRunning = false;
    m_Events.PlayerCompletedTutorial(this);
}
