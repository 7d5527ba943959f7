#pragma once

#include "engine/core/Component.h"
#include "player/shop/IPurchaseButton.h"
#include "ui/framework/GUIButtonBase.h"

#include <glm/vec2.hpp>
#include <memory>

class ShopBundle;

namespace Engine
{
class Node;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// A bundle's big button on the store page: name, picture, the amount with its bonus or a full-refill mark, and
/// the price with its icon. The shop's bundles write it through IPurchaseButton.
class GUIPurchaseButton final : public GUIButtonBase, public IPurchaseButton
{
public:
    /// The picture's place when no amount is shown.
    static constexpr glm::vec2 NO_TEXT_ANCHOR{0.0f, 15.0f};

    void TurnOffAmounts();
    void SetAmountNumbers(int amount, int bonusAmount);

    // IPurchaseButton
    void SetTitle(const std::string& title) override;
    void SetPicture(const std::string& spriteName) override;
    void SetMaxAmount(bool max) override;
    void SetCustomText(const std::string& text) override;
    void SetAmount(int baseAmount, int extraAmount) override { SetAmountNumbers(baseAmount, extraAmount); }
    void SetAmountShown(bool shown) override;
    void ShowPriceGroup() override;
    void SetPrice(ResourceType icon, const std::string& text) override;

    void ClearForBuffer() override;
    /// The full-refill mark's caption.
    void Localize() override;

    std::shared_ptr<ShopBundle> m_Bundle;
    Engine::Text* PurchaseName() const { return m_PurchaseName.Get(); }
    Engine::Text* AmountText() const { return m_Amount.Get(); }
    Engine::Text* BonusText() const { return m_BonusAmount.Get(); }
    Engine::Text* PriceText() const { return m_PriceText.Get(); }
    Engine::Node* MaxLabel() const { return m_MaxLabel.Get(); }
    Engine::UiImage* PurchaseImage() const { return m_PurchaseImage.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPurchaseButton"; }

protected:
    void Awake() override;

private:
    void PlacePicture(glm::vec2 position);

    Engine::Handle<Engine::Text> m_PurchaseName;
    Engine::Handle<Engine::UiImage> m_PurchaseImage;
    Engine::Handle<Engine::Node> m_MaxLabel;
    Engine::Handle<Engine::Node> m_AmountLabel;
    Engine::Handle<Engine::Text> m_Amount;
    Engine::Handle<Engine::Text> m_BonusAmount;
    Engine::Handle<Engine::Node> m_PriceAndIcon;
    Engine::Handle<Engine::UiImage> m_PriceIcon;
    Engine::Handle<Engine::Text> m_PriceText;
    Engine::Handle<Engine::Text> m_LongTextPrice;
    glm::vec2 m_DefaultAnchor{0.0f};
};

/// One product line of a bundle's description: an icon and a text.
class GUIPurchaseElement final : public Engine::Component, public IPurchaseElement
{
public:
    void SetResourceIcon(ResourceType type) override;
    void SetMonsterIcon(const std::string& assetName) override;
    void SetText(const std::string& text) override;
    /// An icon from the general table, by name.
    void SetIconByName(const std::string& name);
    void SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    Engine::Text* Description() const { return m_ElemDesc.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPurchaseElement"; }

private:
    Engine::Handle<Engine::UiImage> m_ElemIcon;
    Engine::Handle<Engine::Text> m_ElemDesc;
};

} // namespace RUI
