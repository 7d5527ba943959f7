#pragma once

#include <string>

namespace RUI
{

/// What the short tutorial asks of the hub. The app implements it over the hub; tests count the calls.
class ITutorialHost
{
public:
    virtual ~ITutorialHost() = default;

    /// The hub's tutorial mode, in which no fight is stepped: the first super attack pauses the battle so.
    virtual void StartTutorial() = 0;
    /// The idle team on the planet.
    virtual void ShowIdlingHeroes() = 0;
    /// Resumes the paused fight (only while the hub is in its tutorial mode).
    virtual void StartTutorialPractice() = 0;
    /// After a lost tutorial fight: the enemy team goes and the match is reset once no monster acts.
    virtual void MyTeamLostInTutorial() = 0;
    /// Empties the energy bar of every monster of the player's team on the field.
    virtual void ResetMyTeamEnergy() = 0;
    virtual void SaveGameProgressWithDelay() = 0;
    virtual void TravelToNewPlanet() = 0;
    /// The analytics event "Tut2_" + name.
    virtual void SendTutorialEvent(const std::string& name) = 0;
};

} // namespace RUI
