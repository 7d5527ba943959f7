#pragma once

#include "player/balance/Price.h"
#include "ui/framework/TapOrHoldButton.h"

#include <glm/vec2.hpp>
#include <memory>

class PlayerInfo;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIPriceHint;

/// One resource of a price (stock and amount, red when the player cannot pay) that tells a tap from a hold and,
/// while the pointer is on it, shows a pooled hint naming the resource.
class GUIPriceButton : public TapOrHoldButton<GUIPriceButton>
{
public:
    Engine::Handle<Engine::Text> m_PriceText;
    Engine::Handle<Engine::UiImage> m_PriceIcon;
    /// Where the hint sits inside the button.
    glm::vec2 m_HintLocation{0.0f};
    OneResource m_LastPrice;
    /// The hint on display.
    std::shared_ptr<PrefabManagerUI::PrefabInfoUIWithComponent<GUIPriceHint>> m_Hint;

    /// "stock/amount" for a player, red when it cannot pay; the bare amount without one.
    void SetPriceInfo(const OneResource& priceResource, const PlayerInfo* pInfo);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPriceButton"; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnDisable() override;

private:
    void ShowHint();
    void HideHint();
};

} // namespace RUI
