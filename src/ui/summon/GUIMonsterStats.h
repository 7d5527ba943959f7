#pragma once

#include "engine/core/Component.h"
#include "player/monsters/MonsterTypes.h"
#include "ui/collection/IHeroBarView.h"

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

/// One row of the stats block: the characteristic's name, its base value and the rune bonus; hovering the row
/// explains the characteristic in the shared pop-up.
class GUIStatLabel : public Engine::Component
{
public:
    Characteristic m_Characteristic = Characteristic::Hitpoints;
    /// The row's caption; the text on the row's own node when the layout names none.
    Engine::Handle<Engine::Text> m_Label;
    Engine::Handle<Engine::Text> m_BaseStat;
    Engine::Handle<Engine::Text> m_BonusStat;
    Engine::Handle<GUISpellDescription> m_SpellDescription;

    void Init();
    void LocalizeStat();
    void SetNumbers(const MyMonster& monster);
    void SpellEnter(GUIOnEnterButton* button);
    void SpellExit(GUIOnEnterButton* button);
    GUISpellButton* HoverButton() const { return m_Btn; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStatLabel"; }

private:
    GUISpellButton* m_Btn = nullptr;
};

/// The hero bar's general tab: a row per characteristic, on a canvas of its own that the tab switches.
class GUIMonsterStats : public Engine::Component, public IHeroBarView
{
public:
    std::vector<Engine::Handle<GUIStatLabel>> m_AllLabels;

    void Init();
    void SetBlockActive(bool active) override;
    void Localize() override;
    void SetNumbers(const MyMonster& monster);

    // As the hero bar's tab.
    void InitView(GUIHeroBar& /*bar*/) override { Init(); }
    void ShowMonster(MyMonster& monster) override { SetNumbers(monster); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonsterStats"; }

private:
    Engine::Canvas* m_Canvas = nullptr;
};

} // namespace RUI
