/*
 * Subscribes to the sample's controls in Start and turns their events into short messages, which
 * Report writes to the log and the status label. The button handlers are exposed by name through
 * VisitFields instead. Update compares the screen size with the last one seen and logs a change.
 */
#include "app/sample/SampleEvents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>

namespace App
{

ORV_REGISTER_COMPONENT(SampleEvents);

void SampleEvents::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_Status", m_Status);
    visitor.Ref("m_Toggle", m_Toggle);
    visitor.Ref("m_Slider", m_Slider);
    visitor.Ref("m_List", m_List);
    visitor.Ref("m_Field", m_Field);
    visitor.Method("OnPlay", [this] { OnPlay(); });
    visitor.Method("OnShop", [this] { OnShop(); });
    visitor.Method("OnCovered", [this] { OnCovered(); });
}

// Logs first, so a message still arrives when no label is set.
void SampleEvents::Report(const std::string& what)
{
    Engine::Log::Info("sample: {}", what);
    if (Engine::Text* status = m_Status.Get())
        status->SetText(what);
}

void SampleEvents::Start()
{
    // Each control is optional: an unset reference just goes without its subscription.
    if (Engine::Toggle* toggle = m_Toggle.Get())
        toggle->OnValueChanged.Add(this, [this](bool on) { Report(on ? "sound on" : "sound off"); });
    if (Engine::Slider* slider = m_Slider.Get())
        slider->OnValueChanged.Add(this, [this](float value)
                                   { Report("volume " + std::to_string(static_cast<int>(std::lround(value)))); });
    // Scrolling goes to the log alone and leaves the label's text standing.
    if (Engine::ScrollRect* list = m_List.Get())
        list->OnValueChanged.Add(this, [this](glm::vec2) { Engine::Log::Info("sample: list scrolled"); });
    if (Engine::InputField* field = m_Field.Get())
        field->OnEndEdit.Add(this, [this](const std::string& text) { Report("name " + text); });
}

void SampleEvents::Update()
{
    const glm::ivec2 screen(Engine::Screen::Width(), Engine::Screen::Height());
    // m_Screen starts at 0x0, so the first update with a real size logs it too.
    if (screen == m_Screen)
        return;
    m_Screen = screen;
    Engine::Log::Info("sample: screen {}x{}", screen.x, screen.y);
}

void SampleEvents::OnPlay()
{
    Report("play " + std::to_string(++m_Clicks));
}

void SampleEvents::OnShop()
{
    Report("shop");
}

void SampleEvents::OnCovered()
{
    Report("covered button pressed");
}

} // namespace App
