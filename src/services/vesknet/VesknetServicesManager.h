/*
 * Declares a social service client whose three operations share one path: SendRequest starts the
 * coroutine SendRequestAsync, which ends in OnSendRequest. The coroutine is static and watches
 * m_Life through a weak pointer, so it can outlast the manager without touching it.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/vesknet/IVesknetServicesManager.h"

namespace Engine
{
class Component;
}
namespace Game::Main
{
class EventManager;
}
namespace Game::Network::Http
{
class HttpRequest;
class HttpJsonResponse;
} // namespace Game::Network::Http

namespace Game::Network::Vesknet
{

/// The client of the social service: the same envelope and resends as the game client, but no
/// re-authentication and no made-up "server_error" after repeated errors. It stores nothing itself.
class VesknetServicesManager : public IVesknetServicesManager
{
public:
    using Reply = std::shared_ptr<Http::HttpJsonResponse>;
    using ReplyHandler = std::function<void(const Reply&)>;

    // This and RETRY_WAITING go to SendWithResends for every request, so a change affects
    // registration, sign-in and the chat password alike.
    static constexpr int ATTEMPTS = 3;
    static constexpr float RETRY_WAITING = 3.0f;

    VesknetServicesManager(Engine::Component& script, Game::Main::EventManager& em);
    ~VesknetServicesManager() override;

    void Registration(const std::string& email,
                      std::function<void(const std::shared_ptr<RegistrationServiceResponse>&)> cb) override;
    void Auth(const std::string& email, const std::string& password,
              std::function<void(const std::shared_ptr<AuthServiceResponse>&)> cb) override;
    void GetChatPassword(const std::string& login, const std::string& token,
                         std::function<void(const std::shared_ptr<GetChatPasswordServiceResponse>&)> cb) override;

    static bool IsOnline();

private:
    void SendRequest(std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb);
    static Engine::Routine SendRequestAsync(std::weak_ptr<int> life, std::shared_ptr<Http::HttpRequest> request,
                                            ReplyHandler cb);
    static void OnSendRequest(const std::shared_ptr<Http::HttpRequest>& request, const ReplyHandler& cb);

    Engine::Handle<Engine::Component> m_Script;
    // Not owned, and a reference cannot be tested for null: the event manager has to outlive this
    // object.
    Game::Main::EventManager& m_EventManager;
    // Its lifetime matters, not its number: routines hold it weakly and stop once it has expired.
    // A strong copy kept elsewhere would defeat that.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

} // namespace Game::Network::Vesknet
