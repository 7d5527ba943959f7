#pragma once

#include "foundation/types/MatchResult.h"

enum class VeskErrors : int;

namespace RUI
{

/// What the result window asks of the hub: to launch the same or the next level, to go back to the planet, to fly
/// to a newly opened planet, and to go on with the onboarding tutorial. The hub implements it and registers
/// itself; without one every button is refused and the window stays.
class IMatchOverHost
{
public:
    virtual ~IMatchOverHost() = default;

    virtual VeskErrors ReplayBoss() = 0;
    virtual VeskErrors NextBoss() = 0;
    /// Refused unless the hub waits for the player.
    virtual VeskErrors GoBack() = 0;
    virtual void TravelToNewPlanet() = 0;
    /// The onboarding tutorial picks up after a result; nothing while none runs.
    virtual void ContinueTutorialAfterMatchOver(MatchResult /*result*/) {}

    static IMatchOverHost* Current();
    static void SetCurrent(IMatchOverHost* host);
};

} // namespace RUI
