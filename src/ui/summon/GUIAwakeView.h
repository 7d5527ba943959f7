#pragma once

#include "engine/core/Component.h"
#include "foundation/assets/ReusableClass.h"
#include "ui/collection/IHeroBarView.h"

#include <memory>
#include <vector>

class MyMonster;
class PrefabInfo;

namespace Engine
{
class Canvas;
class Node;
class Text;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class TextButton;

/// The hero bar's awakening tab: the price of awakening the chosen monster as price tiles, and Awaken, which asks
/// the profile to do it. An awakened monster's button is blocked and shows no price.
class GUIAwakeView : public Engine::Component, public IHeroBarView
{
public:
    Engine::Handle<Engine::Text> m_Description;
    Engine::Handle<TextButton> m_BtnAwake;
    Engine::Handle<Engine::Node> m_Group;

    /// The window manager shows the profile's refusals.
    void Init(GUIMan* windows);
    void InitView(GUIHeroBar& bar) override;
    /// The tab opened or closed; an opening refreshes.
    void SetBlockActive(bool active) override;
    void ShowMonster(MyMonster& monster) override { ShowAwakeForMonster(monster); }
    bool IsBlockActive() const;
    /// Remembers the monster; the tiles follow only while the tab is open.
    void ShowAwakeForMonster(MyMonster& monster);
    void UpdateNumbers();
    void AwakeHero(GUIButtonBase* button);
    void Localize() override;

    std::size_t PriceTileCount() const { return m_CurrentPrices.size(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIAwakeView"; }

protected:
    void Awake() override;

private:
    void ReturnPrices();

    GUIMan* m_Windows = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
    ReusableRef<MyMonster> m_LastMonster;
    std::vector<std::shared_ptr<PrefabInfo>> m_CurrentPrices;
};

} // namespace RUI
