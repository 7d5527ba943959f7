#pragma once

#include "player/PlayerInfo.h"
#include "player/profile/IPlayerHost.h"
#include "ui/WindowScene.h"
#include "ui/home/IHomeHost.h"
#include "ui/home/WinMain.h"

#include <memory>

/// The hub of the home screens: it has a player and counts what the pages ask of it.
class HomeHost : public StandInHost, public RUI::IHomeHost
{
public:
    PlayerInfo* m_Player = nullptr;
    const Game::Events::GameEventsManager* m_Events = nullptr;

    PlayerInfo* GetPlayerInfo() override { return m_Player; }
    VeskErrors TryToLaunchStoryBattle() override { return VeskErrors::NoError; }
    void SaveAndQuit() override {}
};

/// A player host that can hand the profile a timed-events catalogue.
class EventsPlayerHost : public IPlayerHost
{
public:
    const Game::Events::GameEventsManager* m_Events = nullptr;
    const Game::Events::GameEventsManager* GetGameEventsManager() const override { return m_Events; }
};

/// The window scene with the game's real main window over a player, in the narrow layout and in English. Derived
/// tests install their lists, then call StartHome.
class HomeScene : public WindowScene
{
protected:
    void SetUp() override;
    void TearDown() override;
    /// Places the main window and lets the layout settle; the player is loaded afterwards.
    void StartHome();
    void ShowPage(RUI::PageType page);
    RUI::GUIWindow* Top() const { return m_Manager->GetCurrentCommonWindow(); }
    /// Taps Yes or No of the message box.
    void Answer(bool yes);

    HomeHost m_Home;
    EventsPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    RUI::WinMain* m_Win = nullptr;
};
