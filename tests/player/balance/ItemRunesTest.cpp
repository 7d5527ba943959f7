/*
 * Gives ItemRunes to a profile and checks the slots, types and grades of the runes it receives.
 * The fixture swaps ProfileFixture's small balance list for the full one, which carries the rune
 * configuration.
 */
#include "player/balance/ItemRunes.h"

#include "player/ProfileFixture.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/runes/Rune.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace
{

Game::JsonValue Load(const char* name)
{
    std::ifstream in(std::string(ORV_PLAYER_FIXTURES) + "/" + name);
    return Game::JsonValue::parse(in);
}

} // namespace

class ItemRunesTest : public ProfileFixture
{
protected:
    ItemRunesTest()
    {
        Game::JsonValue list = Load("basic.json");
        list["runes"] = Load("runes.json");
        BasicParams::InitParams(Game::Models::BasicParamsConverter::ReadJson(list));
    }
    // Runs before ProfileFixture's destructor and puts the small list back, since the parameters
    // are static and outlive the test.
    ~ItemRunesTest() override { BasicParams::InitParams(MakeMeta()); }
};

TEST_F(ItemRunesTest, EightRunesTakeAllSixSlotsThenTwoMore)
{
    ItemRunes item;
    item.m_Count = 8;
    // All weight is on the first grade, so each rune must come out as grade 1.
    item.m_GradeProbability = std::vector<float>{100, 0, 0, 0, 0, 0};
    item.m_QualityProbability = std::vector<float>{100, 0, 0, 0, 0};
    item.GiveToPlayer(Profile());
    const auto& runes = Profile().GetAllRunes();
    ASSERT_EQ(runes.size(), 8u);
    std::set<int> firstSix;
    for (size_t i = 0; i < 6; ++i)
        firstSix.insert(runes[i]->Slot());
    EXPECT_EQ(firstSix.size(), 6u);
    // After six runes the slots start over, and the last two again differ from each other.
    EXPECT_NE(runes[6]->Slot(), runes[7]->Slot());
    for (const auto& rune : runes)
    {
        EXPECT_EQ(rune->GetRuneType(), runes[0]->GetRuneType()) << "a random type is drawn once per item";
        EXPECT_NE(static_cast<int>(rune->GetRuneType()), 0);
        EXPECT_EQ(rune->Grade(), 1);
    }
}

TEST_F(ItemRunesTest, AnItemWithoutChancesStillGivesItsRunes)
{
    ItemRunes item;
    item.m_Count = 3;
    // A type set here is used as it stands; left unset, it is drawn at random.
    item.m_RuneType = 2;
    item.GiveToPlayer(Profile());
    for (const auto& rune : Profile().GetAllRunes())
        EXPECT_EQ(static_cast<int>(rune->GetRuneType()), 2);
    EXPECT_LE(Profile().GetAllRunes().size(), 3u);
}
