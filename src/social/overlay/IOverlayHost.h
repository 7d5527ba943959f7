#pragma once

#include "foundation/util/VeskErrors.h"

#include <functional>
#include <string>

namespace Game::Network::Chat
{
class IChat;
}
namespace VeskNet
{

class VeskNetEventsManager;

/// What the chat overlay needs of the game around it: the chat, the bus, the player, the social account service
/// and the game's own message boxes. The app implements it; tests script it.
class IOverlayHost
{
public:
    using Done = std::function<void(VeskErrors error)>;

    virtual ~IOverlayHost() = default;

    virtual Game::Network::Chat::IChat& GetChat() = 0;
    virtual VeskNetEventsManager* GetEventManager() = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual int GetPlayerLevelForUI() const = 0;
    /// Registers the e-mail with the social account service; done gets its answer.
    virtual void RegisterEmail(const std::string& email, Done done) = 0;
    virtual void SignIn(const std::string& email, const std::string& password, Done done) = 0;
    /// The game's error box for a code, and its small error toast for a text key.
    virtual void ShowError(VeskErrors error) = 0;
    virtual void ShowSmallError(const std::string& key) = 0;
    virtual void OpenFriendsWindow() = 0;

    static IOverlayHost* Current();
    static void SetCurrent(IOverlayHost* host);
};

} // namespace VeskNet
