#pragma once

#include "engine/core/Component.h"
#include "ui/collection/IHeroBarView.h"

namespace Engine
{
class Canvas;
}

namespace RUI
{

class GUIPowerUpNumbers;

/// The hero bar's stats tab: the chosen monster's characteristics, level and maximum level in the numbers table.
/// Its canvas is switched with the tab.
class GUIHeroStats : public Engine::Component, public IHeroBarView
{
public:
    Engine::Handle<GUIPowerUpNumbers> m_Numbers;

    void InitView(GUIHeroBar& bar) override;
    void SetBlockActive(bool active) override;
    void ShowMonster(MyMonster& monster) override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIHeroStats"; }

private:
    Engine::Canvas* m_Canvas = nullptr;
};

} // namespace RUI
