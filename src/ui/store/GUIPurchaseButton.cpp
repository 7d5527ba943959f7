/*
 * Writes what the shop's bundles and products supply into a store button and into the lines of a
 * bundle's description. The button's amount area has three states, a full mark, an amount or
 * nothing, and each switch also moves the picture, so the setters go through SetMaxAmount or
 * TurnOffAmounts. References that are not set are skipped throughout.
 */
#include "ui/store/GUIPurchaseButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "presentation/icons/IconTables.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPurchaseButton);
ORV_REGISTER_COMPONENT(GUIPurchaseElement);

namespace
{

void SetActive(const Engine::Handle<Engine::Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

} // namespace

void GUIPurchaseButton::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_PurchaseName", m_PurchaseName);
    v.Ref("m_PurchaseImage", m_PurchaseImage);
    v.Ref("m_MaxLabel", m_MaxLabel);
    v.Ref("m_AmountLabel", m_AmountLabel);
    v.Ref("m_Amount", m_Amount);
    v.Ref("m_BonusAmount", m_BonusAmount);
    v.Ref("m_PriceAndIcon", m_PriceAndIcon);
    v.Ref("m_PriceIcon", m_PriceIcon);
    v.Ref("m_PriceText", m_PriceText);
    v.Ref("m_LongTextPrice", m_LongTextPrice);
}

// Remembers the picture's place before an amount setter can move it. Read after TurnOffAmounts, it
// would be NO_TEXT_ANCHOR, and the picture could not return to its own place.
void GUIPurchaseButton::Awake()
{
    GUIButtonBase::Awake();
    if (m_PurchaseImage)
        if (auto* rect = m_PurchaseImage->GetNode().GetComponent<Engine::RectTransform>())
            m_DefaultAnchor = rect->AnchoredPosition();
}

void GUIPurchaseButton::PlacePicture(glm::vec2 position)
{
    if (!m_PurchaseImage)
        return;
    if (auto* rect = m_PurchaseImage->GetNode().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(position);
}

void GUIPurchaseButton::TurnOffAmounts()
{
    SetActive(m_MaxLabel, false);
    SetActive(m_AmountLabel, false);
    PlacePicture(NO_TEXT_ANCHOR);
}

// Shows exactly one of the two labels and brings the picture back, undoing an earlier
// TurnOffAmounts on the same button.
void GUIPurchaseButton::SetMaxAmount(bool max)
{
    SetActive(m_MaxLabel, max);
    SetActive(m_AmountLabel, !max);
    PlacePicture(m_DefaultAnchor);
}

void GUIPurchaseButton::SetCustomText(const std::string& text)
{
    SetMaxAmount(false);
    // A bonus left by an earlier SetAmountNumbers would otherwise stay beside the custom text.
    if (m_BonusAmount)
        m_BonusAmount->GetNode().SetActive(false);
    if (m_Amount)
        m_Amount->SetText(text);
}

void GUIPurchaseButton::SetAmountNumbers(int amount, int bonusAmount)
{
    SetMaxAmount(false);
    if (m_Amount)
        m_Amount->SetText(HelpMethods::GetStringWithCommas(amount));
    if (!m_BonusAmount)
        return;
    // The node is switched both ways because the button is filled repeatedly: a bonus of 50 shows
    // "+50", and a later 0 hides it again.
    m_BonusAmount->GetNode().SetActive(bonusAmount != 0);
    if (bonusAmount != 0)
        m_BonusAmount->SetText("+" + HelpMethods::GetStringWithCommas(bonusAmount));
}

// Showing the amount also switches off the full mark, and the amount's text stays as last written.
void GUIPurchaseButton::SetAmountShown(bool shown)
{
    if (shown)
        SetMaxAmount(false);
    else
        TurnOffAmounts();
}

void GUIPurchaseButton::SetTitle(const std::string& title)
{
    if (m_PurchaseName)
        m_PurchaseName->SetText(title);
}

void GUIPurchaseButton::SetPicture(const std::string& spriteName)
{
    if (!m_PurchaseImage)
        return;
    // Without the icon table the previous picture stays.
    if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
        m_PurchaseImage->SetSprite(icons->GetGestureSprite(spriteName));
}

// The icon price and the long text price exclude each other, so showing one hides the other.
void GUIPurchaseButton::ShowPriceGroup()
{
    SetActive(m_PriceAndIcon, true);
    if (m_LongTextPrice)
        m_LongTextPrice->GetNode().SetActive(false);
}

void GUIPurchaseButton::SetPrice(ResourceType icon, const std::string& text)
{
    if (m_PriceIcon)
        if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_PriceIcon->SetSprite(icons->GetResourceIcon(icon));
    if (m_PriceText)
        m_PriceText->SetText(text);
}

// The caption is the text component on the mark's own node, and is written even while the mark is
// hidden.
void GUIPurchaseButton::Localize()
{
    if (Engine::Text* mark = m_MaxLabel ? m_MaxLabel->GetComponent<Engine::Text>() : nullptr)
        mark->SetText(Game::LocalizeHelper::LocalizeString("Store_Full"));
}

void GUIPurchaseButton::ClearForBuffer()
{
    GUIButtonBase::ClearForBuffer();
    // A returned button must not keep its bundle alive; the page also ignores clicks on a button
    // without one.
    m_Bundle.reset();
}

void GUIPurchaseElement::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_ElemIcon", m_ElemIcon);
    v.Ref("m_ElemDesc", m_ElemDesc);
}

void GUIPurchaseElement::SetResourceIcon(ResourceType type)
{
    if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
        SetIconSprite(icons->GetResourceIcon(type));
}

void GUIPurchaseElement::SetMonsterIcon(const std::string& assetName)
{
    if (const MonstersIconDataBase* icons = MonstersIconDataBase::Instance())
        SetIconSprite(icons->GetMonsterSprite(assetName));
}

void GUIPurchaseElement::SetIconByName(const std::string& name)
{
    if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
        SetIconSprite(icons->GetGestureSprite(name));
}

// The icon setters above end here, each after finding its table; if the table is absent, this is
// not reached and the line keeps its old icon.
void GUIPurchaseElement::SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (m_ElemIcon)
        m_ElemIcon->SetSprite(sprite);
}

void GUIPurchaseElement::SetText(const std::string& text)
{
    if (m_ElemDesc)
        m_ElemDesc->SetText(text);
}

} // namespace RUI
