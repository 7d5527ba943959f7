#pragma once

#include "battle/gestures/GestureType.h"
#include "engine/core/Routine.h"
#include "foundation/types/GameMode.h"

#include <functional>
#include <memory>
#include <vector>

class DungeonLevel;
class LevelDrop;
class Monster;
class MonsterOnTheField;
class PlayerInfo;
class PrefabInfo;

namespace Game::Main
{
class EventManager;
}

namespace RUI
{

class GUIMan;
class ILongTutorialHost;

/// The second long tutorial script: eighteen phases that play the seven levels of the tutorial dungeon in eight
/// battles (level 4 is lost once by script and played again), with the first super attack, two summons with their
/// activation, the lines on waves and automatic attacks, a power-up, and the first story planet at the end. The game
/// never starts it; a host that launches its battles (with GetCurrentLevel and GetMonsterForSummon) runs it. It
/// resets the tutorial phase: never run it on a player's own data.
class TutorialNew final : public std::enable_shared_from_this<TutorialNew>
{
public:
    enum class TutorialPhase : int
    {
        Greetings = 0,
        Introduction_Yoji = 1,
        GoToSecondWave = 2,
        SummonAkia = 3,
        ActivateTutorial = 4,
        HideUI = 5,
        GoToWave3 = 6,
        TellAboutAutoAttacks = 7,
        GoToWave4 = 8,
        SummonRurer = 9,
        ActivateTutorial2 = 10,
        GoToWave4Again = 11,
        GoToWave5 = 12,
        PowerUpTut = 13,
        MessageAfterPowerUp = 14,
        GoToWave6 = 15,
        GoToWave7 = 16,
        TutorialComplete = 17,
        TutorialEnded = 30000,
    };
    static constexpr const char* POWER_UP_MATERIAL = "Goblin_Fire";

    static bool DoINeedTutorial(int lastPhase) { return lastPhase < static_cast<int>(TutorialPhase::TutorialEnded); }

    /// Starts the script at its greeting whatever phase is saved; routines and listeners hold it weakly.
    static std::shared_ptr<TutorialNew> Create(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host,
                                               Game::Main::EventManager& bus);
    ~TutorialNew();
    TutorialNew(const TutorialNew&) = delete;
    TutorialNew& operator=(const TutorialNew&) = delete;

    void PrepareGameForThePhase(TutorialPhase phase);
    void StartNextPhase();
    void StartSamePhase();
    TutorialPhase Phase() const;
    int LevelNumber() const { return m_LevelNumber; }

    // What a host calls.
    /// The tutorial dungeon's level played next (Normal difficulty); null when it has too few levels.
    DungeonLevel* GetCurrentLevel() const;
    /// The forced result of a scroll summon in the summon phases; null elsewhere or for an unknown name.
    Monster* GetMonsterForSummon() const;
    void ReturnContainers();
    void OpenElementsWithDelay();

    // Listeners and callbacks.
    void MatchIsOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info, LevelDrop* drop,
                     int gesturesDrawn, int duration, bool gaveUp, float currXSpeed, bool isAutoPlay);
    void BattleIsAboutToStart();
    void StoryMessageWasClosed();
    void SuperAttackIsRead(MonsterOnTheField* monster);
    void SuperAttackWasCasted(MonsterOnTheField* monster);
    void MonsterWasSummoned();
    void MonsterWasActivated();
    void StartSummon() { StartSummonWithDelay(0.0f); }
    void ShowWavesTutorial();

    // What a test looks at.
    bool HasGestureHint() const { return m_GestureHint != nullptr; }
    bool ListensForSuperAttacks() const { return m_ReadySubscribed || m_CastSubscribed; }
    const std::vector<GestureType>& WithheldGestures() const { return m_RemoveGestures; }
    bool Failed() const { return oneFail; }

private:
    TutorialNew(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host, Game::Main::EventManager& bus);

    std::function<void()> Later(void (TutorialNew::*method)());
    void Say(const char* key, int animId, void (TutorialNew::*onClose)());
    void BattlePhase();
    void AwaitSuperAttacks(int count);
    void DropSuperAttackListeners();
    void ReleaseGestures();
    void ReturnGestureHint();
    void StartSummonWithDelay(float delay);
    void ShowBattleHint();
    void CompleteTutorial();
    static Engine::Routine AfterDefeat(std::weak_ptr<TutorialNew> self, bool scripted);
    static Engine::Routine DelayedLine(std::weak_ptr<TutorialNew> self, float seconds, const char* key, int animId,
                                       void (TutorialNew::*onClose)());

    PlayerInfo* m_PlayerInfo = nullptr;
    GUIMan* m_GUIMan = nullptr;
    ILongTutorialHost* m_Host = nullptr;
    Game::Main::EventManager* m_Bus = nullptr;
    std::vector<GestureType> m_RemoveGestures;
    int m_LevelNumber = 1;
    bool oneFail = false;
    std::vector<std::shared_ptr<::PrefabInfo>> m_BlackBackgrounds;
    std::shared_ptr<::PrefabInfo> m_GestureHint;
    int m_SuperAttacksCount = 1;
    bool m_ReadySubscribed = false;
    bool m_CastSubscribed = false;
    bool m_Listening = false;
};

} // namespace RUI
