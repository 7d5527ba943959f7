/*
 * Turns the weights of a drop table into chances and corrects them by what the player's saved
 * memory holds. CalculateChances must run first, because the other methods read the m_Chance it
 * sets. CalculateFinalChance then adds the memory to that chance, while SaveDropChances pays the
 * entry's expected share into the memory. Monsters share one memory value and runes another, while
 * resources have one per kind.
 */
#include "player/dungeons/Drop.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "player/dungeons/SavedDropChances.h"

#include <algorithm>

namespace
{

constexpr float REST_ENTRY_WEIGHT = -50.0f;
constexpr float PERCENT = 0.01f;

/// The memory share of a quotient whose divisor is 0: nothing, rather than an infinite or undefined chance that
/// would be saved and spoil every later draw.
float SafeShare(float value, float divisor)
{
    return divisor == 0.0f ? 0.0f : value / divisor;
}

} // namespace

void Drop::SaveDropChances(SavedDropChances&, int, int) const {}

// An entry type without an override, such as DropItem, has no memory, so its final chance is the
// nominal one.
float Drop::CalculateFinalChance(const SavedDropChances&)
{
    m_FinalChanceWithSavedValues = m_Chance;
    return m_Chance;
}

void DropResource::SaveDropChances(SavedDropChances& chances, int levelNum, int) const
{
    // An entry without a positive weight is not drawn by chance, so its full average counts.
    // Chance 0.5, average 100 and increase 0.1 at level 3 save 0.5 * 100 * 1.2 = 60.
    const float share = m_Weight > 0.0f ? m_Chance : 1.0f;
    chances.AddResourcesChance(m_ResourceType,
                               share * m_Average * (m_PerStageIncrease * static_cast<float>(levelNum - 1) + 1.0f));
}

bool DropResource::CheckDropForError() const
{
    if (m_Average > 0.0f)
        return true;
    Engine::Log::Error("ZERO DROP {} ;m_Min = {} <>Max = {} ;weight = {}", Game::Utils::ToStringCached(m_ResourceType),
                       m_Min, m_Max, m_Weight);
    return false;
}

float DropResource::CalculateFinalChance(const SavedDropChances& chances)
{
    // Resource memory is an amount, so dividing by the average turns it into a chance: 30 saved at
    // average 100 lifts 0.5 to 0.8. A negative memory can lower the result to 0 but not below.
    m_FinalChanceWithSavedValues =
        std::max(0.0f, m_Chance + SafeShare(chances.GetDropChance(m_ResourceType), m_Average));
    return m_FinalChanceWithSavedValues;
}

void DropMonster::SaveDropChances(SavedDropChances& chances, int, int monstersCount) const
{
    // An always-given entry is no candidate of the draw, so it neither feeds nor drains the shared memory.
    if (!IsAlwaysGiven())
        chances.AddMonsterChance(SafeShare(m_Chance, static_cast<float>(monstersCount)));
}

float DropMonster::CalculateFinalChance(const SavedDropChances& chances)
{
    m_FinalChanceWithSavedValues = std::max(0.0f, m_Chance + chances.GetMonsterChance());
    return m_FinalChanceWithSavedValues;
}

void DropRune::SaveDropChances(SavedDropChances& chances, int, int) const
{
    if (!IsAlwaysGiven())
        chances.AddRuneChance(m_Chance);
}

float DropRune::CalculateFinalChance(const SavedDropChances& chances)
{
    m_FinalChanceWithSavedValues = std::max(0.0f, m_Chance + chances.GetRuneChance());
    return m_FinalChanceWithSavedValues;
}

void DropRune::Init()
{
    // The flag, not the size, tells whether a table was listed, so a listed empty one is not
    // filled here.
    if (!m_HasGradeProbability)
        m_GradeProbability.assign(GRADES, 0.0f);
    if (!m_HasQualityProbability)
        m_QualityProbability.assign(QUALITIES, 0.0f);
}

void DropInLevel::CalculateChances()
{
    m_MonstersCountInDrop = 0;
    float sum = 0.0f;
    Drop* rest = nullptr;
    for (const auto& entry : m_AllDrop)
    {
        // Weights from -50 up to 0 add nothing to the sum and are not the rest entry. If several
        // entries lie below -50, the last one becomes the rest.
        if (entry->m_Weight > 0.0f)
        {
            sum += entry->m_Weight;
            if (entry->m_DropType == DropType::Monster)
                ++m_MonstersCountInDrop;
        }
        else if (entry->m_Weight < REST_ENTRY_WEIGHT)
            rest = entry.get();
    }

    if (!rest)
    {
        // Without a rest entry the weights are relative: 30 and 10 become 0.75 and 0.25.
        for (const auto& entry : m_AllDrop)
            entry->m_Chance = SafeShare(entry->m_Weight, sum);
        return;
    }
    if (sum >= 100.0f)
        Engine::Log::Error("Drop error {}", sum);
    // The rest entry takes what the percentages leave over: beside 30 and 20 it gets weight 50 and
    // chance 0.5. Its weight is then positive, so IsAlwaysGiven no longer holds for it. The loop
    // below must come after this line to include it.
    rest->m_Weight = 100.0f - sum;
    for (const auto& entry : m_AllDrop)
        if (entry->m_Weight > 0.0f)
            entry->m_Chance = entry->m_Weight * PERCENT;
}
