/*
 * Sends the game-services account requests to the back-end and passes the outcome to the caller's
 * callback. BindGP is a chain of three asynchronous steps, sign-in, token and bind request, and a
 * reported failure in one ends the chain with an error. Resolve, Load and UnbindGP each send a
 * single request with the id they are given and do no sign-in. No state is kept between calls;
 * what a later step needs travels in the lambdas.
 */
#include "services/sync/ProfileSync.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/sync/IGameServicesSignIn.h"

namespace Game::Main
{

namespace
{
using namespace Network::Orvandel;

ProfileSync::BindState ResolvedOrNone(VeskErrors err)
{
    return err == VeskErrors::NoError ? ProfileSync::BindState::Resolved : ProfileSync::BindState::None;
}
} // namespace

void ProfileSync::GPBindCallback(const BindInfo& info, const Callback& callback)
{
    // Calling an empty std::function throws, so this check lets a caller pass no callback.
    if (callback)
        callback(info);
}

void ProfileSync::GPBindError(VeskErrors err, const Callback& callback)
{
    Engine::Log::Error("GPBindError: {}", Utils::ToStringCached(err));
    GPBindCallback({err, BindState::None, nullptr}, callback);
}

void ProfileSync::BindGP(IOVServicesManager& ov, IGameServicesSignIn& services, Callback callback)
{
    services.Init();
    // The callback is copied because BindGP may return before the answer comes; ov and services
    // are only referenced and must outlive the chain.
    services.SignIn(
        [&ov, &services, callback](bool signedIn)
        {
            // GetToken gives no answer at all when not signed in, so going on from here would
            // leave the caller waiting for good.
            if (!signedIn)
                return GPBindError(VeskErrors::CantLogin, callback);
            services.GetToken(
                [&ov, callback](const std::optional<IGameServicesSignIn::TokenMeta>& meta)
                {
                    if (!meta || meta->Token.empty())
                        return GPBindError(VeskErrors::CantGetToken, callback);
                    ov.BindNetwork(SocialNetwork::gpg, meta->Id, meta->Token,
                                   [callback](const std::shared_ptr<BindNetworkServiceResponse>& result)
                                   {
                                       BindInfo info{result->Error, BindState::None, nullptr};
                                       if (result->Error == VeskErrors::NoError)
                                           info.m_State = BindState::Binded;
                                       else if (result->Error == VeskErrors::BoundToAnotherAcc)
                                       {
                                           // The response is attached only for a conflict, and the
                                           // error stays set beside it; other errors leave the
                                           // state None and m_Response null.
                                           info.m_State = BindState::Conflict;
                                           info.m_Response = result;
                                       }
                                       GPBindCallback(info, callback);
                                   });
                });
        });
}

void ProfileSync::UnbindGP(IOVServicesManager& ov, const std::string& id, std::function<void(bool)> callback)
{
    ov.UnbindNetwork(SocialNetwork::gpg, id,
                     [callback](const std::shared_ptr<UnbindNetworkServiceResponse>& result)
                     {
                         if (callback)
                             callback(result->Error == VeskErrors::NoError);
                     });
}

void ProfileSync::Resolve(IOVServicesManager& ov, const std::string& id, const std::string& token, Callback callback)
{
    ov.ResolveNetwork(SocialNetwork::gpg, id, token,
                      [callback](const std::shared_ptr<ResolveServiceResponse>& result) {
                          // A refusal arrives as None with its error beside it; unlike
                          // GPBindError, nothing is logged here.
                          GPBindCallback({result->Error, ResolvedOrNone(result->Error), nullptr}, callback);
                      });
}

void ProfileSync::Load(IOVServicesManager& ov, const std::string& login, const std::string& id,
                       const std::string& token, Callback callback)
{
    ov.LoadAcc(login, SocialNetwork::gpg, id, token,
               [callback](const std::shared_ptr<LoadAccServiceResponse>& result) {
                   // Success reads Resolved here too, not Binded, so a caller can handle Load and
                   // Resolve alike.
                   GPBindCallback({result->Error, ResolvedOrNone(result->Error), nullptr}, callback);
               });
}

} // namespace Game::Main
