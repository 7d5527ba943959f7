/*
 * Builds a monster model's nodes and forwards the battle's calls to them through handles that may
 * have gone empty. Make loads the model and leaves it inactive and unparented; SetHolderParent
 * then has to come before PlaceUnderParent, which reads that parent and activates the root. Calls
 * about motion and pose go to the HeroAnimation on the root, while scale, layer and facing act on
 * the root itself. Once Return has run, setters do nothing and getters give fixed fallbacks.
 */
#include "battle/stage/HeroModel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/heroes/HeroAnimation.h"
#include "presentation/heroes/HeroModelInfo.h"

#include <glm/geometric.hpp>

namespace
{

constexpr const char* FOREHEAD = "Forehead";
/// The show-off plays its clips this much faster while the camera slows time.
constexpr float MATRIX_SPEED = 2.0f;

} // namespace

std::shared_ptr<HeroModel> HeroModel::Make(const std::string& resourceName)
{
    const std::shared_ptr<const Engine::Model> model = Engine::ModelInstance::Load(resourceName);
    if (!model)
        return nullptr;
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    std::shared_ptr<HeroModel> hero(new HeroModel());
    // Built inactive, so that nothing shows or wakes before the battle places it.
    Engine::Node* root = Engine::Node::Create("Hero_" + model->name);
    root->SetActive(false);
    // Stored before the remaining steps, so that if one of them throws, the destructor of hero
    // destroys the half-built nodes.
    hero->m_Root = root;
    Engine::Node* instance = model->Instantiate(root);
    if (auto* animator = instance->GetComponentInChildren<Engine::Animator>(true))
        animator->SetController(Engine::AnimatorController::Load(CONTROLLER));
    auto* info = root->AddComponent<HeroModelInfo>();
    info->m_Forehead = instance->FindInDescendants(FOREHEAD);
    hero->m_Animation = root->AddComponent<HeroAnimation>();
    return hero;
}

HeroModel::~HeroModel()
{
    Return();
}

// Puts the root under the stored parent with no rotation, dropping any angles set earlier, and
// shows it only if m_Visible says so. A SetVisible(false) made before placing therefore still
// holds here.
void HeroModel::PlaceUnderParent(const glm::vec3& localPosition)
{
    Engine::Node* root = m_Root.Get();
    if (!root)
        return;
    root->SetParent(m_Parent.Get(), false);
    root->GetTransform().SetLocalPositionAndRotation(localPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    root->SetActive(m_Visible);
}

void HeroModel::SetVisible(bool visible)
{
    m_Visible = visible;
    // A root without a parent stays inactive; the wish is only remembered until PlaceUnderParent
    // applies it.
    if (Engine::Node* root = m_Root.Get(); root && root->Parent())
        root->SetActive(visible);
}

bool HeroModel::IsVisible() const
{
    return m_Visible;
}

void HeroModel::SetLocalScale(const glm::vec3& scale)
{
    if (Engine::Node* root = m_Root.Get())
        root->GetTransform().SetLocalScale(scale);
}

void HeroModel::SetLocalEulerAngles(const glm::vec3& degrees)
{
    if (Engine::Node* root = m_Root.Get())
        root->GetTransform().SetLocalEulerAngles(degrees);
}

void HeroModel::SetRenderLayer(int layer)
{
    if (Engine::Node* root = m_Root.Get())
        root->SetLayerRecursively(layer);
}

void HeroModel::ApplyElement(ElementType element)
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->ApplyElement(element);
}

void HeroModel::SetRunningSpeed(float speed)
{
    // Only the sign counts: 0.5 and 5 both start the run, 0 stops it, and the clip's pace does not
    // change.
    if (HeroAnimation* animation = m_Animation.Get())
        animation->SetBool(AnimationsManager::Animation_Run, speed > 0.0f);
}

void HeroModel::PlayTakeDamage()
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->PlayTakeDamage();
}

bool HeroModel::HasDeathAnimation() const
{
    const HeroAnimation* animation = m_Animation.Get();
    return animation && animation->HasDeathAnimation();
}

void HeroModel::SetDeadPose(bool dead)
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->ChangeDeadState(dead);
}

bool HeroModel::CanLookAtTargets() const
{
    const HeroAnimation* animation = m_Animation.Get();
    return animation && animation->CanLookAtTargets();
}

void HeroModel::LookAlong(const glm::vec3& direction)
{
    Engine::Node* root = m_Root.Get();
    // Compares the squared length, so directions shorter than 0.0001 keep the present facing
    // instead of giving a rotation from a near-zero vector.
    if (!root || glm::dot(direction, direction) < 1e-8f)
        return;
    Engine::Transform& t = root->GetTransform();
    // Turns about the model's own up axis rather than the world's, so that a tilted model keeps
    // its tilt.
    t.SetRotation(Engine::LookRotation(direction, t.Up()));
}

float HeroModel::GetHPBarHeight() const
{
    const HeroAnimation* animation = m_Animation.Get();
    return animation ? animation->GetHPBarHeight() : 3.0f;
}

glm::vec3 HeroModel::GetUp() const
{
    const Engine::Node* root = m_Root.Get();
    return root ? root->GetTransform().Up() : glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 HeroModel::GetLocalPosition() const
{
    const HeroAnimation* animation = m_Animation.Get();
    return animation ? animation->GetLocalPosition() : glm::vec3(0.0f);
}

void HeroModel::SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation)
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->SetPositionForAnimation(position, rotation);
}

void HeroModel::ActivateTrigger(int hash)
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->ActivateTrigger(hash);
}

void HeroModel::SetBool(int hash, bool value)
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->SetBool(hash, value);
}

void HeroModel::AccelerateAnimationForMatrixEffects()
{
    if (HeroAnimation* animation = m_Animation.Get(); animation && animation->GetAnimator())
        animation->GetAnimator()->SetSpeed(MATRIX_SPEED);
}

// Sets the speed to exactly 1, not to what it was before AccelerateAnimationForMatrixEffects.
void HeroModel::ReturnNormalSpeed()
{
    if (HeroAnimation* animation = m_Animation.Get(); animation && animation->GetAnimator())
        animation->GetAnimator()->SetSpeed(1.0f);
}

// Asks the model description for a named anchor first, and searches the nodes by that name only
// when it has none. Null once the root is gone.
Engine::Node* HeroModel::GetChildByName(const std::string& name) const
{
    Engine::Node* root = m_Root.Get();
    if (!root)
        return nullptr;
    if (const auto* info = root->GetComponent<HeroModelInfo>())
        if (Engine::Node* anchor = info->GetChildByName(name))
            return anchor;
    return root->FindInDescendants(name);
}

void HeroModel::StartFollowing()
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->StartFollowing();
}

void HeroModel::StopFollowing()
{
    if (HeroAnimation* animation = m_Animation.Get())
        animation->StopFollowing();
}

bool HeroModel::AmIAtThePoint() const
{
    const HeroAnimation* animation = m_Animation.Get();
    // Without an animation the model counts as arrived, so that a caller waiting for it is not
    // held up.
    return !animation || animation->AmIAtThePoint();
}

// Destroys the nodes and empties both handles. The destructor calls this too, so a second call has
// to find nothing left to destroy.
void HeroModel::Return()
{
    if (Engine::Node* root = m_Root.Get())
        Engine::Node::Destroy(root);
    m_Root.Reset();
    m_Animation.Reset();
}
