#pragma once

#include "app/game/GameServicesAccount.h"
#include "app/game/HubTutorial.h"
#include "gameflow/IGameScreens.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/adventure/IMatchOverHost.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/framework/IGuiHost.h"
#include "ui/home/IHomeHost.h"
#include "ui/settings/ISettingsHost.h"

#include <string>

namespace Game
{
class GameManager;
}
namespace RUI
{
class GUIMan;
class GUISplash;
} // namespace RUI

namespace App
{

/// Joins the hub and the windows, which cannot see each other: the hub's requests of the screens go to the window
/// manager and the splash, and the windows' questions of the hub go to the hub.
class HubScreens final : public Game::IGameScreens,
                         public RUI::IGuiHost,
                         public RUI::IHomeHost,
                         public RUI::IBattleScreenHost,
                         public RUI::IAdventureHost,
                         public RUI::ISettingsHost,
                         public RUI::IMatchOverHost
{
public:
    /// The addresses the settings window may open; empty ones are unset.
    struct Links
    {
        std::string m_PrivacyPolicy;
        std::string m_Forum;
    };

    HubScreens(Game::GameManager& hub, RUI::GUIMan& windows, RUI::GUISplash* splash, Links links = {});
    ~HubScreens() override;
    HubScreens(const HubScreens&) = delete;
    HubScreens& operator=(const HubScreens&) = delete;

    // The hub asks the screens
    void ShowSplash(bool main) override;
    void HideSplash() override;
    void UpdateObject(float deltaTime) override;
    void ShowMatchOver(MatchResult result, LevelDrop* drop, DungeonLevel* level) override;
    void SetStoryMatchOverMessage(int storyResult) override;
    void ShowArenaOver(MatchResult result, LevelDrop* drop) override;
    void ShowStageName(DungeonLevel* level, int wave) override;
    void ShowBattleTextOnTheScreen(const std::string& text) override;
    /// The locker's arena panel, with its Cancel, while an opponent is looked for.
    void SetWaitingArena(bool waiting) override;
    void ShowQuestion(const std::string& key, std::function<void()> yes, std::function<void()> no) override;
    /// The hand points at the planet button, the way to an easier planet.
    void ShowPlanetsTutorial() override;
    void ShowDamagedSave(const std::string& path) override;
    void SetGestureInput(bool on) override;
    void LocalizeEverything() override;
    IUnitBar* MakeUnitBar() override;
    bool HasScreens() const override { return true; }
    IUnitBar* GetBossHPBar() override;
    void ResetBossIndex() override;
    void ShowError(VeskErrors error) override;
    /// The hub's talk scene: two seconds of pause, the talks in the story dialog, then done.
    void ShowTalks(const std::vector<Talk>& talks, std::function<void()> done) override;
    bool OffersTutorial() const override { return m_Tutorial.OffersTutorial(); }
    void PlayerWasLoaded(PlayerInfo& player) override { m_Tutorial.PlayerWasLoaded(player); }
    DungeonLevel* GetTutorialLevel() const override { return m_Tutorial.GetTutorialLevel(); }
    std::string GetMonsterForSummon() const override { return m_Tutorial.GetMonsterForSummon(); }

    // The windows ask the hub
    void GUIWasLoaded(RUI::GUIMan& manager) override;
    Game::Main::EventManager* GetEventManager() override;
    PlayerInfo* GetPlayerInfo() override;
    bool CanShowEventMessages() const override;
    double LastRealTime() const override;
    float LastDeltaTime() const override;
    void CancelArena() override;
    void StartTutorialPractice() override;
    void PrepareForHorizontalMode() override;
    void PrepareForVerticalMode() override;
    void SetPageCamera(RUI::PageType page, bool active) override;
    void HideHPBars(bool hide) override;
    void PlayMessageSound() override;
    void PlayRuneUpgradeFailed() override;
    void PlayRuneUpgradeSuccess() override;

    // The home page asks the hub
    VeskErrors TryToLaunchStoryBattle() override;
    void SaveAndQuit() override;
    void OpenSocial() override;
    /// The home page shows or is covered: the camera rig watches the game and the speed applies only while it shows.
    void SetMainWindowVisible(bool visible) override;

    // The dungeon, planet and arena windows ask the hub
    VeskErrors TryToLaunchDungeon(DungeonLevel& level) override;
    VeskErrors TryToStartArena() override;
    void SetGameVisible(bool visible) override;
    void ShowIdlingHeroes() override;
    void SetLaunchCamera(bool animated) override;
    void WaitForPlayer() override;
    void TravelToNewPlanet() override;

    // The battle display asks the hub
    float GetCurrentSpeed() const override;
    float ChangeSpeed() override;
    bool IsAutoPlay() const override;
    void ChangeAutoPlay() override;
    bool IsFighting() const override;
    bool IsArenaBattle() const override;
    int GetMatchTimeLeft() const override;
    float GetMatchTimeDuration() const override;
    bool IsTutorial() const override;
    BattleManager* GetBattleManager() const override;

    // The settings window asks the hub
    bool CanGiveUp() const override;
    void GiveUp() override;
    void ResetProfile() override;
    void Quit() override;
    void SendAnalyticsEvent(const std::string& name) override;
    void SendLogs() override;
    void PlanetWasSelected(int planet, int difficulty, int close) override;
    std::string PrivacyPolicyAddress() const override { return m_Links.m_PrivacyPolicy; }
    std::string ForumAddress() const override { return m_Links.m_Forum; }
    void OpenAddress(const std::string& address) override;
    RUI::IGameServices* GameServices() override { return &m_GameServices; }
    void BindGameServices(std::function<void(VeskErrors error, const RUI::BindConflict& conflict)> done) override;
    void UnbindGameServices(const std::string& userId, std::function<void(bool unbound)> done) override;

    // The result window asks the hub (TravelToNewPlanet is shared with the adventure windows)
    VeskErrors ReplayBoss() override;
    VeskErrors NextBoss() override;
    VeskErrors GoBack() override;
    void ContinueTutorialAfterMatchOver(MatchResult result) override
    {
        m_Tutorial.ContinueTutorialAfterMatchOver(result);
    }

    HubTutorial& Tutorial() { return m_Tutorial; }

private:
    Game::GameManager& m_Hub;
    RUI::GUIMan& m_Windows;
    RUI::GUISplash* m_Splash;
    Links m_Links;
    GameServicesAccount m_GameServices;
    HubTutorial m_Tutorial;
};

} // namespace App
