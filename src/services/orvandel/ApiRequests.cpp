/*
 * Builds the envelopes of the game back-end's commands, ready for the transport to complete and
 * send. The ApiRequest constructor sets the address, "data" and "command"; each derived
 * constructor then runs and adds its members through Args, which relies on "data" being there
 * already. AuthRequest skips that base because it goes to another address and orders its envelope
 * differently. Two text helpers supply lower-casing and network names.
 */
#include "services/orvandel/ApiRequests.h"

#include "foundation/util/EnumNames.h"
#include "services/ServicesSettings.h"
#include "services/http/NetworkUtils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Game::Network
{

// Only 'A' to 'Z' change, as in 'Q' (81) - 65 + 97 = 'q' (113), so the result does not depend on
// the locale and the bytes of multi-byte UTF-8 characters pass through whole.
std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

std::string NetworkName(SocialNetwork network)
{
    const auto names = EnumNames(network);
    const auto index = static_cast<std::size_t>(network);
    // A value outside the name table gives an empty name; a negative one becomes a huge index and
    // ends up here too.
    return index < names.size() ? std::string(names[index]) : std::string();
}

} // namespace Game::Network

namespace Game::Network::Orvandel::Api
{

ApiRequest::ApiRequest(const char* command, const std::optional<std::string>& playerId)
    : HttpRequest(ServicesSettings::Get().m_GameApi, RequestType::Post)
{
    Data()["data"] = JsonValue::object();
    // Tests for presence, not content: an empty id is still written as "id": "".
    if (playerId)
        Args()["id"] = *playerId;
    Data()["command"] = command;
}

JsonValue& ApiRequest::Args()
{
    return Data()["data"];
}

// Passes no player id, so "data" is {} when there is no inviter either.
RegistrationRequest::RegistrationRequest(const std::optional<std::string>& inviter)
    : ApiRequest("registration", std::nullopt)
{
    if (inviter)
        Args()["inviter"] = *inviter;
}

SyncRequest::SyncRequest(const std::string& playerId, const JsonValue& profile) : ApiRequest("syncAcc", playerId)
{
    Args()["profile"] = profile;
}

// Puts the delta under "profile", the same member as the full sync; only the command tells the two
// apart.
SyncDeltaRequest::SyncDeltaRequest(const std::string& playerId, const JsonValue& delta)
    : ApiRequest("syncAccDelta", playerId)
{
    Args()["profile"] = delta;
}

CheckAccRequest::CheckAccRequest(const std::string& playerId, std::int64_t context) : ApiRequest("checkAcc", playerId)
{
    Args()["context"] = context;
}

BindRequest::BindRequest(const std::string& playerId, SocialNetwork network, const std::string& id,
                         const std::string& token)
    : ApiRequest("bindNetwork", playerId)
{
    Args()["network"] = NetworkName(network);
    Args()["networkId"] = id;
    // For email the id is the message and the token is the key of the hash, so the token itself
    // does not enter the envelope.
    if (network == SocialNetwork::email)
        Args()["secret"] = Utils::WithHmac(id, token);
    else
        Args()["token"] = token;
}

UnbindRequest::UnbindRequest(const std::string& playerId, SocialNetwork network, const std::string& id)
    : ApiRequest("unbindNetwork", playerId)
{
    Args()["network"] = NetworkName(network);
    Args()["networkId"] = id;
}

ResolveRequest::ResolveRequest(const std::string& playerId, SocialNetwork network, const std::string& id,
                               const std::string& key)
    : ApiRequest("resolveNetwork", playerId)
{
    Args()["network"] = NetworkName(network);
    Args()["networkId"] = id;
    Args()["secret"] = key;
}

LoadAccRequest::LoadAccRequest(const std::string& playerId, SocialNetwork network, const std::string& id,
                               const std::string& token)
    : ApiRequest("loadAcc", playerId)
{
    Args()["network"] = NetworkName(network);
    Args()["networkId"] = id;
    Args()["token"] = token;
}

RedeemCodeRequest::RedeemCodeRequest(const std::string& playerId, const std::string& code)
    : ApiRequest("redeemCode", playerId)
{
    Args()["code"] = ToLower(code);
}

RedeemReferralRewardRequest::RedeemReferralRewardRequest(const std::string& playerId, int step)
    : ApiRequest("redeemReferralReward", playerId)
{
    Args()["step"] = step;
}

} // namespace Game::Network::Orvandel::Api

namespace Game::Network::Orvandel::Auth
{

AuthRequest::AuthRequest(const std::string& playerId, const std::string& password)
    : HttpRequest(ServicesSettings::Get().m_GameAuth, RequestType::Post)
{
    Data()["command"] = "auth";
    Data()["data"] = JsonValue{{"id", playerId}, {"key", password}};
}

} // namespace Game::Network::Orvandel::Auth
