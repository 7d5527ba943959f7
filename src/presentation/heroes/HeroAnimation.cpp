/*
 * Drives a monster model's animator, shadow and walk. Waking gathers the handles that later calls
 * use. Triggers and bools pass through ActivateTrigger and SetBool, which stamp the time, and the
 * hit reaction reads that stamp to hold back after other animations. A walk begins in
 * StartFollowing, which detaches the model from its slot, goes on in Update, which moves it over a
 * sphere, and ends in StopFollowing, which reattaches it.
 */
#include "presentation/heroes/HeroAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManager.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/heroes/HeroColoring.h"
#include "presentation/heroes/HeroModelInfo.h"
#include "presentation/host/PresentationHost.h"

#include <algorithm>
#include <glm/geometric.hpp>

ORV_REGISTER_COMPONENT(HeroAnimation);

namespace
{
constexpr float DEFAULT_BAR_HEIGHT = 3.0f;
constexpr const char* OWN_SHADOW = "Shadow";
constexpr float LEAST_SHADOW_SCALE = 0.1f;
constexpr float STANDING_DISTANCE = 0.01f;
// Compared with a squared length, so arrival counts from about 0.32 units, while Update keeps
// closing in until STANDING_DISTANCE.
constexpr float ARRIVAL_SQUARED_DISTANCE = 0.1f;
} // namespace

void HeroAnimation::Awake()
{
    m_Animator = GetNode().GetComponentInChildren<Engine::Animator>(true);
    m_HeroColoring = GetComponent<HeroColoring>();
    m_ModelInfo = GetComponent<HeroModelInfo>();

    // Screens and tests without an asset manager show the model without its shadow; a model that brings its own
    // disc needs none.
    if (PrefabManager::m_Instance && !GetNode().FindInDescendants(OWN_SHADOW))
        m_Shadow = PrefabManager::GetShadow(&GetNode());
    if (m_ModelInfo && m_ModelInfo->m_ShadowScale > LEAST_SHADOW_SCALE && m_Shadow && m_Shadow->m_GameObject)
        m_Shadow->m_GameObject->GetTransform().SetLocalScale(glm::vec3(m_ModelInfo->m_ShadowScale));

    // The parameter names are hashed to compare them with the Animation_Dead id; without an
    // animator or controller the answer stays false.
    m_HasDeathAnimation = false;
    if (m_Animator && m_Animator->Controller())
        for (const auto& parameter : m_Animator->Controller()->parameters)
            if (Engine::Animator::StringToHash(parameter.name) == AnimationsManager::Animation_Dead)
                m_HasDeathAnimation = true;
}

float HeroAnimation::GetHPBarHeight() const
{
    if (m_ModelInfo && m_ModelInfo->m_Forehead)
        return m_ModelInfo->m_Forehead->GetTransform().LocalPosition().y;
    return DEFAULT_BAR_HEIGHT;
}

void HeroAnimation::SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
}

glm::vec3 HeroAnimation::GetLocalPosition() const
{
    return GetTransform().LocalPosition();
}

void HeroAnimation::MarkAnimated()
{
    m_LastAnimationTime = PresentationHost::Get().LastRealTime();
}

void HeroAnimation::ActivateTrigger(int id)
{
    if (!m_Animator)
        return;
    MarkAnimated();
    m_Animator->SetTrigger(id);
}

void HeroAnimation::SetBool(int id, bool value)
{
    if (!m_Animator)
        return;
    MarkAnimated();
    m_Animator->SetBool(id, value);
}

void HeroAnimation::SetFloat(int id, float value)
{
    if (m_Animator)
        m_Animator->SetFloat(id, value);
}

void HeroAnimation::PlayTakeDamage()
{
    // ActivateTrigger stamps the time itself, so a played hit also holds back the next: of hits at
    // 10.0, 10.5 and 11.2 seconds the second is dropped. The far negative initial stamp lets the
    // very first hit play.
    if (PresentationHost::Get().LastRealTime() - m_LastAnimationTime > MinTimeToPlayHit)
        ActivateTrigger(AnimationsManager::Animation_TakeDamage);
}

void HeroAnimation::ChangeDeadState(bool dead)
{
    SetBool(AnimationsManager::Animation_Dead, dead);
}

void HeroAnimation::PlayDefaultAnimation()
{
    ActivateTrigger(AnimationsManager::Animation_Attack);
}

void HeroAnimation::StartFollowing()
{
    Engine::Node* slot = GetNode().Parent();
    if (!slot)
        return;
    // The slot has to be read before the detaching below, which leaves the model without a parent.
    // A second call during a walk therefore returns early and keeps the slot and radius.
    m_TransformToFollow = slot;
    m_Radius = glm::length(GetTransform().Position());
    GetNode().SetParent(nullptr, true);
}

void HeroAnimation::StopFollowing()
{
    // A model that is not walking (it arrived after the walk began) stays where it is.
    Engine::Node* slot = m_TransformToFollow.Get();
    if (!slot)
        return;
    // Parenting comes first, so that the zero position and identity rotation are relative to the
    // slot. Clearing the handle then makes Update idle.
    GetNode().SetParent(slot, false);
    GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_TransformToFollow.Reset();
}

bool HeroAnimation::AmIAtThePoint() const
{
    const Engine::Node* slot = m_TransformToFollow.Get();
    if (!slot)
        return true;
    const glm::vec3 d = slot->GetTransform().Position() - GetTransform().Position();
    return glm::dot(d, d) < ARRIVAL_SQUARED_DISTANCE;
}

void HeroAnimation::Update()
{
    const Engine::Node* slot = m_TransformToFollow.Get();
    if (!slot)
        return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 d = slot->GetTransform().Position() - transform.Position();
    const float distance = glm::length(d);
    if (distance <= STANDING_DISTANCE)
        return;
    // The fraction of the remaining way covered this frame: 0.02 s at speed 9 is 0.18 units, so k
    // is 0.06 at distance 3. The cap of 1 prevents overshooting a nearer slot.
    const float k = std::min(1.0f, WalkSpeed * PresentationHost::Get().LastDeltaTime() / distance);
    const glm::vec3 next = transform.Position() + d * k;
    // The straight step cuts below the sphere, so the point is pushed back out to m_Radius. A
    // point almost at the origin has no direction to normalize and is kept as it is.
    const glm::vec3 p = glm::length(next) > 1e-6f ? glm::normalize(next) * m_Radius : next;
    transform.SetPosition(p);
    transform.LookAt(p + d, glm::length(p) > 1e-6f ? glm::normalize(p) : glm::vec3(0.0f, 1.0f, 0.0f));
}
