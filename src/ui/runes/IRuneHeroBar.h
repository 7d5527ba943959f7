#pragma once

class MyMonster;

namespace RUI
{

/// What the rune screens ask of the monsters page's detail panel: the monster whose runes they show and act on.
class IRuneHeroBar
{
public:
    virtual ~IRuneHeroBar() = default;
    /// The monster shown, or null before the player chose one.
    virtual MyMonster* GetMyMonsterSelected() const = 0;
};

} // namespace RUI
