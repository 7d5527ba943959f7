#pragma once

class BattleManager;

namespace RUI
{

/// What the battle screen asks of the hub: the speed, automatic play and the match clock. The hub implements it
/// and registers itself; without one the screen shows speed 1 and a still clock.
class IBattleScreenHost
{
public:
    virtual ~IBattleScreenHost() = default;

    virtual float GetCurrentSpeed() const = 0;
    /// Steps to the next speed factor and answers it.
    virtual float ChangeSpeed() = 0;
    virtual bool IsAutoPlay() const = 0;
    virtual void ChangeAutoPlay() = 0;
    /// A fight is running (practice, boss waves, test mode or the arena).
    virtual bool IsFighting() const = 0;
    virtual bool IsArenaBattle() const = 0;
    /// Whole seconds left of the arena's time limit.
    virtual int GetMatchTimeLeft() const = 0;
    /// Seconds since the match started.
    virtual float GetMatchTimeDuration() const = 0;
    /// The onboarding tutorial runs: the fight's own controls stay hidden.
    virtual bool IsTutorial() const = 0;
    /// The fight's manager: the player's team, its events and its super attacks. Null outside a run.
    virtual BattleManager* GetBattleManager() const = 0;

    static IBattleScreenHost* Current();
    static void SetCurrent(IBattleScreenHost* host);
};

} // namespace RUI
