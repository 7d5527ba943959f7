#pragma once

// Every buff class, and the table that ties each kind to its class.

#include "battle/buffs/BuffChangeCharacteristic.h"
#include "battle/buffs/BuffChangeState.h"
#include "battle/buffs/BuffCounterAttack.h"
#include "battle/buffs/BuffDamageHooks.h"
#include "battle/buffs/BuffHitListeners.h"
#include "battle/buffs/BuffValueKinds.h"
#include "battle/buffs/BuffWithDamageCalculator.h"

#include <tuple>

/// The class of each kind, in the order of the kinds' values: None (0) to RuneSetBuffVengeance (28).
using BuffClasses =
    std::tuple<BuffBase, BuffAbsorbDamage, BuffChangeDamageOut, BuffChangeDamageIn, BuffChangeCharacteristic, BuffStun,
               BuffSleep, BuffSilence, BuffProvoke, BuffDamageOverTime, BuffRestoreHP, BuffCounterAttack,
               BuffReflectDamage, BuffImmuneToDmg, BuffImmuneToDebuffs, BuffImmuneToBuffs, BuffUnkillable,
               BuffNoHealing, BuffGlancingHit, BuffCrushingHit, BuffChangeSpeedAndEnergy, BuffCritResist,
               BuffCharacteristicEachMove, BuffAdditionalMove, BuffBomb, BuffIgnoreArmor, BuffRuneSetBuffVampire,
               BuffRuneSetBuffStun, BuffRuneSetBuffVengeance>;
static_assert(std::tuple_size_v<BuffClasses> == static_cast<std::size_t>(BuffType::Count), "one class for each kind");

/// The buff that owns an effect instance, whatever its class; null for an owner that is no buff.
BuffBase* BuffFromOwner(const class AssetOwner& owner);
