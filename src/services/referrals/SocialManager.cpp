/*
 * Passes referral requests on to the back-end client and keeps a local copy of the progress. The
 * copy is not updated through the callers' callbacks but by two bus listeners, so it follows a
 * result raised on the bus whoever asked for it.
 */
#include "services/referrals/SocialManager.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "services/ServicesManager.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/referrals/ReferralsInfo.h"

namespace Game::Scripts::Main
{

SocialManager::SocialManager(Game::Main::EventManager& em, Network::ServicesManager& sm)
    : m_EventManager(em), m_ServicesManager(sm)
{
    // The listeners capture this, and this is also the key by which the destructor removes them.
    em.AddReferralsInfoListener(this, [this](const auto& response) { OnReferralsInfo(response); });
    em.AddRedeemReferralsRewardListener(this, [this](const auto& response) { OnRedeemReferralReward(response); });
}

SocialManager::~SocialManager()
{
    m_EventManager.RemoveReferralsInfoListener(this);
    m_EventManager.RemoveRedeemReferralsRewardListener(this);
}

void SocialManager::GetReferralsInfo(InfoCallback cb)
{
    m_ServicesManager.GetOV().GetReferralsInfo(std::move(cb));
}

void SocialManager::RedeemReferralReward(int step, RedeemCallback cb)
{
    m_ServicesManager.GetOV().RedeemReferralReward(step, std::move(cb));
}

void SocialManager::OnReferralsInfo(const std::shared_ptr<Network::Orvandel::ReferralsInfoServiceResponse>& response)
{
    // A failed or empty result leaves the earlier progress in place.
    if (response && response->Error == VeskErrors::NoError && response->Info)
        m_ReferralsInfo = response->Info;
}

void SocialManager::OnRedeemReferralReward(
    const std::shared_ptr<Network::Orvandel::RedeemReferralRewardServiceResponse>& response)
{
    if (!response || response->Error != VeskErrors::NoError)
        return;
    // A claim can only be counted once progress has been received, so GetReferralsInfo has to
    // succeed first.
    if (!m_ReferralsInfo)
    {
        Engine::Log::Error("m_ReferralsInfo is null, you are doing something completly wrong");
        return;
    }
    // A step outside the configured ones gives null and changes nothing.
    if (auto* step = m_ReferralsInfo->GetStepInfo(response->Step))
        step->OnRedeemed();
}

} // namespace Game::Scripts::Main
