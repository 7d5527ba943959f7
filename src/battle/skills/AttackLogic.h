#pragma once

#include "battle/skills/SkillTypes.h"
#include "player/monsters/MonsterTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Routine;
}
class BattleManager;
class MonsterOnTheField;
class MyMonster;
enum class Relation : int;

/// One skill of the "AttackLogics" list: target filters and a timeline of actions. Shared by every monster of the
/// species that names it, so it holds no per-monster state but the number of its current use. A newer list
/// updates it in place (Update); a playing use keeps the action list it started with.
class AttackLogic
{
public:
    using AttackType = ::AttackType;
    using TargetType = ::TargetType;
    using TargetFilter = ::TargetFilter;
    using Destination = ::Destination;
    using DoneCallback = std::function<void()>;
    using Targets = std::vector<MonsterOnTheField*>;

    // The actions of a timeline; each kind is defined in its own header under battle/skills/.
    class ActionBase;
    class ActionApplyableEffect;
    class ActionApplyBuff;
    class ActionChangeAttackAndEnergyBar;
    class ActionChangeAttackBar;
    class ActionChangeEnergyBar;
    class ActionDispell;
    class ActionDamage;
    class ActionHeal;
    class ActionLaunchBall;
    class ActionAnimatorBool;
    class ActionAnimatorTrigger;
    class ActionClone;
    class ActionEffect;
    class ActionJumpToTarget;
    class ActionMaterialEvolve;
    class ActionMaterialPowerUp;
    class ActionRevive;
    class ActionShakeCamera;

    using ActionPtr = std::shared_ptr<ActionBase>;
    using ActionList = std::vector<ActionPtr>;
    using SharedActions = std::shared_ptr<const ActionList>;

    AttackLogic();

    // Fields in list order, with the list's defaults
    std::string m_Name;
    AttackType m_AttackType = AttackType::AutoAttack;
    int m_TargetsCount = 1;
    bool m_CanMultiAttack = true;
    TargetType m_TargetType = TargetType::Enemy;
    bool m_AwakenedAbility = false;
    MobType m_FavouriteMobType = MobType::None;
    TargetFilter m_HPFiler = TargetFilter::None;
    TargetFilter m_LineFilter = TargetFilter::Lower;
    bool m_ElementFilter = true;
    std::string m_Icon;
    bool m_StunFilter = false;
    bool m_MeleeAttack = false;
    TargetFilter m_BuffsFilter = TargetFilter::None;
    TargetFilter m_DebuffsFilter = TargetFilter::None;
    int m_SpellCooldown = 4;
    /// The number of the current use.
    int m_AttackIndex = 0;

    /// Skill uses since the game started; each use takes the next number.
    static int AttackCount;

    /// The timeline, ordered by delay. Replaced whole, never changed in place.
    const ActionList& GetAllActions() const { return *m_AllActions; }
    const SharedActions& GetSharedActions() const { return m_AllActions; }
    void SetActions(ActionList actions);

    /// One use by monster; done (may be empty) runs once the skill is over, also when it cannot play.
    void PlayLogic(MonsterOnTheField* monster, BattleManager* bm, DoneCallback doneCallback);
    /// The same use without waits, facing, camera or undo steps.
    void PlayLogicInstantly(MonsterOnTheField* monster, BattleManager* bm, DoneCallback doneCallback);
    /// A fresh list of the targets of one use.
    Targets GetTargets(MonsterOnTheField* monster, BattleManager* bm) const;

    /// Takes over a newer definition of the same skill (see the .cpp for which fields).
    void Update(const AttackLogic& logic);
    std::string LocalizeDescription(const MyMonster& monster) const;
    bool CanPlayCameraAnimations() const { return m_AttackType == AttackType::SuperAttack; }
    /// True when a wait of time is longer than the last frame, and so worth a pause.
    static bool CheckTime(float time, float lastDeltaTime) { return time > lastDeltaTime; }
    static int CompareMobType(MobType favourite, MobType r1, MobType r2);
    /// The element filter's order: Advantage first, then Neutral, then Disadvantage; negative when r1 comes first.
    static int CompareRelation(Relation r1, Relation r2);
    void Print() const;

private:
    /// Steps 1 to 3 of a use: melee check, use number, targets. False when the use ends here (done was called).
    bool StartUse(MonsterOnTheField* monster, BattleManager* bm, const DoneCallback& doneCallback, Targets& targets);

    SharedActions m_AllActions;
};
