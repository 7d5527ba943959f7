/*
 * Holds size wishes set by hand and reports them to the layout through ILayoutElement. The size
 * setters, the ignore switch and enabling or disabling all go through Changed, which marks the
 * node's rectangle for a new layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool on)
{
    m_IgnoreLayout = on;
    Changed();
}

void LayoutElement::SetMinSize(float width, float height)
{
    m_MinWidth = width;
    m_MinHeight = height;
    Changed();
}

void LayoutElement::SetPreferredSize(float width, float height)
{
    // The two axes are independent: (200, -1) asks for a width of 200 and leaves the height to the
    // node's other elements.
    m_PreferredWidth = width;
    m_PreferredHeight = height;
    Changed();
}

void LayoutElement::SetFlexibleSize(float width, float height)
{
    m_FlexibleWidth = width;
    m_FlexibleHeight = height;
    Changed();
}

void LayoutElement::Changed()
{
    // A node without a RectTransform has nothing to lay out, so the change is only stored.
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkDirty(*rect);
}

void LayoutElement::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_IgnoreLayout", m_IgnoreLayout);
    visitor.Value("m_MinWidth", m_MinWidth);
    visitor.Value("m_MinHeight", m_MinHeight);
    visitor.Value("m_PreferredWidth", m_PreferredWidth);
    visitor.Value("m_PreferredHeight", m_PreferredHeight);
    visitor.Value("m_FlexibleWidth", m_FlexibleWidth);
    visitor.Value("m_FlexibleHeight", m_FlexibleHeight);
    visitor.Value("m_LayoutPriority", m_LayoutPriority);
}

} // namespace Engine
