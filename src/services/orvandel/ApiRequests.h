#pragma once

#include "foundation/types/SocialNetwork.h"
#include "services/http/HttpRequest.h"

#include <cstdint>
#include <optional>
#include <string>

// The game back-end's commands, one request class each. An API request starts its envelope as {"data": {"id":
// playerId}, "command": name} and adds its own members to "data" after "id"; the authentication request writes
// "command" first. The transport appends "reqId".
namespace Game::Network::Orvandel::Api
{

class ApiRequest : public Http::HttpRequest
{
public:
    /// "data" is {"id": playerId}, or {} without one.
    ApiRequest(const char* command, const std::optional<std::string>& playerId);
    JsonValue& Args();
};

class RegistrationRequest : public ApiRequest
{
public:
    explicit RegistrationRequest(const std::optional<std::string>& inviter);
};

class SyncRequest : public ApiRequest
{
public:
    SyncRequest(const std::string& playerId, const JsonValue& profile);
};

class SyncDeltaRequest : public ApiRequest
{
public:
    SyncDeltaRequest(const std::string& playerId, const JsonValue& delta);
};

class CheckAccRequest : public ApiRequest
{
public:
    CheckAccRequest(const std::string& playerId, std::int64_t context);
};

/// For email the fourth member is "secret", the social id signed with the social token; for any other network
/// it is "token" as given.
class BindRequest : public ApiRequest
{
public:
    BindRequest(const std::string& playerId, SocialNetwork network, const std::string& id, const std::string& token);
};

class UnbindRequest : public ApiRequest
{
public:
    UnbindRequest(const std::string& playerId, SocialNetwork network, const std::string& id);
};

/// "secret" is the key as given, not hashed.
class ResolveRequest : public ApiRequest
{
public:
    ResolveRequest(const std::string& playerId, SocialNetwork network, const std::string& id, const std::string& key);
};

class LoadAccRequest : public ApiRequest
{
public:
    LoadAccRequest(const std::string& playerId, SocialNetwork network, const std::string& id, const std::string& token);
};

class ReloadAccRequest : public ApiRequest
{
public:
    explicit ReloadAccRequest(const std::string& playerId) : ApiRequest("reloadAcc", playerId) {}
};

/// The code is sent lower-cased.
class RedeemCodeRequest : public ApiRequest
{
public:
    RedeemCodeRequest(const std::string& playerId, const std::string& code);
};

class RedeemReferralRewardRequest : public ApiRequest
{
public:
    RedeemReferralRewardRequest(const std::string& playerId, int step);
};

class GetReferralsInfoRequest : public ApiRequest
{
public:
    explicit GetReferralsInfoRequest(const std::string& playerId) : ApiRequest("getReferrals", playerId) {}
};

} // namespace Game::Network::Orvandel::Api

namespace Game::Network::Orvandel::Auth
{

class AuthRequest : public Http::HttpRequest
{
public:
    AuthRequest(const std::string& playerId, const std::string& password);
};

} // namespace Game::Network::Orvandel::Auth

namespace Game::Network
{
/// The text lower-cased (ASCII letters only: codes and addresses).
std::string ToLower(std::string text);
/// A network's name on the wire.
std::string NetworkName(SocialNetwork network);
} // namespace Game::Network
