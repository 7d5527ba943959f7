#pragma once

#include <memory>

class AssetOwner;
class PrefabInfo;
namespace Engine
{
class Node;
}

namespace RUI
{

/// The arrow of the long tutorials on a monster's super-attack gesture: at the gesture's centre, without skull or
/// shield. Null without a target or when the pool has no arrow.
std::shared_ptr<::PrefabInfo> MakeGestureArrow(Engine::Node* target, const AssetOwner& owner);
/// Gives the arrow back to its pool, if it is still there, and drops the handle.
void ReturnGestureArrow(std::shared_ptr<::PrefabInfo>& arrow, const AssetOwner& owner);

} // namespace RUI
