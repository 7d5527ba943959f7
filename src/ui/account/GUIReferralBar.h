#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Text;
}
struct ReferralStep;
namespace Game::Scripts::Models
{
class ReferralsInfo;
}

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class TextButton;

/// One referral step of the friends window: its title, the friends counted, the claims made of the allowed ones,
/// its reward and the claim button, which redeems one claim and pays the step's reward.
class GUIReferralBar final : public Engine::Component
{
public:
    /// The step's reward, shown from the balance list before any progress arrives.
    void SetReferralReward(const ReferralStep& step);
    /// Redraws the row for configured step `step` (1-based) from the progress record, which the referral service
    /// keeps up to date; null progress shows an empty step.
    void SetReferralInfo(const ReferralStep& config, int step,
                         std::shared_ptr<Game::Scripts::Models::ReferralsInfo> progress, GUIMan* manager);
    void ClaimWasClicked(GUIButtonBase* button);
    /// Writes the row's texts again in the current language.
    void Localize();
    bool CanClaim() const { return m_CanClaim; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void Awake() override;
    const char* TypeName() const override { return "GUIReferralBar"; }

private:
    void Redraw();
    void FlyReward();

    Engine::Handle<Engine::Text> m_Title;
    Engine::Handle<Engine::Text> m_Claims;
    Engine::Handle<Engine::Text> m_Reward;
    Engine::Handle<TextButton> m_ClaimBtn;
    const ReferralStep* m_Config = nullptr;
    int m_ReferralStep = 0;
    std::shared_ptr<Game::Scripts::Models::ReferralsInfo> m_Progress;
    bool m_CanClaim = false;
    GUIMan* m_Manager = nullptr;
};

} // namespace RUI
