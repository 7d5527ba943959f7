/*
 * Ties a component to its node and to the routines it hosts. StartRoutine accepts a routine only
 * on a live component of an active node, records the component as host and hands the shared state
 * to RoutineRunner; the destructor cancels what is still listed. Enabling and stopping all
 * routines are passed to Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace Engine
{

Component::~Component()
{
    for (auto& state : m_Routines)
        RoutineRunner::Cancel(*state);
}

Transform& Component::GetTransform() const
{
    return m_Node->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    Lifecycle::SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const
{
    return IsAlive() && m_Enabled && m_Node && m_Node->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    const std::shared_ptr<RoutineState>& state = routine.State();
    if (!state || routine.IsDone())
        return {}; // finished in its first step; the Routine frees it
    // A host is set once a start succeeds, so a second start is refused, even on the same
    // component.
    if (state->host)
    {
        Log::Error("A routine was started twice (on {})", TypeName());
        return {};
    }
    if (!IsAlive() || !m_Node->ActiveInHierarchy())
    {
        Log::Warning("A routine on {} of {} stops at once: the node is {}", TypeName(), m_Node->Name(),
                     IsAlive() ? "inactive" : "destroyed");
        return {};
    }
    // Entries whose coroutine handle is gone are swept out here, which keeps the list from growing
    // with each start.
    std::erase_if(m_Routines, [](const auto& s) { return !s->handle; });
    state->host = this;
    m_Routines.push_back(state);
    RoutineRunner::Host(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(RoutineHandle& handle)
{
    handle.Cancel();
    // Clears the caller's handle too, so it no longer refers to the cancelled routine.
    handle = RoutineHandle();
}

void Component::StopAllRoutines()
{
    Lifecycle::StopRoutines(*this);
}

} // namespace Engine
