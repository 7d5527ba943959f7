#pragma once

#include "services/ServiceResponse.h"

#include <string>

namespace Game::Network::Vesknet
{

/// A social "auth": Token, VesknetId, ChatPassword from the reply, Id the e-mail lower-cased, Key the password.
class VesknetAuthServiceResponse : public AuthServiceResponse
{
public:
    using AuthServiceResponse::AuthServiceResponse;
    std::string VesknetId;
    std::string ChatPassword;
};

/// A social "registration": Id the social account, Key its token; on "duplicate_record" PlayerId names the
/// account that already has the address.
class VesknetRegistrationServiceResponse : public RegistrationServiceResponse
{
public:
    using RegistrationServiceResponse::RegistrationServiceResponse;
    std::string Email;
    std::string ChatPassword;
    std::string PlayerId;
};

class GetChatPasswordServiceResponse : public ServiceResponse
{
public:
    using ServiceResponse::ServiceResponse;
    std::string Key;
};

} // namespace Game::Network::Vesknet
