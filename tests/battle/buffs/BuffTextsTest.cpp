/*
 * Checks the wording of buff descriptions against a small localization table, under a fixture that
 * scales buff strength by balance percentages. Each expected string comes from a template in that
 * table, filled where needed with a direction word, a characteristic's name or a number. The table
 * is installed globally through LocalizeHelper, so it is prepared before each test and reset after
 * it. One test reads texts for a concrete monster, the other the general texts that need none.
 */
#include "battle/buffs/BuffFixture.h"
#include "gamedata/localization/LocalizeHelper.h"

#include <gtest/gtest.h>

using namespace BattleTest;
using namespace std::string_literals;
using Game::LocalizeHelper;

namespace
{

class BuffTexts : public BuffFixture
{
protected:
    void SetUp() override
    {
        BuffFixture::SetUp();
        // The expected strings below depend on this table, so a changed template breaks its
        // expectation. Placeholders are filled by index: "{0} {1} by {2}%" with raises, attack and
        // 15 gives "raises attack by 15%".
        LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{
            {"Increases", "raises"},
            {"Decreases", "lowers"},
            {"Attack", "attack"},
            {"Speed", "speed"},
            {"Several", "several"},
            {"StatIsIncreased", "{0} +{1}%"},
            {"Buff_ChangeCharacteristic", "{0} {1} by {2}%"},
            {"Buff_ChangeDamageIn", "{0} damage taken by {1}%"},
            {"Buff_ReflectDmg", "reflects {0}%"},
            {"Buff_CritResist", "resists {0}%"},
            {"Buff_BuffBomb", "bomb in {0}"},
            {"Buff_Stun", "stuns"},
        }));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the table does not outlive the test.
        LocalizeHelper::Reset();
        BuffFixture::TearDown();
    }
};

} // namespace

TEST_F(BuffTexts, SkillTextsStateTheValuesTheBuffsApply)
{
    // The fixture scales attack and reflection by 50 %, everything else by 100 %.
    struct Case
    {
        BuffMeta meta;
        std::string text;
    };
    // The sign of the value picks the word and the number is printed without it: -0.2 for speed
    // becomes "lowers" and 20. Attack's 0.3 is scaled by 0.5 to 15 %, reflection's 0.4 to 20 %,
    // and a missing value counts as 0.
    const Case cases[] = {
        {Meta(BuffType::ChangeCharacteristic, {{"value", 0.3f}, {"characteristic", "Attack"s}}),
         "raises attack by 15%"},
        {Meta(BuffType::ChangeSpeedAndEnergy, {{"value", -0.2f}}), "lowers speed by 20%"},
        {Meta(BuffType::ChangeDamageIn, {{"value", -0.25f}}), "lowers damage taken by 25%"},
        {Meta(BuffType::ReflectDmg, {{"value", 0.4f}}), "reflects 20%"},
        {Meta(BuffType::ReflectDmg), "reflects 0%"},
        {Meta(BuffType::CritResist, {{"value", 0.3f}}), "resists 30%"},
        {Meta(BuffType::BuffBomb, {{"stepsCount", 3.0f}}), "bomb in 3"},
        {Meta(BuffType::Stun), "stuns"},
    };
    const MyMonster& monster = *m_Friend->GetMyMonster();
    for (const Case& c : cases)
    {
        EXPECT_EQ(BuffBase::GetDescription(c.meta, monster), c.text);
        // The buff itself applies the very number the text gives.
        if (c.meta.BufType == BuffType::ChangeCharacteristic)
        {
            EXPECT_FLOAT_EQ(Put<BuffWithValue>(c.meta, m_Other, m_Friend)->GetValue(), 0.15f);
        }
    }
    EXPECT_EQ(BuffBase::GetReverseDescription(
                  Meta(BuffType::ChangeCharacteristic, {{"value", 0.3f}, {"characteristic", "Attack"s}})),
              "attack +15%");
    // A type without a reverse text answers with this marker string instead of an empty one.
    EXPECT_EQ(BuffBase::GetReverseDescription(Meta(BuffType::Stun)), "WRONG REVERSE BUFF");
}

TEST_F(BuffTexts, TheHelpWindowShowsTheBalancePercentages)
{
    EXPECT_EQ(BuffBase::GetDefaultBuffDescription(BuffType::ChangeCharacteristic, 1, Characteristic::Attack),
              "raises attack by 50%");
    EXPECT_EQ(BuffBase::GetDefaultBuffDescription(BuffType::ChangeSpeedAndEnergy, -1, Characteristic::Hitpoints),
              "lowers speed by 100%");
    EXPECT_EQ(BuffBase::GetDefaultBuffDescription(BuffType::BuffBomb, 0, Characteristic::Hitpoints), "bomb in several");
    // No number is given here, so the placeholder is filled with nothing and only the percent sign
    // stays.
    EXPECT_EQ(BuffBase::GetDefaultBuffDescription(BuffType::ReflectDmg, 1, Characteristic::Hitpoints), "reflects %");

    int listed = 0;
    // Value 0 is skipped and Count is the end mark, not a type. Listing one more buff type changes
    // the total below.
    for (int value = 1; value < static_cast<int>(BuffType::Count); ++value)
        listed += BuffBase::IsNeededToShow(static_cast<BuffType>(value)) ? 1 : 0;
    EXPECT_EQ(listed, 22);
    EXPECT_TRUE(BuffBase::HasIncDecValues(BuffType::ChangeSpeedAndEnergy));
    EXPECT_FALSE(BuffBase::HasIncDecValues(BuffType::CritResist));
    EXPECT_TRUE(BuffBase::IsNeededToShow(Characteristic::CriticalRating));
    EXPECT_FALSE(BuffBase::IsNeededToShow(Characteristic::Energy));
}
