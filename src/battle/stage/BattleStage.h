#pragma once

#include "battle/manager/IBattleStage.h"

/// The stage of a battle with a window: the scene's camera rig, the animation host's projectiles and pooled effects.
/// The hub hands it out through IBattleHost::GetStage. Each call does nothing while the rig or the asset manager is
/// missing, as in a scene without them.
class BattleStage : public IBattleStage
{
public:
    int PlayCameraAnimation(Engine::Node* target, CameraAnimation animation) override;
    void StopCameraAnimation(int id, float delay) override;
    bool IsAnyScalerAnimation() const override;
    void PlayShakeAnimation(float power, float duration) override;
    void LaunchBall(const AssetPathInfo& asset, const glm::vec3& from, const glm::vec3& to, float flightTime,
                    bool inverse, bool cameraFollow) override;
    std::shared_ptr<ISkillEffect> CreateEffect(const AssetPathInfo& asset, Engine::Node* parent) override;
};
