/*
 * Draws one resource of a price on a button and borrows a pooled hint while the pointer is on it.
 * SetPriceInfo keeps the resource as well as painting it, because the hint is filled from that
 * kept copy when the pointer enters; a price should therefore be set first. Entering takes a hint
 * from the prefab pool, and leaving or being disabled gives it back. m_Hint is set only while a
 * hint is held, which keeps the taking and the returning paired.
 */
#include "ui/framework/GUIPriceButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerInfo.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIOnEnterButton.h"
#include "ui/framework/GUIPriceHint.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIOnEnterButton, "GUIOnEnterButton");
ORV_REGISTER_COMPONENT_AS(RUI::GUIPriceButton, "GUIPriceButton");

namespace RUI
{

void GUIPriceButton::SetPriceInfo(const OneResource& priceResource, const PlayerInfo* pInfo)
{
    m_LastPrice = priceResource;
    // Without a player there is no stock to compare with, so the price counts as payable and keeps
    // the default colour.
    const bool payable = !pInfo || pInfo->IsResourcesEnough(priceResource, 1);
    const std::string text = pInfo ? pInfo->GetResourceString(priceResource) : priceResource.GetStringAmount();
    if (m_PriceText)
    {
        GUIColors::Paint(m_PriceText.Get(), payable ? GUIColors::DEFAULT : GUIColors::NOT_ENOUGHT_RESOURCES);
        m_PriceText->SetText(text);
    }
    // With no icon database the sprite set before stays in place.
    if (m_PriceIcon)
        if (ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_PriceIcon->SetSprite(icons->GetResourceIcon(priceResource.m_Type));
}

void GUIPriceButton::OnEnter()
{
    ShowHint();
}

void GUIPriceButton::OnExit()
{
    HideHint();
}

void GUIPriceButton::OnDisable()
{
    // A hidden button hears no exit: its hint goes back with it.
    TapOrHoldButton::OnDisable();
    HideHint();
}

void GUIPriceButton::ShowHint()
{
    // A second enter (another finger) keeps the one hint.
    if (m_Hint)
        return;
    Engine::RectTransform* rect = m_RectTransform();
    auto info = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::PriceHint,
                                                       &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIPriceHint>,
                                                       nullptr, this, rect ? &rect->GetNode() : nullptr);
    // A null result, or one of another type, leaves m_Hint empty, so the next enter tries again.
    m_Hint = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIPriceHint>>(info);
    if (!m_Hint)
        return;
    // The hint is pooled, so its place and content are written at each showing instead of being
    // kept from its last use.
    if (m_Hint->m_RectTransform)
        m_Hint->m_RectTransform->SetAnchoredPosition(m_HintLocation);
    if (m_Hint->m_Component)
        m_Hint->m_Component->SetPrice(m_LastPrice);
}

void GUIPriceButton::HideHint()
{
    if (!m_Hint)
        return;
    // m_Hint is emptied before the hint goes back, so an OnDisable that follows OnExit finds
    // nothing to return a second time.
    auto hint = std::move(m_Hint);
    m_Hint.reset();
    // While the scene is torn down the hint may already be gone with its parent.
    if (!hint->WasDestroyed())
        hint->ReturnPrefab(this);
}

void GUIPriceButton::VisitFields(Engine::FieldVisitor& visitor)
{
    TapOrHoldButton::VisitFields(visitor);
    visitor.Ref("m_PriceText", m_PriceText);
    visitor.Ref("m_PriceIcon", m_PriceIcon);
    visitor.Value("m_HintLocation", m_HintLocation);
}

} // namespace RUI
