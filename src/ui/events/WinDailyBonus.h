#pragma once

#include "ui/framework/GUIWindow.h"

#include <memory>
#include <vector>

class PlayerInfo;
namespace Engine
{
class Text;
}
namespace Game::Events
{
class PlayerEvent;
}

namespace RUI
{

class GUIDayElement;

/// The daily gifts calendar: one cell per day with its gift, claimed days checked, the newest one marked green
/// (and, right after its claim, marked and flown to the player bar), and the days until the calendar starts over.
/// A claim queues the window, so that it opens by itself once the game allows messages.
class WinDailyBonus : public GUIWindow
{
public:
    Engine::Handle<Engine::Text> m_Header;
    /// The layout gives the first cell; the others are copied from it at start.
    std::vector<Engine::Handle<GUIDayElement>> m_DayElements;
    Engine::Handle<Engine::Text> m_ResetText;

    void PlayerDailyEventRewardClaimed(PlayerInfo* info, const std::shared_ptr<Game::Events::PlayerEvent>& ev);
    bool AnimatesLastDay() const { return m_AnimateLastDay; }

    void InInitWindow() override;
    void InShow() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinDailyBonus"; }

protected:
    void OnDestroy() override;

private:
    void Fill();

    bool m_AnimateLastDay = false;
    bool m_Subscribed = false;
};

} // namespace RUI
