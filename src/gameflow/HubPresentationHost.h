#pragma once

#include "presentation/host/PresentationHost.h"

namespace Game
{
class GameManager;

/// The hub as the presentation sees it. A separate object because the hub's own clocks and speed setter have
/// other types than the presentation's (a float real time, a static time scale).
class HubPresentationHost : public IPresentationHost
{
public:
    explicit HubPresentationHost(GameManager& hub) : m_Hub(hub) {}

    double LastRealTime() const override;
    float LastDeltaTime() const override;
    void ApplySpeed() override;
    void SetTimeScale(float scale) override;
    bool IsFighting() const override;
    bool AlwaysPlayCoolEffects() const override;
    void UpdateWorldSkin() override;
    void SetAutoUpdateFog(bool on) override;
    void UpdateFog() override;
    void SetLaunchCamera(bool eased) override;
    void ChangeCameraForWorld(int cameraNum) override;
    bool IsCameraChanging() const override;

private:
    GameManager& m_Hub;
};

} // namespace Game
