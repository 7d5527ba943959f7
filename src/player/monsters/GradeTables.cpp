/*
 * Builds the tables that give a monster's characteristics and scores by grade, natural grade, mob
 * type and level, together with experience curves and prices. Grades::Update lets FindListGap turn
 * down an unusable list before anything is written, then copies the general numbers, fills each
 * grade's parameters and calls BuildStats. BuildStats starts at the highest grade and works down,
 * because each grade's maximum is derived from the grade above. Only the values at level 1 and at
 * the maximum level are stored; the getters draw a straight line between them.
 */
#include "player/monsters/GradeTables.h"

#include "engine/core/Log.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/GradesMeta.h"

#include <cmath>
#include <string>

using Game::Models::GradeLevelInfo;
using Game::Models::GradesMeta;

namespace
{

/// a at level 1 to b at level maxLevel, in floats.
float Lerp(float a, float b, int level, int maxLevel)
{
    // From 100 to 200 over 9 levels, level 5 gives 100 + 100 * 4 / 8 = 150. The level is not
    // clamped, so one outside 1 to maxLevel runs on along the same line, and maxLevel must be at
    // least 2 for the division.
    return a + (b - a) * static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1);
}

// For these three the coefficient is a percentage of the score budget and the result grows with
// level. For the others it is the value itself, the same at each level and grade.
bool IsPercentOfBudget(Characteristic c)
{
    return c == Characteristic::Hitpoints || c == Characteristic::Attack || c == Characteristic::Defense;
}

/// Why the list cannot build the tables, or empty.
std::string FindListGap(const GradesMeta& meta)
{
    if (!meta.LevelsInfo)
        return "no \"levels\"";
    if (!meta.KoeffsInfo)
        return "no \"koeffs\"";
    // BuildStats dereferences each of these grades without a null test, so a single missing one
    // rules out the whole list.
    for (int g = 1; g <= Grades::MaxGrades; ++g)
    {
        const GradeLevelInfo* info = meta.LevelsInfo->GetLevelInfo(g);
        if (!info)
            return "no grade " + std::to_string(g);
        // The interpolation divides by the maximum level minus 1, which would be zero at level 1.
        if (info->MaxLevel < 2)
            return "grade " + std::to_string(g) + " has a maximum level below 2";
        // These numbers are used as divisors. The highest grade may have a zero NextPrev, since no
        // grade lies above it to be divided.
        if (info->MaxMin == 0 || info->Exp_B == 0 || (g < Grades::MaxGrades && info->NextPrev == 0))
            return "grade " + std::to_string(g) + " has a zero ratio";
    }
    if (meta.GeneralInfo.Exp_B == 0)
        return "the player curve has exp_b 0";
    // The bounds match the loops in BuildStats, which read coefficients for each mob type from
    // Attack to Boss. A type placed outside that span in the enum would be neither checked nor
    // built.
    for (int t = static_cast<int>(MobType::Attack); t <= static_cast<int>(MobType::Boss); ++t)
    {
        const auto* koeffs = meta.KoeffsInfo->GetKoeffs(static_cast<MobType>(t));
        if (!koeffs)
            return "no coefficients of " + Game::Utils::ToStringCached(static_cast<MobType>(t));
        for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
            if (!koeffs->Has(static_cast<Characteristic>(c)))
                return "no " + Game::Utils::ToStringCached(static_cast<Characteristic>(c)) + " of " +
                       Game::Utils::ToStringCached(static_cast<MobType>(t));
    }
    return {};
}

} // namespace

void OneCharacteristic::Update(float level1, float levelMax, int maxLevel)
{
    m_ValueLevel1 = level1;
    m_ValueLevelMax = levelMax;
    m_MaxLevel = maxLevel;
}

float OneCharacteristic::GetFinalValue(int level) const
{
    // With 50 at level 1 and 150 at level 11, each level adds 10, so level 4 gives 80. Update must
    // have set a maximum level of at least 2 first.
    return m_ValueLevel1 +
           (m_ValueLevelMax - m_ValueLevel1) / static_cast<float>(m_MaxLevel - 1) * static_cast<float>(level - 1);
}

std::string OneCharacteristic::MyToString() const
{
    return std::to_string(m_ValueLevel1) + " .. " + std::to_string(m_ValueLevelMax) + " at " +
           std::to_string(m_MaxLevel);
}

int BasicCharacteristics::GetRoundCharacteristics(Characteristic characteristic, int level) const
{
    // Rounding happens only here, on the finished value; the stored ends stay floats.
    return HelpMethods::Round(m_AllCharacteristics[static_cast<std::size_t>(characteristic)].GetFinalValue(level));
}

void BasicCharacteristics::Print() const
{
    for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
        Engine::Log::Info("    {}: {}", Game::Utils::ToStringCached(static_cast<Characteristic>(c)),
                          m_AllCharacteristics[static_cast<std::size_t>(c)].MyToString());
}

int GradeStats::GetFinalScores(int level, int maxLevel) const
{
    const float min = static_cast<float>(m_MinScores);
    const float max = static_cast<float>(m_MaxScores);
    // Scores from 200 to 1000 over 41 levels grow by 20 a level, so level 21 gives 600. These
    // stats do not hold the maximum level, so the caller must pass the one of the same grade, at
    // least 2.
    return HelpMethods::Round((max - min) / static_cast<float>(maxLevel - 1) * static_cast<float>(level - 1) + min);
}

void GradeStats::Print() const
{
    Engine::Log::Info("  scores {} .. {}", m_MinScores, m_MaxScores);
    for (int t = 1; t < MOB_TYPE_COUNT; ++t)
    {
        Engine::Log::Info("  {}:", Game::Utils::ToStringCached(static_cast<MobType>(t)));
        m_CharacteristicsForMobType[static_cast<std::size_t>(t)].Print();
    }
}

void GradeParams::Update(const GradeLevelInfo& info)
{
    m_MaxLevel = info.MaxLevel;
    m_AmountOfMonsterToEvolve = info.MonstersToEvolve;
    m_Exp_A = info.Exp_A;
    m_Exp_B = info.Exp_B;
    m_Exp_C = info.Exp_C;
    Exp_For_PowerUp_Level_1 = info.Exp_For_PowerUp_Level_1;
    Exp_For_PowerUp_Level_Max = info.Exp_For_PowerUp_Level_Max;
    Exp_For_Kill_Level_1 = info.Exp_For_Kill_Level_1;
    Exp_For_Kill_Level_Max = info.Exp_For_Kill_Level_Max;
    m_EvolvePrice = Price(ResourceType::Magic, info.Price_Evolve);
    // Slot i holds i + 1 times the base price: a base of 300 gives 300, 600, 900 and so on.
    for (std::size_t i = 0; i < m_PowerUpPrice.size(); ++i)
        m_PowerUpPrice[i] = Price(ResourceType::Magic, info.Price_PowerUp * static_cast<int>(i + 1));
    // A grade without awakening rows keeps the prices of the previous install.
    if (!info.Awake || info.Awake->empty())
        return;
    // Each element gets a row with one price per awakening entry, and assign clears what an
    // earlier install left. Rows differ only in the elemental stone; the Elem_Magic part is the
    // same for all elements.
    for (int e = 0; e < ELEMENT_COUNT; ++e)
    {
        auto& row = m_AwakePrice[static_cast<std::size_t>(e)];
        row.assign(info.Awake->size(), Price());
        for (std::size_t i = 0; i < info.Awake->size(); ++i)
        {
            const auto& awake = (*info.Awake)[i];
            Price price;
            // A zero amount adds no resource, so an entry with both amounts zero stays an empty
            // price.
            if (awake.PriceStoneElement != 0)
                price.AddResourses(BasicParams::GetResourceForElement(e), awake.PriceStoneElement);
            if (awake.PriceStoneMagic != 0)
                price.AddResourses(ResourceType::Elem_Magic, awake.PriceStoneMagic);
            row[i] = price;
        }
    }
}

float GradeParams::GetExpForNextLevel(int level) const
{
    // The curve is exponential in the level. With A 10, B 20 and C 100, level 10 gives e to the
    // power 1, times 100, or about 271.8. B must not be zero, which FindListGap ensures for listed
    // grades up to MaxGrades.
    const float power = (m_Exp_A + static_cast<float>(level)) / m_Exp_B;
    return static_cast<float>(std::exp(static_cast<double>(power)) * static_cast<double>(m_Exp_C));
}

float GradeParams::GetExpForMonsterAsMaterialPrivate(int level) const
{
    return Lerp(static_cast<float>(Exp_For_PowerUp_Level_1), static_cast<float>(Exp_For_PowerUp_Level_Max), level,
                m_MaxLevel);
}

float GradeParams::GetExpForKilledMonsterPrivate(int level) const
{
    return Lerp(static_cast<float>(Exp_For_Kill_Level_1), static_cast<float>(Exp_For_Kill_Level_Max), level,
                m_MaxLevel);
}

void GradeParams::Print() const
{
    Engine::Log::Info("grade: max level {}, to evolve {}, curve {} {} {}", m_MaxLevel, m_AmountOfMonsterToEvolve,
                      m_Exp_A, m_Exp_B, m_Exp_C);
    for (const auto& [natural, stats] : m_StatsDependingOnNaturalGrade)
    {
        Engine::Log::Info(" natural grade {}", natural);
        stats.Print();
    }
}

GradeParams* Grades::Find(int grade)
{
    // Looked up with find because the index operator would add an empty grade for an unknown
    // number.
    const auto it = m_Grades.find(grade);
    return it == m_Grades.end() ? nullptr : &it->second;
}

const GradeParams* Grades::Find(int grade) const
{
    const auto it = m_Grades.find(grade);
    return it == m_Grades.end() ? nullptr : &it->second;
}

const GradeStats* Grades::FindStats(int grade, int naturalGrade) const
{
    // Null covers both an unknown grade and a natural grade that this grade has no stats for, such
    // as one above the grade itself.
    const GradeParams* params = Find(grade);
    if (!params)
        return nullptr;
    const auto it = params->m_StatsDependingOnNaturalGrade.find(naturalGrade);
    return it == params->m_StatsDependingOnNaturalGrade.end() ? nullptr : &it->second;
}

bool Grades::Update(const GradesMeta& meta)
{
    // Runs before the first member changes, so a refused list leaves the earlier tables whole
    // instead of half replaced.
    if (const std::string gap = FindListGap(meta); !gap.empty())
    {
        Engine::Log::Error("The grades list cannot build the grade tables: {}; the installed tables stay", gap);
        return false;
    }
    const auto& general = meta.GeneralInfo;
    ExperienceScale = {general.ExperienceScale_Default, general.ExperienceScale_Idle, general.ExperienceScale_Offline,
                       general.ExperienceScale_Boss};
    ExperienceScale_Global = general.ExperienceScale_Global;
    ExperienceScale_Player = general.ExperienceScale_Player;
    ExperienceScale_PowerUp = general.ExperienceScale_PowerUp;
    ExperienceScale_Story = general.ExperienceScale_Story;
    Exp_A = general.Exp_A;
    Exp_B = general.Exp_B;
    Exp_C = general.Exp_C;
    MagicRandomRange = {general.Magic_Min, general.Magic_Max};
    m_MaxOfflineMatches = general.MaxOfflineMatches;
    m_OfflineMatchDuration = general.OfflineMatchDuration;
    m_Awakening = general.Awakening;

    for (const auto& [grade, info] : meta.LevelsInfo->Levels)
    {
        // An existing grade is updated in place, not replaced, which is how GradeParams::Update
        // can keep earlier awakening prices.
        GradeParams& params = m_Grades[grade];
        // A monster's grade is not below its natural grade, so grade 3 has stats for natural
        // grades 1 to 3. try_emplace leaves existing stats alone until BuildStats overwrites them.
        for (int n = 1; n <= grade && n <= MaxGrades; ++n)
            params.m_StatsDependingOnNaturalGrade.try_emplace(n);
        params.Update(info);
    }
    // Must be set before BuildStats, which multiplies hitpoints by it.
    m_HPKoeff = general.HpKoef;
    BuildStats(meta);
    return true;
}

void Grades::BuildStats(const GradesMeta& meta)
{
    const auto& general = meta.GeneralInfo;
    // Dereferenced without a test, as are the grades and coefficients below, so BuildStats may run
    // only after FindListGap has passed the list.
    const GradeLevelInfo& top = *meta.LevelsInfo->GetLevelInfo(MaxGrades);
    for (int n = 1; n <= MaxGrades; ++n)
    {
        // The budget grows with the natural grade: a base of 1000 and 500 per natural grade give
        // 2500 for natural grade 3.
        const int total = general.TotalBase + general.TotalNatGrade * n;
        GradeStats& topStats = m_Grades[MaxGrades].m_StatsDependingOnNaturalGrade[n];
        topStats.m_MaxScores = total;
        topStats.m_MinScores = HelpMethods::Round(static_cast<float>(total) / top.MaxMin);
        for (int t = static_cast<int>(MobType::Attack); t <= static_cast<int>(MobType::Boss); ++t)
        {
            const auto& k = *meta.KoeffsInfo->GetKoeffs(static_cast<MobType>(t));
            auto& table = topStats.m_CharacteristicsForMobType[static_cast<std::size_t>(t)].m_AllCharacteristics;
            for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
            {
                const auto ch = static_cast<Characteristic>(c);
                auto& one = table[static_cast<std::size_t>(c)];
                if (IsPercentOfBudget(ch))
                {
                    // A coefficient of 120 with a budget of 2500 gives 300000, then 300000 * 0.01
                    // / 3 = 1000 at the maximum level; a MaxMin of 4 makes that 250 at level 1.
                    // The product is formed in long long, since coefficient, budget and hitpoint
                    // factor together could exceed an int.
                    long long product = static_cast<long long>(k.GetValue(ch)) * total;
                    if (ch == Characteristic::Hitpoints)
                        product *= m_HPKoeff;
                    const float value = static_cast<float>(product) * 0.01f / 3.0f;
                    one.Update(value / top.MaxMin, value, top.MaxLevel);
                }
                else
                    one.Update(static_cast<float>(k.GetValue(ch)), static_cast<float>(k.GetValue(ch)), top.MaxLevel);
            }
        }
        // Every grade below divides the grade above by its own ratio.
        for (int g = MaxGrades - 1; g >= n; --g)
        {
            // Going down is essential: the grade above must already be final when it is read. The
            // loop ends at n, as lower grades hold no stats for this natural grade.
            const GradeLevelInfo& info = *meta.LevelsInfo->GetLevelInfo(g);
            const GradeStats& above = m_Grades[g + 1].m_StatsDependingOnNaturalGrade[n];
            GradeStats& stats = m_Grades[g].m_StatsDependingOnNaturalGrade[n];
            // Scores divide the rounded maximum of the grade above, so rounding carries down from
            // grade to grade, whereas the characteristics below divide unrounded floats.
            stats.m_MaxScores = HelpMethods::Round(static_cast<float>(above.m_MaxScores) / info.NextPrev);
            stats.m_MinScores = HelpMethods::Round(static_cast<float>(stats.m_MaxScores) / info.MaxMin);
            for (int t = static_cast<int>(MobType::Attack); t <= static_cast<int>(MobType::Boss); ++t)
            {
                const auto& k = *meta.KoeffsInfo->GetKoeffs(static_cast<MobType>(t));
                const auto& upper = above.m_CharacteristicsForMobType[static_cast<std::size_t>(t)].m_AllCharacteristics;
                auto& table = stats.m_CharacteristicsForMobType[static_cast<std::size_t>(t)].m_AllCharacteristics;
                for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
                {
                    const auto ch = static_cast<Characteristic>(c);
                    auto& one = table[static_cast<std::size_t>(c)];
                    if (IsPercentOfBudget(ch))
                    {
                        // NextPrev belongs to the lower grade of the pair. With 1000 above and a
                        // ratio of 2, this grade reaches 500, and a MaxMin of 4 gives 125 at level
                        // 1. The hitpoint factor is already inside the upper value, so applying it
                        // here would count it twice.
                        const float max = upper[static_cast<std::size_t>(c)].m_ValueLevelMax / info.NextPrev;
                        one.Update(max / info.MaxMin, max, info.MaxLevel);
                    }
                    else
                        one.Update(static_cast<float>(k.GetValue(ch)), static_cast<float>(k.GetValue(ch)),
                                   info.MaxLevel);
                }
            }
        }
    }
}
