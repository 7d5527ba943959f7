/*
 * Compares the view's rectangle with the size of its last layout on each pushed step and lays out
 * again only when the difference passes the threshold. The remembered size starts at zero and
 * returns to zero on disabling, so a view larger than the threshold is laid out on its first
 * visible step.
 */
#include "ui/framework/ComplexScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

ORV_REGISTER_COMPONENT_AS(RUI::ComplexScroll, "ComplexScroll");

namespace RUI
{

Engine::RectTransform* ComplexScroll::m_RectTransform()
{
    if (!m_Rect)
        m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.Get();
}

bool ComplexScroll::isVisible() const
{
    return GetNode().ActiveSelf() && GetNode().ActiveInHierarchy();
}

void ComplexScroll::Awake()
{
    Engine::ScrollRect::Awake();
    OnValueChanged.Add(this, [this](glm::vec2 value) { OnScrollValueChanged(value); });
}

void ComplexScroll::OnDisable()
{
    Engine::ScrollRect::OnDisable();
    // The next update after a reactivation notices a size change and lays the content out again.
    m_LastWidth = 0.0f;
    m_LastHeight = 0.0f;
    if (m_ShowLogs)
        Engine::Log::Error("ClearLastDimension CLEARED");
}

void ComplexScroll::UpdateObject(float deltaTime)
{
    Engine::RectTransform* rect = m_RectTransform();
    if (!isVisible() || !rect)
        return;
    const glm::vec2 size = rect->Size();
    // Measured against the last layout, not the last step, so slow changes add up: after a layout
    // at width 400, widths 410 and 420 do nothing and 421 triggers the next one.
    if (std::abs(size.y - m_LastHeight) > c_SizeDelta || std::abs(size.x - m_LastWidth) > c_SizeDelta)
    {
        m_LastWidth = size.x;
        m_LastHeight = size.y;
        // The new size is stored before this, so listeners already read it from LastWidth() and
        // LastHeight(); they run before the subclass lays out.
        m_OnScrollRectChangeClbck.Raise(this);
        ScrollSizeChange();
        InUpdateObject(deltaTime);
    }
    else if (m_ShowLogs)
    {
        Engine::Log::Warning("m_RectTransform.rect {}/{}", size.x, size.y);
        Engine::Log::Warning("w {}/{}", m_LastWidth, m_LastHeight);
    }
}

void ComplexScroll::OnScrollValueChanged(glm::vec2) {}

void ComplexScroll::RecalculateAllElements(int)
{
    // The count is ignored at this level; a subclass that sizes its content by element count has
    // to override this.
    ScrollSizeChange();
}

void ComplexScroll::VisitFields(Engine::FieldVisitor& visitor)
{
    Engine::ScrollRect::VisitFields(visitor);
    visitor.Value("m_ShowLogs", m_ShowLogs);
}

} // namespace RUI
