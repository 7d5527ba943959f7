#pragma once

#include <cstdint>

namespace Engine
{

/// A count that grows whenever a node is made, moved, reordered, switched on or off or destroyed, or gains or loses
/// a component. What is derived from the shape of the node tree (the UI layout) is redone only when it moved.
class HierarchyVersion
{
public:
    static std::uint64_t Current();
    static void Changed();
};

} // namespace Engine
