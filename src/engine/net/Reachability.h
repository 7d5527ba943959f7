#pragma once

#include <functional>

namespace Engine
{

/// Whether the network may be used. A setting (true by default, so that offline play works) or a hook that asks
/// the system; while it answers false every request fails at once without being sent.
class Reachability
{
public:
    static bool IsReachable();
    static void Set(bool reachable);
    /// Replaces the setting with a question asked at each request; null goes back to the setting.
    static void SetHook(std::function<bool()> hook);
};

} // namespace Engine
