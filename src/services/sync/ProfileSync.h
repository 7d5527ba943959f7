#pragma once

#include "foundation/util/VeskErrors.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::Network::Orvandel
{
class IOVServicesManager;
class BindNetworkServiceResponse;
} // namespace Game::Network::Orvandel

namespace Game::Main
{

class IGameServicesSignIn;

/// Binding the game-services account to the game account, and the way out of a conflict: moving the binding
/// here, or continuing the other account on this device. Holds no state; every callback may be empty.
class ProfileSync
{
public:
    enum class BindState
    {
        None = 0,
        Binded = 1,
        Conflict = 2,
        Resolved = 3,
    };

    struct BindInfo
    {
        VeskErrors m_VeskError = VeskErrors::NoError;
        BindState m_State = BindState::None;
        /// Kept only in Conflict: its value describes the other account, its NetworkId and NetworkKey are what was
        /// sent.
        std::shared_ptr<Network::Orvandel::BindNetworkServiceResponse> m_Response;
    };
    using Callback = std::function<void(const BindInfo&)>;

    static void BindGP(Network::Orvandel::IOVServicesManager& ov, IGameServicesSignIn& services, Callback callback);
    /// callback(true) when the unbind succeeded.
    static void UnbindGP(Network::Orvandel::IOVServicesManager& ov, const std::string& id,
                         std::function<void(bool)> callback);
    static void Resolve(Network::Orvandel::IOVServicesManager& ov, const std::string& id, const std::string& token,
                        Callback callback);
    static void Load(Network::Orvandel::IOVServicesManager& ov, const std::string& login, const std::string& id,
                     const std::string& token, Callback callback);
    static void GPBindError(VeskErrors err, const Callback& callback);
    /// Gives the caller the outcome, when there is a caller.
    static void GPBindCallback(const BindInfo& info, const Callback& callback);
};

} // namespace Game::Main
