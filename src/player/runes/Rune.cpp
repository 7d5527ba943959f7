#include "player/runes/Rune.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/util/HelpMethods.h"
#include "player/runes/RuneCharacteristicHelper.h"
#include "player/runes/RuneSet.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Game::Main
{

using Game::Utils::ToStringCached;

namespace
{

constexpr int HIDDEN_VALUES = 16;

int RoundValue(float value)
{
    return static_cast<int>(value + 0.5f);
}

/// The monster characteristic a rune stat kind counts for; Count for none.
::Characteristic CountsFor(RuneCharacteristic kind)
{
    switch (kind)
    {
    case RuneCharacteristic::HPPlus:
    case RuneCharacteristic::HPPercent:
        return ::Characteristic::Hitpoints;
    case RuneCharacteristic::ATKPlus:
    case RuneCharacteristic::ATKPercent:
        return ::Characteristic::Attack;
    case RuneCharacteristic::DEFPlus:
    case RuneCharacteristic::DEFPercent:
        return ::Characteristic::Defense;
    case RuneCharacteristic::SPDPlus:
        return ::Characteristic::Speed;
    case RuneCharacteristic::CritRatePercent:
        return ::Characteristic::CriticalRating;
    case RuneCharacteristic::CritDmgPercent:
        return ::Characteristic::CriticalDamage;
    case RuneCharacteristic::EffectRESPercent:
        return ::Characteristic::EffectResistance;
    case RuneCharacteristic::EffectACCPercent:
        return ::Characteristic::EffectAccuracy;
    default:
        return ::Characteristic::Count;
    }
}

template <class T>
T TakeUniform(std::vector<T>& from)
{
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(from.size())));
    T taken = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

std::array<std::unique_ptr<RuneSet>, RUNE_TYPE_COUNT>& RuneSets()
{
    static std::array<std::unique_ptr<RuneSet>, RUNE_TYPE_COUNT> sets;
    return sets;
}

} // namespace

RuneStat::RuneStat(RuneCharacteristic kind, float absoluteValue)
    : Characteristic(kind), m_AbsoluteValue(RoundValue(absoluteValue))
{
}

RuneStat::RuneStat(RuneCharacteristic kind, const RuneCharacteristicExtraBonusRange* range, int hidden)
    : Characteristic(kind), m_HiddenValue(hidden)
{
    if (range)
        m_RuneStats = *range;
}

float RuneStat::Value() const
{
    if (m_RuneStats)
        return m_RuneStats->GetRealValueForHiddenValue(GetHiddenValue());
    return static_cast<float>(m_AbsoluteValue.Value());
}

bool RuneStat::IsPercentageCharacteristic() const
{
    return Game::Utils::RuneCharacteristicHelper::IsPercentageCharacteristic(Characteristic);
}

bool RuneStat::IsSameCharacteristic(::Characteristic ch) const
{
    return CountsFor(Characteristic) == ch;
}

void RuneStat::LevelUp(float value)
{
    m_AbsoluteValue.SetValue(RoundValue(value));
}

bool RuneStat::operator==(const RuneStat& other) const
{
    return Characteristic == other.Characteristic && GetHiddenValue() == other.GetHiddenValue() &&
           std::fabs(Value() - other.Value()) < 0.0001f;
}

Rune::Rune(int grade, GeneralQuality rarity, int slot, int level, ::RuneType runeType, RuneStat mainStat,
           std::optional<RuneStat> prefixStat, std::vector<RuneStat> substats)
    : m_Grade(grade), m_Level(level), m_Rarity(static_cast<int>(rarity)), m_Slot(slot), m_RuneType(runeType),
      m_MainStat(std::move(mainStat)), m_PrefixStat(std::move(prefixStat)), m_Substats(std::move(substats))
{
}

std::shared_ptr<Rune> Rune::GenerateRune(GeneralQuality rarity, int grade, int slot, ::RuneType runeType)
{
    const RunesInfo& info = RunesInfo::Installed();
    const auto gap = [&](const char* what, const std::string& extra = {})
    {
        Engine::Log::Error("GenerateRune: no {} for {} grade {} slot with rune type {} and quality {}{}", what, grade,
                           slot, ToStringCached(runeType), ToStringCached(rarity), extra);
        return nullptr;
    };
    const auto* kinds = info.GetCharacteristics(slot);
    if (!kinds || kinds->empty())
        return gap("characteristics");
    const RuneCharacteristic mainKind =
        (*kinds)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kinds->size())))];
    const auto* rule = info.GetBonusInfo(grade, mainKind);
    if (!rule)
        return gap("base info");
    std::vector<RuneCharacteristic> candidates;
    for (int k = 0; k < RUNE_CHARACTERISTIC_COUNT; ++k)
        if (static_cast<RuneCharacteristic>(k) != mainKind)
            candidates.push_back(static_cast<RuneCharacteristic>(k));
    const auto* basic = info.GetRunesBasicInfo();
    if (!basic)
        return gap("basic info");

    std::optional<RuneStat> prefix;
    if (Engine::Random::Value() < basic->m_RunePrefixChance)
    {
        const RuneCharacteristic kind = TakeUniform(candidates);
        int hidden = Engine::Random::Range(0, HIDDEN_VALUES);
        // An HPPlus prefix rolled 0 packs as no prefix at all; roll it 1 so that it survives saving.
        if (kind == RuneCharacteristic::HPPlus && hidden == 0)
            hidden = 1;
        const auto* range = info.GetExtraBonusRange(grade, kind);
        if (!range)
            return gap("pref stat info", ", characteristic: " + ToStringCached(kind));
        prefix.emplace(kind, range, hidden);
    }

    const int count = info.GetExtraBonusesNumber(rarity);
    if (count > static_cast<int>(candidates.size()) || count > MAX_SUBSTATS)
        return gap("room", " for " + std::to_string(count) + " substats");
    std::vector<RuneStat> substats;
    for (int i = 0; i < count; ++i)
    {
        const RuneCharacteristic kind = TakeUniform(candidates);
        const int hidden = Engine::Random::Range(0, HIDDEN_VALUES);
        const auto* range = info.GetExtraBonusRange(grade, kind);
        if (!range)
            return gap("extra bonus info info", ", characteristic: " + ToStringCached(kind));
        substats.emplace_back(kind, range, hidden);
    }
    return std::make_shared<Rune>(grade, rarity, slot, 0, runeType, RuneStat(mainKind, rule->m_Base), std::move(prefix),
                                  std::move(substats));
}

int Rune::GetBonusValue(::Characteristic ch, int baseValue) const
{
    float points = 0;
    float percent = 0;
    const auto add = [&](const RuneStat& stat)
    {
        if (!stat.IsSameCharacteristic(ch))
            return;
        (stat.IsPercentageCharacteristic() ? percent : points) += stat.Value();
    };
    add(m_MainStat);
    if (m_PrefixStat)
        add(*m_PrefixStat);
    for (const RuneStat& stat : m_Substats)
        add(stat);
    return static_cast<int>(std::ceil(points + percent * static_cast<float>(baseValue) / 100.0f));
}

int Rune::GetSellingPrice() const
{
    const auto* basic = RunesInfo::Installed().GetRunesBasicInfo();
    if (!basic)
        return 0;
    const float stats = static_cast<float>(m_Substats.size() + (HasPrefixStat() ? 1 : 0));
    const float price = basic->m_SellingRuneBasePrice * (1.0f + basic->m_SellingRuneStatskoef * stats) *
                        (1.0f + basic->m_SellingRuneStarskoef * static_cast<float>(Grade() - 1)) *
                        (1.0f + basic->m_SellingRuneTypekoef * static_cast<float>(static_cast<int>(m_RuneType) - 1));
    return static_cast<int>(price);
}

float Rune::MainValueAt(int grade, RuneCharacteristic kind, int level)
{
    const RunesInfo& info = RunesInfo::Installed();
    const auto* rule = info.GetBonusInfo(grade, kind);
    if (!rule)
        return 0.0f;
    if (level == info.GetLevelUpsInfo().GetMaxLevel())
        return rule->m_Max;
    return rule->m_Base + rule->m_EachLevel * static_cast<float>(level);
}

float Rune::GetNextLevelMainPropertyValue() const
{
    return MainValueAt(Grade(), m_MainStat.Characteristic, Level() + 1);
}

VeskErrors Rune::LevelUp(const UpgradeDraw& draw)
{
    const auto& levelUps = RunesInfo::Installed().GetLevelUpsInfo();
    const LevelUpInfo* entry = levelUps.GetLevelUpInfo(Level());
    if (Level() >= levelUps.GetMaxLevel() || !entry)
        return VeskErrors::MaxRuneLevel;
    if (!draw || !draw(entry->Chance, Grade()))
        return VeskErrors::ChanceCheckFailed;
    LevelUpRuneConfirmed();
    return VeskErrors::NoError;
}

void Rune::LevelUpRuneConfirmed()
{
    const RunesInfo& info = RunesInfo::Installed();
    const auto& levelUps = info.GetLevelUpsInfo();
    const LevelUpInfo* previous = levelUps.GetLevelUpInfo(Level());
    const int level = Level() + 1;
    m_Level.SetValue(level);
    const LevelUpInfo* next = levelUps.GetLevelUpInfo(level);
    if (next && next->Rarity > Rarity())
        m_Rarity.SetValue(static_cast<int>(next->Rarity));
    m_MainStat.LevelUp(MainValueAt(Grade(), m_MainStat.Characteristic, level));
    if (!next || !previous || previous->Rarity == next->Rarity)
        return;

    // A new rarity brings one substat.
    if (m_Substats.size() >= MAX_SUBSTATS)
    {
        Engine::Log::Error("Rune upgrade: a rune holds the most substats its saved form keeps; none added");
        return;
    }
    std::vector<RuneCharacteristic> distinct;
    for (const RuneStat& stat : m_Substats)
        if (std::find(distinct.begin(), distinct.end(), stat.Characteristic) == distinct.end())
            distinct.push_back(stat.Characteristic);
    std::vector<RuneCharacteristic> candidates;
    for (int k = 0; k < RUNE_CHARACTERISTIC_COUNT; ++k)
    {
        const auto kind = static_cast<RuneCharacteristic>(k);
        if (kind != m_MainStat.Characteristic && std::find(distinct.begin(), distinct.end(), kind) == distinct.end())
            candidates.push_back(kind);
    }
    int wanted = 0;
    try
    {
        wanted = info.GetExtraBonusesNumber(Rarity());
    }
    catch (const std::invalid_argument& error)
    {
        Engine::Log::Error("Rune upgrade: {}", error.what());
        return;
    }
    RuneCharacteristic kind;
    if (wanted - static_cast<int>(distinct.size()) >= 1 && !candidates.empty())
        kind = TakeUniform(candidates);
    else if (distinct.empty())
    {
        Engine::Log::Error("Rune upgrade: the rune has no substat kind to repeat; none added");
        return;
    }
    else
        kind = distinct[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(distinct.size())))];
    m_Substats.emplace_back(kind, info.GetExtraBonusRange(Grade(), kind), Engine::Random::Range(0, HIDDEN_VALUES));
}

PackedRune Rune::Pack() const
{
    std::uint32_t ri = static_cast<std::uint32_t>(m_Slot) | static_cast<std::uint32_t>(m_Rarity.Value()) << 3 |
                       static_cast<std::uint32_t>(Level()) << 6 | static_cast<std::uint32_t>(Grade()) << 10 |
                       static_cast<std::uint32_t>(m_RuneType) << 13 |
                       static_cast<std::uint32_t>(m_MainStat.Characteristic) << 18;
    if (m_PrefixStat)
        ri |= (static_cast<std::uint32_t>(m_PrefixStat->GetHiddenValue()) |
               static_cast<std::uint32_t>(m_PrefixStat->Characteristic) << 4)
              << 22;
    std::uint64_t rl = 0;
    for (std::size_t k = 0; k < m_Substats.size() && k < MAX_SUBSTATS; ++k)
    {
        const RuneStat& stat = m_Substats[k];
        const std::uint64_t byte = (static_cast<std::uint64_t>(stat.Characteristic) + 1) << 4 |
                                   static_cast<std::uint64_t>(stat.GetHiddenValue());
        rl |= (byte & 0xFF) << (8 * k);
    }
    return {static_cast<std::int32_t>(ri), static_cast<std::int64_t>(rl)};
}

std::shared_ptr<Rune> Rune::Unpack(const PackedRune& packed)
{
    const auto ri = static_cast<std::uint32_t>(packed.m_Int);
    const int slot = static_cast<int>(ri & 0x7);
    const auto rarity = static_cast<GeneralQuality>((ri >> 3) & 0x7);
    const int level = static_cast<int>((ri >> 6) & 0xF);
    const int grade = static_cast<int>((ri >> 10) & 0x7);
    const auto type = static_cast<::RuneType>((ri >> 13) & 0x1F);
    const auto mainKind = static_cast<RuneCharacteristic>((ri >> 18) & 0xF);
    const RunesInfo& info = RunesInfo::Installed();

    std::optional<RuneStat> prefix;
    if ((ri >> 22) != 0)
    {
        const auto kind = static_cast<RuneCharacteristic>((ri >> 26) & 0xF);
        prefix.emplace(kind, info.GetExtraBonusRange(grade, kind), static_cast<int>((ri >> 22) & 0xF));
    }
    // The substat bytes are read unsigned: an eighth substat may make the stored number negative.
    const auto rl = static_cast<std::uint64_t>(packed.m_Long);
    std::vector<RuneStat> substats;
    for (int k = 0; k < MAX_SUBSTATS; ++k)
    {
        const auto byte = static_cast<unsigned>((rl >> (8 * k)) & 0xFF);
        if (byte == 0)
            continue;
        const auto kind = static_cast<RuneCharacteristic>(static_cast<int>(byte >> 4) - 1);
        substats.emplace_back(kind, info.GetExtraBonusRange(grade, kind), static_cast<int>(byte & 0xF));
    }
    return std::make_shared<Rune>(grade, rarity, slot, level, type,
                                  RuneStat(mainKind, MainValueAt(grade, mainKind, level)), std::move(prefix),
                                  std::move(substats));
}

std::shared_ptr<Rune> PackedRune::Unpack() const
{
    return Rune::Unpack(*this);
}

JsonValue PackedRune::ToJson() const
{
    return {{"ri", m_Int}, {"rl", m_Long}};
}

PackedRune PackedRune::FromJson(const JsonValue& value)
{
    if (!value.is_object() || !value.contains("ri") || !value["ri"].is_number_integer())
        throw std::invalid_argument("a packed rune needs a whole \"ri\"");
    PackedRune packed;
    packed.m_Int = static_cast<std::int32_t>(value["ri"].get<std::int64_t>());
    if (value.contains("rl"))
    {
        if (!value["rl"].is_number_integer())
            throw std::invalid_argument("a packed rune's \"rl\" is no whole number");
        packed.m_Long = value["rl"].is_number_unsigned() ? static_cast<std::int64_t>(value["rl"].get<std::uint64_t>())
                                                         : value["rl"].get<std::int64_t>();
    }
    return packed;
}

JsonValue RuneToJson(const std::shared_ptr<Rune>& rune)
{
    return rune ? rune->Pack().ToJson() : JsonValue();
}

std::shared_ptr<Rune> RuneFromJson(const JsonValue& value)
{
    return value.is_null() ? nullptr : PackedRune::FromJson(value).Unpack();
}

void Rune::PrepareRuneSets()
{
    using C = ::Characteristic;
    auto& sets = RuneSets();
    const auto characteristic = [](int count, C ch, int value)
    { return std::make_unique<RuneSetCharacteristic>(count, ch, value); };
    sets[0].reset();
    sets[1] = characteristic(2, C::Hitpoints, 15);
    sets[2] = characteristic(2, C::CriticalRating, 12);
    sets[3] = characteristic(2, C::Defense, 15);
    sets[4] = characteristic(4, C::Attack, 35);
    sets[5] = characteristic(2, C::EffectAccuracy, 10);
    sets[6] = characteristic(2, C::EffectResistance, 20);
    sets[7] = std::make_unique<RuneSetBuff>(4, ::BuffType::RuneSetBuffVampire);
    sets[8] = std::make_unique<RuneSetBuff>(4, ::BuffType::RuneSetBuffStun);
    sets[9] = std::make_unique<RuneSetBuff>(2, ::BuffType::RuneSetBuffVengeance);
    sets[10] = characteristic(4, C::Speed, 25);
}

const RuneSet* Rune::GetRuneSet(::RuneType type)
{
    const auto index = static_cast<std::size_t>(type);
    if (!RuneSets()[1])
        PrepareRuneSets();
    return index < RUNE_TYPE_COUNT ? RuneSets()[index].get() : nullptr;
}

} // namespace Game::Main
