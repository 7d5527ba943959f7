/*
 * Carriers for the outcome of each back-end operation. The constructors take the error and, for
 * most types, what the request already knew, such as the network, the code, the step or the local
 * context. The other members start out empty and are public, to be filled in afterwards. They mean
 * something only once Error has been checked, because an empty member looks the same after a
 * failure as in a reply that left it out.
 */
#pragma once

#include "foundation/events/BusTypes.h"
#include "foundation/types/SocialNetwork.h"
#include "services/ServiceResponse.h"
#include "services/referrals/ReferralsInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game::Network::Orvandel
{

namespace Api
{
/// The social-service account that a resolve or load brings with it.
struct AccVesknetInfo
{
    std::string Token;
    std::string ChatPassword;
    std::string Email;
    std::string VesknetId;
};

/// A whole game account: login, key and its save document.
struct OrvandelInfo
{
    std::string Login;
    std::string Key;
    /// Null when absent or not an object.
    std::shared_ptr<const JsonValue> Profile;
};
} // namespace Api

class BindNetworkServiceResponse : public ServiceResponse
{
public:
    BindNetworkServiceResponse(SocialNetwork network, VeskErrors err) : ServiceResponse(err), Network(network) {}
    SocialNetwork Network;
    std::string NetworkId;
    std::string NetworkKey;
};

class UnbindNetworkServiceResponse : public ServiceResponse
{
public:
    UnbindNetworkServiceResponse(SocialNetwork network, VeskErrors err) : ServiceResponse(err), Network(network) {}
    SocialNetwork Network;
    std::string NetworkId;
};

class ResolveServiceResponse : public ServiceResponse
{
public:
    ResolveServiceResponse(SocialNetwork network, VeskErrors err) : ServiceResponse(err), Network(network) {}
    SocialNetwork Network;
    // An empty optional says that there was no such block; a block that is present may still hold
    // empty texts.
    std::optional<Api::AccVesknetInfo> VesknetInfo;
};

class CheckAccServiceResponse : public ServiceResponse
{
public:
    CheckAccServiceResponse(std::int64_t local, VeskErrors err) : ServiceResponse(err), LocalCtx(local) {}
    std::int64_t LocalCtx = 0;
    // Starts at 0, so a 0 here does not prove that the server reported 0; look at Error before
    // comparing it with LocalCtx.
    std::int64_t ServerCtx = 0;
};

class LoadAccServiceResponse : public ServiceResponse
{
public:
    LoadAccServiceResponse(SocialNetwork network, VeskErrors err) : ServiceResponse(err), Network(network) {}
    SocialNetwork Network;
    Api::OrvandelInfo OVInfo;
    std::optional<Api::AccVesknetInfo> VesknetInfo;
};

class ReloadAccServiceResponse : public ServiceResponse
{
public:
    using ServiceResponse::ServiceResponse;
    // Not optional, unlike VesknetInfo: a missing account shows as empty Login and Key and a null
    // Profile.
    Api::OrvandelInfo OVInfo;
};

class RedeemCodeServiceResponse : public ServiceResponse
{
public:
    RedeemCodeServiceResponse(std::string code, VeskErrors err) : ServiceResponse(err), Code(std::move(code)) {}
    /// As the player typed it.
    std::string Code;
    Game::Main::ProductList Products;
};

class RedeemReferralRewardServiceResponse : public ServiceResponse
{
public:
    RedeemReferralRewardServiceResponse(int step, VeskErrors err) : ServiceResponse(err), Step(step) {}
    /// 1-based.
    int Step = 0;
};

class ReferralsInfoServiceResponse : public ServiceResponse
{
public:
    using ServiceResponse::ServiceResponse;
    // Shared and mutable: SocialManager keeps this same object and changes its counts when a
    // reward is claimed, so a holder of the response sees the change too.
    std::shared_ptr<Game::Scripts::Models::ReferralsInfo> Info;
    std::shared_ptr<const JsonValue> RawInfo;
};

class SyncAccDeltaServiceResponse : public ServiceResponse
{
public:
    SyncAccDeltaServiceResponse(bool old, VeskErrors err) : ServiceResponse(err), IsOld(old) {}
    std::int64_t Version = 0;
    bool IsOld = false;
};

} // namespace Game::Network::Orvandel
