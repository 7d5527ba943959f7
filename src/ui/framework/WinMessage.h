#pragma once

#include "ui/framework/GUIWindow.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// A window that shows one message text: the base of the message box and of the drop window.
class WinMessage : public GUIWindow
{
public:
    Engine::Text* Description() const { return m_Description.Get(); }
    void SetDescription(const std::string& text);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinMessage"; }

private:
    Engine::Handle<Engine::Text> m_Description;
};

} // namespace RUI
