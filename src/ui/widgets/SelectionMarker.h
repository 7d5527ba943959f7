#pragma once

#include "foundation/assets/AssetOwner.h"
#include "foundation/assets/PrefabManagerUI.h"

#include <memory>

namespace Engine
{
class RectTransform;
}

namespace RUI
{

/// A pooled selection marker hung under a tile's marker place, as the monster and dungeon tiles show it.
std::shared_ptr<PrefabInfo> TakeSelectionMarker(PrefabManagerUI::GUIPrefabs prefabType, const AssetOwner& owner,
                                                Engine::RectTransform& place);

/// Gives the marker back to its pool and empties the holder; one already destroyed with its parent is only dropped.
void ReturnSelectionMarker(std::shared_ptr<PrefabInfo>& marker, const AssetOwner& owner);

} // namespace RUI
