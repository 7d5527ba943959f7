/*
 * Keeps the remembered chances that even out random draws over time. A draw among options first
 * adds the original chances to the saved ones, picks by the saved ones and then takes 100 from the
 * winner, so options that were passed over grow likelier. Each change is announced on the player's
 * event bus when there is a player. ToJson and FromJson carry the whole memory to and from the
 * save.
 */
#include "player/dungeons/SavedDropChances.h"

#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace
{

// Chances are on a scale where 100 is a whole one. An option at or below 0.01 counts as not on
// offer.
constexpr float PRESENT_CHANCE = 0.01f;
constexpr float WHOLE_CHANCE = 100.0f;
// From 99 up an upgrade succeeds without a roll.
constexpr float CERTAIN_UPGRADE = 99.0f;

// Anything that is no finite number reads as 0, since a single NaN would spread through every
// later sum.
float Finite(const Game::JsonValue& value)
{
    if (!value.is_number())
        return 0.0f;
    const float number = value.get<float>();
    return std::isfinite(number) ? number : 0.0f;
}

float ReadFloat(const Game::JsonValue& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? 0.0f : Finite(*found);
}

// Tolerates a saved array of another length: extra elements are ignored, and missing ones leave
// the target as it was.
template <std::size_t N>
void ReadFloats(const Game::JsonValue& object, const char* key, std::array<float, N>& out)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return;
    for (std::size_t i = 0; i < N && i < found->size(); ++i)
        out[i] = Finite((*found)[i]);
}

template <std::size_t N>
void ReadInts(const Game::JsonValue& object, const char* key, std::array<int, N>& out)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return;
    // A fraction such as 2.5 is no integer in JSON and reads as 0.
    for (std::size_t i = 0; i < N && i < found->size(); ++i)
        out[i] = (*found)[i].is_number_integer() ? (*found)[i].get<int>() : 0;
}

} // namespace

// Null when the memory has no player; the changing methods test for it and then work without
// announcing.
Game::Main::EventManager* SavedDropChances::Bus() const
{
    return m_PlayerInfo ? &m_PlayerInfo->GetEventManager() : nullptr;
}

void SavedDropChances::SetAwakenedChance(float value)
{
    m_AwakenedChance = value;
    if (auto* bus = Bus())
        bus->AwakenedChanceChanged(value);
}

// The step may be negative, as when AddDrop takes a share back after a drop. Listeners get the new
// total, not the step.
void SavedDropChances::AddMonsterChance(float chance)
{
    m_MonsterChance += chance;
    if (auto* bus = Bus())
        bus->MonsterChanceChanged(m_MonsterChance);
}

void SavedDropChances::AddRuneChance(float chance)
{
    m_RuneChance += chance;
    if (auto* bus = Bus())
        bus->RuneChanceChanged(m_RuneChance);
}

// The memory holds whole numbers in units of 1 / ChancePrecisionResources; this turns them back
// into an amount. A type outside the table has nothing remembered.
float SavedDropChances::GetDropChance(ResourceType type) const
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= RESOURCE_KINDS)
        return 0.0f;
    return static_cast<float>(m_ResourcesChances[static_cast<std::size_t>(index)]) /
           static_cast<float>(ChancePrecisionResources);
}

void SavedDropChances::AddResourcesChance(ResourceType type, float chance)
{
    const int index = static_cast<int>(type);
    // Infinity and NaN are refused because the sum is kept as an integer, which cannot hold them.
    if (index < 0 || index >= RESOURCE_KINDS || !std::isfinite(chance))
        return;
    m_ResourcesChances[static_cast<std::size_t>(index)] +=
        HelpMethods::Round(chance * static_cast<float>(ChancePrecisionResources));
    if (auto* bus = Bus())
        bus->ResourcesChancesChanged(m_ResourcesChances);
}

// Example with originals 70 and 30 and an empty memory: the total is 100, and a roll of 80 passes
// the first option, leaving 10, which picks the second. The memory is then 70 and -70. The next
// draw makes it 140 and -40, so any roll up to 100 picks the first option and leaves 40 and -40.
int SavedDropChances::GetRandomValue(std::span<const float> originalChances, std::span<float> savedChances)
{
    if (savedChances.empty())
        return 0;
    const std::size_t count = std::min(originalChances.size(), savedChances.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        savedChances[i] += originalChances[i];
        // The memory of an absent option still takes its tiny chance, but only options on offer
        // enter the total, in step with the walk below.
        if (originalChances[i] > PRESENT_CHANCE)
            total += savedChances[i];
    }

    float roll = Engine::Random::Range(0.0f, total);
    std::size_t chosen = 0;
    bool found = false;
    for (std::size_t i = 0; i < count && !found; ++i)
    {
        if (originalChances[i] <= PRESENT_CHANCE)
            continue;
        // Noted before the test, so if rounding lets the roll run past the end, the last option on
        // offer is taken. With none on offer the choice stays 0.
        chosen = i;
        if (roll < savedChances[i])
            found = true;
        else
            roll -= savedChances[i];
    }
    savedChances[chosen] -= WHOLE_CHANCE;
    return static_cast<int>(chosen);
}

// The kind is read off the chances themselves: index 0 on offer means kind 1, otherwise index 2
// means kind 2, otherwise 3. So 0, 0, 70, 25, 5 uses the second memory. Separate memories keep one
// kind of summon from shifting the odds of another.
int SavedDropChances::GetRandomSummon(std::span<const float> originalChances)
{
    const auto present = [&](std::size_t i)
    { return i < originalChances.size() && originalChances[i] > PRESENT_CHANCE; };
    const int kind = present(0) ? 1 : present(2) ? 2 : 3;
    auto& memory = kind == 1 ? m_SummonChances1 : kind == 2 ? m_SummonChances2 : m_SummonChances3;
    const int chosen = GetRandomValue(originalChances, memory);
    if (auto* bus = Bus())
    {
        if (kind == 1)
            bus->SummonChances1Changed(memory);
        else if (kind == 2)
            bus->SummonChances2Changed(memory);
        else
            bus->SummonChances3Changed(memory);
    }
    return chosen;
}

int SavedDropChances::GetRandomRuneQuality(std::span<const float> originalChances)
{
    const int chosen = GetRandomValue(originalChances, m_RuneQualityChances);
    if (auto* bus = Bus())
        bus->RuneQualityChancesChanged(m_RuneQualityChances);
    return chosen;
}

int SavedDropChances::GetRandomRuneGrade(std::span<const float> originalChances)
{
    const int chosen = GetRandomValue(originalChances, m_RuneGradeChances);
    if (auto* bus = Bus())
        bus->RuneGradeChancesChanged(m_RuneGradeChances);
    // Grades count from 1, so index 0 is grade 1; the quality draw returns its index unchanged.
    return chosen + 1;
}

bool SavedDropChances::IsRuneUpgradeSucceeded(float originalChance, int grade)
{
    // Written as a negated comparison so that NaN fails too. This exit and the next leave the
    // accumulator as it is and announce nothing.
    if (!(originalChance >= PRESENT_CHANCE))
        return false;
    if (originalChance >= CERTAIN_UPGRADE)
        return true;
    // A grade outside the table shares the nearest grade's accumulator rather than reading past it.
    const std::size_t index = static_cast<std::size_t>(std::clamp(grade, 1, GRADES) - 1);
    float& accumulated = m_RuneUpgradeChances[index];
    accumulated += originalChance;
    // With a chance of 30, failures build the accumulator up to 30, 60 and 90. A success at 90
    // takes 100 off and leaves -10, which lowers the odds of the next attempt at this grade.
    const bool succeeded = accumulated > static_cast<float>(HelpMethods::GetRandom());
    if (succeeded)
        accumulated -= WHOLE_CHANCE;
    if (auto* bus = Bus())
        bus->RuneUpgradeChancesChanged(m_RuneUpgradeChances);
    return succeeded;
}

// Any kind other than 1 or 2 gives the third memory. The span looks into this object and must not
// outlive it.
std::span<const float> SavedDropChances::SummonChances(int kind) const
{
    return kind == 1 ? m_SummonChances1 : kind == 2 ? m_SummonChances2 : m_SummonChances3;
}

// The key names are the save format and must match those in FromJson letter for letter, uneven
// capitals included.
Game::JsonValue SavedDropChances::ToJson() const
{
    Game::JsonValue out = Game::JsonValue::object();
    out["summonChances"] = m_SummonChances1;
    out["summonChances2"] = m_SummonChances2;
    out["summonChances3"] = m_SummonChances3;
    out["awakenedChance"] = m_AwakenedChance;
    out["ResourcesChances"] = m_ResourcesChances;
    out["MonsterChance"] = m_MonsterChance;
    out["RunesQChances"] = m_RuneQualityChances;
    out["RunesGChances"] = m_RuneGradeChances;
    out["RunesUChances"] = m_RuneUpgradeChances;
    out["RuneChance"] = m_RuneChance;
    return out;
}

// Starts from a fresh memory, so a save that is no object, or lacks some keys, still loads.
SavedDropChances SavedDropChances::FromJson(const Game::JsonValue& value)
{
    SavedDropChances chances;
    if (!value.is_object())
        return chances;
    ReadFloats(value, "summonChances", chances.m_SummonChances1);
    ReadFloats(value, "summonChances2", chances.m_SummonChances2);
    ReadFloats(value, "summonChances3", chances.m_SummonChances3);
    chances.m_AwakenedChance = ReadFloat(value, "awakenedChance");
    // Read as integers because the save holds the scaled units, not the amounts GetDropChance
    // returns.
    ReadInts(value, "ResourcesChances", chances.m_ResourcesChances);
    chances.m_MonsterChance = ReadFloat(value, "MonsterChance");
    ReadFloats(value, "RunesQChances", chances.m_RuneQualityChances);
    ReadFloats(value, "RunesGChances", chances.m_RuneGradeChances);
    ReadFloats(value, "RunesUChances", chances.m_RuneUpgradeChances);
    chances.m_RuneChance = ReadFloat(value, "RuneChance");
    return chances;
}
