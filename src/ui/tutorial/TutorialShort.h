#pragma once

#include "engine/core/Routine.h"
#include "foundation/types/MatchResult.h"

#include <functional>
#include <memory>
#include <string>

class DungeonLevel;
class Monster;
class MonsterOnTheField;
class PlayerInfo;
namespace Game::Main
{
class EventManager;
}

namespace RUI
{

class GUIMan;
class ITutorialHost;

/// The guided start of a new player: eleven phases through a first fight with a super attack, two forced summons,
/// each new monster put into the team, a power-up and three more fights, and then the first story planet. The
/// phase lives in the profile (m_LastTutorialPhase), which is not saved while the tutorial runs, so a broken-off
/// run starts again at the greeting. Vize speaks in the story dialog; the step player leads the hands.
class TutorialShort final : public std::enable_shared_from_this<TutorialShort>
{
public:
    enum class TutorialPhase : int
    {
        Greetings = 0,
        Introduction_Yoji = 1,
        SummonRurer = 2,
        ActivateTutorial = 3,
        GoToSecondWave = 4,
        SummonAkia = 5,
        ActivateTutorial2 = 6,
        GoToWave3 = 7,
        PowerUpTut = 8,
        GoToWave4 = 9,
        TutorialComplete = 10,
        TutorialEnded = 30000,
    };

    static constexpr const char* c_tut_greet_1 = "tut_sh_gr_1";
    static constexpr const char* c_tut_super_ready = "tut_sh_super";
    static constexpr const char* c_tut_summon_tank_1 = "tut_sh_sm_tank_1";
    static constexpr const char* c_tut_summon_tank_2 = "tut_sh_sm_tank_2";
    static constexpr const char* c_tut_summon_heal_1 = "tut_sh_sm_heal_1";
    static constexpr const char* c_tut_summon_heal_2 = "tut_sh_sm_heal_2";
    static constexpr const char* c_tut_powerup_1 = "tut_sh_pow_1";
    static constexpr const char* tn_10_sm = "tn_10_sm";
    static constexpr const char* c_Lose = "tn_lose";
    static constexpr const char* POWER_UP_MATERIAL = "Goblin_Fire";
    static constexpr const char* FIRST_SUPER_ATTACK_EVENT = "CastFirstSuperAttack";
    static constexpr float SEE_YOJI_SECONDS = 3.0f;
    static constexpr float LOST_WAIT_SECONDS = 1.0f;

    /// Made through Create, which also enters the greeting: routines and listeners hold it weakly.
    static std::shared_ptr<TutorialShort> Create(PlayerInfo& player, GUIMan& guiMan, ITutorialHost& host,
                                                 Game::Main::EventManager& bus);
    ~TutorialShort();
    TutorialShort(const TutorialShort&) = delete;
    TutorialShort& operator=(const TutorialShort&) = delete;

    void PrepareGameForThePhase(TutorialPhase phase);
    void StartNextPhase();
    void StartSamePhase();
    TutorialPhase Phase() const;
    int LevelNumber() const { return m_LevelNumber; }
    /// The level of the next tutorial fight; null when the tutorial dungeon has too few levels.
    DungeonLevel* GetCurrentLevel() const;
    /// The forced result of a scroll summon in the summon phases; null elsewhere or for an unknown name.
    Monster* GetMonsterForSummon() const;
    void ContinueTutorialAfterMatchOver(MatchResult result);
    static bool DoINeedTutorial(int lastPhase) { return lastPhase < static_cast<int>(TutorialPhase::TutorialEnded); }
    void CompleteTutorial();
    bool IsCompleted() const { return m_Completed; }

    // Handlers.
    void StoryMessageWasClosed();
    void StartSummon() { StartSummonWithDelay(0.0f); }
    void StartSummonWithDelay(float delay);
    void StartPowerUp();
    void MonsterWasSummoned();
    void MonsterWasActivated();
    void BattleIsAboutToStart();
    void SuperAttackIsRead(MonsterOnTheField* monster);
    void SuperAttackWasCasted(MonsterOnTheField* monster);

private:
    TutorialShort(PlayerInfo& player, GUIMan& guiMan, ITutorialHost& host, Game::Main::EventManager& bus);

    /// A handler for later: it does nothing once the tutorial is gone.
    std::function<void()> Later(void (TutorialShort::*method)());
    /// Frees the screen that the close of a tutorial result window locked.
    void FreeScreen();
    /// A line of Vize. The screen, locked since a tutorial result window closed, is freed just before it opens.
    void Say(const char* key, int animId, void (TutorialShort::*onClose)());
    void ShowBattleHint();
    void SubscribeSuperAttack(bool ready, bool cast);
    static Engine::Routine WaitToSeeYoji(std::weak_ptr<TutorialShort> self);
    static Engine::Routine TeamLostWait(std::weak_ptr<TutorialShort> self);

    PlayerInfo* m_PlayerInfo;
    GUIMan* m_GUIMan;
    ITutorialHost* m_Host;
    Game::Main::EventManager* m_Bus;
    int m_LevelNumber = 1;
    bool m_ReadySubscribed = false;
    bool m_CastSubscribed = false;
    bool m_Completed = false;
};

} // namespace RUI
