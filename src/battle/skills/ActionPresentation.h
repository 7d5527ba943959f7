#pragma once

// The kinds that only show something: animator parameters, effects, jumps, camera shakes. Their timings count:
// a jump reports how long it keeps running.

#include "battle/skills/ActionBase.h"
#include "foundation/assets/AssetPathInfo.h"
#include "presentation/camera/CameraAnimation.h"

#include <optional>

class AttackLogic::ActionAnimatorTrigger : public AttackLogic::ActionBase
{
public:
    void Read(const Game::JsonValue& json) override;
    void Init() override;

    std::string m_OriginalName;
    int m_Name = 0;
    CameraAnimation m_CameraAnimation = CameraAnimation::None;
};

class AttackLogic::ActionAnimatorBool : public AttackLogic::ActionBase
{
public:
    void Read(const Game::JsonValue& json) override;
    void Init() override;

    std::string m_OriginalName;
    int m_Name = 0;
    bool m_Value = false;
    bool m_AnyState = false;
};

class AttackLogic::ActionEffect : public AttackLogic::ActionBase
{
public:
    void Read(const Game::JsonValue& json) override;

    /// OneMonster: look nowhere in particular.
    Destination m_LookAt = Destination::OneMonster;
    std::optional<AssetPathInfo> m_AssetInfo;
    std::optional<std::string> m_ChildName;
};

class AttackLogic::ActionJumpToTarget : public AttackLogic::ActionBase
{
public:
    void Read(const Game::JsonValue& json) override;

    float m_FlightDuration = 0;
    float m_JumpHeight = 0;
    float m_StayTime = 0;
    bool m_PlayRun = false;
};

class AttackLogic::ActionShakeCamera : public AttackLogic::ActionBase
{
public:
    void Read(const Game::JsonValue& json) override;

    float m_ShakePower = 1;
    float m_ShakeDuration = 1;
};
