#pragma once

#include "foundation/util/ProtectedInt.h"
#include "player/profile/ResourceType.h"

#include <memory>
#include <string>
#include <vector>

/// One (kind, amount) entry of a price or reward; the amount is kept masked. Aliased as Price::OneResource.
class OneResource
{
public:
    OneResource() = default;
    OneResource(ResourceType type, int amount) : m_Type(type), m_AmountValue(amount) {}

    int Amount() const { return m_AmountValue.Value(); }
    void SetAmount(int amount) { m_AmountValue.SetValue(amount); }
    std::string GetStringAmount() const { return std::to_string(Amount()); }
    /// Logs the kind and amount.
    void Print() const;

    ResourceType m_Type = ResourceType::Magic;

private:
    Game::Utils::Types::ProtectedInt m_AmountValue;
};

/// A price or reward: resource entries in order. A price built from a list shares that list, so that adding to
/// the price changes the list it was made from. Aliased as BasicParams::Price.
class Price
{
public:
    using OneResource = ::OneResource;
    using Entries = std::vector<OneResource>;

    Price() : m_Resourses(std::make_shared<Entries>()) {}
    explicit Price(std::shared_ptr<Entries> entries)
        : m_Resourses(entries ? std::move(entries) : std::make_shared<Entries>())
    {
    }
    Price(ResourceType type, int amount) : Price() { m_Resourses->emplace_back(type, amount); }

    /// Shared prices of one entry of 0 Magic and 0 Energy; their users never change them.
    static const Price& ZeroPrice();
    static const Price& ZeroEnergyPrice();

    /// Adds to the first entry of the kind, or appends one.
    void AddResourses(ResourceType type, int amount);
    void AddResourse(const OneResource& entry) { AddResourses(entry.m_Type, entry.Amount()); }
    void AddPrice(const Price& other);
    void ClearPricesAmount();
    void ClearResources() { m_Resourses->clear(); }
    bool HasResourceType(ResourceType type) const;
    /// The first Magic, Gems or Energy entry, the one a price button shows; nullptr when there is none.
    const OneResource* GiveUIPrice() const;
    static bool isResourceAllowedInUI(const OneResource& entry);

    const Entries& Resources() const { return *m_Resourses; }
    Entries& Resources() { return *m_Resourses; }
    bool Empty() const { return m_Resourses->empty(); }
    /// The amount of each stored kind summed over the entries (a kind may appear twice in a listed price).
    std::vector<long long> SumPerKind() const;

private:
    std::shared_ptr<Entries> m_Resourses;
};

/// The regular and the alternative price of one purchase; either may be empty. Aliased as BasicParams::DoublePrice.
struct DoublePrice
{
    Price m_OriginalPrice;
    Price m_AlternativePrice;
};
