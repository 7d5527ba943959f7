// Visual effects of skills: where they stand, where they look, and the show-off camera some of them carry.

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleStage.h"
#include "battle/skills/ActionPresentation.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"

namespace
{

using Ref = ReusableRef<MonsterOnTheField>;

/// An enemy's follower turns round; with luck the caster shows off in slow motion first. The follower then starts
/// its own move only while its effect is still handed out: one that went back to its pool is someone else's now.
Engine::Routine PlayCameraFollowWithShowOff(BattleManager* bm, Ref caster, std::shared_ptr<ISkillEffect> follower)
{
    if (caster && caster->GetTeamNumber() == 1)
        follower->TurnFollower(180.0f);
    IBattleStage* stage = bm->GetStage();
    // CreateEffectAt has already asked the same question before starting this routine, but its
    // answer is not carried over. A no here skips only the show-off; the follower's own move below
    // still gets its turn.
    if (stage && caster && (HelpMethods::CanAnimateCamera(0.3f) || bm->AlwaysPlayCoolEffects()))
    {
        if (IMonsterModel* model = caster->GetModel())
            model->AccelerateAnimationForMatrixEffects();
        // The id is kept because the stop below needs it to end this very animation.
        const int id = stage->PlayCameraAnimation(caster->GetParent(), CameraAnimation::HeroShowoff);
        co_await Engine::WaitSeconds(1.0f);
        // The show-off lasts at least the second above, then goes on frame by frame until no
        // scaler animation is left.
        while (stage->IsAnyScalerAnimation())
            co_await Engine::NextFrame();
        // The caster may have gone back to its pool during the waits, so the reference is tested
        // again and the model fetched anew instead of reusing the earlier pointer.
        if (caster)
            if (IMonsterModel* model = caster->GetModel())
                model->ReturnNormalSpeed();
        // This stands outside the caster test: the camera animation has to end even when the
        // caster is gone.
        stage->StopCameraAnimation(id, -1.0f);
    }
    if (follower->IsHandedOut())
        follower->StartFollowerCameraAnimation();
}

} // namespace

// Picks the node or nodes for the destination and leaves the rest to CreateEffectAt. It returns 0
// on every path, so an effect reports no duration of its own.
float AttackLogic::ActionEffect::PerformAction(BattleManager* bm, const AttackLogic*, MonsterOnTheField* monster,
                                               const Targets& targets)
{
    // The SelfModel and ChildTransform cases call through GetModel() with no null test of their
    // own, so this early return must stay ahead of the switch.
    if (!monster->CanPlayAnimations())
        return 0;
    auto atEachTarget = [&]
    {
        // A target that is null or cannot be animated is passed over alone; the others still get
        // their effect.
        for (MonsterOnTheField* target : targets)
            if (target && target->CanPlayAnimations())
                CreateEffectAt(bm, monster, targets, target->GetParent());
    };
    switch (m_Destination)
    {
    case Destination::OneMonster:
        atEachTarget();
        break;
    case Destination::MyTeam:
        CreateEffectAt(bm, monster, targets, bm->GetTeamTransform(monster->GetTeamNumber()));
        break;
    case Destination::TargetTeam:
        // The side is read from the first target only. With an empty list or a null first entry
        // nothing is shown.
        if (!targets.empty() && targets.front())
            CreateEffectAt(bm, monster, targets, bm->GetTeamTransform(targets.front()->GetTeamNumber()));
        break;
    case Destination::Self:
        CreateEffectAt(bm, monster, targets, monster->GetParent());
        break;
    case Destination::OneMonsterAndSelf:
        // The caster's effect comes on top of the targets' ones: three visible targets give four
        // effects, and a caster that is itself a target gets two.
        atEachTarget();
        CreateEffectAt(bm, monster, targets, monster->GetParent());
        break;
    case Destination::SelfModel:
        CreateEffectAt(bm, monster, targets, monster->GetModel()->GetNode());
        break;
    case Destination::ChildTransform:
        // This destination needs the name of a point on the model. A missing name or an unknown
        // point is logged and the skill goes on without the effect.
        if (!m_ChildName)
        {
            Engine::Log::Error("ActionEffect without childName for ChildTransform");
            break;
        }
        if (Engine::Node* point = monster->GetModel()->GetChildByName(*m_ChildName))
            CreateEffectAt(bm, monster, targets, point);
        else
            Engine::Log::Error("ActionEffect: the model has no point {}", *m_ChildName);
        break;
    }
    return 0;
}

void AttackLogic::ActionEffect::CreateEffectAt(BattleManager* bm, MonsterOnTheField* monster, const Targets& targets,
                                               Engine::Node* parent) const
{
    IBattleStage* stage = bm->GetStage();
    // A battle without a stage has nothing to draw on, which is normal and therefore not logged,
    // unlike the missing asset or place below.
    if (!stage)
        return;
    if (!m_AssetInfo)
    {
        Engine::Log::Error("ActionEffect without assetInfo in {}", m_AttackLogic ? m_AttackLogic->m_Name : "?");
        return;
    }
    if (!parent)
    {
        // No place to stand (a side or a model without its node): the effect is skipped, the skill goes on.
        Engine::Log::Error("ActionEffect {} has no place for {}", m_AssetInfo->m_Name,
                           Game::Utils::ToStringCached(m_Destination));
        return;
    }
    std::shared_ptr<ISkillEffect> effect = stage->CreateEffect(*m_AssetInfo, parent);
    if (!effect)
        return;
    // OneMonster means no aiming here: the effect keeps the direction it was created with.
    if (m_LookAt != Destination::OneMonster)
    {
        if (m_LookAt == Destination::TargetTeam && !targets.empty() && targets.front())
            effect->PointAt(bm->GetTeamCastPoint(targets.front()->GetTeamNumber()));
        else if (m_LookAt == Destination::Self)
            effect->PointAt(monster->GetLocalPosition());
        else
        {
            // The effect already exists and stays, but returning here also skips its camera move.
            // A TargetTeam look with no first target ends here too.
            Engine::Log::Error("lookat {} wasn't implemented for ActionEffect", Game::Utils::ToStringCached(m_LookAt));
            return;
        }
    }
    // The routine outlives this call, so it gets a reference that notices when the monster is
    // reused, and a shared pointer that keeps the effect object alive.
    if (effect->HasCameraFollower() && (HelpMethods::CanAnimateCamera(0.3f) || bm->AlwaysPlayCoolEffects()))
        RoutineHost::Start(PlayCameraFollowWithShowOff(bm, Ref(monster), effect));
}
