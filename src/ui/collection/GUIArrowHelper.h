#pragma once

#include "foundation/assets/PrefabInfoInitializer.h"

#include <functional>

class ComplexButton_New;
class MonsterOnTheField;

namespace Engine
{
class UiImage;
}

namespace RUI
{

/// The arrow of the team-slot picker over one team slot: a skull when the monster standing there is dead, a shield
/// over the front line.
class GUIArrowHelper : public PrefabInfoInitializer
{
public:
    using ArrowWasClicked = std::function<void(GUIArrowHelper*)>;

    Engine::Handle<ComplexButton_New> m_Button;
    Engine::Handle<Engine::UiImage> m_SkullImage;
    Engine::Handle<Engine::UiImage> m_ShieldImage;

    void Init(ArrowWasClicked callback, MonsterOnTheField* monster, bool tank);
    void ChangeSkullAndShieldState(bool skull, bool shield);
    void ChangeSkullState(bool skull);
    void CheckForSkull(const MonsterOnTheField* monster);
    MonsterOnTheField* GetMonster() const { return m_MonsterOnTheField; }
    void ButtonWasClicked();
    bool ShowsSkull() const;
    bool ShowsShield() const;

    void PrefabWasReturnedToBuffer() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIArrowHelper"; }

protected:
    void Awake() override;

private:
    ArrowWasClicked m_Callback;
    MonsterOnTheField* m_MonsterOnTheField = nullptr;
    bool m_Subscribed = false;
};

} // namespace RUI
