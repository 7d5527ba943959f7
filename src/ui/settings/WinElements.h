#pragma once

#include "ui/framework/GUIWindow.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// One localised page about the elements, opened from the settings window and by the tutorial.
class WinElements final : public GUIWindow
{
public:
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinElements"; }

private:
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_Description;
};

} // namespace RUI
