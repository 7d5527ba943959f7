/*
 * Binds a pooled instance to its current hand-out. PrepareObject records the handle, owner and
 * hand-out count that later returns rely on. Immediate returns go straight through the handle,
 * while delayed ones first check the recorded count.
 */
#include "foundation/assets/PrefabInfoInitializer.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/RoutineHost.h"

namespace
{

Engine::Routine ReturnAfter(Engine::Handle<PrefabInfoInitializer> initializer, float timeOut, std::uint32_t handOut)
{
    co_await Engine::WaitSeconds(timeOut);
    if (PrefabInfoInitializer* self = initializer.Get(); self && self->IsCurrentHandOut(handOut))
        self->PrefabIsAboutToBeReturned(self->m_InfoOwner);
}

} // namespace

void PrefabInfoInitializer::PrefabIsAboutToBeReturned(const AssetOwner& owner)
{
    if (m_Info)
    {
        const std::shared_ptr<PrefabInfo> info = m_Info; // the return may rewrite m_Info
        info->ReturnPrefab(owner);
    }
    if (!m_DestroyCallback.Empty())
    {
        // Moved out before raising, so a listener that returns the object again cannot run the
        // same notice twice.
        Engine::Signal<PrefabInfoInitializer*> callbacks = std::move(m_DestroyCallback);
        m_DestroyCallback.Clear();
        callbacks.Raise(this);
    }
}

void PrefabInfoInitializer::PrepareObject(const std::shared_ptr<PrefabInfo>& info, const AssetOwner& owner)
{
    m_Info = info;
    m_InfoOwner = owner;
    m_InfoHandOut = info ? info->HandOutCount() : 0;
}

void PrefabInfoInitializer::ReturnPrefab(float delay)
{
    if (delay > 0.01f)
        DestroyObject(delay);
    else
        PrefabIsAboutToBeReturned(m_InfoOwner);
}

void PrefabInfoInitializer::DestroyObject(float timeOut)
{
    RoutineHost::Start(ReturnAfter(Engine::Handle<PrefabInfoInitializer>(this), timeOut, m_InfoHandOut));
}

bool PrefabInfoInitializer::IsCurrentHandOut(std::uint32_t handOut) const
{
    // A return leaves the count unchanged, so IsHandedOut is what rules out a parked instance. The
    // counts rule out a later hand-out: a timer started for number 3 does nothing during number 4.
    return m_Info && m_Info->IsHandedOut() && m_Info->HandOutCount() == handOut && m_InfoHandOut == handOut;
}

ORV_REGISTER_COMPONENT(PrefabInfoInitializer);
