/*
 * Keeps the profile's resource amounts and the rules for checking, taking and giving them. Changes
 * made in play go through SetResources, which restarts energy timers and announces the difference,
 * and end in SetResourcesPrivate, which refuses implausible amounts. Loading calls
 * SetResourcesPrivate directly, so restored amounts raise no change events. TakeResources doesn't
 * look at the balance, so callers check first or use the TryToTake methods, which do both.
 */
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/Price.h"
#include "player/profile/IPlayerHost.h"

#include <algorithm>
#include <limits>

namespace
{

// The plausibility guard: amounts beyond these are no honest play. A caught profile can never spend again, so
// they sit far above anything the game gives.
constexpr long long MAGIC_LIMIT = 1'500'000'000;
constexpr long long GEMS_LIMIT = 500'000'000;

// Guards the casts to an array index. A type outside the range has no slot: it reads as 0 and
// writes to it are ignored.
bool IsStored(ResourceType type)
{
    const int kind = static_cast<int>(type);
    return kind >= 0 && kind < RESOURCE_KINDS;
}

// Callers add or subtract in 64 bits and cut the result to the int range here, so a large sum
// stops at the limit and doesn't wrap to a negative balance.
int Saturate(long long value)
{
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int PlayerInfo::GetResources(ResourceType type) const
{
    return IsStored(type) ? m_ResourcesCount[static_cast<size_t>(type)].Value() : 0;
}

void PlayerInfo::SetResources(ResourceType type, int count)
{
    if (!IsStored(type))
        return;
    const int held = GetResources(type);
    if (count == held)
        return;
    // Dropping from full to below full starts the refill count at this moment. With a maximum of
    // 20, going from 20 to 15 resets the timers, while 15 to 10 leaves the running count alone.
    if (type == ResourceType::Energy && count < GetMaxEnergy() && held >= GetMaxEnergy())
        SetEnergyTimersToNow();
    else if (type == ResourceType::ArenaEnergy && count < GetMaxArenaEnergy() && held >= GetMaxArenaEnergy())
        SetArenaEnergyTimersToNow();
    SetResourcesPrivate(type, count);
    // Read back, not computed from count, because SetResourcesPrivate may refuse the amount. The
    // difference is then 0 and no event goes out.
    const int delta = GetResources(type) - held;
    if (delta != 0)
        m_Events.ResourcesChanged(type, this, delta);
}

void PlayerInfo::SetResourcesPrivate(ResourceType type, int count)
{
    if (!IsStored(type))
        return;
    // The limits themselves still pass: 500'000'000 gems are stored, 500'000'001 are refused. Both
    // limits lie below the int maximum, so a sum cut by Saturate is still caught.
    const bool implausible =
        (type == ResourceType::Magic && count > MAGIC_LIMIT) || (type == ResourceType::Gems && count > GEMS_LIMIT);
    if (implausible)
    {
        // The old amount stays; the marker blocks all spending from now on.
        m_Host.ReportImplausibleAmount(Game::Utils::ToStringCached(type), count);
        // The marker sits in the resource array, so GetRealResources carries it into the save with
        // the other amounts.
        m_ResourcesCount[static_cast<size_t>(ResourceType::Test)].SetValue(1);
        return;
    }
    m_ResourcesCount[static_cast<size_t>(type)].SetValue(count);
}

void PlayerInfo::AddMagic(int amount)
{
    SetResources(ResourceType::Magic, Saturate(static_cast<long long>(GetResources(ResourceType::Magic)) + amount));
}

std::array<int, RESOURCE_KINDS> PlayerInfo::GetRealResources() const
{
    // Positions follow the numeric values of ResourceType. The save stores this list as it stands,
    // so renumbering the enum would assign old amounts to other kinds.
    std::array<int, RESOURCE_KINDS> plain{};
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = m_ResourcesCount[i].Value();
    return plain;
}

bool PlayerInfo::IsScroll(ResourceType type)
{
    const int kind = static_cast<int>(type);
    // Depends on the enum order: a kind placed between these two counts as a scroll.
    // IsElementResource works the same way with its own bounds.
    return kind >= static_cast<int>(ResourceType::CommonScroll) && kind <= static_cast<int>(ResourceType::DarkScroll);
}

bool PlayerInfo::IsElementResource(ResourceType type)
{
    const int kind = static_cast<int>(type);
    return kind >= static_cast<int>(ResourceType::Elem_Fire) && kind <= static_cast<int>(ResourceType::Elem_Magic);
}

std::string PlayerInfo::GetResourceString(const OneResource& entry) const
{
    // Gives the held amount before the slash and the entry's amount after it.
    return std::to_string(GetResources(entry.m_Type)) + "/" + entry.GetStringAmount();
}

bool PlayerInfo::IsMarked() const
{
    return GetResources(ResourceType::Test) > 0;
}

bool PlayerInfo::IsResourcesEnough(ResourceType type, int amount, int scale) const
{
    // A marked profile fails even for an amount of 0. The product is formed in 64 bits, since
    // 2'000'000'000 with a scale of 2 doesn't fit an int.
    return !IsMarked() && static_cast<long long>(GetResources(type)) >= static_cast<long long>(amount) * scale;
}

bool PlayerInfo::IsResourcesEnough(const OneResource& entry, int scale) const
{
    return IsResourcesEnough(entry.m_Type, entry.Amount(), scale);
}

VeskErrors PlayerInfo::IsResourcesEnough(const Price& price, int scale) const
{
    // A kind named twice must be affordable in sum, or paying entry by entry leaves a negative balance.
    const std::vector<long long> sums = price.SumPerKind();
    for (const OneResource& entry : price.Resources())
    {
        const int kind = static_cast<int>(entry.m_Type);
        // Stored kinds are compared with their sum over the whole price. Entries of 60 and 50 gems
        // need 110, so 100 gems are refused although either entry alone would pass. Other kinds
        // have no sum and use the entry's own amount.
        const long long need =
            (kind >= 0 && kind < RESOURCE_KINDS ? sums[static_cast<size_t>(kind)] : entry.Amount()) * scale;
        // The error belongs to the first entry in price order that can't be paid, even if later
        // ones are short too.
        if (IsMarked() || static_cast<long long>(GetResources(entry.m_Type)) < need)
            return GetErrIfNotEnoughResources(entry.m_Type);
    }
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::GetErrIfNotEnoughResources(ResourceType type)
{
    switch (type)
    {
    case ResourceType::Magic:
        return VeskErrors::NotEnoughMagic;
    case ResourceType::Gems:
        return VeskErrors::NotEnoughGems;
    case ResourceType::Energy:
        return VeskErrors::NotEnoughEnergy;
    // Listed ahead of the default so that it gives the general error whether or not it falls in
    // the range of IsScroll.
    case ResourceType::DarkAndLightScroll:
        return VeskErrors::NotEnoughResources;
    default:
        return IsScroll(type) ? VeskErrors::NotEnoughScrolls : VeskErrors::NotEnoughResources;
    }
}

void PlayerInfo::TakeResources(const Price& price, int scale)
{
    const Price::Entries entries = price.Resources();
    // Entries are taken one at a time, so a kind named twice can raise two change events.
    for (const OneResource& entry : entries)
        TakeResources(entry.m_Type, entry.Amount(), scale);
}

void PlayerInfo::TakeResources(ResourceType type, int amount, int scale)
{
    // Nothing stops the balance going below zero here; the check belongs to the caller.
    SetResources(type, Saturate(static_cast<long long>(GetResources(type)) - static_cast<long long>(amount) * scale));
}

VeskErrors PlayerInfo::TryToTakeResources(const Price& price)
{
    // The whole price is checked before anything is taken, so a refusal leaves all balances as
    // they were.
    const VeskErrors err = IsResourcesEnough(price, 1);
    if (err != VeskErrors::NoError)
        return err;
    TakeResources(price, 1);
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::TryToTakeResource(ResourceType type, int amount)
{
    if (!IsResourcesEnough(type, amount, 1))
        return GetErrIfNotEnoughResources(type);
    TakeResources(type, amount, 1);
    return VeskErrors::NoError;
}

bool PlayerInfo::IsResourcesEnoughForArena() const
{
    return IsResourcesEnough(ResourceType::ArenaEnergy, 1, 1);
}

void PlayerInfo::TakeResourcesForArena()
{
    TakeResources(ResourceType::ArenaEnergy, 1, 1);
}

void PlayerInfo::GiveResources(const Price& price)
{
    const Price::Entries entries = price.Resources();
    GiveResources(std::span<const OneResource>(entries));
}

void PlayerInfo::GiveResources(std::span<const OneResource> entries)
{
    for (const OneResource& entry : entries)
        GiveResources(entry);
}

void PlayerInfo::GiveResources(const OneResource& entry)
{
    // Experience is passed to AddExperience and is not added to a resource slot, so it skips
    // SetResources here.
    if (entry.m_Type == ResourceType::Experience)
    {
        AddExperience(entry.Amount(), true);
        return;
    }
    SetResources(entry.m_Type,
                 Saturate(static_cast<long long>(GetResources(entry.m_Type)) + static_cast<long long>(entry.Amount())));
}
