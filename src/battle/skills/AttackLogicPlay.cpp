// Playing one use of a skill: timed on the routine host, or at once in fast mode.

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/skills/ActionBase.h"
#include "battle/skills/AttackLogic.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/EnumNames.h"

#include <algorithm>
#include <exception>
#include <glm/geometric.hpp>

namespace
{

using Targets = AttackLogic::Targets;

/// One action of a use. A failing action is logged and skipped: the skill must still end, or its step never does.
float Perform(AttackLogic::ActionBase& action, BattleManager* bm, const AttackLogic* skill, MonsterOnTheField* caster,
              const Targets& targets)
{
    try
    {
        return action.PerformAction(bm, skill, caster, targets);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("{} of {} failed: {}", action.m_ActionClass, skill->m_Name, error.what());
        // Zero means that nothing is left running, so a failed action does not lengthen the skill.
        return 0;
    }
}

// Catches per action, so one failing undo does not keep the remaining ones, or the done callback,
// from running. The skill is needed for the message alone.
void PerformReverse(AttackLogic::ActionBase& action, BattleManager* bm, const AttackLogic* skill,
                    MonsterOnTheField* caster, const Targets& targets)
{
    try
    {
        action.PerformReverseAction(bm, caster, targets);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("The undo of {} of {} failed: {}", action.m_ActionClass, skill->m_Name, error.what());
    }
}

/// The model turns to the aim: its first target alone, or the targets' side.
void FaceTargets(const AttackLogic& skill, MonsterOnTheField& caster, BattleManager& bm, const Targets& targets)
{
    IMonsterModel* model = caster.GetModel();
    if (!caster.CanPlayAnimations() || skill.m_TargetType != TargetType::Enemy || !model || !model->CanLookAtTargets())
        return;
    // front() needs a non-empty list; PlayLogic gets here after StartUse has succeeded, which
    // guarantees one.
    const glm::vec3 aim = skill.m_TargetsCount == 1 ? targets.front()->GetInitialPosition()
                                                    : bm.GetTeamCastPoint(targets.front()->GetTeamNumber());
    const glm::vec3 look = aim - caster.GetInitialPosition();
    const glm::vec3 up = model->GetUp();
    // Takes out the part of the direction along up, so the model turns without tilting. This needs
    // up to have length 1: look (3, 4, 0) with up (0, 1, 0) becomes (3, 0, 0).
    model->LookAlong(look - glm::dot(look, up) * up);
}

// A coroutine that outlives the call that started it, so the targets, the action list and the
// callback are taken by value and live in its frame. The caster is held through a ReusableRef
// because it may be given back during a pause.
Engine::Routine PlayTimeline(const AttackLogic* skill, ReusableRef<MonsterOnTheField> caster, BattleManager* bm,
                             Targets targets, AttackLogic::SharedActions actions, AttackLogic::DoneCallback done)
{
    IBattleHost& host = bm->GetHost();
    // The lower bound keeps the division below from blowing up when the time scale is 0.
    const float scale = std::max(bm->GetTimeScale(), 0.001f);
    // The position on the timeline, in unscaled delay seconds. pending, in contrast, is how long
    // the longest-running action still needs, reduced by the scaled waits.
    float time = 0;
    float pending = 0;
    for (const auto& action : *actions)
    {
        // A caster given back meanwhile is someone else now: the rest of the timeline is not theirs.
        if (!caster)
            break;
        const float dt = action->m_Delay - time;
        float wait = 0;
        if (dt > 0.001f)
        {
            // At time scale 2, a gap of 1 second is waited for 0.5 seconds.
            wait = dt / scale;
            // A wait no longer than the last frame is not worth a pause. time and pending still
            // advance by it, so the skipped bits are not added to a later gap.
            if (AttackLogic::CheckTime(wait, host.GetLastDeltaTime()))
                co_await Engine::WaitSeconds(wait);
            time += dt;
        }
        // Checked again because the caster may have been given back during the pause just above.
        if (!caster)
            break;
        pending -= wait;
        // Overlapping actions do not add up; the one that ends last counts. A jump reports 2
        // seconds, the next action starts 0.5 seconds later and reports 1: pending is max(1, 1.5)
        // = 1.5.
        pending = std::max(Perform(*action, bm, skill, caster.Get(), targets), pending);
    }
    if (caster && AttackLogic::CheckTime(pending, host.GetLastDeltaTime()))
        co_await Engine::WaitSeconds(pending);
    // Undo steps wait until the longest action has ended, and run in list order.
    if (caster)
        for (const auto& action : *actions)
            if (action->m_Reverse)
                PerformReverse(*action, bm, skill, caster.Get(), targets);
    // Runs even when the caster is gone, since whoever waits for the end of the skill must still
    // be told.
    if (done)
        done();
}

} // namespace

// The shared beginning of both ways to play. On false the callback has already been dealt with, so
// the caller must return without calling it again.
bool AttackLogic::StartUse(MonsterOnTheField* monster, BattleManager* bm, const DoneCallback& doneCallback,
                           Targets& targets)
{
    // Tested before the number is taken: a blocked melee use takes none, whereas a use that finds
    // no targets does.
    if (m_MeleeAttack && bm->IsAnyOneInFrontOfMe(monster))
    {
        monster->AttackWasCancelled(doneCallback);
        return false;
    }
    m_AttackIndex = ++AttackCount;
    targets = GetTargets(monster, bm);
    if (targets.empty())
    {
        Engine::Log::Warning("NO targets were found: {} <> {}", monster->GetTeamNumber(),
                             Game::Utils::ToStringCached(m_TargetType));
        if (doneCallback)
            doneCallback();
        return false;
    }
    return true;
}

void AttackLogic::PlayLogic(MonsterOnTheField* monster, BattleManager* bm, DoneCallback doneCallback)
{
    // Without a routine host a timed play could never end: it plays at once instead.
    if (bm->CanPlayInstantly() || !RoutineHost::Get())
    {
        PlayLogicInstantly(monster, bm, std::move(doneCallback));
        return;
    }
    Targets targets;
    if (!StartUse(monster, bm, doneCallback, targets))
        return;
    FaceTargets(*this, *monster, *bm, targets);
    if (m_AttackType == AttackType::SuperAttack)
        bm->GetHost().PlayCameraZoom(*monster);
    // Passing m_AllActions copies the shared pointer, so an Update during the play swaps the
    // skill's list but not the one being played.
    RoutineHost::Start(PlayTimeline(this, ReusableRef<MonsterOnTheField>(monster), bm, std::move(targets), m_AllActions,
                                    std::move(doneCallback)));
}

void AttackLogic::PlayLogicInstantly(MonsterOnTheField* monster, BattleManager* bm, DoneCallback doneCallback)
{
    Targets targets;
    if (!StartUse(monster, bm, doneCallback, targets))
        return;
    // Holds the list for the whole loop: should m_AllActions be replaced meanwhile, the vector
    // being iterated stays alive.
    const SharedActions actions = m_AllActions;
    // The reported durations are ignored, yet the actions still run in delay order.
    for (const auto& action : *actions)
        Perform(*action, bm, this, monster, targets);
    if (doneCallback)
        doneCallback();
}
