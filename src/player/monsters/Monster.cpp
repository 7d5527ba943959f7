/*
 * Computes a kind's stats by scaling the shared grade table with the kind's own multipliers,
 * rounding once at the end.
 */
#include "player/monsters/Monster.h"

#include "foundation/util/HelpMethods.h"
#include "player/monsters/MonstersManager.h"

float Monster::GetCharacteristicKoeff(Characteristic c) const
{
    const auto it = m_Meta.CharacteristicKoeff.find(c);
    return it == m_Meta.CharacteristicKoeff.end() ? 0.0f : it->second;
}

int Monster::GetCharacteristics(Characteristic c, int grade, int level, GeneralQuality quality) const
{
    float value = MonstersManager::GetMonsterCharacteristics(c, GetMobType(), grade, level, GetNaturalGrade()) *
                  GetCharacteristicKoeff(c);
    // A third of the percentage: 30 gives 0.1, so an Epic value of 200 becomes 220.
    const float awakening = static_cast<float>(MonstersManager::GetAwakening()) * 0.01f / 3.0f;
    if (quality == GeneralQuality::Epic && awakening > 0.001f)
        value *= 1.0f + awakening;
    return HelpMethods::Round(value);
}
