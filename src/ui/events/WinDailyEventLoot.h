#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <memory>
#include <vector>

class PlayerInfo;
namespace Engine
{
class Text;
}
namespace Game::Events
{
class OnLoginResourcesEvent;
class OnLoginResourcesEventInfo;
} // namespace Game::Events

namespace RUI
{

class GUIPurchaseElement;

/// The list of what a log-in gift gave, one line a resource, whose resources fly to the player bar when the player
/// closes it; it also lists the products of a redeemed promo code. A gift queues it, from player level 4.
class WinDailyEventLoot : public GUIWindow, public IProductsWindow
{
public:
    static constexpr int MIN_LEVEL_FOR_LIST = 4;

    /// The layout gives the first line; the others are copied from it at start.
    std::vector<Engine::Handle<GUIPurchaseElement>> m_PurchaseElements;
    Engine::Handle<Engine::Text> m_Header;

    void PlayerOnLoginResourcesEventRewardClaimed(PlayerInfo* info,
                                                  const std::shared_ptr<Game::Events::OnLoginResourcesEvent>& ev);
    void ShowItems(const std::vector<std::shared_ptr<ShopProduct>>& products) override;
    int ShownLines() const;

    void InInitWindow() override;
    void SetData(const std::any& meta, bool delayed) override;
    void InHide() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinDailyEventLoot"; }

protected:
    void OnDestroy() override;

private:
    void ShowLines(std::size_t shown);

    std::shared_ptr<const Game::Events::OnLoginResourcesEventInfo> m_EventInfo;
    bool m_Subscribed = false;
};

} // namespace RUI
