/*
 * Answers whether a node's controls may be used by climbing from the node towards the root until a
 * group locks it or shuts out the groups above.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    // Controls ask every frame: walk the components in place rather than collect them.
    for (const Node* n = &node; n; n = n->Parent())
        for (const auto& component : n->Components())
        {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled())
                continue;
            if (!group->m_Interactable)
                return false;
            // Tested after m_Interactable, so a group that ignores its parents can still lock its
            // own subtree. Returning here leaves the ancestors unasked.
            if (group->m_IgnoreParentGroups)
                return true;
        }
    return true;
}

void CanvasGroup::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Alpha", m_Alpha);
    visitor.Value("m_Interactable", m_Interactable);
    visitor.Value("m_BlocksRaycasts", m_BlocksRaycasts);
    visitor.Value("m_IgnoreParentGroups", m_IgnoreParentGroups);
}

} // namespace Engine
