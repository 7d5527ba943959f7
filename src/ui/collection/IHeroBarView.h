#pragma once

class MyMonster;

namespace RUI
{

class GUIHeroBar;

/// A tab of the hero bar (the stats block, the awakening view, the runes view): told when its tab opens or closes
/// and which monster to show. The bar finds it on the node its layout names.
class IHeroBarView
{
public:
    virtual ~IHeroBarView() = default;

    /// Once, when the bar is set up.
    virtual void InitView(GUIHeroBar& /*bar*/) {}
    /// The tab opened (true) or closed.
    virtual void SetBlockActive(bool active) = 0;
    virtual void ShowMonster(MyMonster& monster) = 0;
    virtual void Localize() {}
};

} // namespace RUI
