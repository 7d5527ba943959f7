/*
 * Obtains an arrow prefab for a target node, centres it at anchored position (0, 0) with its skull
 * and shield states off, and later hands it back through the same kind of owner argument. A null
 * target or an unexpected prefab type yields null.
 */
#include "ui/tutorial/GestureArrow.h"

#include "engine/ui/RectTransform.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "ui/collection/GUIArrowHelper.h"

namespace RUI
{

std::shared_ptr<::PrefabInfo> MakeGestureArrow(Engine::Node* target, const AssetOwner& owner)
{
    if (!target)
        return nullptr;
    using ArrowInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIArrowHelper>;
    auto arrow = std::dynamic_pointer_cast<ArrowInfo>(PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::ArrowBtn, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIArrowHelper>, nullptr,
        owner, target));
    if (!arrow)
        return nullptr;
    if (arrow->m_RectTransform)
        arrow->m_RectTransform->SetAnchoredPosition({0.0f, 0.0f});
    if (arrow->m_Component)
        arrow->m_Component->ChangeSkullAndShieldState(false, false);
    return arrow;
}

// Emptying the caller's pointer makes a repeated call harmless; an arrow already destroyed is only
// let go.
void ReturnGestureArrow(std::shared_ptr<::PrefabInfo>& arrow, const AssetOwner& owner)
{
    if (arrow && !arrow->WasDestroyed())
        arrow->ReturnPrefab(owner);
    arrow.reset();
}

} // namespace RUI
