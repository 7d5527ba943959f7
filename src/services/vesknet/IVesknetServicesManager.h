#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game::Network
{
class RegistrationServiceResponse;
class AuthServiceResponse;
} // namespace Game::Network

namespace Game::Network::Vesknet
{

class GetChatPasswordServiceResponse;

/// The social service's operations; each result is raised on the bus, then given to the callback.
class IVesknetServicesManager
{
public:
    virtual ~IVesknetServicesManager() = default;
    /// Registers the address, or confirms the stored registration of exactly this address without sending.
    virtual void Registration(const std::string& email,
                              std::function<void(const std::shared_ptr<RegistrationServiceResponse>&)> cb) = 0;
    /// Signs in; a failure reaches the callback alone.
    virtual void Auth(const std::string& email, const std::string& password,
                      std::function<void(const std::shared_ptr<AuthServiceResponse>&)> cb) = 0;
    virtual void GetChatPassword(const std::string& login, const std::string& token,
                                 std::function<void(const std::shared_ptr<GetChatPasswordServiceResponse>&)> cb) = 0;
};

} // namespace Game::Network::Vesknet
