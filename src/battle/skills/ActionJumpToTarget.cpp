// The jump: the caster leaps over the planet's surface to its target or a side, stays, and returns to its slot.

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/manager/IBattleStage.h"
#include "battle/skills/ActionPresentation.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/HelpMethods.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace
{

using Ref = ReusableRef<MonsterOnTheField>;

// Removes the part of look that points along up, leaving the direction along the ground. up must
// have length 1: look (3, 4, 0) with up (0, 1, 0) gives (3, 0, 0). The result is not normalized.
glm::vec3 Flatten(const glm::vec3& look, const glm::vec3& up)
{
    return look - glm::dot(look, up) * up;
}

glm::vec3 Unit(const glm::vec3& v)
{
    // A vector of almost no length has no direction; the fixed axis avoids a division by zero that
    // would spread NaN into the positions.
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

void StopCamera(BattleManager* bm, int id, float delay)
{
    // Id 0 stands for "no camera move was started", the value JumpToPoint begins with.
    if (IBattleStage* stage = bm->GetStage(); stage && id != 0)
        stage->StopCameraAnimation(id, delay);
}

/// The leap itself. A jumper that dies (or loses its model) in the air ends the camera move and the routine; its
/// revival puts the model back on its slot.
Engine::Routine JumpToPoint(const AttackLogic::ActionJumpToTarget* action, BattleManager* bm, Ref caster, glm::vec3 aim,
                            bool anim)
{
    const float scale = std::max(bm->GetTimeScale(), 0.001f);
    // The leap starts from the slot, not from wherever the model is now. Its distance from the
    // origin serves as the sphere's radius, so the planet's centre must lie at the origin.
    const glm::vec3 start = caster->GetInitialPosition();
    const float radius = glm::length(start);
    const float duration = std::max(action->m_FlightDuration / scale, 0.001f);
    // Chosen so that the height g / 2 * t * (duration - t) peaks at m_JumpHeight halfway. Height 4
    // and duration 2 give g = 8, and at t = 1 the height is 4 * 1 * 1 = 4.
    const float g = 8.0f * action->m_JumpHeight / (duration * duration);
    // Two units short of the aim, on the caster's own sphere.
    const glm::vec3 landingUp = Unit(aim - 2.0f * Unit(aim - start));
    // Only the direction of the landing point is used, so the caster lands at its own radius even
    // if the aim lies higher or lower.
    const glm::vec3 landing = landingUp * radius;

    int camera = 0;
    IBattleStage* stage = bm->GetStage();
    IMonsterModel* model = caster->GetModel();
    if (stage && model && anim && HelpMethods::CanAnimateCamera(0.5f))
    {
        CameraAnimation move = CameraAnimation::MoveBehind;
        // Only jumps higher than 3 can get this move, and only after a second yes from
        // CanAnimateCamera; otherwise the plain one stays.
        if (action->m_JumpHeight > 3.0f && HelpMethods::CanAnimateCamera(0.3f))
            move = CameraAnimation::MoveBehindMatrix;
        camera = stage->PlayCameraAnimation(model->GetNode(), move);
    }
    if (action->m_PlayRun)
        caster->SetRunningSpeed(1.0f);

    // The first step is already one frame in, since t = 0 is the slot itself. If one frame is as
    // long as the whole flight, the loop is skipped and the caster is placed at the landing point
    // directly.
    const float frame = bm->GetHost().GetLastDeltaTime();
    for (float t = frame; t < duration; t += bm->GetHost().GetLastDeltaTime())
    {
        if (!caster || !caster->CanPlayAnimations())
        {
            StopCamera(bm, camera, 0.6f);
            co_return;
        }
        // The straight line cuts through the sphere, so only its direction is kept; the height is
        // then set anew as radius plus the arc. At t = 0 and t = duration the arc is 0 and the
        // caster is on the surface.
        const glm::vec3 line = start + (landing - start) * std::clamp(t / duration, 0.0f, 1.0f);
        const glm::vec3 up = Unit(line);
        const glm::vec3 p = up * (radius + g / 2.0f * t * (duration - t));
        caster->SetPositionForAnimation(p, Engine::LookRotation(Flatten(aim - p, up), up));
        co_await Engine::NextFrame();
    }
    // The loop's last wait may have ended with the caster gone, so it is tested once more before
    // it is touched.
    if (!caster || !caster->CanPlayAnimations())
    {
        StopCamera(bm, camera, 0.6f);
        co_return;
    }
    if (action->m_PlayRun)
        caster->SetRunningSpeed(0.0f);
    // The loop stops before t reaches duration, so the exact end of the leap is set here.
    caster->SetPositionForAnimation(landing, Engine::LookRotation(Flatten(aim - landing, landingUp), landingUp));
    const float stay = action->m_StayTime / scale;
    if (AttackLogic::CheckTime(stay, bm->GetHost().GetLastDeltaTime()))
        co_await Engine::WaitSeconds(stay);
    StopCamera(bm, camera, 0.0f);
    // A zero offset under its parent puts the model back on its slot. The test is repeated because
    // the caster may have died during the stay.
    if (caster && caster->CanPlayAnimations())
        caster->GetModel()->PlaceUnderParent(glm::vec3(0.0f));
}

glm::vec3 NodePosition(Engine::Node* node, const glm::vec3& fallback)
{
    // A side without a node still gives a point to jump to.
    return node ? node->GetTransform().Position() : fallback;
}

} // namespace

float AttackLogic::ActionJumpToTarget::PerformAction(BattleManager* bm, const AttackLogic* attackLogic,
                                                     MonsterOnTheField* monster, const Targets& targets)
{
    // The time is worked out first and returned on every path, so the skill lasts as long whether
    // or not the jump is shown. Flight 0.5 and stay 1 at time scale 2 give 0.75 seconds.
    const float time = (m_FlightDuration + m_StayTime) / std::max(bm->GetTimeScale(), 0.001f);
    if (!bm->PlaysInTime() || !monster->CanPlayAnimations())
        return time;
    const bool anim = attackLogic && attackLogic->m_AttackType == AttackType::SuperAttack;
    std::optional<glm::vec3> aim;
    switch (m_Destination)
    {
    case Destination::OneMonster:
    case Destination::TargetTeam:
        if (targets.empty() || !targets.front())
        {
            Engine::Log::Error("1>Wrong Amount of targets for ActionJumpToTarget {}", targets.size());
            break;
        }
        if (!targets.front()->CanPlayAnimations())
            break;
        // A single target is jumped at directly, on its slot; with several the caster heads for
        // the node of the first one's side.
        if (targets.size() == 1)
            aim = targets.front()->GetInitialPosition();
        else
        {
            const int team = targets.front()->GetTeamNumber();
            aim = NodePosition(bm->GetTeamTransform(team), bm->GetTeamCastPoint(team));
        }
        break;
    case Destination::MyTeam:
    {
        const int team = monster->GetTeamNumber();
        aim = NodePosition(bm->GetTeamTransform(team), bm->GetTeamCastPoint(team));
        break;
    }
    default:
        LogBadDestination();
        break;
    }
    // The aim stays empty when the targets or the destination did not fit, and then nobody jumps.
    // The routine keeps a pointer to this action, which therefore has to outlive the jump.
    if (aim)
        RoutineHost::Start(JumpToPoint(this, bm, Ref(monster), *aim, anim));
    return time;
}
