/*
 * Runs routines for callers that have no component of their own to run them on, choosing the host
 * anew at each start.
 */
#include "foundation/assets/RoutineHost.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "foundation/assets/PrefabManager.h"

namespace
{

Engine::Handle<Engine::Component> s_Host;

// The callback is taken by value so that the coroutine frame owns it; the caller has already
// returned when it runs.
Engine::Routine CallAtEndOfFrame(std::function<void()> callback)
{
    co_await Engine::EndOfFrame();
    callback();
}

} // namespace

void RoutineHost::Set(Engine::Component* host)
{
    s_Host = host;
}

Engine::Component* RoutineHost::Get()
{
    if (Engine::Component* host = s_Host.Get())
        return host;
    return PrefabManager::m_Instance.Get();
}

Engine::RoutineHandle RoutineHost::Start(Engine::Routine routine)
{
    Engine::Component* host = Get();
    if (!host)
    {
        Engine::Log::Error("No routine host: a delayed call was dropped");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

void RoutineHost::CallMethodAfterOneFrame(std::function<void()> callback)
{
    Start(CallAtEndOfFrame(std::move(callback)));
}
