#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine
{
class Text;
}

namespace RUI
{

class GUIIcons;

/// A caption over a fixed row of icons (the enemies of a level bar).
class GUINameAndIcons : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<GUIIcons> m_Icons;

    void SetText(const std::string& text);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUINameAndIcons"; }
};

} // namespace RUI
