#pragma once

#include "engine/core/Object.h"
#include "social/overlay/IOverlayHost.h"

namespace Game
{
class GameManager;
}
namespace RUI
{
class GUIMan;
}

namespace App
{

/// The chat overlay's view of the game: the hub's chat, bus, player and social account service, and the window
/// manager's error box, toast and friends window.
class OverlayHost final : public VeskNet::IOverlayHost
{
public:
    OverlayHost(Game::GameManager& hub, RUI::GUIMan& windows);

    Game::Network::Chat::IChat& GetChat() override;
    VeskNet::VeskNetEventsManager* GetEventManager() override;
    std::string GetPlayerName() const override;
    int GetPlayerLevelForUI() const override;
    void RegisterEmail(const std::string& email, Done done) override;
    void SignIn(const std::string& email, const std::string& password, Done done) override;
    void ShowError(VeskErrors error) override;
    void ShowSmallError(const std::string& key) override;
    void OpenFriendsWindow() override;

private:
    Engine::Handle<Game::GameManager> m_Hub;
    Engine::Handle<RUI::GUIMan> m_Windows;
};

} // namespace App
