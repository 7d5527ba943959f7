/*
 * Builds the JSON bodies of three POST commands for the social service, each a command name with a
 * data object; auth goes to m_SocialAuth, the other two to m_SocialApi.
 */
#include "services/vesknet/VesknetRequests.h"

#include "services/ServicesSettings.h"
#include "services/orvandel/ApiRequests.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Vesknet
{

RegistrationRequest::RegistrationRequest(const std::string& email)
    : HttpRequest(ServicesSettings::Get().m_SocialApi, RequestType::Post)
{
    Data()["data"] = JsonValue{{"email", ToLower(email)}, {"game", Constants::Game}};
    Data()["command"] = "registration";
}

AuthRequest::AuthRequest(const std::string& email, const std::string& password)
    : HttpRequest(ServicesSettings::Get().m_SocialAuth, RequestType::Post)
{
    Data()["command"] = "auth";
    // Only the address is lower-cased; the password goes out unchanged, because another case would
    // make it another password.
    Data()["data"] = JsonValue{{"id", ToLower(email)}, {"key", password}};
}

GetChatPasswordRequest::GetChatPasswordRequest(const std::string& playerId)
    : HttpRequest(ServicesSettings::Get().m_SocialApi, RequestType::Post)
{
    Data()["data"] = JsonValue{{"id", playerId}};
    Data()["command"] = "getChatPassword";
}

} // namespace Game::Network::Vesknet
