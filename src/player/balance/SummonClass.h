#pragma once

#include "player/balance/Price.h"

#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

class MyMonster;
class PlayerInfo;

/// One summon offer: its name key, its price and whether the store shows it without the price. Aliased as
/// BasicParams::SummonClass::Summon; the summons define its draw.
class Summon
{
public:
    virtual ~Summon() = default;

    // The draw of an offer (the summons define these)
    virtual bool CanShowInStore(const PlayerInfo& player) const;
    /// One new monster of the next instance id, or nullptr.
    virtual MyMonster* PerformSummon(PlayerInfo& player);
    virtual int GetMinGrade() const { return 0; }
    /// The player's amount of the price's first scroll; 0 without one.
    int GetAmountForNotification(const PlayerInfo& player) const;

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

    bool CanShowInStore(const PlayerInfo& player) const override;
    MyMonster* PerformSummon(PlayerInfo& player) override;
    /// The lowest grade whose chance is above 0.001; 0 when none.
    int GetMinGrade() const override;
    /// The tile's grade range, "3-5"; "100-1" when no grade has a chance.
    std::string GetGradeRange() const;
};

/// The summon offers in list order. Aliased as BasicParams::SummonClass.
struct SummonClass
{
    using Summon = ::Summon;
    using ScrollSummon = ::ScrollSummon;

    std::vector<std::shared_ptr<Summon>> m_Summons;

    /// The first offer whose price names this scroll, when it is a scroll summon.
    const ScrollSummon* GetScrollSummon(ResourceType scroll) const;
};
