#pragma once

#include "player/balance/Price.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <string>
#include <vector>

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIButtonWithPrice;
class GUIPurchaseElement;

/// The bundle window: confirms a store bundle of several products or one tied to a timed event. It shows the
/// bundle's picture, name and description, one line per product and per bonus of its event, and Buy with the price.
class WinBuyWindow final : public GUIWindow, public IBuyWindow
{
public:
    void InInitWindow() override;
    void Localize() override;
    void ShowPurchaseConfirmation(ShopBundle& bundle) override;
    void BuyItem(GUIButtonBase* button);

    /// The lines shown by the last confirmation.
    int LinesShown() const { return m_LinesShown; }
    const std::vector<Engine::Handle<GUIPurchaseElement>>& Lines() const { return m_PurchaseElements; }
    GUIButtonWithPrice* BuyButton() const { return m_BuyBtn.Get(); }
    Engine::Text* PurchaseDesc() const { return m_PurchaseDesc.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinBuyWindow"; }

private:
    /// The event's bonus lines after n product lines; returns the new count.
    int AddEventLines(const ShopBundle& bundle, int n);

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_PurchaseName;
    Engine::Handle<Engine::Text> m_PurchaseDesc;
    Engine::Handle<Engine::UiImage> m_PurchaseIcon;
    Engine::Handle<GUIButtonWithPrice> m_BuyBtn;
    /// As many as the layout asks for (m_LineCount); only the first is laid out, the others are copies.
    std::vector<Engine::Handle<GUIPurchaseElement>> m_PurchaseElements;
    int m_LineCount = 1;
    std::string m_HeaderText = "ItemPurchase";
    ShopBundle* m_BundleForPurchase = nullptr;
    GUIWindow* m_WindowToClose = nullptr;
    int m_LinesShown = 0;
};

/// The offer of the next extension of the monster slots, for up to two prices.
class WinPurchaseSelection final : public GUIWindow, public IPurchaseSelectionWindow
{
public:
    void InInitWindow() override;
    void Localize() override;
    void ShowMonstersSlotExpansion() override;
    void OnPurchaseClicked(GUIButtonBase* button);
    void OnPurchaseClicked2(GUIButtonBase* button);
    void PurchaseWithPrice(const Price& price);

    GUIButtonWithPrice* GemsPrice() const { return m_GemsPrice.Get(); }
    GUIButtonWithPrice* MagicPrice() const { return m_MagicPrice.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinPurchaseSelection"; }

private:
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_Description;
    Engine::Handle<GUIButtonWithPrice> m_GemsPrice;
    Engine::Handle<GUIButtonWithPrice> m_MagicPrice;
};

} // namespace RUI
