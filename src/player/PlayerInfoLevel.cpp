/*
 * Caps experience at what the current level needs, changes the level, and refills energy and arena
 * energy over time. AddExperience only announces that a level-up is possible; the level itself
 * moves through SetPlayerLevel. Recovery has two paths: UpdatePlayerInfo measures time played on
 * the host's real time, while CalculateOffline measures absence on the UTC clock. Each energy
 * therefore keeps one mark per clock, and granting points moves both marks so that the same time
 * is not paid twice. The energy maximum depends on the level, so the level has to be in place
 * before recovery is calculated.
 */
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/profile/IPlayerHost.h"

#include <algorithm>

void PlayerInfo::SetPlayerLevel(int level)
{
    const int old = GetPlayerLevel();
    if (level == old)
        return;
    // Read before the stamp is overwritten, because the event reports the time between the two
    // level changes.
    const std::int64_t previous = m_LastLevelUpTime;
    m_PlayerLevel.SetValue(level);
    m_LastLevelUpTime = VeskTime::GetUTCTime();
    m_Events.PlayerLevelUp(this, level - old, static_cast<int>(m_LastLevelUpTime - previous));
    CheckLevelUpGameEvent();
}

int PlayerInfo::GetExperienceForCurrentLevel() const
{
    return BasicParams::GetExperienceTheNextPlayerLevel(GetPlayerLevel());
}

bool PlayerInfo::IsReadyForLevelUp() const
{
    return GetResources(ResourceType::Experience) >= GetExperienceForCurrentLevel();
}

void PlayerInfo::AddExperience(int deltaExp, bool sendEvent)
{
    if (deltaExp == 0)
        return;
    const long long held = GetResources(ResourceType::Experience);
    // The reward is cut to the room left: with 100 needed, 90 held and 30 given, 10 is added and
    // the event reports 10. A negative reward ends at the check below.
    const long long delta = std::min<long long>(deltaExp, GetExperienceForCurrentLevel() - held);
    // At or above the cap a reward adds nothing; it never lowers the counter.
    if (delta <= 0)
        return;
    SetResourcesPrivate(ResourceType::Experience, static_cast<int>(held + delta));
    if (sendEvent)
        m_Events.PlayerEarnExperience(this, static_cast<int>(delta));
    if (IsReadyForLevelUp())
        m_Events.PlayerReadyToLevelUp(this);
}

int PlayerInfo::GetMaxEnergy() const
{
    const auto& constants = BasicParams::Constants();
    return constants.m_EnergyBase + constants.m_EnergyPerLevel * GetPlayerLevel();
}

int PlayerInfo::GetMaxArenaEnergy() const
{
    return BasicParams::Constants().m_MaxArenaEnergy;
}

float PlayerInfo::GetEnergyRecoverTime() const
{
    return static_cast<float>(BasicParams::Constants().m_EnergyDefaultRecoverTime);
}

float PlayerInfo::GetArenaEnergyRecoverTime() const
{
    return static_cast<float>(BasicParams::Constants().m_ArenaEnergyDefaultRecoverTime);
}

void PlayerInfo::SetEnergyTimersToNow()
{
    m_LastEnergyTime = VeskTime::GetUTCTime();
    m_LastEnergyTimeInGame = m_Host.LastRealTime();
}

void PlayerInfo::SetArenaEnergyTimersToNow()
{
    m_LastArenaEnergyTime = VeskTime::GetUTCTime();
    m_LastArenaEnergyTimeInGame = m_Host.LastRealTime();
}

void PlayerInfo::UpdatePlayerInfo(float)
{
    RecoverInGame(ResourceType::Energy, GetMaxEnergy(), GetEnergyRecoverTime());
    RecoverInGame(ResourceType::ArenaEnergy, GetMaxArenaEnergy(), GetArenaEnergyRecoverTime());
}

// Grants whole points for the time since the in-game mark. With 60 seconds per point, 130 elapsed
// and 5 missing, the loop leaves 10 seconds and gives 2 points. The comparison is strict, so
// exactly 60 seconds gives nothing yet.
void PlayerInfo::RecoverInGame(ResourceType type, int maximum, float secondsPerPoint)
{
    const bool arena = type == ResourceType::ArenaEnergy;
    float& gameTimer = arena ? m_LastArenaEnergyTimeInGame : m_LastEnergyTimeInGame;
    const float now = m_Host.LastRealTime();
    const int held = GetResources(type);
    const long long missing = static_cast<long long>(maximum) - held;
    if (missing < 1)
    {
        // Keeps the mark moving while the resource is full, so that time spent full does not count
        // once a point is used.
        gameTimer = now;
        return;
    }
    float elapsed = now - gameTimer;
    long long n = 0;
    if (secondsPerPoint <= 0.0f)
        n = missing;
    else
        while (n < missing && elapsed > secondsPerPoint)
        {
            elapsed -= secondsPerPoint;
            ++n;
        }
    // The mark stays where it is, so short frames add up to a full period.
    if (n == 0)
        return;
    SetResources(type, static_cast<int>(held + n));
    // The part of a period already elapsed is dropped.
    if (arena)
        SetArenaEnergyTimersToNow();
    else
        SetEnergyTimersToNow();
}

void PlayerInfo::ChangeTimersBecauseOfPause(float delta)
{
    // Moving the marks back by delta lengthens the elapsed time that RecoverInGame measures next.
    m_LastEnergyTimeInGame -= delta;
    m_LastArenaEnergyTimeInGame -= delta;
}

void PlayerInfo::CalculateOffline()
{
    const std::int64_t now = VeskTime::GetUTCTime();
    if (now <= m_LastUpdateTime)
    {
        SetEnergyTimersToNow();
        SetArenaEnergyTimersToNow();
        return;
    }
    RecoverOffline(ResourceType::Energy, GetMaxEnergy(), GetEnergyRecoverTime(), now, m_LastEnergyTime,
                   m_LastEnergyTimeInGame);
    RecoverOffline(ResourceType::ArenaEnergy, GetMaxArenaEnergy(), GetArenaEnergyRecoverTime(), now,
                   m_LastArenaEnergyTime, m_LastArenaEnergyTimeInGame);
}

// Unlike RecoverInGame, this keeps the unfinished period. With a period of 300 and 1000 elapsed it
// gives 3 points and sets both marks 100 seconds back. An amount already at or above the maximum
// is left alone.
void PlayerInfo::RecoverOffline(ResourceType type, int maximum, float secondsPerPoint, std::int64_t now,
                                std::int64_t& clockTimer, float& gameTimer)
{
    // A timer in the future means the clock went back: recover nothing, count from now.
    if (clockTimer > now)
    {
        clockTimer = now;
        gameTimer = m_Host.LastRealTime();
        return;
    }
    const int held = GetResources(type);
    std::int64_t remainder = 0;
    if (held < maximum)
    {
        // Fractions are cut off, so a period below one second becomes zero and fills the resource
        // at once.
        const auto period = static_cast<std::int64_t>(secondsPerPoint);
        std::int64_t points = maximum - held;
        if (period > 0)
        {
            points = (now - clockTimer) / period;
            remainder = (now - clockTimer) % period;
        }
        SetResources(type, static_cast<int>(std::min<std::int64_t>(maximum, held + points)));
    }
    clockTimer = now - remainder;
    gameTimer = m_Host.LastRealTime() - static_cast<float>(remainder);
}

// Adds a whole maximum to what is held, so the result may exceed it: 4 held with a maximum of 20
// becomes 24. Recovery then waits until the amount falls below the maximum.
VeskErrors PlayerInfo::SetFullResources(ResourceType type)
{
    if (type == ResourceType::Energy)
        SetResources(type, GetResources(type) + GetMaxEnergy());
    else if (type == ResourceType::ArenaEnergy)
        SetResources(type, GetResources(type) + GetMaxArenaEnergy());
    else
        return VeskErrors::WrongResourceType;
    return VeskErrors::NoError;
}
