#pragma once

#include "battle/field/IMonsterModel.h"
#include "engine/core/Node.h"

#include <memory>

class HeroAnimation;

namespace Engine
{
struct Model;
}

/// A monster kind's model in the scene, as the battle drives it: a holder node with the hero's animation and model
/// description, the model's nodes below it and its animator playing the monster clips.
class HeroModel final : public IMonsterModel
{
public:
    /// The shared controller of every monster model.
    static constexpr const char* CONTROLLER = "anim/Monster.json";

    /// Builds the model's nodes, inactive until they are placed. Null, with the cause logged, when the file does not
    /// read.
    static std::shared_ptr<HeroModel> Make(const std::string& resourceName);
    ~HeroModel() override;

    void SetHolderParent(Engine::Node* parent) override { m_Parent = parent; }
    void PlaceUnderParent(const glm::vec3& localPosition) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetLocalScale(const glm::vec3& scale) override;
    void SetLocalEulerAngles(const glm::vec3& degrees) override;
    void SetRenderLayer(int layer) override;

    void ApplyElement(ElementType element) override;
    void SetRunningSpeed(float speed) override;
    void PlayTakeDamage() override;
    bool HasDeathAnimation() const override;
    void SetDeadPose(bool dead) override;
    bool CanLookAtTargets() const override;
    void LookAlong(const glm::vec3& direction) override;
    float GetHPBarHeight() const override;
    glm::vec3 GetUp() const override;
    glm::vec3 GetLocalPosition() const override;
    void SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation) override;
    void ActivateTrigger(int hash) override;
    void SetBool(int hash, bool value) override;
    void AccelerateAnimationForMatrixEffects() override;
    void ReturnNormalSpeed() override;
    Engine::Node* GetNode() const override { return m_Root.Get(); }
    Engine::Node* GetChildByName(const std::string& name) const override;

    void StartFollowing() override;
    void StopFollowing() override;
    bool AmIAtThePoint() const override;

    void Return() override;

    HeroAnimation* Animation() const { return m_Animation.Get(); }

private:
    HeroModel() = default;

    Engine::Handle<Engine::Node> m_Root;
    Engine::Handle<HeroAnimation> m_Animation;
    Engine::Handle<Engine::Node> m_Parent;
    bool m_Visible = true;
};
