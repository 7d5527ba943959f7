/*
 * Raises a buff's effect instance to its holder's height once at start, finding the buff through
 * the instance's owner; without a buff or a holder it logs an error and leaves the position alone.
 */
#include "battle/buffs/BuffPositionController.h"

#include "battle/buffs/BuffKinds.h"
#include "battle/field/MonsterOnTheField.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

ORV_REGISTER_COMPONENT(BuffPositionController);

void BuffPositionController::CustomStart()
{
    const BuffBase* buff = BuffFromOwner(m_InfoOwner);
    if (!buff)
    {
        Engine::Log::Error("Owner is not a monster! {}", m_InfoOwner.ToString());
        return;
    }
    if (!buff->m_Monster)
    {
        Engine::Log::Error("MO is NULL {}", m_InfoOwner.ToString());
        return;
    }
    GetTransform().SetLocalPosition({0.0f, buff->m_Monster->GetMobHeight(), 0.0f});
}
