/*
 * Answers size questions by scanning the components on a rectangle's node through a pointer to the
 * wanted getter. Minimum, preferred and flexible sizes are selected separately for each axis, so
 * different components can win each of them. Nothing is cached: a call asks the elements again.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Node.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine
{

namespace
{

using Getter = float (ILayoutElement::*)() const;

constexpr Getter MIN_GETTERS[2] = {&ILayoutElement::MinWidth, &ILayoutElement::MinHeight};
constexpr Getter PREFERRED_GETTERS[2] = {&ILayoutElement::PreferredWidth, &ILayoutElement::PreferredHeight};
constexpr Getter FLEXIBLE_GETTERS[2] = {&ILayoutElement::FlexibleWidth, &ILayoutElement::FlexibleHeight};

float Query(const RectTransform& rect, Getter getter, float fallback)
{
    float best = fallback;
    int bestPriority = -1000000;
    bool found = false;
    for (const auto& component : rect.GetNode().Components())
    {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled())
            continue;
        const float value = (element->*getter)();
        // A negative value means the element has no say in this size, which lets one of lower
        // priority supply it.
        if (value < 0.0f)
            continue;
        const int priority = element->LayoutPriority();
        // Values 50 at priority 0, then 30 and 40 at priority 1, give 40. The found flag lets the
        // first accepted value replace the fallback whatever its priority.
        if (!found || priority > bestPriority)
        {
            best = value;
            bestPriority = priority;
            found = true;
        }
        else if (priority == bestPriority)
            best = std::max(best, value);
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return Query(rect, MIN_GETTERS[axis], 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    // The two queries may be won by different elements: minimum 80 with preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), Query(rect, PREFERRED_GETTERS[axis], 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return Query(rect, FLEXIBLE_GETTERS[axis], 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    // The ignore flag of a disabled element has no effect.
    const LayoutElement* element = rect.GetNode().GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

} // namespace Engine
