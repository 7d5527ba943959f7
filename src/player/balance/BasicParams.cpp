/*
 * Keeps the one installed balance list and answers range-checked lookups on it, so callers may
 * pass raw element, quality or level numbers. InitParams swaps a list in, and the lookups that
 * depend on it read it through Meta(), directly or by way of Tutorial() and Slots(). The
 * experience curve is held apart from the list, so installing a newer list leaves it in place.
 */
#include "player/balance/BasicParams.h"

#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"

#include <algorithm>
#include <array>

namespace
{

std::shared_ptr<const BasicParamsMeta>& Installed()
{
    static std::shared_ptr<const BasicParamsMeta> meta;
    return meta;
}

BasicParams::ExperienceCurve& Curve()
{
    static BasicParams::ExperienceCurve curve = nullptr;
    return curve;
}

const std::array<std::string, 4> SKINS = {"SandObstacles", "Obstacles", "SnowObstacles", "HalloweenObstacles"};
constexpr int CURVE_CAP = 40;

} // namespace

void BasicParams::InitParams(std::shared_ptr<const BasicParamsMeta> meta)
{
    // A null list is ignored, and the one installed before stays.
    if (!meta)
        return;
    // The rune configuration comes with this list, read with it: a list whose runes do not read is refused whole.
    if (meta->m_RunesInfo)
        RunesInfo::Install(meta->m_RunesInfo);
    // Runs once the list's runes are installed and before the list itself becomes visible through
    // Meta().
    Game::Main::Rune::PrepareRuneSets();
    Installed() = std::move(meta);
}

const BasicParamsMeta& BasicParams::Meta()
{
    static const BasicParamsMeta empty;
    const auto& meta = Installed();
    // The reference is into the shared list, and the next InitParams drops the share held here, so
    // call again instead of keeping it.
    return meta ? *meta : empty;
}

bool BasicParams::IsInstalled()
{
    return Installed() != nullptr;
}

void BasicParams::SetPlayerExperienceCurve(ExperienceCurve curve)
{
    Curve() = curve;
}

ResourceType BasicParams::GetResourceForElement(int elementType)
{
    // The stones run Fire, Water, Earth, Air, Dark, Light; the elements Fire, Water, Air, Earth, Light, Dark.
    static constexpr std::array<ResourceType, ELEMENT_COUNT> STONES = {
        ResourceType::Elem_Fire,  ResourceType::Elem_Water, ResourceType::Elem_Air,
        ResourceType::Elem_Earth, ResourceType::Elem_Light, ResourceType::Elem_Dark};
    if (elementType < 0 || elementType >= ELEMENT_COUNT)
        return ResourceType::Elem_Magic;
    return STONES[static_cast<size_t>(elementType)];
}

int BasicParams::GetExperienceTheNextPlayerLevel(int level)
{
    const auto& table = Tutorial().m_PlayerExperienceForTheFirstLevels;
    const int count = static_cast<int>(table.size());
    // With a table of 3 entries, levels 0 and 1 give entry 0, level 3 gives entry 2, and level 4
    // goes on to the curve.
    if (level <= count)
    {
        if (table.empty())
            return 0;
        // Level 0 is a new profile's, before its first level-up: it needs what level 1 needs.
        return table[static_cast<size_t>(std::max(level, 1) - 1)];
    }
    // Until a curve is set, levels past the table repeat its last entry.
    if (!Curve())
        return table.empty() ? 0 : table.back();
    // Adding 0.5 before the cast rounds to the nearest whole number; level 55 asks the curve for
    // level 40.
    return static_cast<int>(Curve()(std::min(level, CURVE_CAP)) + 0.5f);
}

const DoublePrice& BasicParams::GetPriceForExtention(int bought)
{
    static const DoublePrice none;
    const auto& prices = Slots().m_PricingPerSize;
    if (prices.empty())
        return none;
    const int last = static_cast<int>(prices.size()) - 1;
    // With 3 prices, 5 bought extensions still give entry 2; CanPurchaseMoreExtensions is what
    // tells that none is left.
    return prices[static_cast<size_t>(std::clamp(bought, 0, last))];
}

bool BasicParams::CanPurchaseMoreExtensions(int bought)
{
    return bought < static_cast<int>(Slots().m_PricingPerSize.size());
}

int BasicParams::GetSlotsForExtentions(int bought)
{
    return Slots().m_Params.m_Default + bought * Slots().m_Params.m_SlotsPerPurchase;
}

glm::vec4 BasicParams::GetColorFromElement(int element)
{
    const auto& colors = Meta().ColorsByElement;
    return element >= 0 && element < ELEMENT_COUNT ? colors[static_cast<size_t>(element)] : glm::vec4(0.0f);
}

glm::vec4 BasicParams::GetColorFromElement2(int element)
{
    glm::vec4 color = GetColorFromElement(element);
    color.a = 0.1f;
    return color;
}

glm::vec4 BasicParams::GetColorFromQuality(int quality)
{
    const auto& colors = Meta().ColorsByQuality;
    return quality >= 0 && quality < QUALITY_COUNT ? colors[static_cast<size_t>(quality)] : glm::vec4(0.0f);
}

const std::string& BasicParams::GetSkinForLevel(int level)
{
    const int count = static_cast<int>(SKINS.size());
    // The second modulo keeps the index non-negative: levels 1 and 5 give 0, and level 0 gives (-1
    // + 4) % 4 = 3.
    const int index = ((level - 1) % count + count) % count;
    return SKINS[static_cast<size_t>(index)];
}

BasicParams::Relation BasicParams::GetRelation(int attacker, int target)
{
    if (attacker < 0 || attacker >= ELEMENT_COUNT || target < 0 || target >= ELEMENT_COUNT)
        return Relation::Neutral;
    return Meta().Relations[static_cast<size_t>(attacker)][static_cast<size_t>(target)];
}

const std::vector<TutorialMonster>& TutorialData::GetMyInitialMonsters() const
{
    // Wave 0 of the tutorial is the player's own starting team.
    return GetTutorialWave(0);
}

const std::vector<TutorialMonster>& TutorialData::GetTutorialWave(int n) const
{
    static const std::vector<TutorialMonster> none;
    if (n < 0 || n >= static_cast<int>(m_TutorialWaves.size()))
        return none;
    return m_TutorialWaves[static_cast<size_t>(n)];
}
