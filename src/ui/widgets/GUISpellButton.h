#pragma once

#include "ui/framework/GUIOnEnterButton.h"

class AttackLogic;

namespace Engine
{
class UiImage;
}

namespace RUI
{

/// An ability's icon button; hovering or holding it opens the ability's description.
class GUISpellButton : public GUIOnEnterButton
{
public:
    Engine::Handle<Engine::UiImage> m_Background;
    Engine::Handle<Engine::UiImage> m_SpellImage;

    /// Shows the ability's icon; with none the icon is hidden.
    void SetSpellInfo(const AttackLogic* logic);
    const AttackLogic* Attack() const { return m_Attack; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISpellButton"; }

private:
    const AttackLogic* m_Attack = nullptr;
};

} // namespace RUI
