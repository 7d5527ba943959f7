/*
 * Announces changes to the monsters a player owns, and adds the attack and damage events of the
 * battle field. Most raises reach a single list. Two operations written by hand reach two lists in
 * a fixed order: a scroll summon also counts as a plain summon, and a power-up with its previous
 * state also counts as a plain power-up. Raisers therefore call only the fuller operation, as
 * calling the plain one too would notify its listeners twice.
 */
#pragma once

#include "foundation/events/EventManagerBattle.h"

namespace Game::Main
{

/// The player's owned monsters, and two battle events that buffs react to.
class EventManagerMonsters : public EventManagerBattle
{
public:
    using MyMonsterUpdate = Event<void(MyMonster*)>::Function;
    using MyMonsterUpdateWithDelta = Event<void(MyMonster*, int)>::Function;
    using MyMonsterUpdateList = Event<void(const MonsterList&)>::Function;
    using MyScrollMonsterUpdate = Event<void(const MonsterList&, Summon*)>::Function;
    using MyMonsterOnTheFieldUpdate = Event<void(MonsterOnTheField*)>::Function;
    using MonsterDamagedMonsterDelegate = Event<void(MonsterOnTheField*, MonsterOnTheField*, int, int)>::Function;

    // In MonsterDamagedMonster, a killing hit with outcomes 1 and 3 has flag 2 + 8 + 16384 =
    // 16394, so test single bits and do not compare the whole number. The power-up list with
    // previous state has no remove operation: a function filed under an Engine::Object falls
    // silent when the object is destroyed, but its entry stays. ORV_EVENT_ADD_ONLY also ends in a
    // protected section, which the ORV_EVENT after it reopens as public.
    ORV_EVENT(MyMonsterGradeChanged, AddMyMonsterGradeChangedListener, RemoveMyMonsterGradeChangedListener,
              m_OnMyMonsterGradeChanged, (MyMonster * monster, int deltaValue), (monster, deltaValue))
    ORV_EVENT(MyMonsterLevelChanged, AddMyMonsterLevelChangedListener, RemoveMyMonsterLevelChangedListener,
              m_OnMyMonsterLevelChanged, (MyMonster * monster, int deltaValue), (monster, deltaValue))
    ORV_EVENT(MyMonsterQualityChanged, AddMyMonsterQualityChangedListener, RemoveMyMonsterQualityChangedListener,
              m_OnMyMonsterQualityChanged, (MyMonster * monster), (monster))
    ORV_EVENT(MyMonsterStatsChanged, AddMyMonsterStatsChangedListener, RemoveMyMonsterStatsChangedListener,
              m_OnMyMonsterStatsChanged, (MyMonster * monster), (monster))
    ORV_EVENT(MyMonsterExpChanged, AddMyMonsterExpChangedListener, RemoveMyMonsterExpChangedListener,
              m_OnMyMonsterExperienceChanged, (MyMonster * monster, int deltaValue), (monster, deltaValue))
    /// The monsters just added; the raiser's own list.
    ORV_EVENT(NewMonsterWasSummoned, AddNewMonsterWasSummonedListener, RemoveNewMonsterWasSummonedListener,
              m_NewMonsterWasSummoned, (const MonsterList& monsters), (monsters))
    ORV_EVENT(MonstersWereRemoved, AddMonstersWereRemovedListener, RemoveMonstersWereRemovedListener,
              m_MonstersWereRemoved, (const MonsterList& monsters), (monsters))
    ORV_EVENT_LISTENERS(AddNewScrollMonsterWasSummonedListener, RemoveNewScrollMonsterWasSummonedListener,
                        m_NewScrollMonsterWasSummoned, (const MonsterList& monsters, Summon* summon))
    ORV_EVENT(MonsterEvolved, AddMonsterEvolvedListener, RemoveMonsterEvolvedListener, m_MonsterEvolved,
              (MyMonster * monster), (monster))
    /// Nothing raises this on its own: its listeners are reached through MonsterPowerUpWithPreviousState.
    ORV_EVENT(MonsterPowerUp, AddMonsterPowerUpListener, RemoveMonsterPowerUpListener, m_MonsterPowerUp,
              (MyMonster * monster), (monster))
    ORV_EVENT_ADD_ONLY(AddMonsterPowerUpWithPreviousStateListener, m_MonsterPowerUpWithPreviousState,
                       (MyMonster * monster, int levelBefore, int count))
    ORV_EVENT(MonsterStartedToEvolve, AddMonsterStartedToEvolveListener, RemoveMonsterStartedToEvolveListener,
              m_MonsterStartedToEvolve, (MyMonster * monster), (monster))
    ORV_EVENT(MonsterStartedToPowerUp, AddMonsterStartedToPowerUpListener, RemoveMonsterStartedToPowerUpListener,
              m_MonsterStartedToPowerUp, (MyMonster * monster), (monster))
    ORV_EVENT(MonsterAwakened, AddMonsterAwakeListener, RemoveMonsterAwakeListener, m_MonsterAwakened,
              (MyMonster * monster), (monster))
    ORV_EVENT(MonsterPerformedAttack, AddMonsterPerformedAttackListener, RemoveMonsterPerformedAttackListener,
              m_MonsterPerformedAttack, (MonsterOnTheField * monster), (monster))
    /// flag: the hit's outcomes as a bit set, bit n for hit outcome n; bit 14 when the hit killed the target.
    ORV_EVENT(MonsterDamagedMonster, AddMonsterDamagedMonsterListener, RemoveMonsterDamagedMonsterListener,
              m_MonsterDamagedMonster, (MonsterOnTheField * parent, MonsterOnTheField* target, int damage, int flag),
              (parent, target, damage, flag))
    ORV_EVENT(MyMonsterWasActivated, AddMyMonsterActivatedListener, RemoveMyMonsterActivatedListener,
              m_OnMyMonsterWasActivated, (MyMonster * monster), (monster))
    ORV_EVENT(MyMonsterWasDeactivated, AddMyMonsterDeactivatedListener, RemoveMyMonsterDeactivatedListener,
              m_OnMyMonsterWasDeactivated, (MyMonster * monster), (monster))

public:
    /// A summon paid with a scroll: the plain summon listeners first, then the scroll summon listeners.
    void NewScrollMonsterWasSummoned(const MonsterList& monsters, Summon* summon) const
    {
        // Code that cares only for new monsters needs just the plain listener to hear of scroll
        // summons too. If one of these listeners throws, the scroll listeners below are not
        // called.
        NewMonsterWasSummoned(monsters);
        // Both lists get the same reference, not a copy, so a change made to the raiser's list by
        // a plain listener is visible here.
        m_NewScrollMonsterWasSummoned.Raise(monsters, summon);
    }
    /// A power-up: the with-previous-state listeners first, then the plain power-up listeners.
    void MonsterPowerUpWithPreviousState(MyMonster* monster, int levelBefore, int count) const
    {
        // For levelBefore 10 and count 3, these listeners receive the monster, 10 and 3, while the
        // plain ones receive the monster alone.
        m_MonsterPowerUpWithPreviousState.Raise(monster, levelBefore, count);
        // Starts a raise of its own, so a plain listener added during the raise above is already
        // called here.
        MonsterPowerUp(monster);
    }
};

} // namespace Game::Main
