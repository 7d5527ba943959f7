#pragma once

#include "engine/core/Component.h"
#include "player/monsters/MonsterCheat.h"

class MyMonster;

namespace Engine
{
class InputField;
}

namespace RUI
{

class GUIButtonBase;

/// The developer panel inside the hero bar: four fields over the monster editor and a button that applies them.
/// No player path reaches it; the hero bar switches it off when it is set up.
class GUICheat : public Engine::Component
{
public:
    Engine::Handle<Engine::InputField> m_Grade;
    Engine::Handle<Engine::InputField> m_Level;
    Engine::Handle<Engine::InputField> m_Experience;
    Engine::Handle<Engine::InputField> m_Quality;
    Engine::Handle<GUIButtonBase> m_BtnApply;

    /// The monster the fields edit; they show its values.
    void ShowMonster(MyMonster* monster);
    void ApplyClicked(GUIButtonBase* button);
    MyMonster* GetMonster() const { return m_Cheat.GetMonster(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUICheat"; }

protected:
    void Awake() override;

private:
    void WriteFields();

    MonsterCheat m_Cheat;
    bool m_Applying = false;
};

} // namespace RUI
