/*
 * Resizes a node's rectangle along each axis to its minimum or preferred layout size. Changing the
 * fit or enabling the component only marks the rectangle dirty; the size is applied when the
 * layout setters call Fit. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(ContentSizeFitter);

namespace
{

constexpr EnumName FIT_NAMES[] = {
    {"Unconstrained", static_cast<int>(FitMode::Unconstrained)},
    {"MinSize", static_cast<int>(FitMode::MinSize)},
    {"PreferredSize", static_cast<int>(FitMode::PreferredSize)},
};

} // namespace

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical)
{
    m_Fit[0] = horizontal;
    m_Fit[1] = vertical;
    MarkDirty();
}

void ContentSizeFitter::MarkDirty()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkDirty(*rect);
}

// An unconstrained axis is left untouched, so its size stays under the control of whatever else
// sets it. With MinSize on axis 0 and Unconstrained on axis 1, only the width changes.
void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || m_Fit[axis] == FitMode::Unconstrained)
        return;
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                       : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& visitor)
{
    visitor.Enum("m_HorizontalFit", m_Fit[0], FIT_NAMES);
    visitor.Enum("m_VerticalFit", m_Fit[1], FIT_NAMES);
}

} // namespace Engine
