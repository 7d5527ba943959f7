/*
 * Carries a pooled instance through its life: a factory builds the handle, PreparePrefab gives it
 * an owner and a parent, and ReturnPrefab parks or destroys it. Derived classes extend these steps
 * and call the base version, which does the owner and pool bookkeeping. Scene nodes move between
 * the active and inactive buffers of PrefabManager, and the initializer variant also tells a
 * component about each hand-out and return.
 */
#include "foundation/assets/PrefabInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "foundation/assets/InstantiatedPrefabs.h"
#include "foundation/assets/PrefabInfoInitializer.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"

namespace
{

constexpr float DESTROY_DELAY = 10.0f;
// Delays above this switch the node off at once and destroy it later; DESTROY_DELAY takes that
// path, a delay of 0 does not.
constexpr float DEACTIVATE_FIRST = 0.1f;

} // namespace

std::string PrefabInfo::PrototypeName() const
{
    if (m_MainPrefab && m_MainPrefab->m_Prefab)
        if (Engine::Node* node = m_MainPrefab->m_Prefab->GetNode())
            return node->Name();
    return "an asset";
}

void PrefabInfo::ReturnPrefab(const AssetOwner& owner)
{
    // A late return from an earlier owner must not take the instance from whoever holds it now, so
    // it is logged and dropped.
    if (!(owner == m_Owner))
    {
        Engine::Log::Info("Cancel Return: Owner was changed. was = {} now = {} for {}", m_Owner.ToString(),
                          owner.ToString(), PrototypeName());
        return;
    }
    const std::shared_ptr<PrefabInfo> self = shared_from_this(); // a return may drop the pool's reference
    switch (m_ReturnBehaviour)
    {
    case ReturnBehaviour::DestroyWithDelay:
        DestroyObject(DESTROY_DELAY);
        break;
    case ReturnBehaviour::DestroyImmediately:
        DestroyObject(0.0f);
        break;
    case ReturnBehaviour::Normal:
        // The instance was destroyed while handed out: the handle leaves the active list and is
        // not put on the free list, so it cannot be reused.
        if (WasDestroyed())
        {
            if (m_MainPrefab)
                m_MainPrefab->PrefabWasDestroyed(this);
            Engine::Log::Error("***ERROR: Prefab was destroyed {}", PrototypeName());
        }
        else
        {
            if (m_MainPrefab)
                m_MainPrefab->ReturnPrefab(self);
            TurnOffObject();
        }
        break;
    }
    // Clearing the owner turns away a repeated return by the same object, as its token no longer
    // matches.
    m_Owner = AssetOwner();
    m_HandedOut = false;
}

void PrefabInfo::PreparePrefab(const AssetOwner& owner, Engine::Node*)
{
    m_Owner = owner;
}

void PrefabInfo::DestroyObject(float)
{
    // The base only makes the pool forget the handle; destroying the node is left to the override,
    // which calls this last.
    if (m_MainPrefab)
        m_MainPrefab->PrefabWasDestroyed(this);
}

bool PrefabInfoGameObject::MakeInstance(const AssetPrototype& prototype)
{
    // New instances start under the active buffer; PreparePrefab then moves them to the requested
    // parent.
    Engine::Node* node = prototype.Instantiate(PrefabManager::ActiveBuffer());
    if (!node)
        return false;
    m_GameObject = node;
    m_Transform = &node->GetTransform();
    return true;
}

void PrefabInfoGameObject::TurnOffObject()
{
    Engine::Node* node = m_GameObject.Get();
    if (!node || PrefabManager::IsQuitting())
        return;
    // Parking under the inactive buffer is preferred; only without one is the node itself switched
    // off.
    if (Engine::Node* buffer = PrefabManager::InactiveBuffer())
        node->SetParent(buffer, true);
    else
        node->SetActive(false);
}

void PrefabInfoGameObject::PreparePrefab(const AssetOwner& owner, Engine::Node* parent)
{
    PrefabInfo::PreparePrefab(owner, parent);
    SetParent(parent);
}

void PrefabInfoGameObject::SetParent(Engine::Node* parent)
{
    Engine::Node* node = m_GameObject.Get();
    if (!node)
        return;
    if (!parent)
    {
        node->SetParent(PrefabManager::ActiveBuffer(), true);
        return;
    }
    node->SetParent(parent, false);
    // A reused node may still carry the placement of its last use, so it is reset under the new
    // parent. The branch without a parent does no such reset.
    MakeTransformIdentity(node->GetTransform());
}

void PrefabInfoGameObject::DestroyObject(float delay)
{
    if (Engine::Node* node = m_GameObject.Get())
    {
        if (delay > DEACTIVATE_FIRST)
        {
            node->SetActive(false);
            Engine::Node::Destroy(node, delay);
        }
        else
        {
            Engine::Node::Destroy(node);
        }
    }
    PrefabInfo::DestroyObject(delay);
}

void PrefabInfoWithInitializer::TurnOffObject()
{
    // The node is parked first, so the initializer hears of the return when the move is done.
    PrefabInfoGameObject::TurnOffObject();
    if (m_Initializer && m_Initializer->IsAlive())
        m_Initializer->PrefabWasReturnedToBuffer();
}

void PrefabInfoWithInitializer::PreparePrefab(const AssetOwner& owner, Engine::Node* parent)
{
    PrefabInfoGameObject::PreparePrefab(owner, parent);
    if (!m_Initializer)
        return;
    m_Initializer->PrepareObject(shared_from_this(), owner);
    // The count is captured now and compared a frame later. If the handle was returned and handed
    // out again in between, the old callback finds a different count and leaves the start to the
    // newer one.
    const std::uint32_t handOut = HandOutCount();
    // A handle instead of a raw pointer, since the component may be gone by the next frame.
    Engine::Handle<PrefabInfoInitializer> initializer(m_Initializer);
    RoutineHost::CallMethodAfterOneFrame(
        [initializer, handOut]
        {
            // A start scheduled for a hand-out that has already ended does nothing.
            if (PrefabInfoInitializer* target = initializer.Get(); target && target->IsCurrentHandOut(handOut))
                target->CustomStart();
        });
}

bool PrefabInfoWithInitializer::MakeInstanceWithInitializer(const AssetPrototype& prototype)
{
    if (!MakeInstance(prototype))
        return false;
    m_Initializer = m_GameObject->GetComponent<PrefabInfoInitializer>();
    // A missing initializer is logged but does not fail the instance, which is why the other
    // methods test m_Initializer before using it.
    if (!m_Initializer)
        Engine::Log::Error("No Initializer for {}", m_GameObject->Name());
    return true;
}

std::shared_ptr<PrefabInfo> GetPrefabInfo(const std::shared_ptr<AssetPrototype>&)
{
    return std::make_shared<PrefabInfo>();
}

std::shared_ptr<PrefabInfo> GetPrefabInfoMaterial(const std::shared_ptr<AssetPrototype>& prototype)
{
    auto info = std::make_shared<PrefabInfoMaterial>();
    // Without a prototype the handle still exists, with a null material; the scene-object
    // factories return null in that case.
    info->m_Material = prototype ? prototype->GetMaterial() : nullptr;
    return info;
}

std::shared_ptr<PrefabInfo> GetPrefabInfoGameObject(const std::shared_ptr<AssetPrototype>& prototype)
{
    auto info = std::make_shared<PrefabInfoGameObject>();
    if (!prototype || !info->MakeInstance(*prototype))
        return nullptr;
    return info;
}

std::shared_ptr<PrefabInfo> GetPrefabInfoAnimator(const std::shared_ptr<AssetPrototype>& prototype)
{
    auto info = std::make_shared<PrefabInfoAnimator>();
    if (!prototype || !info->MakeInstance(*prototype))
        return nullptr;
    info->m_Animator = info->m_GameObject->GetComponentInChildren<Engine::Animator>(true);
    return info;
}

std::shared_ptr<PrefabInfo> GetPrefabInfoWithInitializer(const std::shared_ptr<AssetPrototype>& prototype)
{
    auto info = std::make_shared<PrefabInfoWithInitializer>();
    if (!prototype || !info->MakeInstanceWithInitializer(*prototype))
        return nullptr;
    return info;
}

void MakeTransformIdentity(Engine::Transform& transform)
{
    // The glm quaternion constructor takes w first, so 1, 0, 0, 0 is no rotation.
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void MakePosAndRotIdentity(Engine::Transform& transform)
{
    // Unlike MakeTransformIdentity, this keeps the local scale.
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
