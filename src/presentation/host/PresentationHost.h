#pragma once

#include "engine/core/Routine.h"

/// What the battle's presentation needs of the hub above it: its clocks, the game speed and the fog. The hub sets
/// itself as the host; without one the engine's own clocks serve and the speed is 1.
class IPresentationHost
{
public:
    virtual ~IPresentationHost() = default;

    /// The hub's real time of this frame.
    virtual double LastRealTime() const = 0;
    /// The hub's clamped game-clock time of this frame.
    virtual float LastDeltaTime() const = 0;
    /// Sets the engine time scale to the game speed while the main window shows, else to 1.
    virtual void ApplySpeed() = 0;
    /// Sets the engine time scale for a slow-motion effect.
    virtual void SetTimeScale(float scale) = 0;
    /// While on, the hub recomputes the fog every frame from the camera's distance to the team.
    virtual void SetAutoUpdateFog(bool /*on*/) {}
    virtual void UpdateFog() {}
    /// The hub is in a fight.
    virtual bool IsFighting() const { return false; }
    /// The early-tutorial rule: every camera effect plays.
    virtual bool AlwaysPlayCoolEffects() const { return false; }

    // The planet change and the far travel
    /// Refreshes the world's skin and position once the asset buffer has loaded.
    virtual void UpdateWorldSkin() {}
    /// Puts the camera on the launch slot, at once or eased.
    virtual void SetLaunchCamera(bool /*eased*/) {}
    /// Eases the camera to a slot for a world change.
    virtual void ChangeCameraForWorld(int /*cameraNum*/) {}
    virtual bool IsCameraChanging() const { return false; }
    virtual void SetAtmosphereActive(bool /*active*/) {}
    virtual void ChangeAtmosphereColorScale(float /*scale*/) {}
    /// The talks after the current level-up challenge wave, for a level never won; ends at once when there are none.
    virtual Engine::Routine ShowMessagesAfterChallengeWave();
};

/// The host in use: the one set, or a stand-in over the engine's clocks whose game speed is 1.
class PresentationHost
{
public:
    static void Set(IPresentationHost* host);
    static IPresentationHost& Get();
};
