// Making buffs of each kind.

#include "battle/buffs/BuffBase.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"

BuffBase* BuffBase::GetBuffByType(BuffType type)
{
    // Every kind is a plain buff until its class exists; None and Count are errors in the data.
    if (type == BuffType::None || type == BuffType::Count)
        Engine::Log::Error("No buff class for {}", Game::Utils::ToStringCached(type));
    return GetReusableClass<BuffBase>();
}

BuffBase* BuffBase::GetStunBuffOneTurn()
{
    BuffBase* buff = GetBuffByType(BuffType::Stun);
    buff->m_Duration = NO_TIME_LIMIT;
    buff->m_StepsCount = 1;
    buff->m_BuffType = BuffType::Stun;
    buff->InitBuffParams(nullptr);
    return buff;
}

BuffBase* BuffBase::GetBuffFromRunes(BuffType buffType)
{
    BuffBase* buff = GetBuffByType(buffType);
    buff->m_Passive = true;
    buff->m_StepsCount = 1;
    buff->m_BuffType = buffType;
    buff->m_ShowIcon = false;
    return buff;
}
