/*
 * Implements a price as a list of resource entries, which may hold one kind more than once. Adding
 * changes the first entry of a kind, while SumPerKind totals them all.
 */
#include "player/balance/Price.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"

void OneResource::Print() const
{
    Engine::Log::Info("{} > {}", Game::Utils::ToStringCached(m_Type), Amount());
}

const Price& Price::ZeroPrice()
{
    // Holds one entry of amount 0, so HasResourceType(Magic) is true for it.
    static const Price price(ResourceType::Magic, 0);
    return price;
}

const Price& Price::ZeroEnergyPrice()
{
    static const Price price(ResourceType::Energy, 0);
    return price;
}

void Price::AddResourses(ResourceType type, int amount)
{
    for (OneResource& entry : *m_Resourses)
        if (entry.m_Type == type)
        {
            entry.SetAmount(entry.Amount() + amount);
            return;
        }
    m_Resourses->emplace_back(type, amount);
}

void Price::AddPrice(const Price& other)
{
    // A copy, so that adding a price to itself doubles it instead of walking a growing list.
    const Entries entries = other.Resources();
    for (const OneResource& entry : entries)
        AddResourse(entry);
}

void Price::ClearPricesAmount()
{
    // The entries stay, so the price still reports the same kinds.
    for (OneResource& entry : *m_Resourses)
        entry.SetAmount(0);
}

bool Price::HasResourceType(ResourceType type) const
{
    for (const OneResource& entry : *m_Resourses)
        if (entry.m_Type == type)
            return true;
    return false;
}

const OneResource* Price::GiveUIPrice() const
{
    // The first displayable entry in list order wins, even at amount 0; the pointer is into the
    // list and does not survive its growth.
    for (const OneResource& entry : *m_Resourses)
        if (isResourceAllowedInUI(entry))
            return &entry;
    return nullptr;
}

bool Price::isResourceAllowedInUI(const OneResource& entry)
{
    return entry.m_Type == ResourceType::Magic || entry.m_Type == ResourceType::Gems ||
           entry.m_Type == ResourceType::Energy;
}

std::vector<long long> Price::SumPerKind() const
{
    // Indexed by kind and summed in 64 bits, so several large int amounts do not overflow.
    std::vector<long long> sums(RESOURCE_KINDS, 0);
    for (const OneResource& entry : *m_Resourses)
    {
        const int kind = static_cast<int>(entry.m_Type);
        if (kind >= 0 && kind < RESOURCE_KINDS)
            sums[static_cast<size_t>(kind)] += entry.Amount();
    }
    return sums;
}
