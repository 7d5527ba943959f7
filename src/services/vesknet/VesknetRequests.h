#pragma once

#include "services/http/HttpRequest.h"

#include <string>

// The social service's three commands.
namespace Game::Network::Vesknet
{

/// {"email": lower-cased, "game": "Orvandel"}, no "id".
class RegistrationRequest : public Http::HttpRequest
{
public:
    explicit RegistrationRequest(const std::string& email);
};

/// {"id": the e-mail lower-cased, "key": the password as typed}.
class AuthRequest : public Http::HttpRequest
{
public:
    AuthRequest(const std::string& email, const std::string& password);
};

/// {"id": the social account}, signed with the social token.
class GetChatPasswordRequest : public Http::HttpRequest
{
public:
    explicit GetChatPasswordRequest(const std::string& playerId);
};

/// The game's title as the social service knows it.
struct Constants
{
    static constexpr const char* Game = "Orvandel";
};

} // namespace Game::Network::Vesknet
