/*
 * Shows one referral step and lets the player claim it. SetReferralInfo stores the step, its
 * number and the shared progress record, and Redraw derives the title, the counts and the button
 * state from them, so Localize can repeat the drawing without a new request. A click passes the
 * m_CanClaim gate to the social manager, and a reply without error pays the reward, starts its
 * animation and redraws the row.
 */
#include "ui/account/GUIReferralBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/profile/ResourceType.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/referrals/ReferralsInfo.h"
#include "services/referrals/SocialManager.h"
#include "ui/account/AccountLock.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIReferralBar);

using Game::LocalizeHelper;
using Status = Game::Scripts::Models::ReferralsInfo::StepStatus;

void GUIReferralBar::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Title", m_Title);
    v.Ref("m_Claims", m_Claims);
    v.Ref("m_Reward", m_Reward);
    v.Ref("m_ClaimBtn", m_ClaimBtn);
}

void GUIReferralBar::Awake()
{
    if (m_ClaimBtn)
        m_ClaimBtn->m_OnBtnClickClbck.Add(this, &GUIReferralBar::ClaimWasClicked);
}

void GUIReferralBar::SetReferralReward(const ReferralStep& step)
{
    if (!m_Reward)
        return;
    std::string text;
    // Two spaces separate the entries, and the empty test keeps them off the first: amounts 100
    // and 2 read as 100, name, two spaces, 2, name. The type's enum name is the localization key.
    for (const OneResource& entry : step.m_Products.Resources())
        text += (text.empty() ? "" : "  ") + std::to_string(entry.Amount()) + " " +
                LocalizeHelper::LocalizeString(Game::Utils::ToStringCached(entry.m_Type));
    m_Reward->SetText(text);
}

void GUIReferralBar::SetReferralInfo(const ReferralStep& config, int step,
                                     std::shared_ptr<Game::Scripts::Models::ReferralsInfo> progress, GUIMan* manager)
{
    m_Manager = manager;
    // Kept by address, not copied: the step must outlive the row or be replaced by another call.
    m_Config = &config;
    m_ReferralStep = step;
    m_Progress = std::move(progress);
    SetReferralReward(config);
    Redraw();
}

void GUIReferralBar::Localize()
{
    if (m_Config)
        SetReferralReward(*m_Config);
    Redraw();
}

void GUIReferralBar::Redraw()
{
    if (!m_Config)
        return;
    // Used when there is no progress record or no entry for this step; it is a named local because
    // p may refer to it until the end of the method.
    const Game::Scripts::Models::ReferralsInfo::StepInfo empty;
    const auto* info = m_Progress ? m_Progress->GetStepInfo(m_ReferralStep) : nullptr;
    const auto& p = info ? *info : empty;
    const ReferralStep& c = *m_Config;
    // m_Level counts from 0 and is shown plus one: level 9 with count 1 fills ref_1 with 10, and
    // with count 3 it fills ref_N with 10 and 3.
    const std::string title =
        c.m_Level == 0   ? LocalizeHelper::LocalizeString("ref_0")
        : c.m_Count == 1 ? Game::FormatText(LocalizeHelper::LocalizeString("ref_1"), {c.m_Level + 1})
                         : Game::FormatText(LocalizeHelper::LocalizeString("ref_N"), {c.m_Level + 1, c.m_Count});
    const int redeemed = p.GetProgress(Status::Redeemed);
    const int completed = p.GetProgress(Status::Completed);
    // Each claim, redeemed or completed, stands for m_Count friends. With m_Count 3, one redeemed,
    // one completed and 2 from GetProgress(), the title shows 2 + 3 * 2 = 8.
    const int friends = p.GetProgress() + c.m_Count * (redeemed + completed);
    if (m_Title)
        m_Title->SetText(Game::FormatText("{0} <color=orange>({1})</color>", {title, friends}));
    if (m_Claims)
        m_Claims->SetText(Game::FormatText("{0}/{1}", {redeemed, c.m_Times}));
    // With m_Times 5, redeemed 2 and completed 1 allow a claim, while redeemed 5 and completed 1
    // do not.
    m_CanClaim = completed >= 1 && redeemed < c.m_Times;
    if (m_ClaimBtn)
    {
        // Claims used up: no button; nothing to claim yet: the button stays, grey, and does nothing.
        m_ClaimBtn->SetLocalizedText("Claim");
        m_ClaimBtn->GetNode().SetActive(redeemed < c.m_Times);
        m_ClaimBtn->MakeActive(completed > 0);
    }
}

void GUIReferralBar::FlyReward()
{
    // The reward line stands for the step's tiles: each resource flies from it to its counter.
    Engine::RectTransform* from = m_Reward ? m_Reward->GetComponent<Engine::RectTransform>() : nullptr;
    if (!m_Manager || !m_Config || !from)
        return;
    for (const OneResource& entry : m_Config->m_Products.Resources())
        m_Manager->ShowDefaultResourcesCollection(entry.m_Type, entry.Amount(), from);
}

void GUIReferralBar::ClaimWasClicked(GUIButtonBase*)
{
    Game::GameManager* hub = Game::GameManager::GetGameManager();
    // The button can be visible while there is nothing to claim, so the click is checked here
    // before the screen locks.
    if (!m_CanClaim || !hub || !hub->GetSocialManager())
        return;
    LockForAccountCall();
    Engine::Handle<GUIReferralBar> self(this);
    hub->GetSocialManager()->RedeemReferralReward(
        m_ReferralStep,
        [self, hub](const std::shared_ptr<Game::Network::Orvandel::RedeemReferralRewardServiceResponse>& response)
        {
            // Comes before the handle test so that the screen is freed even when the row no longer
            // exists.
            UnlockAfterAccountCall();
            GUIReferralBar* bar = self.Get();
            if (!bar)
                return;
            if (response->Error != VeskErrors::NoError)
            {
                if (bar->m_Manager)
                    bar->m_Manager->ShowError(response->Error);
                return;
            }
            // The reward is the balance list's; the reply carries none.
            if (bar->m_Config && hub->GetPlayerInfo())
            {
                hub->GetPlayerInfo()->GiveResources(bar->m_Config->m_Products);
                bar->FlyReward();
            }
            bar->Redraw();
        });
}

} // namespace RUI
