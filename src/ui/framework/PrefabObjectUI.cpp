/*
 * Caches the widget's rectangle, switches its node on and off, and on the way back to the pool
 * runs the base class's step before the subclass's ClearForBuffer.
 */
#include "ui/framework/PrefabObjectUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

ORV_REGISTER_COMPONENT_AS(RUI::PrefabObjectUI, "PrefabObjectUI");

namespace RUI
{

Engine::RectTransform* PrefabObjectUI::m_RectTransform()
{
    if (!m_Rect)
        m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.Get();
}

void PrefabObjectUI::Hide(bool hide)
{
    GetNode().SetActive(!hide);
}

void PrefabObjectUI::PrefabWasReturnedToBuffer()
{
    PrefabInfoInitializer::PrefabWasReturnedToBuffer();
    ClearForBuffer();
}

} // namespace RUI
