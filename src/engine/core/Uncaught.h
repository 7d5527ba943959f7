#pragma once

#include <string_view>

namespace Engine
{

/// Logs the exception being handled (call it from a catch block) as one that reached the frame loop, and counts
/// it on the world. `where` names what threw ("Update of Hero", "routine").
void ReportUncaught(std::string_view where) noexcept;

/// Runs fn, reporting anything it throws instead of passing it on.
template <class F>
void Guarded(std::string_view where, F&& fn) noexcept
{
    try
    {
        fn();
    }
    catch (...)
    {
        ReportUncaught(where);
    }
}

} // namespace Engine
