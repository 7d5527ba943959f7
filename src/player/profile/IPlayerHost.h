#pragma once

#include <functional>
#include <memory>
#include <string>

class DungeonLevel;
class MyMonster;
class MonsterOnTheField;

namespace Game::Events
{
class GameEventsManager;
}
namespace Game::Network
{
class RegistrationServiceResponse;
}

/// What the profile needs of the hub that owns it. The hub implements it; tests use a small stand-in. Every
/// operation has a neutral default, so that a host implements only what its game uses.
class IPlayerHost
{
public:
    virtual ~IPlayerHost() = default;

    /// The hub's real-time clock: seconds since the start of the run, which energy recovery counts on.
    virtual float LastRealTime() const { return 0.0f; }
    /// The hub plays unattended practice matches.
    virtual bool IsIdleMode() const { return false; }
    /// Asks for a save soon, after a burst of changes.
    virtual void SaveGameProgressWithDelay() {}
    /// An analytics custom event, e.g. "NewPlayer".
    virtual void SendAnalyticsEvent(const std::string& name) { (void)name; }
    /// The plausibility guard caught an amount of a kind; the amount is not kept.
    virtual void ReportImplausibleAmount(const std::string& kind, long long amount)
    {
        (void)kind;
        (void)amount;
    }
    /// The tutorial phase still needs the tutorial.
    virtual bool DoINeedTutorial(int phase) const
    {
        (void)phase;
        return false;
    }
    /// An achievement of the social service, e.g. 11 for the finished tutorial.
    virtual void ReportAchievement(int id, int value)
    {
        (void)id;
        (void)value;
    }
    /// The level the running tutorial stands at; nullptr when it names none.
    virtual DungeonLevel* GetTutorialLevel() const { return nullptr; }
    /// Clears the previous account's stored preferences when a new profile is made.
    virtual void ClearAccountPrefs() {}
    using RegistrationDone = std::function<void(const std::shared_ptr<Game::Network::RegistrationServiceResponse>&)>;
    /// Registers an e-mail with the social account service; done gets its answer, or nullptr when nothing
    /// could be asked.
    virtual void RegisterEmail(const std::string& email, RegistrationDone done)
    {
        (void)email;
        if (done)
            done(nullptr);
    }
    // Monsters and team slots
    /// The current game mode allows team changes.
    virtual bool CanActivateMonster() const { return true; }
    /// Puts a monster (or none) on the battle field's slot of a team.
    virtual void ChangeMonster(int team, int slot, MyMonster* monster)
    {
        (void)team;
        (void)slot;
        (void)monster;
    }
    /// The prepared field monsters take over their owned monsters' new experience.
    virtual void UpdateLastExperience() {}
    /// The hub's timed-event catalogue; nullptr leaves the player's events as they are.
    virtual const Game::Events::GameEventsManager* GetGameEventsManager() const { return nullptr; }
    /// The kind name the running tutorial forces on a summon, or empty.
    virtual std::string GetMonsterForSummon() const { return {}; }
    // Monsters on the battle field, for the quests that count kills
    /// The field monster fights on the player's side.
    virtual bool IsMonsterMine(const MonsterOnTheField* monster) const
    {
        (void)monster;
        return false;
    }
    /// The owned or generated monster a field monster stands for; nullptr when it has none.
    virtual const MyMonster* GetFieldMonsterData(const MonsterOnTheField* monster) const
    {
        (void)monster;
        return nullptr;
    }
};
