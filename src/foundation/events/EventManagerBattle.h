/*
 * Tells listeners what happens to single monsters during a battle, from the notice before its
 * start through damage, healing and energy to death and revival. Most events get their raise
 * operation from ORV_EVENT and simply pass their arguments on. Revival uses ORV_EVENT_LISTENERS,
 * which makes the list without a raise, so that MonsterWasRevived can be written by hand and log
 * first.
 */
#pragma once

#include "foundation/events/EventManagerPlayer.h"

namespace Game::Main
{

/// Monsters standing on the battle field.
class EventManagerBattle : public EventManagerPlayer
{
public:
    using MonsterWasKilledDelegate = Event<void(MonsterOnTheField*)>::Function;

    // The generated raise hands on the pointer it is given without a null check. With
    // MonsterEnergyChanged, an energyNorm of 0.25 means a quarter of the bar.
    ORV_EVENT(MonsterWasKilled, AddMonsterWasKilledListener, RemoveMonsterWasKilledListener, m_MonsterWasKilled,
              (MonsterOnTheField * monster), (monster))
    ORV_EVENT(MonsterSuperAttackIsReady, AddMonsterSuperAttackIsReadyListener, RemoveMonsterSuperAttackIsReadyListener,
              m_MonsterSuperAttackIsReady, (MonsterOnTheField * monster), (monster))
    ORV_EVENT(MonsterSuperAttackWasCasted, AddMonsterSuperAttackWasCastedListener,
              RemoveMonsterSuperAttackWasCastedListener, m_MonsterSuperAttackWasCasted, (MonsterOnTheField * monster),
              (monster))
    ORV_EVENT(MonsterWasHealed, AddMonsterWasHealedListener, RemoveMonsterWasHealedListener, m_MonsterWasHealed,
              (MonsterOnTheField * monster), (monster))
    ORV_EVENT(MonsterWasDamaged, AddMonsterWasDamagedListener, RemoveMonsterWasDamagedListener, m_MonsterWasDammaged,
              (MonsterOnTheField * monster), (monster))
    ORV_EVENT_LISTENERS(AddMonsterWasRevivedListener, RemoveMonsterWasRevivedListener, m_MonsterWasRevived,
                        (MonsterOnTheField * monster))
    /// energyNorm: the super-attack energy as a share of the full bar, 0 to 1.
    ORV_EVENT(MonsterEnergyChanged, AddMonsterEnergyChangeListener, RemoveMonsterEnergyChangeListener,
              m_MonsterEnergyChange, (MonsterOnTheField * monster, float energyNorm), (monster, energyNorm))
    ORV_EVENT(BattleIsAboutToStart, AddBattleIsAboutToStartListener, RemoveBattleIsAboutToStartListener,
              m_PreBattleEvent, (), ())

public:
    /// Logs before calling its listeners.
    void MonsterWasRevived(MonsterOnTheField* monster) const;
};

} // namespace Game::Main
