#pragma once

#include "foundation/util/VeskErrors.h"

namespace RUI
{

/// What the home screens ask of the hub beyond the windows' own host: launching the story level, telling the camera
/// rig whether the planet is on screen, and leaving the game. The app hands in the hub's adapter; tests a stand-in.
class IHomeHost
{
public:
    virtual ~IHomeHost() = default;

    /// Launches the player's current story level; a refusal comes back as its error.
    virtual VeskErrors TryToLaunchStoryBattle() = 0;
    /// The main window shows the planet (the home page is on screen) or covers it.
    virtual void SetMainWindowVisible(bool /*visible*/) {}
    /// Saves at once and ends the run (the desktop answer to "ConfirmQuit").
    virtual void SaveAndQuit() = 0;
    /// Opens the social web app (the narrow layout's social tab); nothing where there is none.
    virtual void OpenSocial() {}

    /// The host of the run, or null before the app set one.
    static IHomeHost* Current();
    static void SetCurrent(IHomeHost* host);
};

} // namespace RUI
