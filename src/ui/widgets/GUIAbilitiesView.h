#pragma once

#include "engine/core/Component.h"
#include "ui/framework/WindowInterfaces.h"

#include <vector>

class MyMonster;

namespace Engine
{
class Canvas;
class Text;
} // namespace Engine

namespace RUI
{

class GUIOnEnterButton;
class GUISpellButton;
class GUISpellDescription;

/// A monster's abilities as icon buttons, the active ones first and then the passive ones, with a description
/// pop-up on hover or hold.
class GUIAbilitiesView : public Engine::Component, public ILocalize
{
public:
    std::vector<Engine::Handle<GUISpellButton>> m_Spells;
    Engine::Handle<Engine::Text> m_TextActive;
    Engine::Handle<Engine::Text> m_TextPassive;
    Engine::Handle<GUISpellDescription> m_SpellDescription;

    /// Once per screen that holds the view: wires the buttons and closes the pop-up.
    void Init();
    void SetBlockActive(bool active);
    void ShowAbilities(const MyMonster& monster);
    void Localize() override;

    void SpellEnter(GUIOnEnterButton* button);
    void SpellExit(GUIOnEnterButton* button);
    void SpellClick(GUIOnEnterButton* /*button*/) {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIAbilitiesView"; }

private:
    Engine::Canvas* m_Canvas = nullptr;
    const MyMonster* m_Monster = nullptr;
};

} // namespace RUI
