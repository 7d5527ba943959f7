#pragma once

// The two long tutorial scripts played in the whole game: the hub's hooks as the scripts ask for them, and the runs
// that take the short tutorial's place for a new player.

#include "app/game/IScriptedTutorial.h"
#include "engine/core/Routine.h"
#include "ui/tutorial/ILongTutorialHost.h"

#include <memory>
#include <string>

namespace Game
{
class GameManager;
}
namespace RUI
{
class GUIMan;
class Tutorial;
class TutorialNew;
} // namespace RUI

namespace Orv::Test
{

/// What the scripts ask of the hub, done by the running game's hub; the analytics events go to its recorder.
class HubScriptHost : public RUI::ILongTutorialHost
{
public:
    void StartTutorial() override;
    void ShowIdlingHeroes() override;
    void StartTutorialPractice() override;
    void MyTeamLostInTutorial() override;
    void ResetMyTeamEnergy() override;
    void SaveGameProgressWithDelay() override;
    void TravelToNewPlanet() override;
    void SendTutorialEvent(const std::string& name) override;
    void PlaceTutorialWave(int n) override;
    void SetGameMode(GameMode mode) override;
    void ResetMyTeamEnergyButFirst() override;
    int TryToChallengeZuzu() override;
    void ClearDrop() override;
    void SaveProgress() override;
    void SendCustomEvent(const std::string& name) override;
    Engine::Node* GestureObjectOf(MonsterOnTheField* monster) override;

protected:
    static Game::GameManager& Hub();

    /// The tutorial wave placed last, counted from 1; 0 before the first.
    int m_LastWave = 0;
};

/// The first script in the short tutorial's place. Its waves are fought with no dungeon level, which the hub does
/// not end by itself, so this host ends them: after a won wave it hands over the wave's experience and dropped
/// scrolls, asks the script for the next wave and starts its fight in the hub's tutorial mode; a lost wave is fought
/// again. The levelling phases fight waves until the player can meet Zuzu, whose level the main page's Battle
/// launches. Once Zuzu's result window has closed the player hears Zuzu's talk and rises a level. The story's guided
/// list points at a window that offers no story level, so the host leaves it there and launches the level; once
/// its result window has closed the script hears it.
class FirstScriptRun final : public App::IScriptedTutorial, public HubScriptHost
{
public:
    ~FirstScriptRun() override;

    void Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus) override;
    bool IsRunning() const override;
    void Update() override;
    DungeonLevel* GetTutorialLevel() const override;
    std::string GetMonsterForSummon() const override;
    void ContinueTutorialAfterMatchOver(MatchResult result) override;

    RUI::Tutorial* Script() const { return m_Tutorial.get(); }
    /// Tutorial waves won and lost, as this host ended them.
    int WavesWon() const { return m_WavesWon; }
    int WavesLost() const { return m_WavesLost; }

private:
    void WaveIsOver(bool won);
    /// Asks the script for the next wave in the hub's tutorial mode, and starts the one it placed itself.
    void NextWave();
    /// The phases that fight waves until the player can meet Zuzu.
    bool Levelling() const;
    /// The player of a levelling phase who can meet Zuzu fights no more waves.
    bool MeetsZuzu() const;
    /// Nothing on screen waits for the player: no window over the main one, no guided list.
    bool ScreenIsFree() const;
    /// The story's first level, where the guided list cannot lead.
    void LeadToTheStory();
    static Engine::Routine AfterZuzu(std::weak_ptr<RUI::Tutorial> script, FirstScriptRun* run);

    std::shared_ptr<RUI::Tutorial> m_Tutorial;
    PlayerInfo* m_Player = nullptr;
    RUI::GUIMan* m_Windows = nullptr;
    Game::Main::EventManager* m_Bus = nullptr;
    bool m_Replay = false;
    bool m_HearingZuzu = false;
    bool m_LaunchStory = false;
    int m_WavesWon = 0;
    int m_WavesLost = 0;
};

/// The second script in the short tutorial's place: the hub launches the tutorial dungeon's level that the script
/// names and summons what it forces; the script hears the end of each battle itself.
class SecondScriptRun final : public App::IScriptedTutorial, public HubScriptHost
{
public:
    ~SecondScriptRun() override;

    void Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus) override;
    bool IsRunning() const override;
    void Update() override {}
    DungeonLevel* GetTutorialLevel() const override;
    std::string GetMonsterForSummon() const override;
    void ContinueTutorialAfterMatchOver(MatchResult) override {}

    RUI::TutorialNew* Script() const { return m_Tutorial.get(); }

private:
    std::shared_ptr<RUI::TutorialNew> m_Tutorial;
};

} // namespace Orv::Test
