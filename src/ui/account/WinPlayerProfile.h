#pragma once

#include "ui/framework/GUIWindow.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// The player's id on the back-end and the game's version.
class WinPlayerProfile final : public GUIWindow
{
public:
    void InShow() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinPlayerProfile"; }

private:
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_PlayerId;
};

} // namespace RUI
