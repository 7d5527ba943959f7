#pragma once

#include <functional>
#include <memory>

namespace Game::Main
{
class EventManager;
}
namespace Game::Network
{
class ServicesManager;
}
namespace Game::Network::Orvandel
{
class ReferralsInfoServiceResponse;
class RedeemReferralRewardServiceResponse;
} // namespace Game::Network::Orvandel
namespace Game::Scripts::Models
{
class ReferralsInfo;
}

namespace Game::Scripts::Main
{

/// Fetches the referral progress and claims step rewards; keeps the last progress received without error and
/// moves a claim to Redeemed when one succeeds. The reward itself is granted by the caller, from the balance list.
class SocialManager
{
public:
    using InfoCallback = std::function<void(const std::shared_ptr<Network::Orvandel::ReferralsInfoServiceResponse>&)>;
    using RedeemCallback =
        std::function<void(const std::shared_ptr<Network::Orvandel::RedeemReferralRewardServiceResponse>&)>;

    SocialManager(Game::Main::EventManager& em, Network::ServicesManager& sm);
    ~SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    void GetReferralsInfo(InfoCallback cb);
    /// step is 1-based.
    void RedeemReferralReward(int step, RedeemCallback cb);
    /// The last progress received; null before the first.
    const std::shared_ptr<Models::ReferralsInfo>& GetInfo() const { return m_ReferralsInfo; }
    /// The invite button: referral links are not made yet.
    void ShareReferralLink() {}

private:
    void OnReferralsInfo(const std::shared_ptr<Network::Orvandel::ReferralsInfoServiceResponse>& response);
    void
    OnRedeemReferralReward(const std::shared_ptr<Network::Orvandel::RedeemReferralRewardServiceResponse>& response);

    Game::Main::EventManager& m_EventManager;
    Network::ServicesManager& m_ServicesManager;
    std::shared_ptr<Models::ReferralsInfo> m_ReferralsInfo;
};

} // namespace Game::Scripts::Main
