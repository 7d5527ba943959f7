// The draw of the summon offers: grade with remembered chances, optional awakening, the tutorial's forced kind.

#include "foundation/util/HelpMethods.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"

#include <cstdint>

namespace
{

// Percentages up to this value count as absent for awakening and for the grade label. GetMinGrade
// has its own limit of 0.001, so a chance of 0.005 gives a minimum grade yet stays out of the
// label.
constexpr float PRESENT = 0.01f;

/// The first scroll entry of a price, or nullptr.
const OneResource* FirstScroll(const Price& price)
{
    for (const OneResource& entry : price.Resources())
        if (PlayerInfo::IsScroll(entry.m_Type))
            return &entry;
    return nullptr;
}

} // namespace

bool Summon::CanShowInStore(const PlayerInfo&) const
{
    return m_ShowIfNoResources;
}

MyMonster* Summon::PerformSummon(PlayerInfo&)
{
    return nullptr;
}

int Summon::GetAmountForNotification(const PlayerInfo& player) const
{
    const OneResource* scroll = FirstScroll(m_Price);
    return scroll ? player.GetResources(scroll->m_Type) : 0;
}

bool ScrollSummon::CanShowInStore(const PlayerInfo& player) const
{
    if (m_ShowIfNoResources)
        return true;
    const OneResource* scroll = FirstScroll(m_Price);
    // An offer without a scroll in its price is shown even with the flag off; otherwise the player
    // must be able to pay the scroll entry once.
    return !scroll || player.IsResourcesEnough(*scroll, 1);
}

MyMonster* ScrollSummon::PerformSummon(PlayerInfo& player)
{
    // The chances are indexed from 0, so index 2 means grade 3.
    const int grade = player.GetSavedDropChances().GetRandomSummon(m_SummonChances) + 1;

    GeneralQuality quality = GeneralQuality::Common;
    if (m_AwakeChance > PRESENT)
    {
        SavedDropChances& chances = player.GetSavedDropChances();
        // Remembered and nominal chance add up, and a miss keeps the sum. With a memory of 20 and
        // a nominal 5, the roll is compared with 25; a miss stores 25, a hit stores -75, so
        // further draws must first earn the 100 back.
        const float chance = chances.GetAwakenedChance() + m_AwakeChance;
        const bool awakened = chance >= static_cast<float>(HelpMethods::GetRandom());
        chances.SetAwakenedChance(awakened ? chance - 100.0f : chance);
        if (awakened)
            quality = GeneralQuality::Epic;
    }

    Monster* kind = nullptr;
    if (const std::string forced = player.GetHost().GetMonsterForSummon(); !forced.empty())
        kind = MonstersManager::GetMonsterByName(forced);
    // An empty forced name, or one that yields no monster, falls through to the random draw. Only
    // that draw uses the grade.
    if (!kind)
    {
        std::vector<std::uint8_t> elements;
        for (const bool allowed : m_ElementType)
            elements.push_back(allowed ? 1 : 0);
        kind = MonstersManager::GetRandomMonster(grade, elements);
    }
    if (!kind)
        return nullptr;
    // The id is requested only once a kind is found, so a draw that ends in nullptr uses up none.
    return MyMonster::SummonMonster(kind, player.RequestInstanceId(), quality, &player);
}

int ScrollSummon::GetMinGrade() const
{
    for (int g = 0; g < GRADES; ++g)
        if (m_SummonChances[static_cast<std::size_t>(g)] > 0.001f)
            return g + 1;
    return 0;
}

std::string ScrollSummon::GetGradeRange() const
{
    // The crossed start values let the first present grade replace both limits. Chances of 0, 0,
    // 60, 30, 10, 0 give "3-5".
    int lowest = 100;
    int highest = 1;
    for (int g = 0; g < GRADES; ++g)
        if (m_SummonChances[static_cast<std::size_t>(g)] > PRESENT)
        {
            lowest = std::min(lowest, g + 1);
            highest = std::max(highest, g + 1);
        }
    return std::to_string(lowest) + "-" + std::to_string(highest);
}

const ScrollSummon* SummonClass::GetScrollSummon(ResourceType scroll) const
{
    // The first matching offer decides: if it is not a ScrollSummon the cast gives nullptr and
    // later offers are not tried. A kind that is not a scroll matches nothing.
    for (const auto& summon : m_Summons)
        for (const OneResource& entry : summon->m_Price.Resources())
            if (PlayerInfo::IsScroll(entry.m_Type) && entry.m_Type == scroll)
                return dynamic_cast<const ScrollSummon*>(summon.get());
    return nullptr;
}
