#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine
{
class Button;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace App
{

/// Tells what the sample scene's controls do: each event goes to the log ("sample: ...") and to the status label,
/// so that a test driving the real window can see its clicks, drags and typing arrive.
class SampleEvents final : public Engine::Component
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SampleEvents"; }

    void Report(const std::string& what);

protected:
    void Start() override;
    void Update() override;

private:
    void OnPlay();
    void OnShop();
    void OnCovered();

    Engine::Handle<Engine::Text> m_Status;
    Engine::Handle<Engine::Toggle> m_Toggle;
    Engine::Handle<Engine::Slider> m_Slider;
    Engine::Handle<Engine::ScrollRect> m_List;
    Engine::Handle<Engine::InputField> m_Field;
    int m_Clicks = 0;
    glm::ivec2 m_Screen{0};
};

} // namespace App
