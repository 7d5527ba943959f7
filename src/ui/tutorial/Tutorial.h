#pragma once

#include "battle/gestures/GestureType.h"
#include "engine/core/Routine.h"
#include "foundation/events/BusTypes.h"
#include "ui/tutorial/TutorialNew.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Monster;
class MyMonster;
class MonsterOnTheField;
class PlayerInfo;
class PrefabInfo;
struct Talk;
namespace Game::Main
{
class EventManager;
}

namespace RUI
{

class GUIButtonWithPrice;
class GUIMan;
class GUIPlayerInfo;
class ILongTutorialHost;
class TextButton;

/// The talk player, which plays the talk lists of the dungeons in the story dialog, and the tutorial test.
///
/// An instance is the first long tutorial script: a walk through tutorial waves on the planet, the first super
/// attack, two summons, a hero activation, a power-up, the experience bar with its Zuzu button, the elements window
/// and the start of the story. The game never starts it; a host that ends the waves runs it. Its phase lives in the
/// profile. It resets the phase and, for the first three player levels, the experience: never run it on a player's
/// own data.
class Tutorial final : public std::enable_shared_from_this<Tutorial>
{
public:
    static constexpr int TutorialEnded = 30000;

    enum class TutorialPhase : int
    {
        Greetings = 0,
        BattleStarts1 = 1,
        BattleStarts2 = 2,
        LevelingToLevel2 = 3,
        Level2 = 4,
        FightingWave1 = 5,
        FightingWave2 = 6,
        SummonTutorial = 7,
        ActivateTutorial = 8,
        FightingWave3 = 9,
        FightingWave4 = 10,
        SummonTutorial2 = 11,
        PowerUpTutorial = 12,
        LevelingToLevel3 = 13,
        Level3 = 14,
        FightingWave5 = 15,
        ShowElements = 16,
        FightingWave6 = 17,
        ElementsHint = 18,
        FightingWave7 = 19,
        Story = 20,
        Story2 = 21,
        TutorialEnded = 30000,
    };

    static constexpr const char* dungName = "Location 01";
    static constexpr const char* storyLevel = "Stage 1";
    /// One entry of the flat pair form: a line key followed by its animation id.
    using PairEntry = std::variant<std::string, int>;

    /// Set while a conversation of the talk player is on screen; one flag for the whole program.
    static inline bool m_WaitingForTheMessage = false;

    /// Shows the first talk, queues the others and ends once the last line is tapped away, or once another
    /// conversation has replaced this one. An empty list ends at once.
    static Engine::Routine ShowVizeMessages(GUIMan* guiMan, std::vector<Talk> talks);
    /// The pair form: every line is spoken by Vize; a trailing key without an id is ignored.
    static Engine::Routine ShowVizeMessages(GUIMan* guiMan, std::vector<PairEntry> arg);
    static void StoryMessageWasClosed2() { m_WaitingForTheMessage = false; }
    static bool DoINeedTutorial(int lastPhase) { return lastPhase < TutorialEnded; }

    /// Starts the script for the profile (the constructor's work); routines and listeners hold it weakly.
    static std::shared_ptr<Tutorial> Create(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host,
                                            Game::Main::EventManager& bus);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    void PrepareGameForThePhase(TutorialPhase phase);
    TutorialPhase Phase() const;

    // What a host calls.
    /// After a won tutorial wave: starts the next one by phase; true only when it placed the next wave itself.
    bool PrepareNextWave();
    /// After a won tutorial wave: one common scroll in phases 6 and 10 (0 elsewhere), with the phase's lines.
    int TryToDropATutorialItem();
    /// After the Zuzu fight: Zuzu's talk, then the next phase.
    Engine::Routine ShowMessageAfterDefeatingZuzu();
    /// The match-over window has closed.
    void WinMatchOverClosed();
    /// Every frame: the boss button's attention animation.
    void UpdateTutorial();
    /// The forced result of a scroll summon in the summon phases; null elsewhere or for an unknown name.
    Monster* GetMonsterForSummon() const;
    bool CanShowPlayerInfoBar() const;
    static bool CanShowDungeonButton(int phase) { return phase > static_cast<int>(TutorialPhase::FightingWave7); }
    void ReturnContainers();

    // Listeners and callbacks.
    void StoryMessageWasClosed();
    void MonsterWasSummoned();
    void MonsterWasActivated();
    void MonsterWasPoweredUp();
    void ElementsWereClosed();
    void NewStoryWindowWasClosed();
    void BattleWithDuarStarted();
    void MatchOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info, LevelDrop* drop,
                   int gesturesDrawn, int duration, bool gaveUp, float currXSpeed, bool isAutoPlay);
    void SuperAttackIsRead(MonsterOnTheField* monster);
    void SuperAttackWasCasted(MonsterOnTheField* monster);
    void MeetZuzuClicked();
    void PlayerReadyToLevelUp(PlayerInfo* pInfo);
    void NewMonsterWasSummoned(const std::vector<MyMonster*>& monsters);

    // What a test looks at.
    GUIPlayerInfo* ExperienceBar() const;
    GUIButtonWithPrice* BossButton() const;
    bool HasGestureHint() const { return m_GestureHint != nullptr; }
    bool ListensForSuperAttacks() const { return m_ReadySubscribed || m_CastSubscribed; }
    const std::vector<GestureType>& WithheldGestures() const { return m_RemoveGestures; }

private:
    enum class Speaker
    {
        Vize,
        Scira
    };

    Tutorial(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host, Game::Main::EventManager& bus);

    std::function<void()> Later(void (Tutorial::*method)());
    void Say(const char* key, int animId, Speaker who, void (Tutorial::*onClose)());
    void PlaceWave(int n);
    void RandomWave(int from, int to);
    void SubscribeReady();
    void SubscribeCast();
    void UnsubscribeSuperAttacks();
    void ReleaseGestures();
    void ReturnGestureHint();
    void MakeWidgets();
    void ReturnWidgets();
    void EnterActivateTutorial();
    void EnterPowerUpTutorial();
    void EnterLevelingToLevel3();
    void ShowBossButton();
    void ShowBossHint();
    void CompleteTutorial();
    void ClearTutorial();
    static Engine::Routine SayAfter(std::weak_ptr<Tutorial> self, float seconds, const char* key, int animId,
                                    Speaker who, void (Tutorial::*onClose)());
    static Engine::Routine DropScroll(std::weak_ptr<Tutorial> self, TutorialPhase next);
    static Engine::Routine TalkUntilClosed(std::weak_ptr<Tutorial> self, std::vector<std::string> keys,
                                           std::vector<int> animIds, void (Tutorial::*then)());
    static Engine::Routine TalkThenPhase(std::weak_ptr<Tutorial> self, Engine::Routine talk, TutorialPhase next,
                                         bool enter);
    static Engine::Routine OpenWithDelay(std::weak_ptr<Tutorial> self, bool story);

    PlayerInfo* m_PlayerInfo = nullptr;
    GUIMan* m_GUIMan = nullptr;
    ILongTutorialHost* m_Host = nullptr;
    Game::Main::EventManager* m_Bus = nullptr;
    std::shared_ptr<::PrefabInfo> m_ExperienceBar;
    std::shared_ptr<::PrefabInfo> m_ButtonBoss;
    std::vector<std::shared_ptr<::PrefabInfo>> m_BlackBackgrounds;
    std::vector<GestureType> m_RemoveGestures;
    std::shared_ptr<::PrefabInfo> m_GestureHint;
    bool m_ReadySubscribed = false;
    bool m_CastSubscribed = false;
    bool m_MatchOverSubscribed = false;
    bool m_Cleared = false;
};

} // namespace RUI
