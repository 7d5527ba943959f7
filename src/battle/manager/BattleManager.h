#pragma once

#include "battle/gestures/GestureType.h"
#include "battle/skills/AttackLogic.h"

#include <array>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Node;
}
namespace Game::Main
{
class EventManager;
}
class DamageCalculator;
struct DungeonWave;
class IBattleHost;
class IBattleStage;
class MonsterOnTheField;
class Monster;
class MyMonster;

/// Runs every battle: team 0 (the player's monsters) against team 1 (a wave, a boss, an arena or test army). It owns
/// both teams' slots, places armies, drives the turn engine once a frame, hands out the gestures that release super
/// attacks and tells the host when a side has lost. The host (the hub, or a test's stand-in) supplies positions,
/// clock, screens and the end of the match, so a whole battle runs without a window.
class BattleManager
{
public:
    using Team = std::vector<MonsterOnTheField*>;
    using GestureCallback = std::function<bool(GestureType)>;

    enum class TestMode : int
    {
        BattleList = 0,
        AllMonsters = 1,
    };

    /// No pause between steps.
    static constexpr float PeriodBetweenSteps = 0.0f;
    static constexpr std::size_t WAVE_BUFFER = 10;
    /// The enemy's chance to cast a ready super attack, per tick.
    static constexpr float ENEMY_CAST_CHANCE = 0.03f;
    /// Seconds of steps after which an idle-mode battle is ended as won by the player.
    static constexpr float IDLE_MATCH_LIMIT = 20.0f;

    explicit BattleManager(IBattleHost& host);
    ~BattleManager();
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    /// Refills the shared gesture pool: Swipe, TickUp, TickDown, TickLeft, TickRight.
    static void Reset();

    // Placement; team is 0 or 1, slots come from the host's current location of the team
    void PlaceArmy(int team, const std::vector<MyMonster*>& monsters);
    MonsterOnTheField* AddMonster(MyMonster* m, int team, Engine::Node* parent, int slot);
    void PlaceEnemyWave(const DungeonWave& wave);
    void PlaceEmptyArmy(int team);
    void ChangeMonster(int team, int slot, MyMonster* monster);
    void ClearTeam(int team);
    const Team& GetMyTeamMonsters() const { return m_MonstersByTeam[0]; }
    const Team& GetMyEnemyTeamMonsters() const { return m_MonstersByTeam[1]; }
    const Team& GetFullTeam(int team) const { return m_MonstersByTeam[static_cast<std::size_t>(team)]; }
    const Team& GetAllMonsters() const { return m_AllMonsters; }
    MonsterOnTheField* GetMonsterOnTheField(const MyMonster* monster) const;
    static int GetEnemyTeam(int team) { return 1 - team; }
    static bool AreFriends(const MonsterOnTheField* mf1, const MonsterOnTheField* mf2);
    static bool AreEnemies(const MonsterOnTheField* m1, const MonsterOnTheField* m2);
    static bool IsMonsterMine(const MonsterOnTheField* m);
    bool IsAnyOneInFrontOfMe(const MonsterOnTheField* mf) const;

    // Per frame and turn engine
    /// One tick; false only when the real-time mode has just ended the match.
    bool UpdateBattleManager(float scale);
    void MakeNextStep(float deltaTime);
    bool UpdateAllMonsters(float timeScale);
    void TryToCastSuperAttack(int team);
    /// The done callback of a step's attack.
    void StepIsDone();
    void SetAutoBattle(bool on);
    void SetAutoBattle2(bool on) { m_AutoBattle2 = on; }
    bool IsAutoBattle() const { return m_AutoBattle; }
    /// Toggles casting the player's ready super attacks automatically; stored as a preference.
    bool ChangeAutoPlay();
    bool IsAutoPlay() const { return m_AutoPlay; }
    int GetStepsCounter() const { return m_StepsCounter; }

    // Gestures
    /// Every recognised gesture: counted, and the monster holding it casts.
    bool CheckForGesture(GestureType type);
    /// A random free gesture, now held by monster; None when the pool is empty.
    static GestureType RequestGesture(MonsterOnTheField* monster);
    static void ReleaseGesture(GestureType g);
    /// Reserves every free gesture but ignore, which the next ready monster then gets.
    static std::vector<GestureType> PrepareGesturesForTutorial(GestureType ignore);
    static void ReleaseAllTutorialGestures(const std::vector<GestureType>& gestures);
    static const std::vector<GestureType>& GetAvailableGestures() { return m_AvailableGestures; }
    /// The monster holding a gesture; null when free or reserved by the tutorial.
    static MonsterOnTheField* GetGestureHolder(GestureType g);
    int GetUsedGestures() const { return m_UsedGestures; }
    /// A new run starts its match clock and gesture count from zero.
    void ResetMatchClock()
    {
        m_UsedGestures = 0;
        m_MatchTimeDuration = 0;
    }

    // Match and team operations
    void MatchIsAboutToStart();
    void PreBattlePreparations();
    void PrepareForReset(bool nextWave);
    bool IsReadyForReset() const;
    bool IsAnybodyAttacking() const;
    void ResetMatch();
    void ReviveTeam(int team);
    void KillTeam(int team);
    void HealMyMonstersAfterWave();
    void CheckMyTeamForLevelUp();
    void TurnHeroesToLookAtMe();
    void TurnHeroesToLookNormal();
    void HideAllHPBars(bool hide);
    int GetMatchTimeLeft() const;
    float GetMatchTimeDuration() const { return m_MatchTimeDuration; }
    float GetMatchDuration() const { return m_MatchDuration; }
    void SetMatchDuration(float duration) { m_MatchDuration = duration; }
    /// At most count distinct living monsters of the team, picked at random.
    void GetRandomMonsters(int team, int count, std::vector<MonsterOnTheField*>& result) const;
    bool AlwaysPlayCoolEffects() const;
    Game::Main::EventManager* GetEventManager() const;
    IBattleHost& GetHost() const { return m_Host; }
    static std::string GetFlagString(int flags);

    // Skill timelines
    bool CanPlayInstantly() const;
    float GetTimeScale() const;
    glm::vec3 GetTeamCastPoint(int team) const;
    /// The node of a side's location; null without a scene.
    Engine::Node* GetTeamTransform(int team) const;
    /// Where a single ball aimed at a whole side lands: 1.5 above the side's location.
    glm::vec3 GetTeamCastPointBall(int team) const;
    /// What skills show of themselves; null in a battle without a window.
    IBattleStage* GetStage() const;
    /// True when skill timelines run as routines: not in fast mode, and a routine host exists.
    bool PlaysInTime() const;

    // The damage pipeline
    /// One hit; returns the hit points the target lost and sets flag to the outcome mask.
    int DamageMonster(MonsterOnTheField* monster, MonsterOnTheField* target, const DamageCalculator& dmgCalc,
                      const AttackLogic* attackLogic, int& flag);
    /// A heal of a given amount; returns the amount healed.
    int HealMonster(MonsterOnTheField* monster, MonsterOnTheField* target, int heal, int& flag);
    /// A heal computed like a hit.
    int HealMonster(MonsterOnTheField* monster, MonsterOnTheField* target, const DamageCalculator& dmgCalc,
                    const AttackLogic* attackLogic, int& flag);

    // Developer panel and test armies
    void MakeTestArmy();
    /// The panel's "Randomize": every slot of both teams gets a random species of the catalogue.
    void RandomizeTestArmies();
    void ChooseMonster(const std::string& name);
    void SelectMonsterFromTeam(int team, int slot);
    /// The developer panel, drawn in the engine's immediate-mode pass; nothing without an immediate-mode context.
    void DrawGUI();
    /// Every species of the catalogue, by grade, as the panel lists them.
    static std::vector<Monster*> GetTestSpecies();
    static constexpr float PANEL_BUTTON_WIDTH = 100.0f;
    static constexpr float PANEL_BUTTON_HEIGHT = 50.0f;
    bool m_FlatSurface = false;
    int m_TestGrade = 6;
    int m_TestLevel = 1;
    TestMode m_TestMode = TestMode::BattleList;
    int m_Team = 0;
    int m_Slot = 0;

private:
    /// Takes a pooled field monster of the right kind and puts it on a slot.
    MonsterOnTheField* MakeFieldMonster(MyMonster* m, int team, Engine::Node* parent, int slot, bool allowBoss);
    void RemoveFromAll(MonsterOnTheField* monster);
    /// Both teams' monsters, team 0 first, in slot order, empty slots skipped.
    template <class F>
    void ForEachMonster(F&& f) const;

    IBattleHost& m_Host;
    std::array<Team, 2> m_MonstersByTeam;
    Team m_AllMonsters;
    bool m_AutoPlay = false;
    int m_UsedGestures = 0;
    float m_MatchTimeDuration = 0;
    bool m_AutoBattle = false;
    bool m_AutoBattle2 = false;
    int m_StepsCounter = 0;
    float m_TimeForTheNextStepLeft = 0;
    float m_MatchDuration = 0;
    std::vector<MyMonster*> waveMonsters;

    static std::vector<GestureType> m_AvailableGestures;
    static std::map<GestureType, MonsterOnTheField*> m_TakenGestures;
};
