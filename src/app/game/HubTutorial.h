#pragma once

#include "app/game/IScriptedTutorial.h"
#include "foundation/types/MatchResult.h"
#include "ui/tutorial/ITutorialHost.h"

#include <memory>
#include <string>

class DungeonLevel;
class PlayerInfo;
namespace Game
{
class GameManager;
}
namespace RUI
{
class GUIMan;
class TutorialShort;
} // namespace RUI

namespace App
{

/// The short tutorial of a new player as the app runs it: made when a profile that needs it is loaded, given the
/// hub's tutorial hooks, and let go once it has completed.
class HubTutorial final : public RUI::ITutorialHost
{
public:
    HubTutorial(Game::GameManager& hub, RUI::GUIMan& windows) : m_Hub(hub), m_Windows(windows) {}
    ~HubTutorial() override;

    /// Whether new profiles are guided; off, a profile that has not finished the tutorial plays without it.
    bool OffersTutorial() const { return m_Offered; }
    void SetOffered(bool offered) { m_Offered = offered; }
    void PlayerWasLoaded(PlayerInfo& player);
    /// The next profile that needs the tutorial plays this script instead of the short tutorial.
    void ReplaceWith(std::shared_ptr<IScriptedTutorial> script) { m_Script = std::move(script); }
    /// Every frame of the hub: starts a tutorial that waits for the windows.
    void Update();
    DungeonLevel* GetTutorialLevel() const;
    std::string GetMonsterForSummon() const;
    void ContinueTutorialAfterMatchOver(MatchResult result);
    /// The running tutorial, or null.
    RUI::TutorialShort* Running() const;

    // The hub's hooks.
    void StartTutorial() override;
    void ShowIdlingHeroes() override;
    void StartTutorialPractice() override;
    void MyTeamLostInTutorial() override;
    void ResetMyTeamEnergy() override;
    void SaveGameProgressWithDelay() override;
    void TravelToNewPlanet() override;
    void SendTutorialEvent(const std::string& name) override;

private:
    Game::GameManager& m_Hub;
    RUI::GUIMan& m_Windows;
    std::shared_ptr<RUI::TutorialShort> m_Tutorial;
    std::shared_ptr<IScriptedTutorial> m_Script;
    PlayerInfo* m_Pending = nullptr;
    bool m_Offered = true;
};

} // namespace App
