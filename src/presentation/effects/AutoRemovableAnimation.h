#pragma once

#include "engine/core/Node.h"
#include "foundation/assets/PrefabInfoInitializer.h"

#include <vector>

namespace Engine
{
class Animator;
}

/// An effect whose first child shows m_ShowDelay seconds after each enable, and which plays "Disappear" on its
/// animators before it goes back.
class AutoRemovableAnimation : public PrefabInfoInitializer
{
public:
    float m_DestroyTime = 5.0f;
    float m_ShowDelay = 3.0f;

    void RemoveWithAnimation();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "AutoRemovableAnimation"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine ShowLater(Engine::Handle<Engine::Node> child, float delay);
    std::vector<Engine::Handle<Engine::Animator>> m_Animator;
    Engine::Handle<Engine::Node> m_Child;
};
