/*
 * Rolls the random outcomes of BattleRules many times on fighters of the action fixture and checks
 * both which outcomes occur and what they do to the numbers. Hit kinds are compared as flag masks,
 * and the damage is worked out again here from the same balance constants the game reads. Landing
 * effects are checked as a rate, within a tolerance.
 */
#include "battle/rules/BattleRules.h"

#include "battle/skills/ActionFixture.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"

#include <set>

using namespace BattleTest;

namespace
{

// One pairing with its stat changes. Each roll must return a flag in `allowed`, and after all
// rolls the flags met must equal `seen`, so a kind that never turns up fails as well.
struct HitCase
{
    const char* name;
    const char* attacker;
    const char* target;
    float critical; ///< buff change of the attacker's critical rating, in hundreds of points
    float crushing; ///< the attacker's CrushingHit stat
    float glancing; ///< the attacker's GlancingHit stat
    std::set<int> allowed;
    std::set<int> seen;
};

// Results are compared whole, not bit by bit, so a roll that returned two kinds at once would
// match none of these values.
constexpr int NONE = 0;
const int GLANCING = FlagMask(ActionFlags::Glancing);
const int CRITICAL = FlagMask(ActionFlags::Critical);
const int CRUSHING = FlagMask(ActionFlags::Crushing);

} // namespace

using BattleRulesTest = ActionBattle;

TEST_F(BattleRulesTest, HitKindsFollowTheRelationAndTheStats)
{
    // Fire is strong against Earth and weak against Water in the fixture; Light is neutral to Fire.
    const HitCase cases[] = {
        {"neutral, no stats", "Striker_Fire", "Healer_Fire", -10, 0, 0, {NONE}, {NONE}},
        {"neutral, crushing stat", "Striker_Fire", "Healer_Fire", -10, 1, 0, {CRUSHING}, {CRUSHING}},
        {"neutral, glancing stat", "Striker_Fire", "Healer_Fire", -10, 0, 1, {GLANCING}, {GLANCING}},
        {"disadvantage", "Striker_Fire", "Leaper_Fire", -10, 0, 0, {NONE, GLANCING}, {NONE, GLANCING}},
        {"advantage", "Striker_Fire", "Guard_Fire", -10, 0, 0, {NONE, CRUSHING}, {NONE, CRUSHING}},
        {"sure critical", "Striker_Fire", "Healer_Fire", 10, 1, 0, {CRITICAL}, {CRITICAL}},
        {"glancing before critical", "Striker_Fire", "Healer_Fire", 10, 0, 1, {GLANCING}, {GLANCING}},
    };
    const auto& meta = BasicParams::Meta();
    for (const HitCase& c : cases)
    {
        // The stat changes below are not taken back, so each case relies on newly placed fighters.
        Place({c.attacker}, {c.target});
        MonsterOnTheField* attacker = At(0, 0);
        MonsterOnTheField* target = At(1, 0);
        attacker->AddBuffStat(Characteristic::CriticalRating, c.critical);
        attacker->ChangeAdditionalStatFromBuff(AdditionalStat::CrushingHit, c.crushing);
        attacker->ChangeAdditionalStatFromBuff(AdditionalStat::GlancingHit, c.glancing);
        std::set<int> seen;
        // Enough rolls to meet the rarer kind: one with a 5 % chance would be missed in all 400
        // about once in a billion runs.
        for (int i = 0; i < 400; ++i)
        {
            int damage = 1000;
            const int flag = BattleRules::TryToChangeDamageWithRelations(damage, *attacker, *target);
            EXPECT_TRUE(c.allowed.count(flag)) << c.name << ": " << flag;
            seen.insert(flag);
            // The multiplier of the relation and the kind, then the armour.
            float m = BattleRules::GetRelation(*attacker, *target) == Relation::Disadvantage
                          ? static_cast<float>(meta.m_GameConstants.DamageChangeOfDisadvantage) * 0.01f + 1.0f
                          : 1.0f;
            // The parts are added to the multiplier, not multiplied with each other, and rounding
            // happens once, after the armour. An advantage has no part of its own; it counts
            // through the crushing hit.
            if (flag == GLANCING)
                m += static_cast<float>(meta.GlancingHit.m_DamageScale) / 100.0f;
            if (flag == CRUSHING)
                m += static_cast<float>(meta.CrushingHit.m_DamageScale) / 100.0f;
            if (flag == CRITICAL)
                m += static_cast<float>(attacker->GetCriticalDamage()) / 100.0f;
            EXPECT_EQ(damage, HelpMethods::Round(
                                  m * 1000.0f * BattleRules::CalculateDamageReductionFromDefense(target->GetDefense())))
                << c.name;
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

TEST_F(BattleRulesTest, AnEffectFailsAtLeastAsOftenAsTheMinimumResistance)
{
    Place({"Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* caster = At(0, 0);
    // Accuracy high enough that only the minimum resistance is left to stop the effect.
    caster->AddBuffStat(Characteristic::EffectAccuracy, 50.0f);
    int landed = 0;
    for (int i = 0; i < 2000; ++i)
        landed += BattleRules::CanApplyEffect(*caster, *At(1, 0));
    const int minimum = BasicParams::Constants().MinimumResistance;
    // 2000 tries divided by 20 give a percentage: 1700 landings would be 85.
    EXPECT_NEAR(landed / 20.0, 100 - minimum, 4.0);
}
