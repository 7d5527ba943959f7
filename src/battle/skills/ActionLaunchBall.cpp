// Projectiles: balls that fly from the caster to its targets (or back) and carry the action's hits.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/manager/IBattleStage.h"
#include "battle/skills/ActionDamage.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/RoutineHost.h"

#include <algorithm>

namespace
{

using Ball = AttackLogic::ActionLaunchBall;
using Targets = AttackLogic::Targets;
using Ref = ReusableRef<MonsterOnTheField>;

bool Wait(const BattleManager* bm, float seconds)
{
    return AttackLogic::CheckTime(seconds, bm->GetHost().GetLastDeltaTime());
}

/// Only live references: a monster given back meanwhile is someone else now and takes no hit of this skill.
Targets Alive(const std::vector<Ref>& refs)
{
    Targets result;
    for (const Ref& ref : refs)
        if (ref)
            result.push_back(ref.Get());
    return result;
}

/// One ball to one target: with inverse the hit comes first and the ball flies back; otherwise the ball flies and
/// the hit comes on arrival. A side without a model still takes the hit after the flight time.
Engine::Routine AnimateSingleTargetAttack(Ball* action, BattleManager* bm, const AttackLogic* skill, Ref caster,
                                          Ref target, bool canAnimateCamera)
{
    // A hit needs both monsters still to be the ones the skill started with; if either has been
    // given back, it is dropped.
    if (action->m_Inverse && caster && target)
        action->DamageMonster(bm, skill, caster.Get(), target.Get());
    const float flight = action->GetFlightTime(bm);
    // Only the picture depends on this test. The wait and the hit below go on without it, so the
    // battle's timing does not change with what can be shown.
    if (caster && target && caster->CanPlayAnimations() && target->CanPlayAnimations())
    {
        const glm::vec3 from = caster->GetLocalPointForCast();
        const glm::vec3 to = target->GetLocalPointForCast();
        action->LaunchBall(bm, action->m_Inverse ? to : from, action->m_Inverse ? from : to, canAnimateCamera);
    }
    if (Wait(bm, flight))
        co_await Engine::WaitSeconds(flight);
    // Both references are tested again because either monster may have been given back during the
    // flight.
    if (!action->m_Inverse && caster && target)
        action->DamageMonster(bm, skill, caster.Get(), target.Get());
}

// Launches the balls one period apart and awaits the last one instead of starting it separately,
// so this routine ends with the last arrival. Three targets, period 0.2 and flight 0.5 launch at
// 0, 0.2 and 0.4 and finish at 0.9, the time PerformAction returns.
Engine::Routine AnimateTargetsAttack(Ball* action, BattleManager* bm, const AttackLogic* skill, Ref caster,
                                     std::vector<Ref> targets)
{
    // The camera follows only a lone ball: one target, no repeat, and a super attack.
    const bool follow =
        targets.size() == 1 && action->m_Repeat == 0 && skill && skill->m_AttackType == AttackType::SuperAttack;
    const float period = action->GetLaunchPeriod(bm);
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 1 < targets.size(); ++i)
    {
        RoutineHost::Start(AnimateSingleTargetAttack(action, bm, skill, caster, targets[i], follow));
        if (Wait(bm, period))
            co_await Engine::WaitSeconds(period);
    }
    if (!targets.empty())
        co_await AnimateSingleTargetAttack(action, bm, skill, caster, targets.back(), follow);
}

/// One ball to a whole side; the hits land on every living monster of that side.
Engine::Routine AnimateTargetsAttackOneBall(Ball* action, BattleManager* bm, const AttackLogic* skill, Ref caster,
                                            std::vector<Ref> targets)
{
    // The base version is named explicitly. A plain virtual call would land in
    // ActionLaunchBall::MakeDamageAction, which would throw another ball instead of hitting.
    if (action->m_Inverse && caster)
        action->ActionDamage::MakeDamageAction(bm, skill, caster.Get(), Alive(targets));
    const float flight = action->GetFlightTime(bm);
    // The side is read from the first target; if that one has been given back no ball is shown,
    // but the remaining targets are still hit.
    if (caster && caster->CanPlayAnimations() && !targets.empty() && targets.front())
    {
        const glm::vec3 side = bm->GetTeamCastPointBall(targets.front()->GetTeamNumber());
        const glm::vec3 from = caster->GetLocalPointForCast();
        // Inverse swaps the ends of the flight, and the camera follows only a ball that flies
        // outward.
        action->LaunchBall(bm, action->m_Inverse ? side : from, action->m_Inverse ? from : side, !action->m_Inverse);
    }
    if (Wait(bm, flight))
        co_await Engine::WaitSeconds(flight);
    // The list is filtered after the flight, so targets given back while the ball was in the air
    // are left out.
    if (!action->m_Inverse && caster)
        action->ActionDamage::MakeDamageAction(bm, skill, caster.Get(), Alive(targets));
}

// Shows balls one after another and deals no damage; it serves the case without m_DamageAtTheEnd.
// A caster that can no longer be animated ends the series, while a missing target only loses its
// own ball.
Engine::Routine LaunchBallsWithDelay(Ball* action, BattleManager* bm, Ref caster, std::vector<Ref> targets)
{
    const float period = action->GetLaunchPeriod(bm);
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        if (!caster || !caster->CanPlayAnimations())
            co_return;
        if (targets[i] && targets[i]->CanPlayAnimations())
            action->LaunchBall(bm, caster->GetLocalPointForCast(), targets[i]->GetLocalPointForCast(), false);
        // The period also passes after a skipped target, so the later balls keep their rhythm.
        // There is no wait after the last one.
        if (i + 1 < targets.size() && Wait(bm, period))
            co_await Engine::WaitSeconds(period);
    }
}

// Routines run on after the caller's list and its raw pointers may have gone stale, so they get
// their own list of references.
std::vector<Ref> Refs(const Targets& targets)
{
    std::vector<Ref> refs;
    refs.reserve(targets.size());
    for (MonsterOnTheField* target : targets)
        refs.emplace_back(target);
    return refs;
}

} // namespace

float AttackLogic::ActionLaunchBall::GetFlightTime(const BattleManager* bm) const
{
    // The flight shortens as the battle speeds up: 1.2 at time scale 2 takes 0.6 seconds. The
    // lower bound keeps a scale of 0 from dividing by zero.
    return m_FlightDuration / std::max(bm->GetTimeScale(), 0.001f);
}

float AttackLogic::ActionLaunchBall::GetLaunchPeriod(const BattleManager* bm) const
{
    return m_LaunchPeriod / std::max(bm->GetTimeScale(), 0.001f);
}

void AttackLogic::ActionLaunchBall::LaunchBall(BattleManager* bm, const glm::vec3& from, const glm::vec3& to,
                                               bool cameraFollow) const
{
    IBattleStage* stage = bm->GetStage();
    // Without a stage there is simply no picture; hits are never made in this method, so none are
    // lost.
    if (!stage)
        return;
    if (!m_AssetInfo)
    {
        Engine::Log::Error("ActionLaunchBall without assetInfo in {}", m_AttackLogic ? m_AttackLogic->m_Name : "?");
        return;
    }
    stage->LaunchBall(*m_AssetInfo, from, to, GetFlightTime(bm), m_Inverse, cameraFollow);
}

float AttackLogic::ActionLaunchBall::PerformAction(BattleManager* bm, const AttackLogic* attackLogic,
                                                   MonsterOnTheField* monster, const Targets& targets)
{
    MakeDamageAction(bm, attackLogic, monster, targets);
    // The number of pauses between balls is one less than the targets. An empty list counts as one
    // target, because subtracting from an unsigned 0 would wrap round.
    const float count = static_cast<float>(std::max<std::size_t>(targets.size(), 1) - 1);
    return (m_FlightDuration + m_LaunchPeriod * count) / std::max(bm->GetTimeScale(), 0.001f);
}

float AttackLogic::ActionLaunchBall::MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic,
                                                      MonsterOnTheField* monster, const Targets& targets)
{
    // Without real-time play there is no flight to wait for: the hits land at once through the
    // base class and no routine is started.
    if (!bm->PlaysInTime())
    {
        if (m_DamageAtTheEnd)
            ActionDamage::MakeDamageAction(bm, attackLogic, monster, targets);
        return 0;
    }
    if (m_DamageAtTheEnd)
    {
        // A dead caster throws nothing; a living one without a model still hits, after the flight time.
        if (monster->IsDead())
            return 0;
        // The routines receive this action and the skill as plain pointers, so both have to live
        // until the last ball has arrived.
        if (m_Destination == Destination::OneMonster)
            RoutineHost::Start(AnimateTargetsAttack(this, bm, attackLogic, Ref(monster), Refs(targets)));
        else if (m_Destination == Destination::TargetTeam)
            RoutineHost::Start(AnimateTargetsAttackOneBall(this, bm, attackLogic, Ref(monster), Refs(targets)));
        else
            LogBadDestination();
        return 0;
    }
    // From here on the balls are only a picture without hits, so a caster that cannot be animated
    // has nothing left to do.
    if (!monster->CanPlayAnimations())
        return 0;
    switch (m_Destination)
    {
    case Destination::TargetTeam:
        if (!targets.empty() && targets.front() && targets.front()->CanPlayAnimations())
            LaunchBall(bm, monster->GetLocalPointForCast(), bm->GetTeamCastPoint(targets.front()->GetTeamNumber()),
                       false);
        break;
    case Destination::MyTeam:
        LaunchBall(bm, monster->GetLocalPointForCast(), bm->GetTeamCastPoint(monster->GetTeamNumber()), false);
        break;
    case Destination::OneMonster:
        // A noticeable period spreads the launches over time in a routine; otherwise all balls
        // leave within this call.
        if (m_LaunchPeriod > 0.001f)
        {
            RoutineHost::Start(LaunchBallsWithDelay(this, bm, Ref(monster), Refs(targets)));
            break;
        }
        for (MonsterOnTheField* target : targets)
            if (target && target->CanPlayAnimations())
                LaunchBall(bm, monster->GetLocalPointForCast(), target->GetLocalPointForCast(), false);
        break;
    default:
        LogBadDestination();
        break;
    }
    return 0;
}
