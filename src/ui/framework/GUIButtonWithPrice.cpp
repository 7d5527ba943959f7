/*
 * Shows one resource of a price on a button and reports whether it can be paid. Both setters end
 * in the same routine and differ only in how they treat an entry of amount 0. The answer does not
 * depend on which price widgets are assigned, so callers can rely on it with a partly filled
 * template.
 */
#include "ui/framework/GUIButtonWithPrice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIColors.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIButtonWithPrice, "GUIButtonWithPrice");

namespace RUI
{

bool GUIButtonWithPrice::SetPrice(const Price& price, const PlayerInfo* player, int scale)
{
    return ShowPrice(price, player, scale, false);
}

bool GUIButtonWithPrice::SetPrice_HardCode(const Price& price, const PlayerInfo* player, int scale)
{
    return ShowPrice(price, player, scale, true);
}

bool GUIButtonWithPrice::ShowPrice(const Price& price, const PlayerInfo* player, int scale, bool zeroIsNone)
{
    const OneResource* resource = price.GiveUIPrice();
    // Treating a zero entry as missing hides the price instead of showing "0".
    if (zeroIsNone && resource && resource->Amount() == 0)
        resource = nullptr;
    if (!resource)
    {
        TurnOffPrice();
        if (!zeroIsNone)
            Engine::Log::Info("no siutable resource in price for ui ");
        return true;
    }
    // Switched on again each time, because an earlier call without a suitable resource may have
    // hidden it.
    if (m_PriceObject)
        m_PriceObject->SetActive(true);
    // The same scale goes into the label and the check below: 50 at scale 3 reads 150 and needs
    // 150.
    if (m_PriceAmount)
        m_PriceAmount->SetText(std::to_string(scale * resource->Amount()));
    if (m_PriceType)
        if (ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_PriceType->SetSprite(icons->GetResourceIcon(resource->m_Type));
    const bool payable = !player || player->IsResourcesEnough(*resource, scale);
    // Painted for either outcome, so that the red of an earlier price does not stay on a reused
    // button.
    GUIColors::Paint(m_PriceAmount.Get(), payable ? GUIColors::DEFAULT : GUIColors::NOT_ENOUGHT_RESOURCES);
    return payable;
}

void GUIButtonWithPrice::TurnOffPrice()
{
    if (m_PriceObject)
        m_PriceObject->SetActive(false);
}

void GUIButtonWithPrice::SetActiveHeaderAndPrice(bool active)
{
    // Acts on a different object from TurnOffPrice(), and neither call changes the other's active
    // flag.
    if (m_LabelAndIcon)
        m_LabelAndIcon->SetActive(active);
}

void GUIButtonWithPrice::VisitFields(Engine::FieldVisitor& visitor)
{
    TextButton::VisitFields(visitor);
    visitor.Ref("m_PriceObject", m_PriceObject);
    visitor.Ref("m_PriceType", m_PriceType);
    visitor.Ref("m_PriceAmount", m_PriceAmount);
    visitor.Ref("m_LabelAndIcon", m_LabelAndIcon);
}

} // namespace RUI
