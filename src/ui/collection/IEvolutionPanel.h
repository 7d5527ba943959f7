#pragma once

#include <span>

class MyMonster;
class PlayerInfo;
class Summon;

namespace RUI
{

class GUIButtonBase;
class GUIMonsterButton;
class GUIPageMonsters;

/// What the monsters page asks of its summon and evolution panel, which shows in the page's two other modes. The
/// panel remembers monsters and summons, never tiles: the page's list recycles tiles as it scrolls, and hands the
/// panel the tile that shows its main monster whenever it makes one.
class IEvolutionPanel
{
public:
    virtual ~IEvolutionPanel() = default;

    /// Once, when the page is wired.
    virtual void Init(GUIPageMonsters& page) = 0;
    /// Shown in the summon and evolution modes, hidden in the general one.
    virtual void Show(bool show) = 0;
    virtual void OpenSummonWindow(PlayerInfo& player) = 0;
    virtual void OpenEvolutionWindow(PlayerInfo& player) = 0;
    /// Forgets the main monster, the materials and the chosen summon; clear also resets what the panel shows.
    virtual void ClearAnySelections(bool clear) = 0;

    virtual MyMonster* GetMyMonsterSelected() const = 0;
    virtual std::span<MyMonster* const> GetMyMonsterSelectedMaterials() const = 0;
    virtual const Summon* GetSummonSelected() const = 0;
    /// The tile that now shows the main monster, after the list made it anew.
    virtual void SetSelectedButtonAfterUpdateScroll(GUIMonsterButton& tile) = 0;

    /// A monster tile pressed in evolution mode.
    virtual void SelectMonster(GUIMonsterButton& tile) = 0;
    /// A scroll tile pressed in summon mode.
    virtual void SelectScroll(GUIButtonBase* tile) = 0;

    virtual void Localize() = 0;
};

} // namespace RUI
