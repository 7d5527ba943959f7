#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/util/VeskErrors.h"
#include "services/orvandel/IOVServicesManager.h"

#include <functional>
#include <memory>
#include <string>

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

namespace Game::Network::Orvandel
{

/// The client of the game's own back-end. Every operation checks the online switch and the stored login, signs
/// with the stored token (authenticating first when there is none), sends through one routine that resends after
/// network failures and re-authenticates when the back-end rejects the token, and raises its result on the bus
/// before giving it to the callback. Login, key and token are read from the preferences at every call.
class OVServicesManager : public IOVServicesManager
{
public:
    using Reply = std::shared_ptr<Http::HttpJsonResponse>;
    using ReplyHandler = std::function<void(const Reply&)>;

    /// Sends of one request before a network failure is reported, and error replies that end a chain of
    /// re-authentications.
    static constexpr int ATTEMPTS = 3;
    static constexpr int RESEND_ATTEMPTS = 3;
    static constexpr float RETRY_WAITING = 3.0f;

    OVServicesManager(Engine::Component& script, Game::Main::EventManager& em);
    ~OVServicesManager() override;

    void Registration() override;
    void SyncAcc(const std::string& saveId, const JsonValue& obj) override;
    void SyncAccDelta(const std::string& saveId, const JsonValue& obj, bool old,
                      ResultCallback<SyncAccDeltaServiceResponse> cb) override;
    void RedeemCode(const std::string& code, ResultCallback<RedeemCodeServiceResponse> cb) override;
    void UnbindNetwork(SocialNetwork network, const std::string& networkId,
                       ResultCallback<UnbindNetworkServiceResponse> cb) override;
    void BindNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                     ResultCallback<BindNetworkServiceResponse> cb) override;
    void ResolveNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                        ResultCallback<ResolveServiceResponse> cb) override;
    void LoadAcc(const std::string& login, SocialNetwork network, const std::string& networkId, const std::string& key,
                 ResultCallback<LoadAccServiceResponse> cb) override;
    void ReloadAcc(ResultCallback<ReloadAccServiceResponse> cb) override;
    void CheckAcc(std::int64_t ctx, ResultCallback<CheckAccServiceResponse> cb) override;
    void RedeemReferralReward(int step, ResultCallback<RedeemReferralRewardServiceResponse> cb) override;
    void GetReferralsInfo(ResultCallback<ReferralsInfoServiceResponse> cb) override;

    static bool IsOnline();
    /// Gets a token for the stored login and key; the callback gets the reply envelope, whose status tells
    /// whether it worked. "wrong_credentials" ends it: the stored key is no good.
    void Auth(ReplyHandler cb);

private:
    struct SignedCall;
    void RunSigned(SignedCall call);
    void SendRequest(std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb, int attempt, bool isAuth);
    static Engine::Routine SendRequestAsync(OVServicesManager* self, std::weak_ptr<int> life,
                                            std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb, int attempt,
                                            bool isAuth);
    void OnSendRequest(const std::shared_ptr<Http::HttpRequest>& request, const ReplyHandler& cb, int attempt,
                       bool isAuth);
    void OnAuth(const Reply& reply, const std::string& login, const std::string& key, const ReplyHandler& cb);

    Engine::Handle<Engine::Component> m_Script;
    Game::Main::EventManager& m_EventManager;
    /// Routines still running after the client is gone stop at their next step.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

} // namespace Game::Network::Orvandel
