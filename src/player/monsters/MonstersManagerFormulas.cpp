// The grade-table formulas of MonstersManager: stats, prices, experience and rewards.

#include "engine/core/Random.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersCatalogue.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>
#include <cmath>

namespace
{

// Null both before the first grades list and for a grade the tables lack; the accessors below turn
// either case into 0 or no price.
const GradeParams* FindGrade(int grade)
{
    const auto& grades = MonstersCatalogue::Get().m_AllGrades;
    return grades ? grades->Find(grade) : nullptr;
}

} // namespace

const Grades* MonstersManager::GetGrades()
{
    const auto& grades = MonstersCatalogue::Get().m_AllGrades;
    return grades ? &*grades : nullptr;
}

int MonstersManager::GetMaxLevelForGrade(int grade)
{
    const GradeParams* params = FindGrade(grade);
    return params ? params->m_MaxLevel : 0;
}

int MonstersManager::GetAmountOfMonstersToEvolve(int grade)
{
    const GradeParams* params = FindGrade(grade);
    return params ? params->m_AmountOfMonsterToEvolve : 0;
}

int MonstersManager::GetHPKoeff()
{
    return GetGrades() ? GetGrades()->m_HPKoeff : 0;
}
float MonstersManager::GetPlayerExpScale()
{
    return GetGrades() ? GetGrades()->ExperienceScale_Player : 0.0f;
}
float MonstersManager::GetExpScaleForStory()
{
    return GetGrades() ? GetGrades()->ExperienceScale_Story : 0.0f;
}
int MonstersManager::GetAwakening()
{
    return GetGrades() ? GetGrades()->m_Awakening : 0;
}

// Finds the table by grade and natural grade, then the role's row and the stat's cell, which works
// out the value for the level. Role None (index 0) has no stats, and negative values become huge
// indexes in the casts, which the range checks reject.
float MonstersManager::GetMonsterCharacteristics(Characteristic characteristic, MobType type, int grade, int level,
                                                 int naturalGrade)
{
    const GradeStats* stats = GetGrades() ? GetGrades()->FindStats(grade, naturalGrade) : nullptr;
    const auto typeIndex = static_cast<std::size_t>(type);
    const auto chIndex = static_cast<std::size_t>(characteristic);
    if (!stats || typeIndex == 0 || typeIndex >= stats->m_CharacteristicsForMobType.size() ||
        chIndex >= CHARACTERISTIC_COUNT)
        return 0.0f;
    return stats->m_CharacteristicsForMobType[typeIndex].m_AllCharacteristics[chIndex].GetFinalValue(level);
}

const Price* MonstersManager::GetEvolvePrice(int targetGrade)
{
    const GradeParams* params = FindGrade(targetGrade);
    return params ? &params->m_EvolvePrice : nullptr;
}

// The material's grade selects the table and the target's grade the entry, counted from 1: a grade
// 3 target reads index 2.
const Price* MonstersManager::GetPowerUpPrice(int targetGrade, int materialGrade)
{
    const GradeParams* params = FindGrade(materialGrade);
    if (!params || targetGrade < 1 || targetGrade > static_cast<int>(params->m_PowerUpPrice.size()))
        return nullptr;
    return &params->m_PowerUpPrice[static_cast<std::size_t>(targetGrade - 1)];
}

// The row follows the element and the entry the kind's own price number, counted from 1. An
// element beyond the table or a number outside the row means no price.
const Price* MonstersManager::GetAwakePrice(const Monster& monster)
{
    const GradeParams* params = FindGrade(monster.GetNaturalGrade());
    const auto element = static_cast<std::size_t>(monster.GetElementType());
    if (!params || element >= params->m_AwakePrice.size())
        return nullptr;
    const auto& row = params->m_AwakePrice[element];
    const int number = monster.GetParams().m_AwakePriceNumber;
    if (number < 1 || number > static_cast<int>(row.size()))
        return nullptr;
    return &row[static_cast<std::size_t>(number - 1)];
}

int MonstersManager::GetExpForTheNextLevel(int grade, int level)
{
    const GradeParams* params = FindGrade(grade);
    if (!params)
        return 0;
    return HelpMethods::Round(GetGrades()->ExperienceScale_Global * params->GetExpForNextLevel(level));
}

// Exponential curve: both scales times Exp_C times e^((Exp_A + level) / Exp_B). With scales of 1,
// A = 0, B = 10 and C = 100, level 10 needs about 271.8. Exp_B is a divisor, so 0 there answers 0,
// as does a missing table.
float MonstersManager::GetExpForThePlayerNextLevelUnrounded(int level)
{
    const Grades* grades = GetGrades();
    if (!grades || grades->Exp_B == 0)
        return 0.0f;
    return grades->ExperienceScale_Player *
           (grades->ExperienceScale_Global *
            (std::exp((grades->Exp_A + static_cast<float>(level)) / grades->Exp_B) * grades->Exp_C));
}

int MonstersManager::GetExpForThePlayerNextLevel(int level)
{
    return HelpMethods::Round(GetExpForThePlayerNextLevelUnrounded(level));
}

int MonstersManager::GetExpForMonsterAsMaterial(int grade, int level)
{
    const GradeParams* params = FindGrade(grade);
    if (!params)
        return 0;
    return HelpMethods::Round(GetGrades()->ExperienceScale_PowerUp * params->GetExpForMonsterAsMaterialPrivate(level));
}

int MonstersManager::GetExpForMonsterAsMaterial(const MyMonster& monster)
{
    const int exp = GetExpForMonsterAsMaterial(monster.GetGrade(), monster.GetLevel());
    const Monster* kind = monster.GetMonster();
    // Only material kinds get their own scale, applied to the already rounded amount: 33 at scale
    // 1.5 gives 49.5 before the second rounding.
    if (kind && kind->GetMobType() == MobType::Material)
        return HelpMethods::Round(static_cast<float>(exp) * kind->GetMaterialScale());
    return exp;
}

int MonstersManager::GetExpForMonstersWave(std::span<const std::pair<int, int>> monsters, KillMode mode)
{
    const Grades* grades = GetGrades();
    if (!grades)
        return 0;
    // Rounded once at the end, so fractions add up: three kills worth 0.4 each at scale 1 give 1,
    // not 0. A grade without a table adds nothing.
    float sum = 0;
    for (const auto& [grade, level] : monsters)
        if (const GradeParams* params = grades->Find(grade))
            sum += params->GetExpForKilledMonsterPrivate(level);
    return HelpMethods::Round(sum * grades->ExperienceScale[static_cast<std::size_t>(mode)]);
}

// Magic is derived from the experience of a kill, multiplied by a role scale (Boss or Default),
// the mode's scale, timeScale and a random factor, so two calls for the same monster can differ.
int MonstersManager::GetMagicForMonster(const MyMonster& monster, KillMode mode, float timeScale)
{
    const GradeParams* params = FindGrade(monster.GetGrade());
    if (!params || !monster.GetMonster())
        return 0;
    const Grades& grades = *GetGrades();
    const float kill = params->GetExpForKilledMonsterPrivate(monster.GetLevel());
    const float type = grades.ExperienceScale[static_cast<std::size_t>(
        monster.GetMonster()->GetMobType() == MobType::Boss ? KillMode::Boss : KillMode::Default)];
    const float r = Engine::Random::Range(grades.MagicRandomRange.x, grades.MagicRandomRange.y);
    return HelpMethods::Round(r * (kill * type * grades.ExperienceScale[static_cast<std::size_t>(mode)] * timeScale));
}

// Only whole matches count. With a match length of 300, a duration of 1000 gives 3 matches; a draw
// of 0.5 makes 3.5 kills per match, cut from 10.5 to 10. The experience is capped at
// m_MaxOfflineMatches, while the kill count follows the full number of matches.
int MonstersManager::GetExpForOffline(long long duration, int& killedMonsters)
{
    killedMonsters = 0;
    const Grades* grades = GetGrades();
    if (!grades || grades->m_OfflineMatchDuration <= 0)
        return 0;
    const auto matches = static_cast<int>(duration / grades->m_OfflineMatchDuration);
    killedMonsters = static_cast<int>((Engine::Random::Range(0.0f, 1.0f) + 3.0f) * static_cast<float>(matches));
    return BasicParams::Tutorial().m_ExperienceForBattles * std::min(grades->m_MaxOfflineMatches, matches);
}

void MonstersManager::ShareExpAmongMonsters(std::span<MyMonster* const> activatedMonsters, int exp,
                                            std::span<int> outExp)
{
    const auto n = static_cast<int>(std::count_if(activatedMonsters.begin(), activatedMonsters.end(),
                                                  [](const MyMonster* m) { return m != nullptr; }));
    if (n == 0)
        return;
    // Occupied slots after the first get this rounded share, and the first takes what is left, so
    // the parts add up to exp. For 100 over three monsters the share is 33 and the first gets 100
    // - 66 = 34.
    const int share = HelpMethods::Round(static_cast<float>(exp) / static_cast<float>(n));
    bool first = true;
    for (std::size_t i = 0; i < activatedMonsters.size(); ++i)
    {
        MyMonster* monster = activatedMonsters[i];
        if (!monster)
            continue;
        const int gain = first ? exp - share * (n - 1) : share;
        first = false;
        // No experience event is sent, but a level gained here still raises its level event.
        monster->AddExperience(gain, false);
        if (i < outExp.size())
            outExp[i] = gain;
    }
}

// Turns a strength scale into a grade and level. The monster's score is scaled, then the first
// grade from the given one up whose maximum score reaches it is taken, or MaxGrades if none does.
// Without stats the inputs pass through unchanged.
void MonstersManager::CalculateScaledMonsterParams(int grade, int level, int naturalGrade, float scale, int& finalGrade,
                                                   int& finalLevel)
{
    finalGrade = grade;
    finalLevel = level;
    const Grades* grades = GetGrades();
    const GradeStats* stats = grades ? grades->FindStats(grade, naturalGrade) : nullptr;
    if (!stats)
        return;
    const int score =
        HelpMethods::Round(static_cast<float>(stats->GetFinalScores(level, GetMaxLevelForGrade(grade))) * scale);
    finalGrade = MaxGrades;
    for (int g = grade; g < MaxGrades; ++g)
    {
        const GradeStats* candidate = grades->FindStats(g, naturalGrade);
        if (candidate && candidate->m_MaxScores >= score)
        {
            finalGrade = g;
            break;
        }
    }
    const GradeStats* target = grades->FindStats(finalGrade, naturalGrade);
    // Equal bounds would divide by zero below; the level then stays as given, though the grade may
    // have changed.
    if (!target || target->m_MaxScores == target->m_MinScores)
        return;
    // Places the score linearly between the grade's lowest and highest. With scores from 100 to
    // 300 and a maximum level of 21, a score of 200 gives 100 * 20 / 200 + 1 = level 11.
    finalLevel = HelpMethods::Round(static_cast<float>(score - target->m_MinScores) *
                                        static_cast<float>(GetMaxLevelForGrade(finalGrade) - 1) /
                                        static_cast<float>(target->m_MaxScores - target->m_MinScores) +
                                    1.0f);
}
