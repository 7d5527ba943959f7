/*
 * Feeds small inline JSON texts to the skill readers and checks what comes out, from single
 * actions up to the skills of a species. The first tests call the readers directly and share
 * nothing. The SkillSets tests go through the static SkillCatalogue, so their fixture empties it
 * around each test and loads a known list before a species is made, because MonsterSkills resolves
 * attack names against it.
 */
#include "battle/skills/ActionApplyableEffect.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionMarkers.h"
#include "battle/skills/ActionsConverter.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/MonsterSkills.h"
#include "battle/skills/SkillCatalogue.h"
#include "player/monsters/Monster.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using Game::JsonValue;

// Keeps the list order, so one comparison checks sorting, count and values together, with exact
// float equality.
std::vector<float> Delays(const AttackLogic::ActionList& actions)
{
    std::vector<float> delays;
    for (const auto& action : actions)
        delays.push_back(action->m_Delay);
    return delays;
}

// Needs a list with at least one skill. The result refers to an object the list points at, so the
// list must stay alive while it is used.
const AttackLogic& Only(const std::shared_ptr<const AttackLogicsList>& list)
{
    return *list->m_Skills.front().second;
}

} // namespace

TEST(SkillsList, ActionsAreOrderedByDelayAndRepeatsBecomeClones)
{
    const auto ordered = ActionsConverter::ReadJson(JsonValue::parse(R"([
        {"actionClass": "ActionEffect", "delay": 0.5},
        {"actionClass": "ActionShakeCamera", "delay": 0},
        {"actionClass": "ActionEffect", "delay": 1.2}])"));
    EXPECT_EQ(Delays(ordered), (std::vector<float>{0, 0.5f, 1.2f}));

    // repeat counts the extra plays, so 2 gives the original plus two clones. Clone n is shifted
    // by n * 0.25: delays 0.2, 0.45, 0.7 and cancel delays 0.3, 0.55, 0.8.
    const auto repeated = ActionsConverter::ReadJson(JsonValue::parse(
        R"([{"actionClass": "ActionDamage", "delay": 0.2, "cancelDelay": 0.3, "repeat": 2, "period": 0.25}])"));
    ASSERT_EQ(repeated.size(), 3u);
    EXPECT_FLOAT_EQ(repeated[1]->m_Delay, 0.45f);
    EXPECT_FLOAT_EQ(repeated[2]->m_Delay, 0.7f);
    EXPECT_FLOAT_EQ(repeated[1]->m_CancelDelay, 0.55f);
    EXPECT_FLOAT_EQ(repeated[2]->m_CancelDelay, 0.8f);
    const auto* clone = dynamic_cast<const AttackLogic::ActionClone*>(repeated[2].get());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->m_ActionToRepeat, repeated[0]);
    EXPECT_EQ(clone->m_Probability, 100);

    // Without a period the shift is 0, so all three clones share the original's delay of 1.
    const auto samePlace =
        ActionsConverter::ReadJson(JsonValue::parse(R"([{"actionClass": "ActionDamage", "delay": 1, "repeat": 3}])"));
    EXPECT_EQ(Delays(samePlace), (std::vector<float>{1, 1, 1, 1}));
}

TEST(SkillsList, UnknownKindsAreDroppedAndNestedActionsKeepToThemselves)
{
    // ActionClone is a type in the code, yet naming it in JSON is refused like the misspelt
    // ActionDamagge, so two of the four entries remain. The power-up has no delay and sorts ahead
    // of the damage at 0.3.
    const auto actions = ActionsConverter::ReadJson(JsonValue::parse(R"([
        {"actionClass": "ActionClone"}, {"actionClass": "ActionDamagge"},
        {"actionClass": "ActionDamage", "delay": 0.3, "lifesteal": 0.5, "damageCalculator": {"fromATK": 2, "hpScale": 1},
         "actions": [{"actionClass": "ActionApplyBuff", "delay": 0.4, "flag": 2,
                      "buff": {"buffType": "ChangeCharacteristic", "params": {"duration": 2, "characteristic": "Attack"}}},
                     {"actionClass": "ActionChangeAttackBar", "delay": 0.1, "repeat": 1, "period": 0.1, "value": -30}]},
        {"actionClass": "ActionMaterialPowerUp"}])"));
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->m_ActionClass, "ActionMaterialPowerUp");
    const auto* damage = dynamic_cast<const AttackLogic::ActionDamage*>(actions[1].get());
    ASSERT_TRUE(damage);
    ASSERT_TRUE(damage->m_DamageCalculator);
    EXPECT_FLOAT_EQ(damage->m_DamageCalculator->m_FromATK, 2);
    EXPECT_FLOAT_EQ(damage->m_DamageCalculator->m_HPScale, 1);
    EXPECT_FLOAT_EQ(damage->m_LifeSteal, 0.5f);
    // The nested list is expanded and sorted by itself: bar change at 0.1, its clone at 0.1 + 0.1
    // = 0.2, buff at 0.4. The buff is written first but ends at index 2.
    EXPECT_EQ(Delays(damage->m_AdditionalEffects), (std::vector<float>{0.1f, 0.2f, 0.4f}));
    const auto* buff = dynamic_cast<const AttackLogic::ActionApplyBuff*>(damage->m_AdditionalEffects[2].get());
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->m_RequiredFlag, 2);
    EXPECT_EQ(buff->m_Buff.BufType, BuffType::ChangeCharacteristic);
    EXPECT_FLOAT_EQ(buff->m_Buff.GetFloat("duration"), 2);
    EXPECT_EQ(buff->m_Buff.GetParam("characteristic"), "Attack");
    EXPECT_EQ(buff->m_Buff.GetInt("stepsCount"), 0);
}

TEST(SkillsList, SkillDefaultsAndRefusedLists)
{
    const auto list = AttackLogicsList::Read(
        JsonValue::parse(R"({"Tackle": {"actions": [{"actionClass": "ActionHeal", "destination": "Self"}]}})"));
    const AttackLogic& tackle = Only(list);
    EXPECT_EQ(tackle.m_Name, "Tackle");
    EXPECT_EQ(tackle.m_LineFilter, TargetFilter::Lower);
    EXPECT_EQ(tackle.m_SpellCooldown, 4);
    EXPECT_TRUE(tackle.m_CanMultiAttack);
    EXPECT_TRUE(tackle.m_ElementFilter);
    EXPECT_EQ(tackle.m_TargetsCount, 1);
    ASSERT_EQ(tackle.GetAllActions().size(), 1u);
    EXPECT_EQ(tackle.GetAllActions()[0]->m_Destination, Destination::Self);
    // The back pointer must be the address of the skill held in the list, not of a temporary used
    // while reading.
    EXPECT_EQ(tackle.GetAllActions()[0]->m_AttackLogic, &tackle);
    EXPECT_EQ(Only(AttackLogicsList::Read(JsonValue::parse(R"({"S": {"attackType": 1}})"))).m_AttackType,
              AttackType::SuperAttack)
        << "numbers are accepted for names";

    // A bad value throws even deep inside an action. A missing actionClass throws too, whereas an
    // unknown one is merely dropped. The last case has an array where an object keyed by skill
    // name is expected.
    for (const char* bad : {R"({"S": {"actions": [{"delay": 1}]}})", R"({"S": {"targetType": "Foe"}})",
                            R"({"S": {"cd": "four"}})", R"({"S": {"actions": [{"actionClass": "ActionDamage",
                                                               "damageCalculator": {"fromATK": "x"}}]}})",
                            R"(["S"])"})
        EXPECT_ANY_THROW(AttackLogicsList::Read(JsonValue::parse(bad))) << bad;
}

class SkillSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Needed before loading: a list updates skills already present but leaves their cooldown
        // alone, so an S left by another test would keep its old cd.
        SkillCatalogue::Reset();
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(JsonValue::parse(R"({
            "A": {"actions": [{"actionClass": "ActionMaterialPowerUp", "es_powerup": 3}]},
            "S": {"attackType": "SuperAttack", "cd": 3},
            "P": {"attackType": "Passive"},
            "S2": {"attackType": "SuperAttack", "awake": true, "cd": 2},
            "Q": {"attackType": "Passive", "awake": true}})")));
    }
    void TearDown() override { SkillCatalogue::Reset(); }

    static std::unique_ptr<Monster> Species(std::vector<std::string> attacks)
    {
        Game::Models::MonsterMeta meta;
        meta.Params.Name = "Test";
        meta.Params.Attacks = std::move(attacks);
        return std::make_unique<Monster>(meta);
    }
};

TEST_F(SkillSets, AwakenedOnlySkillsReplaceAndAddToTheNormalSet)
{
    // The normal set is A, S and P. When awakened, A stays because no awakened auto skill replaces
    // it, S2 takes the place of S, and Q joins P.
    auto species = Species({"A", "S", "Missing", "P", "S2", "Q"});
    const MonsterSkills& skills = MonsterSkills::Of(species.get());
    const AttackLogic* a = SkillCatalogue::GetAttackLogc("A");
    EXPECT_EQ(skills.GetAutoAbility(false), a);
    EXPECT_EQ(skills.GetAutoAbility(true), a);
    EXPECT_EQ(skills.GetSuperAbility(false), SkillCatalogue::GetAttackLogc("S"));
    EXPECT_EQ(skills.GetSuperAbility(true), SkillCatalogue::GetAttackLogc("S2"));
    EXPECT_EQ(skills.GetPassiveAbilities(false), (std::vector<AttackLogic*>{SkillCatalogue::GetAttackLogc("P")}));
    EXPECT_EQ(skills.GetPassiveAbilities(true),
              (std::vector<AttackLogic*>{SkillCatalogue::GetAttackLogc("P"), SkillCatalogue::GetAttackLogc("Q")}));
    EXPECT_EQ(skills.GetAllAttacks().size(), 5u) << "the unknown name is skipped";
    EXPECT_TRUE(skills.HasSuperAttack());
    EXPECT_FLOAT_EQ(species->GetMaterialScale(), 3);
}

TEST_F(SkillSets, ANewerListUpdatesSkillsInPlaceWhileAPlayKeepsItsActions)
{
    auto species = Species({"A", "S"});
    // This raw pointer survives the update only because the catalogue changes the existing object
    // instead of replacing it.
    AttackLogic* super = SkillCatalogue::GetAttackLogc("S");
    // Stands for a use in progress. The update must give the skill a new action list and leave
    // this shared one untouched.
    const auto held = SkillCatalogue::GetAttackLogc("A")->GetSharedActions();
    SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(JsonValue::parse(R"({
        "S": {"attackType": "SuperAttack", "targetsCount": 3, "cd": 9},
        "A": {"actions": []},
        "New": {"attackType": "Passive"}})")));
    EXPECT_EQ(SkillCatalogue::GetAttackLogc("S"), super) << "the same object";
    EXPECT_EQ(super->m_TargetsCount, 3);
    EXPECT_EQ(super->m_SpellCooldown, 3) << "the cooldown stays with the first reading";
    EXPECT_TRUE(SkillCatalogue::GetAttackLogc("A")->GetAllActions().empty());
    EXPECT_EQ(held->size(), 1u) << "a playing use keeps its list";
    ASSERT_TRUE(SkillCatalogue::GetAttackLogc("New"));
    EXPECT_EQ(SkillCatalogue::GetAttackLogc("New")->m_Name, "New");

    EXPECT_EQ(MonsterSkills::Of(species.get()).GetSuperAbility(false), super);
}
