#pragma once

#include "foundation/util/VeskErrors.h"

class DungeonLevel;

namespace RUI
{

/// What the dungeon, planet and arena windows ask of the hub: launching a level or the arena search, the planet
/// world's visibility and camera around the planets window, and the trip to another planet. The app hands in the
/// hub's adapter; tests a stand-in.
class IAdventureHost
{
public:
    virtual ~IAdventureHost() = default;

    /// Starts a fight on the level; a refusal comes back as its error and nothing changes.
    virtual VeskErrors TryToLaunchDungeon(DungeonLevel& level) = 0;
    /// Starts the arena search; a refusal comes back as its error.
    virtual VeskErrors TryToStartArena() = 0;
    /// Shows or hides the 3D planet with both teams.
    virtual void SetGameVisible(bool /*visible*/) {}
    /// Back to the idle view of the team on the planet.
    virtual void ShowIdlingHeroes() {}
    /// The camera that looks at the planet from afar.
    virtual void SetLaunchCamera(bool /*animated*/) {}
    /// The game waits for the player: no walking, no queued messages.
    virtual void WaitForPlayer() {}
    /// Starts the trip to the player's (new) current planet.
    virtual void TravelToNewPlanet() {}
    /// The analytics line of a planet choice; close is 1 when a difficulty was chosen, 0 when the map was left.
    virtual void PlanetWasSelected(int /*planet*/, int /*difficulty*/, int /*close*/) {}

    /// The host of the run, or null before the app set one.
    static IAdventureHost* Current();
    static void SetCurrent(IAdventureHost* host);
};

} // namespace RUI
