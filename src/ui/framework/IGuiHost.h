#pragma once

#include "ui/framework/WindowTypes.h"

class PlayerInfo;
namespace Game::Main
{
class EventManager;
}

namespace RUI
{

class GUIMan;

/// What the windows need of the hub, the camera rig and the sound manager. The hub implements it; tests hand in a
/// stand-in. The presentational hooks do nothing by default, so a host overrides only what it has.
class IGuiHost
{
public:
    virtual ~IGuiHost() = default;

    /// The manager announces itself once it first runs; the hub keeps it and starts it.
    virtual void GUIWasLoaded(GUIMan& manager);

    virtual Game::Main::EventManager* GetEventManager() = 0;
    virtual PlayerInfo* GetPlayerInfo() = 0;
    /// Queued windows may open: the game mode is below PreparingForBoss.
    virtual bool CanShowEventMessages() const = 0;
    /// Seconds of real time since start-up, taken at the start of the hub's frame.
    virtual double LastRealTime() const = 0;
    /// The hub's clamped game time of the frame.
    virtual float LastDeltaTime() const = 0;

    virtual void CancelArena() {}
    /// Goes on with the tutorial's practice fight (only while the hub is in its tutorial mode).
    virtual void StartTutorialPractice() {}

    virtual void PrepareForHorizontalMode() {}
    virtual void PrepareForVerticalMode() {}
    virtual void SetPageCamera(PageType /*page*/, bool /*active*/) {}
    /// Hides or shows the bars over the monsters on the field (a full-screen show hides them).
    virtual void HideHPBars(bool /*hide*/) {}

    virtual void PlayMessageSound() {}
    virtual void PlayRuneUpgradeFailed() {}
    virtual void PlayRuneUpgradeSuccess() {}

    /// The hub of the run, or null before it exists.
    static IGuiHost* Current();
    static void SetCurrent(IGuiHost* host);
};

} // namespace RUI
