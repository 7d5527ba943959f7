#pragma once

// The kinds that only show something: animator parameters, effects, jumps, camera shakes. Their timings count:
// a jump reports how long it keeps running.

#include "battle/skills/ActionBase.h"
#include "foundation/assets/AssetPathInfo.h"
#include "presentation/camera/CameraAnimation.h"

#include <optional>

namespace Engine
{
class Node;
}

/// Fires an animator trigger on the caster's model, optionally with a camera move.
class AttackLogic::ActionAnimatorTrigger : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    void Read(const Game::JsonValue& json) override;
    void Init() override;

    std::string m_OriginalName;
    int m_Name = 0;
    CameraAnimation m_CameraAnimation = CameraAnimation::None;
};

/// Sets an animator bool on the caster's model.
class AttackLogic::ActionAnimatorBool : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    void Read(const Game::JsonValue& json) override;
    void Init() override;

    std::string m_OriginalName;
    int m_Name = 0;
    bool m_Value = false;
    bool m_AnyState = false;
};

/// A visual effect at the destination's places, optionally turned toward an aim and followed by the camera.
class AttackLogic::ActionEffect : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    /// Instantiates the effect under parent, turns it and starts its show-off.
    void CreateEffectAt(BattleManager* bm, MonsterOnTheField* monster, const Targets& targets,
                        Engine::Node* parent) const;
    void Read(const Game::JsonValue& json) override;

    /// OneMonster: look nowhere in particular.
    Destination m_LookAt = Destination::OneMonster;
    std::optional<AssetPathInfo> m_AssetInfo;
    std::optional<std::string> m_ChildName;
};

/// The caster jumps to its target (or a side) on a parabola over the planet and back; returns the jump's time.
class AttackLogic::ActionJumpToTarget : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    void Read(const Game::JsonValue& json) override;

    float m_FlightDuration = 0;
    float m_JumpHeight = 0;
    float m_StayTime = 0;
    bool m_PlayRun = false;
};

/// Shakes the camera.
class AttackLogic::ActionShakeCamera : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    void Read(const Game::JsonValue& json) override;

    float m_ShakePower = 1;
    float m_ShakeDuration = 1;
};
