#pragma once

// The local player's profile. One class split over files by concern: each block below is defined in
// PlayerInfo<Concern>.cpp beside this header.

#include "foundation/types/SocialNetwork.h"
#include "foundation/util/ProtectedInt.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/json/JsonValue.h"
#include "player/monsters/MonsterTypes.h"
#include "player/profile/ResourceType.h"
#include "player/runes/RuneTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Game::Main
{
class EventManager;
class GlobalStatistics;
class Rune;
} // namespace Game::Main

namespace Game::Events
{
class PlayerEvents;
class PlayerEvent;
class ScoresEvent;
class GameEventInfo;
class GameEventsManager;
enum class GameEventType : int;
enum class GameEventVisibility : int;
} // namespace Game::Events

namespace Game::Network
{
class RegistrationServiceResponse;
}

namespace Game::Utils::Saves
{
class SaveData;
class PlayerSaveData;
class PlayerGeneralSaveData;
class MonstersSaveData;
class MonsterSaveData;
} // namespace Game::Utils::Saves

class IPlayerHost;
class MyMonster;
class Monster;
class Summon;
class SavedDropChances;
class PlayerQuests;
class QuestBase;
class Price;
class OneResource;
class LevelDrop;
class Item;
enum class KillMode : int;
class DungeonLevel;
class DungeonDifficulty;
class Dungeon;

class PlayerInfo
{
public:
    using ResourceType = ::ResourceType;
    using RunePtr = std::shared_ptr<Game::Main::Rune>;

    static constexpr int PlayerVersion = 5;
    static constexpr int PlayerVersion_MaxLevelChange = 2;
    static constexpr int PlayerVersion_LevelToStars = 3;
    static constexpr int PlayerVersion_DungeonDifficulties = 4;
    static constexpr int PlayerVersion_OnlyFire = 5;
    static constexpr int MAX_RUNES = 500;
    static constexpr int MaxActiveMonsters = 5;
    static constexpr int NAME_MIN_LENGTH = 3;
    static constexpr int NAME_MAX_LENGTH = 16;

    /// Made once per run by the hub; usable once loaded from a save or made new.
    PlayerInfo(Game::Main::EventManager& events, IPlayerHost& host);
    ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // Identity and story position
    const std::string& GetLogin() const { return m_Login; }
    void SetLogin(const std::string& login) { m_Login = login; }
    std::int64_t GetContext() const { return m_Context; }
    void SetContext(std::int64_t context) { m_Context = context; }
    const std::string& GetPlayerName() const { return m_PlayerName; }
    /// Stores the name and announces it (the statistics count changes from that).
    void SetPlayerName(const std::string& name);
    int GetNameChangePrice() const;
    /// Renames; the first change is free, every later one costs Gems.
    VeskErrors ChangeName(const std::string& newName);
    /// Story number and difficulty; then the planet level follows the latest available level.
    void SetPlayerPlanet(int level, int difficulty);
    void SetPlayerPlanetLevel(int order);
    int GetPlayerPlanet() const;
    int GetPlayerPlanetDifficulty() const;
    int GetPlayerPlanetLevel() const { return m_PlanetLevel.Value(); }
    /// The raw story position, story x 10 + difficulty.
    int GetPlanetCode() const { return m_Planet.Value(); }

    // Resources and paying
    int GetResources(ResourceType type) const;
    /// Stores and announces; restarts energy timers when a stock leaves its maximum.
    void SetResources(ResourceType type, int count);
    /// Stores through the plausibility guard; no event, no timer change.
    void SetResourcesPrivate(ResourceType type, int count);
    void AddMagic(int amount);
    std::array<int, RESOURCE_KINDS> GetRealResources() const;
    int GetCurrentEnergy() const { return GetResources(ResourceType::Energy); }
    int GetCurrentArenaEnergy() const { return GetResources(ResourceType::ArenaEnergy); }
    static bool IsScroll(ResourceType type);
    static bool IsElementResource(ResourceType type);
    std::string GetResourceString(const OneResource& entry) const;
    /// The plausibility guard marked the profile: it can no longer spend.
    bool IsMarked() const;
    bool IsResourcesEnough(ResourceType type, int amount, int scale) const;
    bool IsResourcesEnough(const OneResource& entry, int scale) const;
    /// The first kind that cannot be paid gives its not-enough error; a kind named twice is checked by its sum.
    VeskErrors IsResourcesEnough(const Price& price, int scale) const;
    static VeskErrors GetErrIfNotEnoughResources(ResourceType type);
    void TakeResources(const Price& price, int scale);
    void TakeResources(ResourceType type, int amount, int scale);
    VeskErrors TryToTakeResources(const Price& price);
    VeskErrors TryToTakeResource(ResourceType type, int amount);
    bool IsResourcesEnoughForArena() const;
    void TakeResourcesForArena();
    void GiveResources(const Price& price);
    void GiveResources(std::span<const OneResource> entries);
    void GiveResources(const OneResource& entry);
    /// After a won level: the drop's resources, monster and rune; a rune that finds no room cancels itself.
    void AddDropFromLevel(LevelDrop& drop);
    /// Each item gives itself, in order; empty entries are skipped.
    void GiveItems(const std::vector<std::shared_ptr<Item>>* items);

    // Level, experience and energy
    int GetPlayerLevel() const { return m_PlayerLevel.Value(); }
    /// Announces the change and starts the new level's level-up event.
    void SetPlayerLevel(int level);
    void LevelUpPlayer() { SetPlayerLevel(GetPlayerLevel() + 1); }
    int GetPlayerLevelForUI() const { return GetPlayerLevel() + 1; }
    std::int64_t GetLastLevelUpTime() const { return m_LastLevelUpTime; }
    int GetExperienceForCurrentLevel() const;
    bool IsReadyForLevelUp() const;
    /// The experience a finished match yields for the player's monsters; 0 without a level or waves.
    int GetExpForMatch(const DungeonLevel* level, int wave, KillMode killMode) const;
    /// Adds up to the current level's requirement; the surplus is lost.
    void AddExperience(int deltaExp, bool sendEvent);
    int GetMaxEnergy() const;
    int GetMaxArenaEnergy() const;
    float GetEnergyRecoverTime() const;
    float GetArenaEnergyRecoverTime() const;
    void SetEnergyTimersToNow();
    void SetArenaEnergyTimersToNow();
    /// The per-frame recovery of both energies.
    void UpdatePlayerInfo(float deltaTime);
    /// Time the real-time clock missed during a pause counts towards recovery.
    void ChangeTimersBecauseOfPause(float delta);
    /// Recovery for the time the game was closed.
    void CalculateOffline();
    /// A full refill on top of what is held; only the two energies.
    VeskErrors SetFullResources(ResourceType type);
    std::int64_t GetLastEnergyTime() const { return m_LastEnergyTime; }
    std::int64_t GetLastArenaEnergyTime() const { return m_LastArenaEnergyTime; }

    // Save, load, new profile, day change
    std::unique_ptr<Game::Utils::Saves::SaveData> GetSaveData();
    void SetData(const Game::Utils::Saves::SaveData& data);
    /// The two halves of loading: the monsters first, then the player block, which finds the team among them.
    void SetMonstersData(const Game::Utils::Saves::MonstersSaveData& block);
    void SetPlayerData(const Game::Utils::Saves::PlayerSaveData* block);
    void MakeNewProfile();
    void DataWasLoaded();
    void DayHasChanged(int newDay);
    void CheckDay();
    int GetLastLoginDay() const { return m_LastLoginDay; }
    int GetLastVersion() const { return m_LastVersion; }
    int GetLastTutorialPhase() const { return m_LastTutorialPhase; }
    void SetLastTutorialPhase(int phase) { m_LastTutorialPhase = phase; }
    std::int64_t GetRegistrationTime() const { return m_RegistrationTime; }
    /// The clock-rollback guard: the device clock reads earlier than the highest time recorded.
    bool IsClockBehind() const;
    std::int64_t GetLastUpdateTime() const { return m_LastUpdateTime; }
    std::int64_t GetLastUpdateTimeMax() const { return m_LastUpdateTimeMax; }
    std::int64_t GetAccumulatedTimeMistake() const { return m_AccumulatedTimeMistake; }
    /// Records the clock now in the guard's fields (saving and loading).
    void RecordUpdateTime();

    // Dungeon progress: a level is complete once it was won
    int GetDungeonCompeletionTime(const DungeonLevel& level) const;
    bool IsLevelComplete(const DungeonLevel& level) const;
    bool IsDifficultyComplete(DungeonDifficulty& difficulty) const;
    bool IsLevelAvailable(const DungeonLevel& level) const;
    bool IsDungeonAvailable(const Dungeon& dungeon) const;
    /// The difficulty after the highest complete one, or the first.
    DungeonDifficulty* GetDungeonDifficulty(const Dungeon& dungeon) const;
    /// In the current difficulty: the level after the last one won, or the last level itself.
    DungeonLevel* GetLatestAvailableLevel() const;
    /// The tutorial's while it runs, else the story position's; nullptr when the catalogue lacks it.
    DungeonDifficulty* GetCurrentDifficulty() const;
    DungeonLevel* GetCurrentLevel() const;
    bool CanShowDungeonButton() const;

    // Tutorial
    /// The short tutorial runs; the hub saves only when it does not.
    bool isTutorial() const { return m_TutorialRunning; }
    bool CanSaveProgress() const { return !m_TutorialRunning; }
    bool DoINeedTutorial() const;
    /// Ends the tutorial, reports its achievement and announces it.
    void CompleteTutorial();

    // Links
    Game::Main::EventManager& GetEventManager() const { return m_Events; }
    IPlayerHost& GetHost() const { return m_Host; }
    Game::Main::GlobalStatistics& GetGlobalStatistics() const { return *m_GlobalStatistics; }
    int GetExtentionsBought() const { return m_ExtentionsBought; }
    /// Stores and announces.
    void SetExtentionsBought(int bought);

    // Dungeons, drops and remembered chances
    SavedDropChances& GetSavedDropChances() { return *m_SavedDropChances; }
    const SavedDropChances& GetSavedDropChances() const { return *m_SavedDropChances; }

    // Monsters and team slots
    using MonsterList = std::vector<MyMonster*>;
    /// Raises the highest id in use to id when greater; ids are unique within the profile.
    void AddNewMonster(int id, MyMonster* monster, bool sort);
    /// The id a new monster gets; nothing is reserved.
    int RequestInstanceId() const { return m_LastTakenInstanceId + 1; }
    void SortAllMonsters();
    /// Higher grade first, then higher level, then kind name ascending: negative when a comes first.
    static int CompareMonsters(const MyMonster& a, const MyMonster& b);
    const std::map<int, MyMonster*>& GetAllMonsters() const { return m_MyMonsters; }
    const MonsterList& GetSortedMonsters() const { return m_SortedListOfMonsters; }
    MyMonster* GetMonsterById(int id) const;
    /// A paid summon of count monsters; charges only for the monsters made.
    VeskErrors SummonHero(Summon& summon, int count);
    /// A free monster of the kind at its natural grade (drops).
    VeskErrors SummonHero(Monster* kind, GeneralQuality quality, MyMonster*& monster);
    /// A free monster at a given grade, level and quality (shop, rewards, tutorial).
    VeskErrors SummonHero(const std::string& name, int grade, int level, GeneralQuality quality, MyMonster*& monster);
    VeskErrors PowerUpHero(MyMonster* monster, const MonsterList& materialMonsters);
    VeskErrors EvolveHero(MyMonster* monster, const MonsterList& materialMonsters);
    VeskErrors AwakeHero(MyMonster* monster);
    void RemoveMaterialMonsters(const MonsterList& materialMonsters);
    VeskErrors CanActivateMonster(MyMonster* monster, int slot) const;
    VeskErrors ActivateMonster(MyMonster* monster, int slot);
    /// A button of the developer overlay: one per instance id from 1 to the number of owned monsters.
    struct DrawInfoButton
    {
        int m_InstanceId = 0;
        std::string m_Label;
    };
    std::vector<DrawInfoButton> DrawInfo() const;
    /// The overlay's button: puts that monster into the team slot typed into the slot field.
    VeskErrors DrawInfoPressed(int instanceId, const std::string& testSlot);
    void DeactivateMonster(MyMonster* monster);
    bool IsMonsterActive(const MyMonster* monster) const;
    int GetAtiveMonstersCount() const;
    std::array<int, MaxActiveMonsters> GetActivatedMonsters() const;
    const std::array<MyMonster*, MaxActiveMonsters>& GetTeam() const { return m_ActivatedMonsters; }
    void CalculateAvailableSlots();
    int GetAvailableSlots() const { return m_AvailableSlots; }
    VeskErrors PurchaseSlotExpansion(const Price& price);
    /// The monsters of the last summon; one list reused by every summon.
    const MonsterList& GetSummonMonsters() const { return summonMonsters; }

    // Runes
    void AddRune(RunePtr rune);
    void RemoveRune(int index);
    const std::vector<RunePtr>& GetAllRunes() const { return m_Runes; }
    /// nullptr for a type without a list.
    const std::vector<RunePtr>* GetRunesByType(RuneType type) const;
    VeskErrors AddRuneFromOutside(RunePtr rune);
    VeskErrors TakeOffRune(int slot, MyMonster* monster);
    /// The paid take-off of the rune window.
    VeskErrors TakeOffRune(const RunePtr& rune, MyMonster* monster);
    VeskErrors PutOnRune(const RunePtr& rune, MyMonster* monster);
    /// monster: the wearer, or nullptr for a stored rune.
    VeskErrors UpgradeRune(MyMonster* monster, const RunePtr& rune);
    VeskErrors SellRune(const RunePtr& rune);

    // Timed events (PlayerInfoEvents.cpp)
    using EventPtr = std::shared_ptr<Game::Events::PlayerEvent>;
    /// Keeps the running copies in step with the catalogue: binds, starts, checks and ends them.
    void CheckEvents();
    /// Starts the first Local definition of the name, or extends its running copy.
    void StartLocalEvent(const std::string& name);
    void StartLocalEvent(const std::shared_ptr<Game::Events::GameEventInfo>& ev);
    /// Starts the level-up event of the profile's level, "event_lvl_up_to_" and the level.
    void CheckLevelUpGameEvent();
    /// A Local definition of the name is in the catalogue, so that starting it gives something.
    bool IsLocalEventKnown(const std::string& name) const;
    /// The definition of the name in the installed catalogue; nullptr without one.
    std::shared_ptr<Game::Events::GameEventInfo> GetEventDefinition(const std::string& name) const;
    /// The event state; nullptr before a profile is loaded or made.
    Game::Events::PlayerEvents* GetPlayerActiveEvents() const { return m_PlayerEvents.get(); }
    /// Running top-level copies of a kind and visibility.
    std::vector<EventPtr> GetPlayerActiveEvents(Game::Events::GameEventType type,
                                                Game::Events::GameEventVisibility vis) const;
    /// Running copies of a kind, looking inside complex copies; empty while events are held back.
    std::vector<EventPtr> GetPlayerActiveEvents(Game::Events::GameEventType type) const;
    /// False while the device clock reads earlier than the latest time recorded (the clock was set back).
    bool AreEventsActive() const { return !IsClockBehind(); }
    /// The running scores copy with a points child for the quest, and how many of its other quests are done.
    Game::Events::ScoresEvent* GetEventByQuest(const QuestBase& quest, int& otherCompletedQuests) const;

    // Quests and social accounts
    PlayerQuests& GetPlayerQuests() { return *m_PlayerQuests; }
    const PlayerQuests& GetPlayerQuests() const { return *m_PlayerQuests; }
    /// Asks the device's record of bound networks.
    bool IsSocialNetworkConnected(SocialNetwork network) const;
    /// Registers the e-mail with the social account service through the hub; done gets the registration's
    /// answer (nullptr when the hub could not ask).
    void ConnectEmail(const std::string& email,
                      std::function<void(const std::shared_ptr<Game::Network::RegistrationServiceResponse>&)> done);

    /// The installed events catalogue, or nullptr before one is installed.
    const Game::Events::GameEventsManager* GetEventsCatalogue() const;

private:
    void OnEventEnded(const EventPtr& ev);
    /// Reward items and shop products reach the driver of the latest profile made through these.
    void InstallEventHooks();
    void RemoveEventHooks();
    void SetRegistrationTime(std::int64_t time);
    void SetPlayerDataGeneral(const Game::Utils::Saves::PlayerGeneralSaveData& general, std::int64_t now);
    void RescaleMonsterLevels();
    int CountCompletedStoryDifficulties() const;
    void RecoverOffline(ResourceType type, int maximum, float secondsPerPoint, std::int64_t now,
                        std::int64_t& clockTimer, float& gameTimer);
    void RecoverInGame(ResourceType type, int maximum, float secondsPerPoint);

    Game::Main::EventManager& m_Events;
    IPlayerHost& m_Host;

    int m_LastVersion = 0;
    std::string m_Login;
    std::int64_t m_Context = 0;
    std::string m_PlayerName;
    Game::Utils::Types::ProtectedInt m_Planet{11};
    Game::Utils::Types::ProtectedInt m_PlanetLevel{1};
    Game::Utils::Types::ProtectedInt m_PlayerLevel;
    std::int64_t m_LastLevelUpTime = 0;
    std::int64_t m_LastEnergyTime = 0;
    std::int64_t m_LastArenaEnergyTime = 0;
    float m_LastEnergyTimeInGame = 0.0f;
    float m_LastArenaEnergyTimeInGame = 0.0f;
    std::array<Game::Utils::Types::ProtectedInt, RESOURCE_KINDS> m_ResourcesCount{};
    int m_ExtentionsBought = 0;
    std::int64_t m_RegistrationTime = 0;
    int m_LastLoginDay = 0;
    std::int64_t m_LastUpdateTime = 0;
    std::int64_t m_LastUpdateTimeMax = 0;
    std::int64_t m_AccumulatedTimeMistake = 0;
    int m_LastTutorialPhase = 0;
    bool m_TutorialRunning = false;
    std::unique_ptr<Game::Main::GlobalStatistics> m_GlobalStatistics;
    std::unique_ptr<SavedDropChances> m_SavedDropChances;
    std::unique_ptr<PlayerQuests> m_PlayerQuests;

    // Hooks into the other blocks of the profile, each defined in that block's own file.
    void SaveMonsters(Game::Utils::Saves::MonstersSaveData& block) const;
    /// Instance ids of the five team slots, 0 for an empty one.
    std::vector<int> GetTeamIds() const;
    void SetTeamFromIds(const std::vector<int>& ids);
    void MakeStartingMonsters();
    /// Sorts the monsters and computes the storage size once a profile is loaded or made.
    void MonstersLoaded();
    void SaveRunes(Game::Utils::Saves::PlayerSaveData& block) const;
    void LoadRunes(const Game::Utils::Saves::PlayerSaveData& block);
    void SaveQuests(Game::Utils::Saves::PlayerSaveData& block) const;
    void LoadQuests(const Game::Utils::Saves::PlayerSaveData* block);
    void SaveEvents(Game::Utils::Saves::PlayerSaveData& block) const;
    void LoadEvents(const Game::Utils::Saves::PlayerSaveData* block);
    void SaveDropChances(Game::Utils::Saves::PlayerGeneralSaveData& general) const;
    void LoadDropChances(const Game::Utils::Saves::PlayerGeneralSaveData& general);
    void UpdateDailyQuests();
    /// The order of the latest available level of the current difficulty, 1 when there is none.
    int GetLatestAvailableLevelOrder() const;

    std::unique_ptr<Game::Events::PlayerEvents> m_PlayerEvents;
    /// A saved events part that could not be read: kept and written back, with no events running meanwhile.
    std::shared_ptr<const Game::Utils::Saves::PlayerSaveData> m_UnreadEvents;

    // Monsters, team slots and runes
    void RecomputeLastTakenInstanceId();

    std::map<int, MyMonster*> m_MyMonsters;
    MonsterList m_SortedListOfMonsters;
    int m_LastTakenInstanceId = 0;
    std::array<MyMonster*, MaxActiveMonsters> m_ActivatedMonsters{};
    int m_AvailableSlots = 0;
    MonsterList summonMonsters;
    /// Saved monsters of kinds the catalogue does not know: kept out of the collection, written back unchanged.
    std::vector<Game::Utils::Saves::MonsterSaveData> m_UnknownMonsters;
    /// Team slots that hold such a monster keep its id until the slot is changed.
    std::array<int, MaxActiveMonsters> m_UnknownTeamIds{};
    std::vector<RunePtr> m_Runes;
    std::map<RuneType, std::vector<RunePtr>> m_RunesByType;
};
