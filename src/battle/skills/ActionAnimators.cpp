// Animator parameters of the caster's model, the camera moves that ride on them, and camera shakes.

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleStage.h"
#include "battle/skills/ActionPresentation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/HelpMethods.h"

namespace
{

// The parameters are taken by value because the routine runs on after the call that started it has
// returned, and references to that call's locals would dangle by then.
Engine::Routine PlayCameraAnimation(BattleManager* bm, ReusableRef<MonsterOnTheField> caster, CameraAnimation animation)
{
    IBattleStage* stage = bm->GetStage();
    if (!stage || !caster || !(HelpMethods::CanAnimateCamera(0.3f) || bm->AlwaysPlayCoolEffects()))
        co_return;
    const int id = stage->PlayCameraAnimation(caster->GetParent(), animation);
    co_await Engine::WaitSeconds(1.0f);
    // The one-second wait is a minimum. After it the camera move is held for as long as a scaler
    // animation is still running, checked once per frame.
    while (stage->IsAnyScalerAnimation())
        co_await Engine::NextFrame();
    // The id ties this stop to the animation started above.
    stage->StopCameraAnimation(id, 0.6f);
}

} // namespace

float AttackLogic::ActionAnimatorTrigger::PerformAction(BattleManager* bm, const AttackLogic*,
                                                        MonsterOnTheField* monster, const Targets&)
{
    // This test stands before the model is used, and it also rules out the camera move for a
    // monster that cannot play animations.
    if (!monster->CanPlayAnimations())
        return 0;
    monster->GetModel()->ActivateTrigger(m_Name);
    if (m_CameraAnimation != CameraAnimation::None && bm->PlaysInTime())
        RoutineHost::Start(PlayCameraAnimation(bm, ReusableRef<MonsterOnTheField>(monster), m_CameraAnimation));
    // The camera routine runs on its own, so the action reports no running time.
    return 0;
}

float AttackLogic::ActionAnimatorBool::PerformAction(BattleManager*, const AttackLogic*, MonsterOnTheField* monster,
                                                     const Targets&)
{
    if (!monster->CanPlayAnimations())
        return 0;
    IMonsterModel* model = monster->GetModel();
    // The trigger goes out before the bool is set, within the same call.
    if (m_AnyState)
        model->ActivateTrigger(Engine::Animator::StringToHash("AnyState"));
    model->SetBool(m_Name, m_Value);
    return 0;
}

float AttackLogic::ActionShakeCamera::PerformAction(BattleManager* bm, const AttackLogic*, MonsterOnTheField*,
                                                    const Targets&)
{
    // The caster is not consulted, so the shake plays even when its model cannot animate.
    if (IBattleStage* stage = bm->GetStage())
        stage->PlayShakeAnimation(m_ShakePower, m_ShakeDuration);
    return 0;
}
