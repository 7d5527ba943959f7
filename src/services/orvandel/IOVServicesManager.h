#pragma once

#include "foundation/types/SocialNetwork.h"
#include "gamedata/json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Game::Network::Orvandel
{

class SyncAccDeltaServiceResponse;
class RedeemCodeServiceResponse;
class UnbindNetworkServiceResponse;
class BindNetworkServiceResponse;
class ResolveServiceResponse;
class LoadAccServiceResponse;
class ReloadAccServiceResponse;
class CheckAccServiceResponse;
class RedeemReferralRewardServiceResponse;
class ReferralsInfoServiceResponse;

template <class T>
using ResultCallback = std::function<void(const std::shared_ptr<T>&)>;

/// The game back-end's operations. Each result is raised on the bus first, then given to the callback (which
/// may be empty); an operation refused before sending (offline, no login) delivers its result the same way.
class IOVServicesManager
{
public:
    virtual ~IOVServicesManager() = default;

    /// Registers a new account, with the stored inviter; only a success is raised. Offline it does nothing.
    virtual void Registration() = 0;
    /// Sends the whole save document; a success raises the sync event, nothing else is reported.
    virtual void SyncAcc(const std::string& saveId, const JsonValue& obj) = 0;
    virtual void SyncAccDelta(const std::string& saveId, const JsonValue& obj, bool old,
                              ResultCallback<SyncAccDeltaServiceResponse> cb) = 0;
    virtual void RedeemCode(const std::string& code, ResultCallback<RedeemCodeServiceResponse> cb) = 0;
    virtual void UnbindNetwork(SocialNetwork network, const std::string& networkId,
                               ResultCallback<UnbindNetworkServiceResponse> cb) = 0;
    virtual void BindNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                             ResultCallback<BindNetworkServiceResponse> cb) = 0;
    virtual void ResolveNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                                ResultCallback<ResolveServiceResponse> cb) = 0;
    /// Fetches another account (unsigned, whatever is stored).
    virtual void LoadAcc(const std::string& login, SocialNetwork network, const std::string& networkId,
                         const std::string& key, ResultCallback<LoadAccServiceResponse> cb) = 0;
    virtual void ReloadAcc(ResultCallback<ReloadAccServiceResponse> cb) = 0;
    virtual void CheckAcc(std::int64_t ctx, ResultCallback<CheckAccServiceResponse> cb) = 0;
    virtual void RedeemReferralReward(int step, ResultCallback<RedeemReferralRewardServiceResponse> cb) = 0;
    virtual void GetReferralsInfo(ResultCallback<ReferralsInfoServiceResponse> cb) = 0;
};

} // namespace Game::Network::Orvandel
