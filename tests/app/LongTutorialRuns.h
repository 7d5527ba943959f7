#pragma once

// The two long tutorial scripts played in the whole game: the hub's hooks as the scripts ask for them, and the runs
// that take the short tutorial's place for a new player.

#include "app/game/IScriptedTutorial.h"
#include "ui/tutorial/ILongTutorialHost.h"

#include <memory>
#include <string>

namespace Game
{
class GameManager;
}
namespace RUI
{
class TutorialNew;
}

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
