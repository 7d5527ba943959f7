#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class InputField;
}

namespace VeskNet
{

class WinBase;

/// The overlay's text entry: reports a submitted text once per half second, then clears itself. It takes the
/// keyboard focus and Enter only while its window is on screen, so nothing typed lands in a hidden field.
class CustomInputField final : public Engine::Component
{
public:
    static constexpr double MIN_SUBMIT_INTERVAL = 0.5;

    /// Told with the field when the player submits; the text is still in it.
    std::vector<std::function<void(CustomInputField&)>> m_OnDoneClbck;

    const std::string& GetText() const;
    void SetText(const std::string& text);
    Engine::InputField* GetInput() const { return m_Input.Get(); }
    /// Focuses the field on a desktop, where it keeps the keyboard.
    void Activate();
    /// Submits what the field holds, as Enter does.
    void OnDone();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CustomInputField"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool WindowVisible() const;

    Engine::Handle<Engine::InputField> m_Input;
    Engine::Handle<WinBase> m_Window;
    bool m_ActivateWhenOnEnable = true;
    double m_SendTime = -1000.0;
};

} // namespace VeskNet
