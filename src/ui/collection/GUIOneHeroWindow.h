#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

class MyMonster;

namespace RUI
{

class GUIAbilitiesView;
class GUIMonsterInfo;
class GUIPowerUpNumbers;

/// The catalogue's entry of one species: the species at its natural grade and that grade's top level, as a plain
/// monster, with its info tile, abilities and characteristics.
class GUIOneHeroWindow : public GUIWindow, public IOneHeroWindow
{
public:
    Engine::Handle<GUIAbilitiesView> m_AbilitiesView;
    Engine::Handle<GUIMonsterInfo> m_MonsterInfo;
    Engine::Handle<GUIPowerUpNumbers> m_PowerUpNumbers;

    ~GUIOneHeroWindow() override;

    void ShowOneHeroInfo(const Monster& monster) override;
    /// The monster made for the entry shown, or null.
    MyMonster* ShownMonster() const { return myMonster; }

    void InInitWindow() override;
    void InHide() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIOneHeroWindow"; }

private:
    void ReturnMonster();

    MyMonster* myMonster = nullptr;
};

} // namespace RUI
