#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Game::Main
{

/// The platform game-services account as the binding sees it: a sign-in and the server authorisation code.
class IGameServicesSignIn
{
public:
    struct TokenMeta
    {
        std::string Id;    ///< the player's game-services id
        std::string Token; ///< the server authorisation code
    };

    virtual ~IGameServicesSignIn() = default;
    /// Prepares the client (e-mail, id token and authorisation code asked for).
    virtual void Init() {}
    /// Answers yes at once when signed in already.
    virtual void SignIn(std::function<void(bool)> done) = 0;
    /// No answer at all when not signed in.
    virtual void GetToken(std::function<void(const std::optional<TokenMeta>&)> done) = 0;
};

} // namespace Game::Main
