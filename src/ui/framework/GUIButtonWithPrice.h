#pragma once

#include "ui/framework/TextButton.h"

class Price;
class PlayerInfo;

namespace RUI
{

/// A text button that also shows the price of what it buys, red when the player cannot pay it.
class GUIButtonWithPrice : public TextButton
{
public:
    Engine::Handle<Engine::Node> m_PriceObject;
    Engine::Handle<Engine::UiImage> m_PriceType;
    Engine::Handle<Engine::Text> m_PriceAmount;
    Engine::Handle<Engine::Node> m_LabelAndIcon;

    /// Shows the price's Magic, Gems or Energy entry times scale; true when the player (if given) can pay it.
    /// A price without such an entry hides the price object and counts as payable.
    bool SetPrice(const Price& price, const PlayerInfo* player, int scale);
    /// The same, but an entry of amount 0 counts as none, without a log line.
    bool SetPrice_HardCode(const Price& price, const PlayerInfo* player, int scale);
    void TurnOffPrice();
    void SetActiveHeaderAndPrice(bool active);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIButtonWithPrice"; }

private:
    bool ShowPrice(const Price& price, const PlayerInfo* player, int scale, bool zeroIsNone);
};

} // namespace RUI
