#pragma once

#include "engine/core/Component.h"
#include "player/monsters/MonsterTypes.h"

class AttackLogic;
class MyMonster;

namespace Engine
{
class Text;
}

namespace RUI
{

/// The pop-up that explains an ability (worded for the monster) or a characteristic. It remembers who opened it
/// last, so that leaving an older owner does not close it.
class GUISpellDescription : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> m_SpellName;
    Engine::Handle<Engine::Text> m_SpellDesc;

    void Show(const AttackLogic* attack, const MyMonster& monster, const void* owner);
    void Show(Characteristic characteristic, const void* owner);
    /// Closes for a null owner or for the one that opened it last.
    void Hide(const void* owner);
    const void* Owner() const { return m_Parent; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISpellDescription"; }

private:
    void Open(const void* owner, const std::string& title, const std::string& text);

    const void* m_Parent = nullptr;
};

} // namespace RUI
