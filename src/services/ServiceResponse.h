#pragma once

#include "foundation/util/VeskErrors.h"
#include "gamedata/json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game::Network
{

/// The result of one back-end operation: its code (NoError on success) and, for the bind only, the reply's
/// value. Each operation's subclass adds the fields its caller needs; every field that the operation sets on every
/// path is set also on an error.
class ServiceResponse
{
public:
    ServiceResponse() = default;
    explicit ServiceResponse(VeskErrors err) : Error(err) {}
    virtual ~ServiceResponse() = default;

    /// The code of a back-end error text, compared exactly; UnknownError for any other text.
    static VeskErrors GetError(std::string_view err);

    VeskErrors Error = VeskErrors::NoError;
    /// The reply's "value"; null unless the operation keeps it.
    std::shared_ptr<const JsonValue> Value;
};

/// A game "auth" success: the token, and the login and key that were sent.
class AuthServiceResponse : public ServiceResponse
{
public:
    using ServiceResponse::ServiceResponse;
    std::string Token;
    std::string Id;
    std::string Key;
};

/// A game "registration" success: the new login and account key.
class RegistrationServiceResponse : public ServiceResponse
{
public:
    using ServiceResponse::ServiceResponse;
    std::string Id;
    std::string Key;
};

} // namespace Game::Network
