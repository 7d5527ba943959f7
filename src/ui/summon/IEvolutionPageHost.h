#pragma once

class MyMonster;
class ScrollSummon;
class Summon;

namespace RUI
{

class GUIMan;
class GUIMonsterButton;

/// What the evolution panel asks of the monsters page that hosts it. The page's list recycles its tiles, so the
/// panel remembers monsters and summons and asks for the tile that shows one now whenever it moves a marker.
class IEvolutionPageHost
{
public:
    virtual ~IEvolutionPageHost() = default;
    /// The window manager, for the questions, messages and errors of the panel.
    virtual GUIMan* GetWindows() = 0;
    /// The tile that shows this monster now; null while it lies outside the view.
    virtual GUIMonsterButton* FindMonsterTile(const MyMonster& monster) = 0;
    /// The tile that shows this summon offer now; null while it lies outside the view.
    virtual GUIMonsterButton* FindSummonTile(const Summon& summon) = 0;
};

/// The summon chances table, which the panel's chances button opens for a scroll summon.
class IChancesTableWindow
{
public:
    virtual ~IChancesTableWindow() = default;
    virtual void ShowGradeChances(const ScrollSummon& summon) = 0;
};

} // namespace RUI
