/*
 * Keeps the listeners in one list with their owners, so that Remove can find them by address;
 * empty listeners are refused, which lets Raise call each entry unchecked.
 */
#include "battle/gestures/GestureCallbacks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

std::vector<std::pair<const void*, GestureCallbacks::Listener>>& Listeners()
{
    static std::vector<std::pair<const void*, GestureCallbacks::Listener>> listeners;
    return listeners;
}

} // namespace

void GestureCallbacks::Add(const void* owner, Listener listener)
{
    if (listener)
        Listeners().emplace_back(owner, std::move(listener));
}

void GestureCallbacks::Remove(const void* owner)
{
    auto& listeners = Listeners();
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [owner](const auto& entry) { return entry.first == owner; }),
        listeners.end());
}

bool GestureCallbacks::Raise(GestureType type)
{
    // A copy, so a listener may add or remove entries while the gesture is being raised.
    const auto snapshot = Listeners();
    bool handled = false;
    for (const auto& [owner, listener] : snapshot)
        handled = listener(type) || handled;
    return handled;
}
