#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Signal.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace SceneTest
{

/// Hook calls of every test component, in order ("wake:Name", "start:Name").
std::vector<std::string>& HookLog();

enum class Gait
{
    Idle,
    Walk,
    Run,
};

/// Holds one field of every value kind.
class Walker final : public Engine::Component
{
public:
    bool m_Flag = false;
    int m_Count = 0;
    float m_Speed = 1.0f;
    std::string m_Label;
    glm::vec2 m_Size{0.0f};
    glm::vec3 m_Offset{0.0f};
    glm::vec4 m_Tint{1.0f};
    std::vector<std::string> m_Tags;
    std::vector<float> m_Weights;
    std::vector<int> m_Steps;
    Gait m_Gait = Gait::Idle;
    std::shared_ptr<Engine::Sprite> m_Icon;

    float m_SpeedAtWake = -1.0f; ///< proves fields are set before the wake
    int m_LoadedCalls = 0;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnFieldsLoaded() override { ++m_LoadedCalls; }
    const char* TypeName() const override { return "Walker"; }

protected:
    void Awake() override;
    void Start() override;
};

/// Holds references, a reference array, a binding, and a signal that is no field.
class Linker final : public Engine::Component
{
public:
    Engine::Handle<Engine::Node> m_Target;
    Engine::Handle<Walker> m_Walker;
    std::vector<Engine::Handle<Walker>> m_Slots;
    Engine::Binding m_OnClick;
    Engine::Signal<> m_Changed;

    bool m_WalkerSetAtWake = false;

    void VisitFields(Engine::FieldVisitor& v) override;
    const char* TypeName() const override { return "Linker"; }

protected:
    void Awake() override;
    void Start() override;
};

/// Declares methods that bindings may name.
class Clicker final : public Engine::Component
{
public:
    int m_Plays = 0;
    int m_Quits = 0;

    void VisitFields(Engine::FieldVisitor& v) override;
    const char* TypeName() const override { return "Clicker"; }
};

/// A component type that is never registered.
class Unregistered final : public Engine::Component
{
};

} // namespace SceneTest
