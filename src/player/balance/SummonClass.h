#pragma once

#include "player/balance/Price.h"

#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

/// One summon offer: its name key, its price and whether the store shows it without the price. Aliased as
/// BasicParams::SummonClass::Summon; the summons define its draw.
class Summon
{
public:
    virtual ~Summon() = default;

    std::string m_Name;
    Price m_Price;
    bool m_Enable = true;
    bool m_ShowIfNoResources = true;
};

/// A summon paid with a scroll; every offer of the balance list is one. Aliased as
/// BasicParams::SummonClass::ScrollSummon.
class ScrollSummon : public Summon
{
public:
    static constexpr int GRADES = 6;

    /// One flag per ElementType in order: the offer may give monsters of that element.
    std::vector<bool> m_ElementType;
    glm::vec4 m_Color{1.0f};
    /// Percent chance of natural grades 1 to 6.
    std::array<float, GRADES> m_SummonChances{};
    /// Percent chance of an awakened result; the list has no key for it.
    float m_AwakeChance = 0.0f;
};

/// The summon offers in list order. Aliased as BasicParams::SummonClass.
struct SummonClass
{
    using Summon = ::Summon;
    using ScrollSummon = ::ScrollSummon;

    std::vector<std::shared_ptr<Summon>> m_Summons;
};
