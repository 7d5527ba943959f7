#pragma once

#include "battle/skills/AttackLogic.h"
#include "gamedata/json/JsonValue.h"

#include <optional>
#include <string>

/// One action of a skill's timeline, read from the skill's "actions" array. The kind is chosen by the key
/// "actionClass" (ActionsConverter); every kind reads its own keys in Read, after the base's.
class AttackLogic::ActionBase
{
public:
    virtual ~ActionBase() = default;

    /// The undo step at the end of a timed play; returns 0.
    virtual float PerformReverseAction(BattleManager* bm, MonsterOnTheField* monster, const Targets& targets);
    /// Performs the action for the caster on the targets; returns how long it keeps running, in real seconds.
    virtual float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                                const Targets& targets);
    /// After reading: the animator kinds hash their parameter name here.
    virtual void Init() {}
    /// Whether a harmful effect lands: never from a glancing hit, else the effect-landing roll.
    virtual bool CanApplyEffectEnemy(MonsterOnTheField* monster, MonsterOnTheField* target, int flag) const;
    virtual bool CanApplyEffectFriend(MonsterOnTheField* /*monster*/, MonsterOnTheField* /*target*/, int /*flag*/) const
    {
        return true;
    }
    virtual void Print() const;
    /// The action's part of the skill description; none for no text.
    virtual std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const;
    /// Reads the keys of the kind from its list object; throws when a value has the wrong type.
    virtual void Read(const Game::JsonValue& json);

    /// The single-target form, used for the extra effects of a hit: a list of its own per call, since a nested
    /// effect or a counterattack may start another one while this one runs.
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        MonsterOnTheField* target);
    Destination GetEffectDestination() const { return m_Destination; }

    /// The owning skill, set when the catalogue installs the list; null for nested extra effects.
    const AttackLogic* m_AttackLogic = nullptr;
    float m_Delay = 0;
    std::string m_ActionClass = "ActionBase";
    float m_CancelDelay = 0;
    int m_Probability = 100;
    int m_Repeat = 0;
    float m_RepeatPeriod = 0;
    bool m_Reverse = false;
    Destination m_Destination = Destination::OneMonster;

protected:
    /// Logs that this kind does not support its destination.
    void LogBadDestination() const;
};

/// A repeat of another action, made by the reader: its own delays, the repeated action's behaviour.
class AttackLogic::ActionClone : public AttackLogic::ActionBase
{
public:
    explicit ActionClone(ActionPtr actionToRepeat);

    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;

    ActionPtr m_ActionToRepeat;
};
