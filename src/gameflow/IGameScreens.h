#pragma once

#include "foundation/types/MatchResult.h"
#include "foundation/util/VeskErrors.h"

#include <functional>
#include <string>
#include <vector>

class DungeonLevel;
class IUnitBar;
class PlayerInfo;
class LevelDrop;
struct Talk;

namespace Game
{

/// What the hub asks of the windows above it. The window framework implements it; without one (headless runs)
/// every call does nothing and talks end at once.
class IGameScreens
{
public:
    virtual ~IGameScreens() = default;

    /// The splash's start-up picture (main) or its travel picture.
    virtual void ShowSplash(bool /*main*/) {}
    virtual void HideSplash() {}
    /// Advances the windows, the tutorial and the delayed windows by the game clock.
    virtual void UpdateObject(float /*deltaTime*/) {}
    /// The result window of a dungeon battle.
    virtual void ShowMatchOver(MatchResult /*result*/, LevelDrop* /*drop*/, DungeonLevel* /*level*/) {}
    /// 1 NewDifficulty, 2 NewPlanet.
    virtual void SetStoryMatchOverMessage(int /*storyResult*/) {}
    virtual void ShowArenaOver(MatchResult /*result*/, LevelDrop* /*drop*/) {}
    /// The battle window's stage banner.
    virtual void ShowStageName(DungeonLevel* /*level*/, int /*wave*/) {}
    virtual void ShowBattleTextOnTheScreen(const std::string& /*text*/) {}
    virtual void SetWaitingArena(bool /*waiting*/) {}
    /// A yes/no question by localisation key; no is optional.
    virtual void ShowQuestion(const std::string& /*key*/, std::function<void()> /*yes*/, std::function<void()> /*no*/)
    {
    }
    /// Tells the player that the save could not be read and was kept aside at path; a new profile starts.
    virtual void ShowDamagedSave(const std::string& /*path*/) {}
    /// The localised text of a result code in the message box.
    virtual void ShowError(VeskErrors /*error*/) {}
    /// Plays the talks before a wave and calls done when the last line is closed.
    virtual void ShowTalks(const std::vector<Talk>& /*talks*/, std::function<void()> done) { done(); }
    /// The story hint of the planets window.
    virtual void ShowPlanetsTutorial() {}
    /// Switches the battle's gesture input on for fights and off elsewhere.
    virtual void SetGestureInput(bool /*on*/) {}
    /// A new language table arrived: every window writes its texts again.
    virtual void LocalizeEverything() {}
    // The short tutorial of a new player, which the windows run.
    /// Whether the run guides a profile that has not finished the tutorial; headless runs never do.
    virtual bool OffersTutorial() const { return false; }
    /// A profile was loaded or made: one that still needs the tutorial starts it here.
    virtual void PlayerWasLoaded(PlayerInfo& /*player*/) {}
    /// The level of the next tutorial fight, or null.
    virtual DungeonLevel* GetTutorialLevel() const { return nullptr; }
    /// The kind the tutorial forces on a scroll summon now, or empty.
    virtual std::string GetMonsterForSummon() const { return {}; }
    /// A pooled bar for a monster's head, or null without screens.
    virtual IUnitBar* MakeUnitBar() { return nullptr; }
    /// There are screens: bosses fight with the battle display's large bars.
    virtual bool HasScreens() const { return false; }
    /// The battle display's next boss bar, or null.
    virtual IUnitBar* GetBossHPBar() { return nullptr; }
    /// The next boss takes the first boss bar again.
    virtual void ResetBossIndex() {}
};

} // namespace Game
