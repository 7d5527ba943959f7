#pragma once

#include "engine/core/Signal.h"
#include "foundation/assets/AssetOwner.h"
#include "foundation/assets/TransformBase.h"

#include <cstdint>
#include <memory>

class PrefabInfo;

/// The component that every pooled scene object and widget carries: it knows the handle it was last handed out
/// with and hears hand-outs and returns. A delayed return and the deferred CustomStart belong to the hand-out
/// they were made for: once that hand-out has ended they do nothing, so an instance returned early and handed
/// out again outlives its old timer.
class PrefabInfoInitializer : public TransformBase
{
public:
    /// The handle of the last hand-out, and the owner recorded then.
    std::shared_ptr<PrefabInfo> m_Info;
    AssetOwner m_InfoOwner;
    /// One-shot notice that the object is being given back; cleared before it runs.
    Engine::Signal<PrefabInfoInitializer*> m_DestroyCallback;
    /// Asks the next CustomStart of a self-returning kind not to start its automatic return.
    bool m_DontAutoDestroy = false;

    /// Gives the object back through its handle on behalf of owner, then runs the destroy notice, which runs
    /// even when the return was refused.
    virtual void PrefabIsAboutToBeReturned(const AssetOwner& owner);
    /// After a normal return parked the instance.
    virtual void PrefabWasReturnedToBuffer() {}
    /// At the end of the frame of the hand-out.
    virtual void CustomStart() {}
    /// A lifetime from the asset's address; self-returning kinds take it as their time-out and answer true.
    virtual bool AcceptLifeTime(float /*seconds*/) { return false; }

    void PrepareObject(const std::shared_ptr<PrefabInfo>& info, const AssetOwner& owner);
    void ReturnPrefab(const AssetOwner& owner) { PrefabIsAboutToBeReturned(owner); }
    void ReturnPrefab() { PrefabIsAboutToBeReturned(m_InfoOwner); }
    /// Above 0.01 s the return waits on the routine host, for this hand-out only; otherwise at once.
    void ReturnPrefab(float delay);
    /// Waits timeOut scaled seconds on the routine host, then returns this hand-out if it is still current.
    void DestroyObject(float timeOut);
    void DontAutoDestroy() { m_DontAutoDestroy = true; }

    /// The hand-out m_Info was written for.
    std::uint32_t InfoHandOut() const { return m_InfoHandOut; }
    /// Whether the hand-out counted handOut is still the current one.
    bool IsCurrentHandOut(std::uint32_t handOut) const;

protected:
    void OnDisable() override { m_DontAutoDestroy = false; }

public:
    const char* TypeName() const override { return "PrefabInfoInitializer"; }

private:
    std::uint32_t m_InfoHandOut = 0;
};
