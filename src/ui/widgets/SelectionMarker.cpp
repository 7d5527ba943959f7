/*
 * Takes a marker from the prefab manager and gives it back, with the caller's shared pointer as
 * the only record of it between the two calls.
 */
#include "ui/widgets/SelectionMarker.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace RUI
{

std::shared_ptr<PrefabInfo> TakeSelectionMarker(PrefabManagerUI::GUIPrefabs prefabType, const AssetOwner& owner,
                                                Engine::RectTransform& place)
{
    Engine::Node* parent = &place.GetNode();
    std::shared_ptr<PrefabInfo> marker =
        PrefabManagerUI::GetInstantiatedPrefab(prefabType, &PrefabManagerUI::GetPrefabInfoUI, nullptr, owner, parent);
    // The cast gives null for an empty result or another kind of prefab; the marker is then
    // returned without being reparented.
    auto* info = dynamic_cast<PrefabManagerUI::PrefabInfoUI*>(marker.get());
    if (info && info->m_RectTransform)
        info->m_RectTransform->GetNode().SetParent(parent, false);
    return marker;
}

void ReturnSelectionMarker(std::shared_ptr<PrefabInfo>& marker, const AssetOwner& owner)
{
    if (!marker)
        return;
    // The holder is emptied before the prefab goes back, so a repeated call ends at the check
    // above and cannot return the same marker twice.
    auto selection = std::move(marker);
    marker.reset();
    // While the scene is torn down the marker may already be gone with its parent.
    if (!selection->WasDestroyed())
        selection->ReturnPrefab(owner);
}

} // namespace RUI
