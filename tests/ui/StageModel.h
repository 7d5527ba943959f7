#pragma once

#include "battle/field/IMonsterModel.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

/// A model that remembers where it was put, on which layer, and whether it was given back.
class StageModel : public IMonsterModel
{
public:
    void PlaceUnderParent(const glm::vec3& position) override { m_Position = position; }
    void SetVisible(bool) override {}
    bool IsVisible() const override { return true; }
    void SetLocalScale(const glm::vec3&) override {}
    void SetLocalEulerAngles(const glm::vec3&) override {}
    void SetRenderLayer(int layer) override { m_Layer = layer; }
    void ApplyElement(ElementType) override {}
    void SetRunningSpeed(float) override {}
    void PlayTakeDamage() override {}
    bool HasDeathAnimation() const override { return false; }
    void SetDeadPose(bool) override {}
    bool CanLookAtTargets() const override { return false; }
    void LookAlong(const glm::vec3&) override {}
    float GetHPBarHeight() const override { return 2; }
    glm::vec3 GetUp() const override { return {0, 1, 0}; }
    glm::vec3 GetLocalPosition() const override { return m_Position; }
    void SetPositionForAnimation(const glm::vec3&, const glm::quat&) override {}
    void Return() override { m_Returned = true; }

    // The single value fills all three axes, so a model that was never placed reads (-99, -99,
    // -99) and can't be mistaken for one put at the origin.
    glm::vec3 m_Position{-99.0f};
    int m_Layer = 0;
    bool m_Returned = false;
};

/// Hands a model at once to every request and keeps them all.
class StageLoader : public IModelLoader
{
public:
    void RequestModel(const Monster&, Loaded loaded) override
    {
        auto model = std::make_shared<StageModel>();
        // Stored before the callback runs, so a callback that looks in m_Models already finds it.
        // The shared pointer keeps the model readable after its user drops it.
        m_Models.push_back(model);
        loaded(model);
    }
    std::vector<std::shared_ptr<StageModel>> m_Models;
};
