/*
 * Builds one row per referral step when the window is initialised, then refreshes the rows from
 * the back end on each opening. InShow starts a routine that waits a frame, locks the screen and
 * asks the social manager; the answer goes to InfoLoaded, which unlocks and either fills the rows
 * or closes with an error. Rows and steps are matched by position in the step list, so its order
 * must not change between the two.
 */
#include "ui/account/GUIFriendsWIndow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gameflow/GameManager.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/referrals/SocialManager.h"
#include "ui/account/AccountLock.h"
#include "ui/account/GUIReferralBar.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIFriendsWIndow);

using Game::LocalizeHelper;

namespace
{
// Returns a reference to lasting storage, the static empty list included, because each row keeps
// the address of its step rather than a copy.
const std::vector<ReferralStep>& Steps()
{
    static const std::vector<ReferralStep> none;
    return BasicParams::IsInstalled() ? BasicParams::Meta().ReferralsInfo : none;
}
} // namespace

void GUIFriendsWIndow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_FriendsLabel", m_FriendsLabel);
    v.Ref("m_InviteBtn", m_InviteBtn);
    v.Ref("m_RewardsTrmParent", m_RewardsTrmParent);
    v.Ref("m_BarTemplate", m_BarTemplate);
}

void GUIFriendsWIndow::InInitWindow()
{
    if (m_InviteBtn)
        m_InviteBtn->m_OnBtnClickClbck.Add(this, &GUIFriendsWIndow::InviteFriendsBtnClicked);
    if (!m_BarTemplate)
        return;
    Engine::Node& first = m_BarTemplate->GetNode();
    const auto& steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        // The template itself serves as row 1 and later rows are its copies under the same parent;
        // three steps thus make two copies, numbered 2 and 3.
        Engine::Node* row = i == 0 ? &first : Engine::Node::Instantiate(first, first.Parent());
        auto* bar = row->GetComponent<GUIReferralBar>();
        // Until the back end answers, a row shows its step with no progress.
        bar->SetReferralInfo(steps[i], static_cast<int>(i) + 1, nullptr, m_MyManager());
        m_AllBars.emplace_back(bar);
    }
    // Game data without referral steps gives an empty window.
    first.SetActive(!steps.empty());
}

void GUIFriendsWIndow::Localize()
{
    if (m_FriendsLabel)
        m_FriendsLabel->SetText(LocalizeHelper::LocalizeString("InviteFriends_d"));
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString("Friends"));
    if (m_InviteBtn)
        m_InviteBtn->SetLocalizedText("InviteFriends");
    for (const auto& handle : m_AllBars)
        if (GUIReferralBar* bar = handle.Get())
            bar->Localize();
}

void GUIFriendsWIndow::InShow()
{
    // Drops a request still waiting for its frame, so that reopening quickly does not ask twice.
    StopRoutine(m_Asking);
    m_Asking = StartRoutine(AskNextFrame());
}

Engine::Routine GUIFriendsWIndow::AskNextFrame()
{
    co_await Engine::NextFrame();
    Game::GameManager* hub = Game::GameManager::GetGameManager();
    if (!hub || !hub->GetSocialManager())
        co_return;
    LockForAccountCall();
    // The answer may come after the window is gone; the handle then gives null and the answer is
    // dropped.
    Engine::Handle<GUIFriendsWIndow> self(this);
    hub->GetSocialManager()->GetReferralsInfo(
        [self](const std::shared_ptr<Game::Network::Orvandel::ReferralsInfoServiceResponse>& response)
        {
            if (GUIFriendsWIndow* window = self.Get())
                window->InfoLoaded(response);
        });
}

void GUIFriendsWIndow::InfoLoaded(
    const std::shared_ptr<Game::Network::Orvandel::ReferralsInfoServiceResponse>& response)
{
    // Unlocks before the error test, so both outcomes free the screen.
    UnlockAfterAccountCall();
    if (response->Error != VeskErrors::NoError)
    {
        CloseWindow();
        if (GUIMan* manager = m_MyManager())
            manager->ShowError(response->Error);
        return;
    }
    m_LastInfo = response->Info;
    const auto& steps = Steps();
    // Bounded by both lists: with 5 rows and 4 steps only the first 4 are redrawn. The rows share
    // one progress record.
    for (std::size_t i = 0; i < m_AllBars.size() && i < steps.size(); ++i)
        if (GUIReferralBar* bar = m_AllBars[i].Get())
            bar->SetReferralInfo(steps[i], static_cast<int>(i) + 1, m_LastInfo, m_MyManager());
}

void GUIFriendsWIndow::InviteFriendsBtnClicked(GUIButtonBase*)
{
    if (Game::GameManager* hub = Game::GameManager::GetGameManager(); hub && hub->GetSocialManager())
        hub->GetSocialManager()->ShareReferralLink();
}

} // namespace RUI
