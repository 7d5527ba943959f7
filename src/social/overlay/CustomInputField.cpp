/*
 * Turns the engine field's submit event into the overlay's own callbacks and keeps the keyboard
 * focus in step with the window's visibility. A submit passes the hook set in Awake and reaches
 * OnDone, which limits the rate, tells the listeners and then empties the field. Update works
 * beside that path, taking the focus away while the window is hidden and giving it back
 * afterwards.
 */
#include "social/overlay/CustomInputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "social/overlay/WinBase.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(CustomInputField);

namespace
{
const std::string EMPTY;
}

void CustomInputField::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Input", m_Input);
    v.Ref("m_Window", m_Window);
    v.Value("m_ActivateWhenOnEnable", m_ActivateWhenOnEnable);
}

void CustomInputField::Awake()
{
    if (Engine::InputField* input = m_Input.Get())
        input->OnSubmit.Add(this,
                            [this](const std::string& text)
                            {
                                // Empty text is stopped here and not in OnDone, so a direct call
                                // to OnDone still reports an empty field.
                                if (!text.empty() && WindowVisible())
                                    OnDone();
                            });
}

void CustomInputField::OnEnable()
{
    if (m_ActivateWhenOnEnable)
        Activate();
}

const std::string& CustomInputField::GetText() const
{
    return m_Input ? m_Input->GetText() : EMPTY;
}

void CustomInputField::SetText(const std::string& text)
{
    if (Engine::InputField* input = m_Input.Get())
        input->SetText(text);
}

bool CustomInputField::WindowVisible() const
{
    const WinBase* window = m_Window.Get();
    // A field with no window set counts as visible.
    return !window || window->IsVisible();
}

void CustomInputField::Activate()
{
    Engine::InputField* input = m_Input.Get();
    if (input && WindowVisible() && !input->IsFocused())
        input->ActivateInputField();
}

void CustomInputField::OnDone()
{
    const double now = Engine::Time::RealtimeSinceStartup();
    // After a submit at 10.0 s, one at 10.5 s is still refused and its text stays in the field.
    if (now - m_SendTime <= MIN_SUBMIT_INTERVAL)
        return;
    // Stamped before the listeners run, so a listener that calls OnDone again is turned away.
    m_SendTime = now;
    // A copy, because a listener may change the public list while it is being walked.
    const auto listeners = m_OnDoneClbck;
    for (const auto& listener : listeners)
        listener(*this);
    if (Engine::InputField* input = m_Input.Get())
        input->SetText("");
}

void CustomInputField::Update()
{
    Engine::InputField* input = m_Input.Get();
    if (!input)
        return;
    const bool visible = WindowVisible();
    input->SetInteractable(visible);
    if (!visible)
    {
        if (input->IsFocused())
            input->DeactivateInputField();
        return;
    }
    if (!input->IsFocused() && m_ActivateWhenOnEnable)
        Activate();
}

} // namespace VeskNet
