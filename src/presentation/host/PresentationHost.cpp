/*
 * Keeps the one current host that the presentation asks for clocks and speed, with a fallback over
 * the engine's clocks.
 */
#include "presentation/host/PresentationHost.h"

#include "engine/core/Time.h"

namespace
{

/// Without a hub: the engine's clocks, and a game speed of 1.
class EngineClocksHost final : public IPresentationHost
{
public:
    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    void ApplySpeed() override { Engine::Time::SetTimeScale(1.0f); }
    void SetTimeScale(float scale) override { Engine::Time::SetTimeScale(scale); }
};

EngineClocksHost s_Default;
IPresentationHost* s_Host = nullptr;

} // namespace

Engine::Routine IPresentationHost::ShowMessagesAfterChallengeWave()
{
    // Makes this a coroutine that finishes without waiting for anything.
    co_return;
}

void PresentationHost::Set(IPresentationHost* host)
{
    // The pointer is not owned: a host must be replaced, or reset with null, before it is
    // destroyed.
    s_Host = host;
}

IPresentationHost& PresentationHost::Get()
{
    return s_Host ? *s_Host : s_Default;
}
