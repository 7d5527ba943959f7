/*
 * Turns the JSON tree of the balance list into a BasicParamsMeta, section by section. Each
 * top-level section is fetched through RootChild, which throws when it is absent, and is then
 * handed to its own reader; inside a section, ParamsOf and ChildsOf turn missing parts into an
 * empty object. Names of elements and qualities become array indices through ParseName, while
 * resource kinds in prices are checked strictly. The result is returned only after the last
 * section has been read, so an exception leaves nothing half-built behind.
 */
#include "player/balance/BasicParamsConverter.h"

#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/ListTree.h"
#include "gamedata/converters/SplitText.h"
#include "gamedata/json/JsonExt.h"
#include "player/runes/RunesInfo.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Models
{

namespace
{

using Game::Utils::EnumHelper;
using Game::Utils::Json::JsonExt;
using Game::Utils::Json::Converters::ListTree;
using Game::Utils::Json::Converters::SplitText;

// The order is the index order of ColorsByElement and of both sides of Relations, so a name's
// position here must equal its element number.
constexpr std::string_view ELEMENT_NAMES[] = {"Fire", "Water", "Air", "Earth", "Light", "Dark"};
constexpr std::string_view QUALITY_NAMES[] = {"Common", "Magic", "Rare", "Epic", "Legendary"};

/// A name read leniently: not a member gives 0.
int ParseName(std::span<const std::string_view> names, std::string_view name)
{
    // The match is exact, including case: "Epic" among the qualities gives 3, while "epic" gives
    // 0, the same result as "Common".
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return 0;
}

const JsonValue& EmptyObject()
{
    // Static, because ParamsOf and ChildsOf return references to it that must outlive the call.
    static const JsonValue empty = JsonValue::object();
    return empty;
}

const JsonValue& ParamsOf(const JsonValue& node)
{
    // A node without parameters reads as an empty object, so callers can look up keys without
    // testing for null first.
    const JsonValue* params = ListTree::Params(node);
    return params ? *params : EmptyObject();
}

const JsonValue& ChildsOf(const JsonValue& node)
{
    const JsonValue* childs = ListTree::Childs(node);
    return childs ? *childs : EmptyObject();
}

template <class T>
T Get(const JsonValue& params, std::string_view key)
{
    return JsonExt::Get<T>(params, key);
}

/// A top-level node: the root's own member.
const JsonValue& RootChild(const JsonValue& root, const char* name)
{
    // Looks at the root directly and demands an object, so a missing section is reported by its
    // name instead of being read as empty.
    const auto found = root.find(name);
    if (found == root.end() || !found->is_object())
        throw std::out_of_range(std::string("Basic: the list lacks \"") + name + "\"");
    return *found;
}

int ParseIntKey(const std::string& key)
{
    int value = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    // Testing the end pointer makes the whole key count: "12" gives 12, while "12a", "+12" and an
    // empty key throw.
    if (ec != std::errc() || ptr != end)
        throw std::invalid_argument("Basic: \"" + key + "\" is not a whole number");
    return value;
}

/// A decimal number written with a point, whatever the locale.
float ParseFloat(std::string_view text)
{
    // from_chars skips no leading blanks and the end check below allows no trailing ones, so both
    // are cut first: " 0.5 " gives 0.5. Only spaces are cut; a tab still throws.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw std::invalid_argument("Basic: \"" + std::string(text) + "\" is not a number");
    return value;
}

void ReadColors(const JsonValue& node, std::span<glm::vec4> colors, std::span<const std::string_view> names)
{
    for (const auto& [key, child] : ChildsOf(node).items())
    {
        // The key picks the slot, not the position in the list. Names and colours must therefore
        // have equal length, and a slot whose name the list omits keeps the value it had.
        const int index = ParseName(names, key);
        colors[static_cast<size_t>(index)] =
            BasicParamsConverter::ParseColor(Get<std::string>(ParamsOf(child), "color"));
    }
}

HitParams ReadHit(const JsonValue& node)
{
    const JsonValue& p = ParamsOf(node);
    return {Get<int>(p, "chance"), Get<int>(p, "damageScale")};
}

GameConstants ReadConstants(const JsonValue& node)
{
    const JsonValue& p = ParamsOf(node);
    GameConstants c;
    // Each row ties a JSON key to the field it fills through a pointer to member. A new
    // whole-number constant needs a field in GameConstants and a row here; the loop below does the
    // rest.
    const struct
    {
        const char* key;
        int GameConstants::*field;
    } ints[] = {
        {"energyDefaultRecoverTime", &GameConstants::m_EnergyDefaultRecoverTime},
        {"arenaEnergyDefaultRecoverTime", &GameConstants::m_ArenaEnergyDefaultRecoverTime},
        {"criticalRateIncreaseOfAdvantage", &GameConstants::CriticalRateIncreaseOfAdvantage},
        {"damageChangeOfDisadvantage", &GameConstants::DamageChangeOfDisadvantage},
        {"minimumResistance", &GameConstants::MinimumResistance},
        {"energy_base", &GameConstants::m_EnergyBase},
        {"energy_per_level", &GameConstants::m_EnergyPerLevel},
        {"max_arena_energy", &GameConstants::m_MaxArenaEnergy},
        {"changeName", &GameConstants::m_ChangeNamePrice},
        {"arena_win", &GameConstants::m_ArenaWinPoints},
        {"arena_lose", &GameConstants::m_ArenaLosePoints},
        {"arena_draw", &GameConstants::m_ArenaDrawPoints},
        {"matchtime", &GameConstants::m_MatchTime},
        {"rating_win", &GameConstants::m_ArenaWinRating},
        {"rating_lose", &GameConstants::m_ArenaLoseRating},
    };
    // The same scheme for fractional constants. The two tables are separate because a pointer to
    // member carries the field's type, so a field that changes type must move to the other table.
    const struct
    {
        const char* key;
        float GameConstants::*field;
    } floats[] = {
        {"energy_speed", &GameConstants::EnergyKoeffFromSpeed},
        {"Sc_Buff_ATK", &GameConstants::m_Buff_ATK_Scale},
        {"Sc_Buff_DEF", &GameConstants::m_Buff_DEF_Scale},
        {"Sc_Buff_SPD", &GameConstants::m_Buff_SPD_Scale},
        {"Sc_Buff_CRIR", &GameConstants::m_Buff_CRIR_Scale},
        {"Sc_Buff_CRI_Resist", &GameConstants::m_Buff_m_Buff_CRI_Resist_Scale},
        {"Sc_Buff_Heal", &GameConstants::m_Buff_Heal_Scale},
        {"Sc_Buff_Reflect", &GameConstants::m_Buff_Reflect_Scale},
        {"Sc_Buff_DMG", &GameConstants::m_Buff_DMG_Scale},
        {"Sc_Buff_Weak", &GameConstants::m_Buff_Weak_Scale},
        {"Sc_Buff_Crush", &GameConstants::m_Buff_Crush_Scale},
        {"Sc_DMG_Attack", &GameConstants::m_DMG_Attack},
        {"Sc_DMG_Super", &GameConstants::m_DMG_Super},
        {"Sc_DMG_In", &GameConstants::m_DMG_In},
        {"Sc_DMG_Out", &GameConstants::m_DMG_Out},
        {"speed_scale", &GameConstants::m_SpeedScale},
        {"energy_scale", &GameConstants::m_EnergyScale},
        {"defeat_exp_scale", &GameConstants::m_DefeatExpScale},
        {"heal_wave", &GameConstants::m_Heal_After_Wave},
        {"damage_energy", &GameConstants::m_DamageEnergyRestore},
    };
    for (const auto& entry : ints)
        c.*entry.field = Get<int>(p, entry.key);
    for (const auto& entry : floats)
        c.*entry.field = Get<float>(p, entry.key);
    c.m_DiscordLink = Get<std::string>(p, "discord");
    return c;
}

void ReadRelations(const JsonValue& node, BasicParamsMeta& meta)
{
    // Pairs the list does not mention count as Neutral.
    for (auto& row : meta.Relations)
        row.fill(Relation::Neutral);
    for (const auto& [attacker, child] : ChildsOf(node).items())
    {
        // An attacker without targets is skipped, which leaves its whole row Neutral.
        const JsonValue* targets = ListTree::Childs(child);
        if (!targets)
            continue;
        const int from = ParseName(ELEMENT_NAMES, attacker);
        for (const auto& [target, relation] : targets->items())
        {
            const int to = ParseName(ELEMENT_NAMES, target);
            // Each direction is its own entry: "Earth" under "Fire" with "Advantage" sets
            // Relations[0][3] and leaves Relations[3][0] to whatever the list says under "Earth".
            meta.Relations[static_cast<size_t>(from)][static_cast<size_t>(to)] =
                EnumHelper::ParseEnum<Relation>(Get<std::string>(ParamsOf(relation), "relation"));
        }
    }
}

TutorialData ReadTutorial(const JsonValue& node)
{
    TutorialData t;
    const JsonValue& p = ParamsOf(node);
    t.m_MinLevelForAutoBattle = Get<int>(p, "minLevelForAutoBattle");
    t.m_MinLevelForEvents = Get<int>(p, "minLevelForEvents");
    t.m_MinLevelForDungeon = Get<int>(p, "minLevelForDungeon");
    t.m_MinLevelForArena = Get<int>(p, "minLevelForArena");
    // Read only when present, so that a list without this key keeps the default of TutorialData.
    if (JsonExt::Has(p, "minLevelForBosses"))
        t.m_MinLevelForBosses = Get<int>(p, "minLevelForBosses");
    t.m_ExperienceForBattles = Get<int>(p, "experienceForBattles");
    t.m_SummonedMonster = Get<std::string>(p, "tut_sum_mon");
    t.m_SummonedMonster2 = Get<std::string>(p, "tut_sum_mon2");
    t.m_PowerUpMonster = Get<std::string>(p, "tut_pow_mon");

    // Order carries the meaning here: the first entry belongs to level 1, since
    // BasicParams::GetExperienceTheNextPlayerLevel reads entry level - 1.
    for (const JsonValue* level :
         ListTree::PositionalChildren(ListTree::Child(node, "playerExperienceForTheFirstLevels")))
        t.m_PlayerExperienceForTheFirstLevels.push_back(Get<int>(ParamsOf(*level), "count"));

    // The child's key is not used; "resourceType" decides the slot. Should a kind appear twice,
    // the later amount replaces the earlier one.
    for (const auto& [key, child] : ChildsOf(ListTree::Child(node, "initialResources")).items())
    {
        const JsonValue& entry = ParamsOf(child);
        const auto type = EnumHelper::ParseEnum<ResourceType>(Get<std::string>(entry, "resourceType"));
        const int kind = static_cast<int>(type);
        // The array has one slot for each of the RESOURCE_KINDS first kinds; a kind numbered
        // beyond them is passed over.
        if (kind < RESOURCE_KINDS)
            t.m_InitialResources[static_cast<size_t>(kind)] = Get<int>(entry, "resourceAmount");
    }

    // The order of waves must be kept, because TutorialData addresses them by index and takes
    // index 0 as the player's initial monsters.
    for (const JsonValue* wave : ListTree::PositionalChildren(ListTree::Child(node, "waves")))
    {
        std::vector<TutorialMonster> monsters;
        for (const JsonValue* monster : ListTree::PositionalChildren(ListTree::Child(*wave, "monsters")))
        {
            const JsonValue& m = ParamsOf(*monster);
            // The quality is stored as its index in QUALITY_NAMES, so "Rare" becomes 2 and an
            // unknown name becomes 0.
            monsters.push_back({Get<std::string>(m, "name"), Get<int>(m, "grade"), Get<int>(m, "level"),
                                ParseName(QUALITY_NAMES, Get<std::string>(m, "generalQuality"))});
        }
        t.m_TutorialWaves.push_back(std::move(monsters));
    }
    return t;
}

std::shared_ptr<ScrollSummon> ReadSummon(const JsonValue& node)
{
    auto summon = std::make_shared<ScrollSummon>();
    const JsonValue& p = ParamsOf(node);
    // A summon without a price node is accepted and keeps the price it was created with.
    if (const JsonValue* price = ListTree::Childs(ListTree::Child(node, "price")))
        for (const auto& [key, entry] : price->items())
            summon->m_Price.AddResourse(BasicParamsConverter::ReadPriceEntry(ParamsOf(entry)));
    summon->m_Name = Get<std::string>(p, "name");

    if (!JsonExt::Has(p, "summonChances"))
        throw std::out_of_range("Basic: a summon without \"summonChances\"");
    const std::string chancesText = Get<std::string>(p, "summonChances");
    const auto chances = SplitText(chancesText, ',');
    // The count must match exactly, because the loop below writes one array slot per number: a
    // seventh would run past the end and a missing one would leave a grade without its chance.
    if (chances.size() != ScrollSummon::GRADES)
        throw std::invalid_argument("Basic: \"summonChances\" needs six numbers");
    for (size_t i = 0; i < chances.size(); ++i)
        summon->m_SummonChances[i] = ParseFloat(chances[i]);

    if (!JsonExt::Has(p, "elements"))
        throw std::out_of_range("Basic: a summon without \"elements\"");
    const std::string elements = Get<std::string>(p, "elements");
    // Any number other than zero switches an element on: "1,0,1" gives true, false, true. The list
    // of flags is as long as the text.
    for (std::string_view flag : SplitText(elements, ','))
        summon->m_ElementType.push_back(ParseFloat(flag) != 0.0f);

    // Only the value 1 turns these two flags on; other numbers, 2 included, count as off.
    summon->m_ShowIfNoResources = Get<int>(p, "show") == 1;
    summon->m_Enable = Get<int>(p, "enable") == 1;
    if (JsonExt::Has(p, "color"))
        summon->m_Color = BasicParamsConverter::ParseColor(Get<std::string>(p, "color"));
    return summon;
}

std::vector<ReferralStep> ReadReferrals(const JsonValue& node)
{
    std::vector<ReferralStep> steps;
    for (const auto& [key, child] : ChildsOf(node).items())
    {
        ReferralStep step;
        // The step number is the child's key itself, so a key that is not a whole number makes the
        // entire list fail.
        step.m_Step = ParseIntKey(key);
        const JsonValue& p = ParamsOf(child);
        step.m_Level = Get<int>(p, "level");
        step.m_Count = Get<int>(p, "count");
        step.m_Times = Get<int>(p, "times");
        // A step without products is kept, with an empty-handed default Price.
        if (const JsonValue* products = ListTree::Childs(ListTree::Child(child, "products")))
            step.m_Products = HeroSlotsConverter::ParsePrice(*products);
        steps.push_back(std::move(step));
    }
    // The order in the object need not be numeric: sorted as text, "10" comes before "2". Sorting
    // by the parsed number gives 2, then 10, and the stable sort leaves equal steps, such as "1"
    // and "01", in the order they were read.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ReferralStep& a, const ReferralStep& b) { return a.m_Step < b.m_Step; });
    return steps;
}

} // namespace

glm::vec4 BasicParamsConverter::ParseColor(const std::string& text)
{
    std::string_view digits = text;
    if (digits.starts_with('#'))
        digits.remove_prefix(1);
    else if (digits.starts_with("0x"))
        digits.remove_prefix(2);
    // Checked after the prefix is removed, so "#FF8000" counts as six digits. It also guarantees
    // that the loop below always finds whole pairs and at most four channels.
    if (digits.size() != 6 && digits.size() != 8)
        throw std::invalid_argument("Basic: \"" + text + "\" is no colour");
    // Starting from ones is what makes alpha 1 when only six digits are given, as the loop then
    // writes just the first three channels.
    glm::vec4 color(1.0f);
    for (size_t i = 0; i * 2 < digits.size(); ++i)
    {
        int channel = 0;
        const char* first = digits.data() + i * 2;
        const auto [ptr, ec] = std::from_chars(first, first + 2, channel, 16);
        // Both characters must be used: "1G" parses as 1 but stops after one character, and is
        // refused. For "FF8000" the channels are 255, 128 and 0, giving 1.0, about 0.502 and 0.0.
        if (ec != std::errc() || ptr != first + 2)
            throw std::invalid_argument("Basic: \"" + text + "\" is no colour");
        color[static_cast<glm::length_t>(i)] = static_cast<float>(channel) / 255.0f;
    }
    return color;
}

OneResource BasicParamsConverter::ReadPriceEntry(const JsonValue& params)
{
    const JsonValue* kind = JsonExt::Find(params, "resourceType");
    // This starting value does not reach the result by default: the branches below either set the
    // kind or throw.
    ResourceType type = ResourceType::Magic;
    const auto names = Game::Utils::NamesOf<ResourceType>();
    if (kind && kind->is_number_integer())
    {
        const int value = kind->get<int>();
        // A number is an index into the kind names. With N names, 0 to N - 1 pass; the check comes
        // before the cast so that no value outside the enum gets into a price.
        if (value < 0 || value >= static_cast<int>(names.size()))
            throw std::invalid_argument("Basic: resource kind " + std::to_string(value) + " is unknown");
        type = static_cast<ResourceType>(value);
    }
    else if (!kind || !kind->is_string() || !EnumHelper::TryParseEnum(kind->get<std::string>(), type))
        throw std::invalid_argument("Basic: a price entry with an unknown resource kind " + (kind ? kind->dump() : ""));
    return OneResource(type, Get<int>(params, "resourceAmount"));
}

HeroSlots HeroSlotsConverter::ReadJson(const JsonValue& node)
{
    HeroSlots slots;
    const JsonValue& p = ParamsOf(node);
    slots.m_Params.m_Default = Get<int>(p, "default");
    slots.m_Params.m_SlotsPerPurchase = Get<int>(p, "SlotsPerPurchase");
    // Position is meaning here too: the first extension is what a player with none bought pays,
    // the second what a player with one bought pays.
    for (const JsonValue* extension : ListTree::PositionalChildren(node))
    {
        DoublePrice price;
        const JsonValue* regular = ListTree::Childs(ListTree::Child(*extension, "originalPrice"));
        const JsonValue* alternative = ListTree::Childs(ListTree::Child(*extension, "alternativePrice"));
        // Both price nodes must exist; a one-sided extension throws instead of yielding an empty
        // price for the other side.
        if (!regular || !alternative)
            throw std::out_of_range("Basic: a hero-slot extension without both prices");
        price.m_OriginalPrice = ParsePrice(*regular);
        price.m_AlternativePrice = ParsePrice(*alternative);
        slots.m_PricingPerSize.push_back(std::move(price));
    }
    return slots;
}

Price HeroSlotsConverter::ParsePrice(const JsonValue& childs)
{
    auto entries = std::make_shared<Price::Entries>();
    // Entries are appended without merging kinds, so two entries of 5 and 7 Gems stay two entries.
    // Price::SumPerKind is the method that totals them to 12.
    for (const auto& [key, entry] : childs.items())
        entries->push_back(BasicParamsConverter::ReadPriceEntry(ParamsOf(entry)));
    return Price(std::move(entries));
}

std::shared_ptr<const BasicParamsMeta> BasicParamsConverter::ReadJson(const JsonValue& root)
{
    if (!root.is_object())
        throw std::invalid_argument("Basic: the list is no object");
    // Filled privately and handed out as const at the end. If any section throws, this object is
    // dropped and whatever list is installed is untouched.
    auto meta = std::make_shared<BasicParamsMeta>();
    ReadColors(RootChild(root, "colorsByElement"), meta->ColorsByElement, ELEMENT_NAMES);
    ReadColors(RootChild(root, "colorsByQuality"), meta->ColorsByQuality, QUALITY_NAMES);
    meta->CrushingHit = ReadHit(RootChild(root, "crushingHit"));
    meta->GlancingHit = ReadHit(RootChild(root, "glancingHit"));
    const JsonValue& armor = ParamsOf(RootChild(root, "armorClass"));
    meta->m_ArmorClass = {Get<float>(armor, "arm_a"), Get<float>(armor, "arm_b"), Get<float>(armor, "arm_c")};
    const JsonValue& waiting = ParamsOf(RootChild(root, "waitingClass"));
    // Optional, so that a list without this key keeps the default of 1 second's worth set in
    // WaitingClass.
    if (JsonExt::Has(waiting, "walkingTimeBetweenWaves"))
        meta->m_WaitingClass.m_WalkingTimeBetweenWaves = Get<float>(waiting, "walkingTimeBetweenWaves");
    meta->m_GameConstants = ReadConstants(RootChild(root, "common"));
    meta->m_HeroSlots = HeroSlotsConverter::ReadJson(RootChild(root, "heroSlots"));
    ReadRelations(RootChild(root, "relations"), *meta);
    meta->m_TutorialData = ReadTutorial(RootChild(root, "tutorialData"));
    for (const auto& [key, summon] : ChildsOf(ListTree::Child(RootChild(root, "summonClass"), "summons")).items())
        meta->m_SummonClass.m_Summons.push_back(ReadSummon(summon));
    // Only stored in the list at this point; BasicParams::InitParams passes it on to RunesInfo
    // when the list is installed.
    meta->m_RunesInfo = RunesInfo::Read(RootChild(root, "runes"));
    meta->ReferralsInfo = ReadReferrals(RootChild(root, "referrals"));
    return meta;
}

} // namespace Game::Models
