#pragma once

#include "battle/gestures/GestureType.h"

#include <functional>

/// Where recognised gestures go: the input side raises each finished gesture here, and whoever casts with gestures
/// (the battle manager) listens. Listeners run in the order they were added, over a snapshot.
class GestureCallbacks
{
public:
    using Listener = std::function<bool(GestureType)>;

    static void Add(const void* owner, Listener listener);
    /// Removes every listener of owner.
    static void Remove(const void* owner);
    /// True when some listener handled it.
    static bool Raise(GestureType type);
};
