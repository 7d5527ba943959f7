/*
 * Checks how runes are packed, valued, priced, upgraded and generated, and how their configuration
 * is read. The fixture installs the collection lists for each test, and the code under test reads
 * them through RunesInfo::Installed(), so a rune's values depend on what is installed as well as
 * on its arguments. Tests that need other rules install a changed copy. Random parts are pinned by
 * a chance callback, by an extreme setting or by many repetitions. The rune sets at the end need
 * no configuration installed by the fixture and prepare their own table.
 */
#include "player/CollectionLists.h"
#include "player/runes/RuneCharacteristicHelper.h"
#include "player/runes/RuneSet.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

using Game::JsonValue;
using Game::Main::Rune;
using Game::Main::RuneStat;
using RC = RuneCharacteristic;

namespace
{

class RuneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallCollectionLists();
        // The range is looked up in the installed configuration, so the lists have to be in place
        // first.
        m_Range = RunesInfo::Installed().GetExtraBonusRange(6, RC::SPDPlus);
    }
    void TearDown() override { MonstersManager::Reset(); }

    /// With a changed copy of the fixture configuration installed.
    template <class Change>
    void InstallChanged(Change change)
    {
        // Starts from what is installed now, so successive calls add up: in the generation test
        // the prefix chance of 2 is still set when the bonuses for 3 are erased.
        auto info = std::make_shared<RunesInfo>(RunesInfo::Installed());
        change(*info);
        RunesInfo::Install(info);
    }

    // Not owned; it comes from the configuration that SetUp installed. The test that installs
    // changed copies does not use it.
    const RuneCharacteristicExtraBonusRange* m_Range = nullptr;
};

TEST_F(RuneTest, PacksToTheTwoNumbersAndBack)
{
    const Rune rune(6, GeneralQuality::Rare, 2, 5, RuneType::Speed, RuneStat(RC::ATKPercent, 6.6f),
                    RuneStat(RC::CritRatePercent, m_Range, 9),
                    {RuneStat(RC::SPDPlus, m_Range, 0), RuneStat(RC::EffectACCPercent, m_Range, 15)});
    const auto packed = rune.Pack();
    // The literal numbers pin the bit layout, so a moved field fails here even if Pack and Unpack
    // still agree with each other.
    EXPECT_EQ(packed.m_Int, 508385618);
    // 49008 is 0xBF70, one byte per substat with the first one lowest: the kind is in the high
    // four bits and the roll in the low four. 0x70 is SPDPlus rolled 0, and 0xBF is
    // EffectACCPercent rolled 15.
    EXPECT_EQ(packed.m_Long, 49008);
    const auto back = Rune::Unpack(packed);
    EXPECT_EQ(back->Pack().m_Int, packed.m_Int);
    EXPECT_EQ(back->Pack().m_Long, packed.m_Long);
    EXPECT_EQ(back->Rarity(), GeneralQuality::Rare);
    ASSERT_TRUE(back->HasPrefixStat());
    // The packed numbers carry the roll, not the value: the range's minimum 4 plus the roll 9
    // gives 13.
    EXPECT_FLOAT_EQ(back->PrefixStat()->Value(), 4.0f + 9.0f);
    // The main value follows the installed rule: 3.6 + 0.6 x 5, rounded.
    EXPECT_FLOAT_EQ(back->MainStat().Value(), 7.0f);

    // An HPPlus substat rolled 0 is the byte 0x10; eight substats make "rl" negative and still read back.
    std::vector<RuneStat> eight;
    // Eight kinds fill all eight bytes of the long. The last byte is 0xBF, whose top bit is the
    // sign bit of the number, so a reader that stopped at a value of zero or less would lose every
    // substat.
    for (RC kind : {RC::HPPlus, RC::HPPercent, RC::ATKPlus, RC::DEFPlus, RC::DEFPercent, RC::SPDPlus,
                    RC::CritDmgPercent, RC::EffectACCPercent})
        eight.emplace_back(kind, m_Range, kind == RC::HPPlus ? 0 : 15);
    const Rune full(3, GeneralQuality::Legendary, 6, 15, RuneType::Vampire, RuneStat(RC::ATKPercent, 22), {}, eight);
    const auto fullPacked = full.Pack();
    // The kind keeps this byte apart from an empty one even though its roll is 0.
    EXPECT_EQ(fullPacked.m_Long & 0xFF, 0x10);
    EXPECT_LT(fullPacked.m_Long, 0);
    // Going through text as well shows that the negative number survives being printed and parsed.
    const JsonValue json = Game::Main::RuneToJson(std::make_shared<Rune>(full));
    const auto read = Game::Main::RuneFromJson(JsonValue::parse(json.dump()));
    ASSERT_EQ(read->Substats().size(), 8u);
    EXPECT_EQ(read->Substats()[0].Characteristic, RC::HPPlus);
    EXPECT_EQ(read->Substats()[7].Characteristic, RC::EffectACCPercent);
    EXPECT_FLOAT_EQ(read->MainStat().Value(), 22.0f); // level 15 is the top: the rule's maximum
    // A null value stands for no rune and gives a null pointer, while an object with just "rl" is
    // an incomplete rune and throws.
    EXPECT_EQ(Game::Main::RuneFromJson(JsonValue()), nullptr);
    EXPECT_ANY_THROW(Game::Main::RuneFromJson(JsonValue::parse(R"({"rl": 1})")));
}

TEST_F(RuneTest, StatValuesBonusesAndPrice)
{
    // A value is the range's minimum plus the roll, so rolls 0, 1 and 15 on a minimum of 4 give 4,
    // 5 and 19.
    EXPECT_FLOAT_EQ(RuneStat(RC::HPPlus, m_Range, 0).Value(), 4.0f);
    EXPECT_FLOAT_EQ(RuneStat(RC::HPPlus, m_Range, 1).Value(), 5.0f);
    EXPECT_FLOAT_EQ(RuneStat(RC::HPPlus, m_Range, 15).Value(), 19.0f);

    const Rune rune(1, GeneralQuality::Common, 1, 0, RuneType::Endurance, RuneStat(RC::ATKPlus, 20), {},
                    {RuneStat(RC::ATKPercent, nullptr, 0)});
    // A substat without a range counts 0; the percent main stat of the second rune counts.
    EXPECT_EQ(rune.GetBonusValue(Characteristic::Attack, 153), 20);
    const Rune percent(1, GeneralQuality::Common, 1, 0, RuneType::Endurance, RuneStat(RC::ATKPlus, 20),
                       RuneStat(RC::ATKPercent, nullptr, 0), {});
    EXPECT_EQ(percent.GetBonusValue(Characteristic::Energy, 153), 0);
    // With equal ends and a roll of 0 the stat is exactly 10 percent. The rune's stat is given the
    // address of this local, which outlives the rune.
    const auto tenPercent = RuneCharacteristicExtraBonusRange(10, 10);
    const Rune both(1, GeneralQuality::Common, 1, 0, RuneType::Endurance, RuneStat(RC::ATKPlus, 20),
                    RuneStat(RC::ATKPercent, &tenPercent, 0), {});
    EXPECT_EQ(both.GetBonusValue(Characteristic::Attack, 153), 36); // 20 + 15.3, up

    // Base price 100, no extra stats, grade 1, type 1.
    EXPECT_EQ(rune.GetSellingPrice(), 110); // one substat: 100 x 1.1
    // A prefix raises the price by the same tenth as a substat does.
    EXPECT_EQ(both.GetSellingPrice(), 110);
    const Rune bare(1, GeneralQuality::Common, 1, 0, RuneType::Endurance, RuneStat(RC::ATKPlus, 20), {}, {});
    EXPECT_EQ(bare.GetSellingPrice(), 100);

    EXPECT_EQ(Game::Utils::RuneCharacteristicHelper::FromShort("CritRate%"), RC::CritRatePercent);
    // An unknown spelling throws instead of falling back to some default kind.
    EXPECT_THROW(Game::Utils::RuneCharacteristicHelper::FromShort("hp+"), std::invalid_argument);
}

TEST_F(RuneTest, UpgradesRaiseRarityAtTheTableStepsAndAddOneSubstat)
{
    // Stands in for the random draw, so an upgrade fails here just when the test wants it to.
    const auto always = [](float, int) { return true; };
    Rune rune(2, GeneralQuality::Common, 1, 2, RuneType::Power, RuneStat(RC::HPPlus, 4), {}, {});
    EXPECT_EQ(rune.LevelUp(always), VeskErrors::NoError); // 2 -> 3: Common to Magic
    EXPECT_EQ(rune.Rarity(), GeneralQuality::Magic);
    EXPECT_EQ(rune.Substats().size(), 1u);
    EXPECT_FLOAT_EQ(rune.MainStat().Value(), 5.0f);       // 3.6 + 0.6 x 3 = 5.4
    EXPECT_EQ(rune.LevelUp(always), VeskErrors::NoError); // 3 -> 4: nothing new
    EXPECT_EQ(rune.Substats().size(), 1u);
    // A failed chance check leaves the rune as it was, still at level 4.
    EXPECT_EQ(rune.LevelUp([](float, int) { return false; }), VeskErrors::ChanceCheckFailed);
    EXPECT_EQ(rune.Level(), 4);

    // A Magic rune (one substat) reaching Rare with two already repeats one of its kinds.
    Rune full(2, GeneralQuality::Magic, 1, 5, RuneType::Power, RuneStat(RC::HPPlus, 4), {},
              {RuneStat(RC::SPDPlus, m_Range, 3), RuneStat(RC::DEFPlus, m_Range, 3)});
    EXPECT_EQ(full.LevelUp(always), VeskErrors::NoError);
    ASSERT_EQ(full.Substats().size(), 3u);
    // The kind to repeat is drawn at random, so either of the two present is right.
    EXPECT_TRUE(full.Substats()[2].Characteristic == RC::SPDPlus || full.Substats()[2].Characteristic == RC::DEFPlus);

    // Already Legendary, so the step to 15 adds no substat. The main value jumps to the maximum
    // 22, where the formula of the lower levels would give 3.6 + 0.6 x 15 = 12.6.
    Rune top(2, GeneralQuality::Legendary, 1, 14, RuneType::Power, RuneStat(RC::HPPlus, 4), {}, {});
    EXPECT_EQ(top.LevelUp(always), VeskErrors::NoError);
    EXPECT_FLOAT_EQ(top.MainStat().Value(), 22.0f);
    EXPECT_TRUE(top.Substats().empty());
    // The top level is refused even with a chance check that would pass.
    EXPECT_EQ(top.LevelUp(always), VeskErrors::MaxRuneLevel);
}

TEST_F(RuneTest, GenerationFollowsTheConfigurationAndKeepsEveryExtraKindDistinct)
{
    InstallChanged([](RunesInfo& info) { info.m_RunesBasicInfo->m_RunePrefixChance = 0; });
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(Rune::GenerateRune(GeneralQuality::Legendary, 3, 2, RuneType::Power)->HasPrefixStat());

    // With a chance of 2 the prefix is certain, so each of the 500 runes can be checked for one.
    InstallChanged([](RunesInfo& info) { info.m_RunesBasicInfo->m_RunePrefixChance = 2; });
    for (int i = 0; i < 500; ++i)
    {
        const auto rune = Rune::GenerateRune(GeneralQuality::Legendary, 3, 2, RuneType::Power);
        ASSERT_TRUE(rune->HasPrefixStat());
        EXPECT_EQ(rune->Substats().size(), 4u);
        // The set drops duplicates: main stat, prefix and four substats make six kinds, and a
        // repeated one would leave fewer.
        std::set<RC> kinds = {rune->MainStat().Characteristic, rune->PrefixStat()->Characteristic};
        for (const RuneStat& stat : rune->Substats())
            kinds.insert(stat.Characteristic);
        EXPECT_EQ(kinds.size(), 6u);
        // An HPPlus prefix never rolls 0, which would read back as no prefix.
        const auto back = Rune::Unpack(rune->Pack());
        EXPECT_TRUE(back->HasPrefixStat());
        EXPECT_EQ(back->Pack().m_Int, rune->Pack().m_Int);
    }

    // Capturing starts here, so the count of 2 below covers just the two refusals, which return
    // null and log an error instead of throwing.
    LogCapture log;
    EXPECT_EQ(Rune::GenerateRune(GeneralQuality::Common, 3, 9, RuneType::Power), nullptr);
    InstallChanged([](RunesInfo& info) { info.m_ExtraBonusPerLevel.erase(3); });
    EXPECT_EQ(Rune::GenerateRune(GeneralQuality::Magic, 3, 1, RuneType::Power), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "GenerateRune"), 2);
}

TEST_F(RuneTest, TheRunesListRefusesBadTextsAndKeepsTheOrderOfTheLevelTable)
{
    const auto& info = RunesInfo::Installed();
    EXPECT_EQ(info.GetLevelUpsInfo().GetMaxLevel(), 15);
    EXPECT_EQ(info.GetLevelUpsInfo().GetLevelUpInfo(3)->Rarity, GeneralQuality::Magic);
    EXPECT_EQ(info.GetLevelUpsInfo().GetLevelUpInfo(3)->GetPrice(2).Resources()[0].Amount(), 230);
    // An unknown number throws here, whereas GetTakeOffPrice below answers with a null pointer.
    EXPECT_THROW(info.GetLevelUpsInfo().GetLevelUpInfo(3)->GetPrice(9), std::invalid_argument);
    EXPECT_EQ(info.GetTakeOffPrice(6), nullptr);
    EXPECT_EQ(info.GetCharacteristics(2)->size(), 3u);

    for (const char* path : {"/childs/bonusPerLevel/childs/1/childs/HP+/params/runeBonus",
                             "/childs/extraBonusPerLevel/childs/1/childs/HP+/params/runeBonus"})
    {
        // Read afresh on each pass, so that one wrong entry at a time is tested.
        JsonValue list = ReadFixture("runes.json");
        // A number written as text has to be refused. The non-const operator creates a missing
        // key, so a mistyped path would add an entry instead of spoiling the existing one.
        list[JsonValue::json_pointer(path)] = "3";
        EXPECT_ANY_THROW(RunesInfo::Read(list)) << path;
    }
    JsonValue wrongName = ReadFixture("runes.json");
    // One unknown name in the comma-separated list is enough to refuse the whole configuration.
    wrongName["childs"]["characteristicBySlot"]["childs"]["1"]["params"]["runeCharacteristics"] = "HP+, Luck";
    EXPECT_THROW(RunesInfo::Read(wrongName), std::invalid_argument);
    JsonValue noTable = ReadFixture("runes.json");
    noTable["childs"].erase("lvlUpsInfo");
    EXPECT_ANY_THROW(RunesInfo::Read(noTable));
}

TEST(RuneSets, TheTenSetsAndTheirTexts)
{
    // Has to run before GetRuneSet, since this test has no fixture to do it.
    Rune::PrepareRuneSets();
    // The cast checks two things at once, that the set exists and that it is of the characteristic
    // kind; Vengeance below has to be a buff instead.
    const auto* power = dynamic_cast<const Game::Main::RuneSetCharacteristic*>(Rune::GetRuneSet(RuneType::Power));
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->m_RunesCount, 4);
    EXPECT_EQ(power->m_Value, 35);
    // Looks for the number alone, so the wording around it may change.
    EXPECT_NE(power->GetRuneDesc().find(" +35%"), std::string::npos);
    const auto* vengeance = dynamic_cast<const Game::Main::RuneSetBuff*>(Rune::GetRuneSet(RuneType::Vengeance));
    ASSERT_NE(vengeance, nullptr);
    EXPECT_EQ(vengeance->m_RunesCount, 2);
    EXPECT_NE(vengeance->GetRuneDesc().find(" +15%"), std::string::npos);
    EXPECT_EQ(Rune::GetRuneSet(RuneType::None), nullptr);
}

} // namespace
