#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/GUIWindow.h"

#include <memory>
#include <vector>

namespace Engine
{
class Text;
class RectTransform;
} // namespace Engine
namespace Game::Network::Orvandel
{
class ReferralsInfoServiceResponse;
}
namespace Game::Scripts::Models
{
class ReferralsInfo;
}

namespace RUI
{

class GUIReferralBar;
class TextButton;

/// The referral window: one row per referral step of the balance list, filled from the progress the back-end
/// reports each time the window opens; each row claims its own step.
class GUIFriendsWIndow final : public GUIWindow
{
public:
    void InInitWindow() override;
    void Localize() override;
    void InShow() override;
    void InviteFriendsBtnClicked(GUIButtonBase* button);

    const std::vector<Engine::Handle<GUIReferralBar>>& Bars() const { return m_AllBars; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIFriendsWIndow"; }

private:
    /// Asks on the frame after the window opened: an answer that comes at once (offline) must be able to close
    /// it and show the error, which the manager refuses during the opening itself.
    Engine::Routine AskNextFrame();
    void InfoLoaded(const std::shared_ptr<Game::Network::Orvandel::ReferralsInfoServiceResponse>& response);

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_FriendsLabel;
    Engine::Handle<TextButton> m_InviteBtn;
    Engine::Handle<Engine::RectTransform> m_RewardsTrmParent;
    /// The first row, which the others copy.
    Engine::Handle<GUIReferralBar> m_BarTemplate;
    std::vector<Engine::Handle<GUIReferralBar>> m_AllBars;
    /// The progress of the last answer without error.
    std::shared_ptr<Game::Scripts::Models::ReferralsInfo> m_LastInfo;
    Engine::RoutineHandle m_Asking;
};

} // namespace RUI
