/*
 * Answers the chat overlay from the shared chat instance, the hub and the window manager. The hub
 * and the windows are held through handles that are tested before each use, so a missing one gives
 * a null, a default value, an error or no action. The two account requests report their outcome
 * through the done callback instead of a return value.
 */
#include "app/game/OverlayHost.h"

#include "foundation/events/VeskNetEventsManager.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "services/ServiceResponse.h"
#include "services/ServicesManager.h"
#include "services/vesknet/IVesknetServicesManager.h"
#include "social/chat/Chat.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUISmallMessage.h"

namespace App
{

OverlayHost::OverlayHost(Game::GameManager& hub, RUI::GUIMan& windows) : m_Hub(&hub), m_Windows(&windows) {}

Game::Network::Chat::IChat& OverlayHost::GetChat()
{
    return Game::Network::Chat::Chat::GetInstance();
}

// Null when the hub is gone or has no bus, since the cast keeps a null pointer null.
VeskNet::VeskNetEventsManager* OverlayHost::GetEventManager()
{
    // The hub's bus is always the chat's kind.
    return m_Hub ? static_cast<VeskNet::VeskNetEventsManager*>(m_Hub->GetEventManager()) : nullptr;
}

std::string OverlayHost::GetPlayerName() const
{
    const PlayerInfo* player = m_Hub ? m_Hub->GetPlayerInfo() : nullptr;
    return player ? player->GetPlayerName() : std::string();
}

int OverlayHost::GetPlayerLevelForUI() const
{
    const PlayerInfo* player = m_Hub ? m_Hub->GetPlayerInfo() : nullptr;
    // Without a player the level shown is 1, not 0.
    return player ? player->GetPlayerLevelForUI() : 1;
}

void OverlayHost::RegisterEmail(const std::string& email, Done done)
{
    PlayerInfo* player = m_Hub ? m_Hub->GetPlayerInfo() : nullptr;
    if (!player)
    {
        done(VeskErrors::ConnectionError);
        return;
    }
    // The callback keeps its own copy of done, so it does not depend on this call's arguments
    // still existing when the answer comes. A null response is reported as ConnectionError, any
    // other with the error it carries.
    player->ConnectEmail(email, [done](const auto& response)
                         { done(response ? response->Error : VeskErrors::ConnectionError); });
}

void OverlayHost::SignIn(const std::string& email, const std::string& password, Done done)
{
    Game::Network::ServicesManager* services = m_Hub ? m_Hub->GetServicesManager() : nullptr;
    // No service manager still ends in a call of done, made before SignIn returns.
    if (!services)
    {
        done(VeskErrors::ConnectionError);
        return;
    }
    services->GetVesknet().Auth(email, password,
                                [done](const auto& response)
                                { done(response ? response->Error : VeskErrors::ConnectionError); });
}

void OverlayHost::ShowError(VeskErrors error)
{
    if (m_Windows)
        m_Windows->ShowError(error);
}

void OverlayHost::ShowSmallError(const std::string& key)
{
    // The toast is null both without windows and when they have no small message; the key is then
    // dropped.
    if (RUI::GUISmallMessage* toast = m_Windows ? m_Windows->SmallMessage() : nullptr)
        toast->ShowLocalizedErrorMessage(key);
}

void OverlayHost::OpenFriendsWindow()
{
    if (m_Windows)
        m_Windows->OpenWindow(RUI::WinType::Friends, RUI::PrepareType::VisAndLocked, true, true, {});
}

} // namespace App
