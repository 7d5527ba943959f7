// Making buffs of each kind.

#include "battle/buffs/BuffKinds.h"
#include "engine/core/Log.h"
#include "foundation/assets/AssetOwner.h"

#include <array>
#include <utility>

namespace
{

using MakeBuff = BuffBase* (*)();

template <std::size_t... I>
constexpr std::array<MakeBuff, sizeof...(I)> MakersOf(std::index_sequence<I...>)
{
    // Each lambda captures nothing and so converts to a plain function pointer, which lets the
    // table be built at compile time. Entry 5, for example, makes a BuffStun.
    return {[]() -> BuffBase* { return GetReusableClass<std::tuple_element_t<I, BuffClasses>>(); }...};
}

constexpr auto MAKERS = MakersOf(std::make_index_sequence<std::tuple_size_v<BuffClasses>>());

template <std::size_t... I>
BuffBase* FindOwner(const AssetOwner& owner, std::index_sequence<I...>)
{
    // The fold below runs from left to right and keeps the first match; once found is set, As is
    // not called again.
    BuffBase* found = nullptr;
    ((found = found ? found : owner.As<std::tuple_element_t<I, BuffClasses>>()), ...);
    return found;
}

} // namespace

BuffBase* BuffFromOwner(const AssetOwner& owner)
{
    return FindOwner(owner, std::make_index_sequence<std::tuple_size_v<BuffClasses>>());
}

BuffBase* BuffBase::GetBuffByType(BuffType type)
{
    // A negative value becomes a huge index here and fails the range check. None has a table entry
    // but is reported as an error all the same.
    const auto index = static_cast<std::size_t>(type);
    if (type == BuffType::None || index >= MAKERS.size())
    {
        Engine::Log::Error("Returning Default Buff... Probably a mistake");
        return GetReusableClass<BuffBase>();
    }
    return MAKERS[index]();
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
    // InitBuffParams is not called here, so settings particular to the class, such as the
    // vengeance chance, are those from its activation.
    BuffBase* buff = GetBuffByType(buffType);
    buff->m_Passive = true;
    buff->m_StepsCount = 1;
    buff->m_BuffType = buffType;
    buff->m_ShowIcon = false;
    return buff;
}
