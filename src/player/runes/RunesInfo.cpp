/*
 * Turns the rune node of the configuration list into lookup maps and holds the one configuration
 * in use. Read walks the node section by section, with the helpers above it parsing keys, ranges
 * and rules, and throws on text that does not parse. It fills a fresh object and installs nothing
 * itself, so a failed read leaves the configuration in use as it was until Install is called with
 * a complete one. The Get and Find methods look up those maps and return pointers or references
 * into them, valid as long as the configuration lives.
 */
#include "player/runes/RunesInfo.h"

#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/ListTree.h"
#include "gamedata/json/JsonExt.h"
#include "player/runes/RuneCharacteristicHelper.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace
{

using Game::JsonValue;
using Game::Utils::Json::JsonExt;
using Game::Utils::Json::Converters::ListTree;

// Accepts a whole number that fills the entire text; a leading minus is allowed, while spaces, a
// plus sign or an overflow of int make it throw.
int ParseIntKey(const std::string& key)
{
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12a" is
    // caught only by comparing the end pointer.
    if (key.empty() || error != std::errc() || end != key.data() + key.size())
        throw std::invalid_argument("rune key \"" + key + "\" is no whole number");
    return value;
}

std::string Trim(std::string_view text)
{
    // Only the space character counts, not tabs. Text of nothing but spaces finds no first
    // character and gives an empty string.
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

/// The parts of text between separators, spaces trimmed.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        // The result has at least one part: empty text gives one empty part, and a trailing
        // separator adds an empty last one. "HP+, ATK%" split at the comma gives "HP+" and "ATK%".
        const auto at = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

/// Locale-independent, with a point.
float ParseFloat(const std::string& text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1,5" is refused, since parsing stops at the comma and leaves text over.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is no number");
    return value;
}

const JsonValue& ParamsOf(const JsonValue& node, const char* what)
{
    const JsonValue* params = ListTree::Params(node);
    if (!params)
        throw std::invalid_argument(std::string("rune node without params: ") + what);
    return *params;
}

/// The named child's children as (key, node); a missing child is an error.
std::vector<std::pair<std::string, const JsonValue*>> Children(const JsonValue& node, std::string_view name)
{
    // Holds copies of the keys but pointers to the nodes, so the JSON tree must outlive the list.
    // A child whose own children are no object gives an empty list.
    std::vector<std::pair<std::string, const JsonValue*>> children;
    const JsonValue* childs = ListTree::Childs(ListTree::Child(node, name));
    if (childs && childs->is_object())
        for (const auto& [key, child] : childs->items())
            children.emplace_back(key, &child);
    return children;
}

// Ranges and main-stat rules keep their text under the same parameter name; the caller decides
// whether to split it at '-' or '/'.
std::string RuneBonusText(const JsonValue& node)
{
    return JsonExt::Get<std::string>(ParamsOf(node, "runeBonus"), "runeBonus");
}

} // namespace

const Price& LevelUpInfo::GetPrice(int grade) const
{
    // Shares the lookup with FindPrice, which returns nullptr instead of throwing for callers that
    // can go on without a price.
    if (const Price* price = FindPrice(grade))
        return *price;
    throw std::invalid_argument("No price for " + std::to_string(grade) + " grade of " +
                                Game::Utils::ToStringCached(Rarity) + " rune of " + std::to_string(Level) + " level");
}

const Price* LevelUpInfo::FindPrice(int grade) const
{
    const auto it = m_Price.find(grade);
    return it == m_Price.end() ? nullptr : &it->second;
}

const LevelUpInfo* LevelUpsInfo::GetLevelUpInfo(int level) const
{
    // Entries run from 0 without gaps: with 3 of them levels 0 to 2 are found, while level 3, the
    // maximum, gives nullptr.
    const auto it = m_Info.find(level);
    return it == m_Info.end() ? nullptr : &it->second;
}

const std::vector<RuneCharacteristic>* RunesInfo::GetCharacteristics(int slot) const
{
    const auto it = m_CharacteristicsBySlot.find(slot);
    return it == m_CharacteristicsBySlot.end() ? nullptr : &it->second;
}

const RuneCharacteristicExtraBonusRange* RunesInfo::GetExtraBonusRange(int grade, RuneCharacteristic kind) const
{
    // Two steps, grade then kind; find rather than operator[] keeps a failed lookup from adding an
    // entry, and a gap at either step gives nullptr.
    const auto it = m_ExtraBonusPerLevel.find(grade);
    if (it == m_ExtraBonusPerLevel.end())
        return nullptr;
    const auto range = it->second.find(kind);
    return range == it->second.end() ? nullptr : &range->second;
}

const RuneCharacteristicBonusInfo* RunesInfo::GetBonusInfo(int grade, RuneCharacteristic kind) const
{
    const auto it = m_BonusPerLevel.find(grade);
    if (it == m_BonusPerLevel.end())
        return nullptr;
    const auto rule = it->second.find(kind);
    return rule == it->second.end() ? nullptr : &rule->second;
}

int RunesInfo::GetExtraBonusesNumber(GeneralQuality rarity) const
{
    const auto it = m_ExtraBonusNumberByQuality.find(rarity);
    if (it == m_ExtraBonusNumberByQuality.end())
        throw std::invalid_argument("No extra bonus number for rarity " + Game::Utils::ToStringCached(rarity));
    return it->second;
}

const Price* RunesInfo::GetTakeOffPrice(int grade) const
{
    const auto it = m_TakeOffPrice.find(grade);
    return it == m_TakeOffPrice.end() ? nullptr : &it->second;
}

std::shared_ptr<const RunesInfo> RunesInfo::Read(const JsonValue& node)
{
    auto info = std::make_shared<RunesInfo>();
    // Without params the basic numbers stay unset and GetRunesBasicInfo returns nullptr, while the
    // other sections are still read.
    if (const JsonValue* params = ListTree::Params(node))
    {
        RunesBasicInfo basic;
        basic.m_RunePrefixChance = JsonExt::Get<float>(*params, "runePrefixChance");
        basic.m_SellingRuneStarskoef = JsonExt::Get<float>(*params, "sellingRuneStarsKoef");
        basic.m_SellingRuneStatskoef = JsonExt::Get<float>(*params, "sellingRuneStatsKoef");
        basic.m_SellingRuneTypekoef = JsonExt::Get<float>(*params, "sellingRuneTypeKoef");
        basic.m_SellingRuneBasePrice = JsonExt::Get<float>(*params, "sellingRuneBasePrice");
        basic.m_TakeOffRunePrice = JsonExt::Get<int>(*params, "takeOffRunePrice");
        info->m_RunesBasicInfo = basic;
    }

    for (const auto& [key, child] : Children(node, "characteristicBySlot"))
    {
        auto& kinds = info->m_CharacteristicsBySlot[ParseIntKey(key)];
        // Different keys can parse to the same slot, as "1" and "01" do; clearing lets the later
        // list replace the earlier instead of adding to it.
        kinds.clear();
        const auto text = JsonExt::Get<std::string>(ParamsOf(*child, key.c_str()), "runeCharacteristics");
        for (const std::string& name : Split(text, ','))
            kinds.push_back(Game::Utils::RuneCharacteristicHelper::FromShort(name));
    }

    for (const auto& [key, child] : Children(node, "extraBonusNumber"))
        info->m_ExtraBonusNumberByQuality[Game::Utils::EnumHelper::ParseEnum<GeneralQuality>(key)] =
            JsonExt::Get<int>(ParamsOf(*child, key.c_str()), "numberOfExtraBonuses");

    for (const auto& [gradeKey, gradeNode] : Children(node, "extraBonusPerLevel"))
    {
        // Creates the grade's entry even when no kinds follow, so such a grade is present but has
        // no ranges.
        auto& ranges = info->m_ExtraBonusPerLevel[ParseIntKey(gradeKey)];
        if (const JsonValue* kinds = ListTree::Childs(*gradeNode); kinds && kinds->is_object())
            for (const auto& [kindKey, kindNode] : kinds->items())
            {
                // Written "from-to": "3-18" gives a step of (18 - 3) / 15 = 1, so roll 4 is worth
                // 7. A leading minus would make the first part empty, which ParseIntKey refuses.
                const auto parts = Split(RuneBonusText(kindNode), '-');
                if (parts.size() < 2)
                    throw std::invalid_argument("rune range \"" + RuneBonusText(kindNode) + "\" has too few parts");
                ranges[Game::Utils::RuneCharacteristicHelper::FromShort(kindKey)] = RuneCharacteristicExtraBonusRange(
                    static_cast<float>(ParseIntKey(parts[0])), static_cast<float>(ParseIntKey(parts[1])));
            }
    }

    for (const auto& [gradeKey, gradeNode] : Children(node, "bonusPerLevel"))
    {
        auto& rules = info->m_BonusPerLevel[ParseIntKey(gradeKey)];
        if (const JsonValue* kinds = ListTree::Childs(*gradeNode); kinds && kinds->is_object())
            for (const auto& [kindKey, kindNode] : kinds->items())
            {
                // Written "base/each level/maximum", with fractions allowed: "10/2.5/50" starts at
                // 10, grows by 2.5 a level and has 50 as its maximum. Parts after the third are
                // ignored.
                const auto parts = Split(RuneBonusText(kindNode), '/');
                if (parts.size() < 3)
                    throw std::invalid_argument("rune rule \"" + RuneBonusText(kindNode) + "\" has too few parts");
                rules[Game::Utils::RuneCharacteristicHelper::FromShort(kindKey)] = {
                    ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
            }
    }

    // The one node whose children are a JSON array rather than an object.
    const JsonValue& levelUpsNode = ListTree::Child(node, "lvlUpsInfo");
    // find gives end() on a node that is no object as well, so that case also reaches the throw
    // below.
    const auto found = levelUpsNode.find("childs");
    const JsonValue* levelUps = found == levelUpsNode.end() ? nullptr : &*found;
    if (!levelUps || !levelUps->is_array())
        throw std::invalid_argument("\"lvlUpsInfo\" holds no array");
    // The level comes from the entry's position in the array, not from a field in it, so
    // reordering entries changes which level each one serves.
    int level = 0;
    for (const JsonValue& entry : *levelUps)
    {
        const JsonValue& params = ParamsOf(entry, "lvlUpsInfo");
        std::map<int, Price> prices;
        for (const auto& [gradeKey, priceNode] : Children(entry, "price"))
            prices[ParseIntKey(gradeKey)] =
                Price(ResourceType::Magic, JsonExt::Get<int>(ParamsOf(*priceNode, "price"), "lvlUpPrice"));
        const auto rarity =
            Game::Utils::EnumHelper::ParseEnum<GeneralQuality>(JsonExt::Get<std::string>(params, "generalQuality"));
        // LevelUpInfo has no default constructor, so operator[] cannot be used here; emplace never
        // meets an existing key because the level rises with every entry.
        info->m_LevelUpsInfo.m_Info.emplace(
            level, LevelUpInfo(rarity, level, JsonExt::Get<float>(params, "chance"), std::move(prices)));
        ++level;
    }

    // Keyed by grade. These are the prices GetTakeOffPrice returns; the single number in the basic
    // params is separate.
    for (const auto& [gradeKey, child] : Children(node, "takeOffPrice"))
        info->m_TakeOffPrice[ParseIntKey(gradeKey)] =
            Price(ResourceType::Magic, JsonExt::Get<int>(ParamsOf(*child, "takeOffPrice"), "takeOffRunePrice"));
    return info;
}

namespace
{
std::shared_ptr<const RunesInfo>& InstalledInfo()
{
    // Created on first use, so static initialisers elsewhere can call it, and starts as an empty
    // configuration rather than null.
    static std::shared_ptr<const RunesInfo> info = std::make_shared<RunesInfo>();
    return info;
}
} // namespace

void RunesInfo::Install(std::shared_ptr<const RunesInfo> info)
{
    // A null argument is ignored, which keeps the pointer that Installed dereferences non-null.
    // Replacing the configuration can free the previous one, so pointers and references taken from
    // it must not be kept across an install.
    if (info)
        InstalledInfo() = std::move(info);
}

const RunesInfo& RunesInfo::Installed()
{
    return *InstalledInfo();
}
