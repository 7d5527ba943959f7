/*
 * Keeps a dirty flag on the top rectangle of a tree and lays the tree out from there, first along
 * axis 0, then along axis 1. Marks are cheap and can repeat; the work is done once, by SettleFor
 * or a direct Rebuild. One flag shared by all trees shuts out marks and nested rebuilds while a
 * pass runs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Node.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{

bool s_Rebuilding = false;

void RunControllers(Node& node, int axis, bool self)
{
    for (const auto& component : node.Components())
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
            controller && controller->ControlsSelf() == self && component->IsActiveAndEnabled())
        {
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
}

void LayoutAxis(Node& node, int axis)
{
    if (!node.ActiveInHierarchy() || !node.GetComponent<RectTransform>())
        return;
    // Controllers that size their own rectangle go first, so those arranging children read the
    // settled size.
    RunControllers(node, axis, true);
    RunControllers(node, axis, false);
    for (int i = 0; i < node.ChildCount(); ++i)
        LayoutAxis(*node.Child(i), axis);
}

} // namespace

RectTransform& LayoutRebuilder::TopOf(const RectTransform& rect)
{
    const RectTransform* top = &rect;
    while (RectTransform* parent = top->ParentRect())
        top = parent;
    return const_cast<RectTransform&>(*top);
}

void LayoutRebuilder::MarkDirty(const RectTransform& rect)
{
    // Placing children calls setters that mark the tree again; without this test a pass would
    // leave its own tree dirty.
    if (!s_Rebuilding)
        TopOf(rect).m_LayoutDirty = true;
}

void LayoutRebuilder::SettleFor(const RectTransform& rect)
{
    if (s_Rebuilding)
        return;
    RectTransform& top = TopOf(rect);
    if (top.m_LayoutDirty)
        Rebuild(top);
}

bool LayoutRebuilder::IsDirty(const RectTransform& root)
{
    return TopOf(root).m_LayoutDirty;
}

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    if (s_Rebuilding)
        return;
    s_Rebuilding = true;
    struct Reset
    {
        // Clears the flag even if a controller throws.
        ~Reset() { s_Rebuilding = false; }
    } reset;
    // Laying out a subtree leaves the top's flag set, so the whole tree still gets its pass.
    if (&TopOf(root) == &root)
        root.m_LayoutDirty = false;
    LayoutAxis(root.GetNode(), 0);
    LayoutAxis(root.GetNode(), 1);
}

bool LayoutRebuilder::IsRebuilding()
{
    return s_Rebuilding;
}

} // namespace Engine
