#pragma once

#include "engine/core/Node.h"
#include "foundation/assets/AssetOwner.h"
#include "foundation/assets/AssetPrototype.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class Animator;
}
class InstantiatedPrefabs;
class PrefabInfoInitializer;

/// What a normal return does with an instance.
enum class ReturnBehaviour : int
{
    Normal = 0,             ///< parked in its pool for reuse
    DestroyImmediately = 1, ///< destroyed at once
    DestroyWithDelay = 2,   ///< hidden at once, destroyed 10 s later
};

/// The handle of one pooled instance, recording who it was handed out to: only that owner can give it back.
/// A handle is handed out, free (parked, no owner), destroyed (in no list) or unpooled (never in a list).
class PrefabInfo : public std::enable_shared_from_this<PrefabInfo>
{
public:
    virtual ~PrefabInfo() = default;

    /// Gives the instance back when owner is the very object it was handed out to; anyone else only logs.
    void ReturnPrefab(const AssetOwner& owner);

    virtual void TurnOffObject() {}
    virtual void PreparePrefab(const AssetOwner& owner, Engine::Node* parent);
    virtual void DestroyObject(float delay);
    virtual bool WasDestroyed() const { return false; }

    InstantiatedPrefabs* m_MainPrefab = nullptr;
    AssetOwner m_Owner;
    ReturnBehaviour m_ReturnBehaviour = ReturnBehaviour::Normal;

    /// Grows at every hand-out, so that a timer or a scheduled start can tell its hand-out from a later one.
    std::uint32_t HandOutCount() const { return m_HandOutCount; }
    bool IsHandedOut() const { return m_HandedOut; }

protected:
    /// The prototype's name, for log lines.
    std::string PrototypeName() const;

private:
    friend class InstantiatedPrefabs;
    friend class PrefabManager;
    /// Counts a new hand-out; done before PreparePrefab, which schedules work for that hand-out.
    void BeginHandOut()
    {
        ++m_HandOutCount;
        m_HandedOut = true;
    }
    std::uint32_t m_HandOutCount = 0;
    bool m_HandedOut = false;
};

/// Makes a handle (with a new instance where the handle kind makes one) from a loaded asset.
using PrefabInfoConstructor = std::function<std::shared_ptr<PrefabInfo>(const std::shared_ptr<AssetPrototype>&)>;

/// A material handle: the shared material itself, never a copy.
class PrefabInfoMaterial : public PrefabInfo
{
public:
    std::shared_ptr<Engine::Material> m_Material;
};

/// A scene-object handle: a new instance of the template.
class PrefabInfoGameObject : public PrefabInfo
{
public:
    Engine::Handle<Engine::Node> m_GameObject;
    Engine::Transform* m_Transform = nullptr;

    /// Under "Buffer_NotActive", keeping its world placement (unless the game is quitting).
    void TurnOffObject() override;
    void PreparePrefab(const AssetOwner& owner, Engine::Node* parent) override;
    /// No parent: under "Buffer_Active", keeping its world placement. A parent: under it, with an identity local
    /// transform.
    virtual void SetParent(Engine::Node* parent);
    void DestroyObject(float delay) override;
    bool WasDestroyed() const override { return !m_GameObject; }

    /// Makes the instance, parked under "Buffer_Active"; false when the prototype is no template.
    bool MakeInstance(const AssetPrototype& prototype);
};

/// A scene-object handle with the instance's own component of type T (null when it has none).
template <class T>
class PrefabInfoWithComponent : public PrefabInfoGameObject
{
public:
    T* m_Component = nullptr;
    static std::shared_ptr<PrefabInfo> Make(const std::shared_ptr<AssetPrototype>& prototype)
    {
        auto info = std::make_shared<PrefabInfoWithComponent<T>>();
        if (!info->MakeInstance(*prototype))
            return nullptr;
        info->m_Component = info->m_GameObject->template GetComponent<T>();
        return info;
    }
};

/// A scene-object handle with a new component of type T added to the instance when the handle is made.
template <class T>
class PrefabInfoWithComponentAdd : public PrefabInfoGameObject
{
public:
    T* m_Component = nullptr;
    static std::shared_ptr<PrefabInfo> Make(const std::shared_ptr<AssetPrototype>& prototype)
    {
        auto info = std::make_shared<PrefabInfoWithComponentAdd<T>>();
        if (!info->MakeInstance(*prototype))
            return nullptr;
        info->m_Component = info->m_GameObject->template AddComponent<T>();
        return info;
    }
};

/// A scene-object handle with the first animator of the instance or its children, inactive ones included (null when
/// it has none).
class PrefabInfoAnimator : public PrefabInfoGameObject
{
public:
    Engine::Animator* m_Animator = nullptr;
};

/// A scene-object handle with the instance's initializer, which hears hand-outs and returns.
class PrefabInfoWithInitializer : public PrefabInfoGameObject
{
public:
    PrefabInfoInitializer* m_Initializer = nullptr;

    /// Also tells the initializer, after parking.
    void TurnOffObject() override;
    /// Also writes this handle and the owner into the initializer and schedules its CustomStart for the end of
    /// this frame, for this hand-out only.
    void PreparePrefab(const AssetOwner& owner, Engine::Node* parent) override;

    /// Makes the instance and finds its initializer; an instance without one is logged.
    bool MakeInstanceWithInitializer(const AssetPrototype& prototype);
};

/// The handle factories.
std::shared_ptr<PrefabInfo> GetPrefabInfo(const std::shared_ptr<AssetPrototype>& prototype);
std::shared_ptr<PrefabInfo> GetPrefabInfoMaterial(const std::shared_ptr<AssetPrototype>& prototype);
std::shared_ptr<PrefabInfo> GetPrefabInfoGameObject(const std::shared_ptr<AssetPrototype>& prototype);
std::shared_ptr<PrefabInfo> GetPrefabInfoWithInitializer(const std::shared_ptr<AssetPrototype>& prototype);
std::shared_ptr<PrefabInfo> GetPrefabInfoAnimator(const std::shared_ptr<AssetPrototype>& prototype);
template <class T>
std::shared_ptr<PrefabInfo> GetPrefabWithComponent(const std::shared_ptr<AssetPrototype>& prototype)
{
    return PrefabInfoWithComponent<T>::Make(prototype);
}
template <class T>
std::shared_ptr<PrefabInfo> GetPrefabWithComponentAdd(const std::shared_ptr<AssetPrototype>& prototype)
{
    return PrefabInfoWithComponentAdd<T>::Make(prototype);
}

/// Local position zero, rotation identity, scale one.
void MakeTransformIdentity(Engine::Transform& transform);
/// Local position zero and rotation identity; the scale stays.
void MakePosAndRotIdentity(Engine::Transform& transform);
