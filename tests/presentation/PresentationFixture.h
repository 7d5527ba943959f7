#pragma once

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Preferences.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/host/PresentationHost.h"
#include "support/WorldFixture.h"

#include <memory>

/// A hub stand-in whose game speed is not 1, so that a test can tell the game speed from a slow motion or from
/// the engine's default.
class TestPresentationHost final : public IPresentationHost
{
public:
    float m_GameSpeed = 2.0f;
    bool m_CoolEffects = false;
    int m_FogAutoUpdates = 0;

    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    void ApplySpeed() override { Engine::Time::SetTimeScale(m_GameSpeed); }
    void SetTimeScale(float scale) override { Engine::Time::SetTimeScale(scale); }
    void SetAutoUpdateFog(bool on) override { m_FogAutoUpdates += on ? 1 : -1; }
    bool AlwaysPlayCoolEffects() const override { return m_CoolEffects; }
};

/// A world with the routine host, a camera rig on a camera placed behind the field, a fresh preferences store and
/// the test hub at its game speed.
class PresentationFixture : public WorldFixture
{
protected:
    TestPresentationHost host;
    std::unique_ptr<Engine::Preferences> prefs = std::make_unique<Engine::Preferences>();
    Engine::Node* hostNode = nullptr;
    Engine::Node* cameraNode = nullptr;
    CameraTracker* rig = nullptr;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Game::Utils::PlayerPrefsHelper::Init(*prefs, nullptr);
        PresentationHost::Set(&host);
        host.ApplySpeed();
        hostNode = Engine::Node::Create("Animations");
        hostNode->AddComponent<AnimationsManager>();
    }

    void MakeRig()
    {
        cameraNode = Engine::Node::Create("Camera");
        cameraNode->GetTransform().SetLocalPosition({0.0f, 10.0f, -30.0f});
        cameraNode->AddComponent<Engine::Camera>();
        rig = cameraNode->AddComponent<CameraTracker>();
    }

    void TearDown() override
    {
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        CameraTracker::m_Instance.Reset();
        CameraTracker::m_Camera.Reset();
        CameraTracker::SetTransformForSun(nullptr);
        CameraTrackerUI::m_Instance.Reset();
        RoutineHost::Set(nullptr);
        PresentationHost::Set(nullptr);
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
        WorldFixture::TearDown();
    }
};
