#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace Engine
{
class Button;
class UiImage;
} // namespace Engine

class AttackLogic;

namespace RUI
{

/// A row of image slots that the dungeon widgets fill and enable themselves.
class GUIIcons : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::UiImage>> m_Icons;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIIcons"; }
};

} // namespace RUI

/// A pressable skill icon: the first press asks its owner to show the skill's details, the next to hide them.
class GUISpellIcon : public Engine::Component
{
public:
    /// Called with the skill to show, or null to hide.
    using SpellWasClickedEvent = std::function<void(const AttackLogic*)>;

    Engine::Handle<Engine::UiImage> m_SpellImage;

    void PrepareSpellIcon(SpellWasClickedEvent callback) { m_Callback = std::move(callback); }
    /// Shows the skill's icon, or no image without a skill; the details start hidden.
    void InitWithAttack(const AttackLogic* logic);
    void SpellWasClicked();
    bool IsShown() const { return m_Shown; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISpellIcon"; }

protected:
    void Awake() override;

private:
    const AttackLogic* m_Attack = nullptr;
    Engine::Handle<Engine::Button> m_Button;
    SpellWasClickedEvent m_Callback;
    bool m_Shown = false;
};
