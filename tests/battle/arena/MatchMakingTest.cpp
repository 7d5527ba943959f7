/*
 * Checks how MatchMaking turns an arena rating into an opponent army. GetBand is tested alone as a
 * table from rating to grades, rune quality and upgrade range, then PrepareArenaEnemy is tested
 * through the monsters it makes. The player's team decides how many opponents there are and which
 * rune types they wear, while the rating decides their strength. Monsters come from shared
 * managers, so the fixture notes each one and gives it back before the manager is reset.
 */
#include "battle/arena/MatchMaking.h"

#include "engine/core/Random.h"
#include "foundation/util/HelpMethods.h"
#include "player/CollectionLists.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Game::Main::Rune;

class MatchMakingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallCollectionLists();
        // A fixed seed repeats the same rolls in each run, so the checks on random results below
        // do not come and go.
        Engine::Random::Seed(7);
    }
    void TearDown() override
    {
        // Monsters go back before the manager they came from is reset.
        for (MyMonster* m : m_Made)
            m->ReturnClass();
        MonstersManager::Reset();
    }

    /// An opponent army for a team of `slots` empty slots or the given monsters.
    std::array<MyMonster*, 5> Army(int rating, std::vector<MyMonster*> team = std::vector<MyMonster*>(5, nullptr))
    {
        // Starts as nulls, so places the team does not fill can be told apart from opponents that
        // were made.
        std::array<MyMonster*, 5> army{};
        MatchMaking::PrepareArenaEnemy(team, army, rating);
        for (MyMonster* m : army)
            if (m)
                m_Made.push_back(m);
        return army;
    }
    // A monster for the player's side wearing the given runes, as pairs of a slot from 1 to 6 and
    // a type. It joins m_Made like the opponents, so TearDown returns it too.
    MyMonster* PlayerMonster(std::vector<std::pair<int, RuneType>> runes)
    {
        MyMonster* m = MyMonster::CreateMonster("Golem_Fire", 2, 1, GeneralQuality::Common, 1, nullptr);
        for (auto [slot, type] : runes)
            m->PutOnRune(Rune::GenerateRune(GeneralQuality::Common, 1, slot, type), false);
        m_Made.push_back(m);
        return m;
    }

    // Monsters of both sides that are still to be returned.
    std::vector<MyMonster*> m_Made;
};

TEST_F(MatchMakingTest, BandsOfFiveHundredPoints)
{
    // One rating with the band expected for it. The field e is how far the rating has come through
    // its band, from 0 to 1.
    struct Row
    {
        int rating;
        float e;
        int low, high;
        GeneralQuality quality;
        int runeGrade, lowUps, highUps;
    };
    // Within a band e is the distance from its start over 500: 1499 lies 499 past 1000, giving
    // 0.998, and 1500 starts the next band at 0. Ratings below 0 count as 0. From 2500 on e stays
    // at 1, so 2999 gives 1.0 and not 0.998. The upgrade range moves up by 3 with each band until
    // both ends meet at 15.
    const std::vector<Row> rows = {
        {-40, 0.0f, 2, 2, GeneralQuality::Common, 1, 0, 3},
        {0, 0.0f, 2, 2, GeneralQuality::Common, 1, 0, 3},
        {250, 0.5f, 2, 2, GeneralQuality::Common, 1, 0, 3},
        {750, 0.5f, 2, 3, GeneralQuality::Common, 2, 3, 6},
        {1499, 0.998f, 3, 4, GeneralQuality::Magic, 3, 6, 9},
        {1500, 0.0f, 4, 5, GeneralQuality::Rare, 4, 9, 12},
        {2250, 0.5f, 5, 6, GeneralQuality::Epic, 5, 12, 15},
        {2999, 1.0f, 6, 6, GeneralQuality::Legendary, 6, 15, 15},
        {3000, 1.0f, 7, 7, GeneralQuality::Legendary, 6, 15, 15},
        {90000, 1.0f, 7, 7, GeneralQuality::Legendary, 6, 15, 15},
    };
    for (const Row& row : rows)
    {
        const MatchMaking::Band band = MatchMaking::GetBand(row.rating);
        EXPECT_FLOAT_EQ(band.e, row.e) << row.rating;
        EXPECT_EQ(band.lowGrade, row.low) << row.rating;
        EXPECT_EQ(band.highGrade, row.high) << row.rating;
        EXPECT_EQ(band.runeQuality, row.quality) << row.rating;
        EXPECT_EQ(band.runeGrade, row.runeGrade) << row.rating;
        EXPECT_EQ(band.lowUpgrades, row.lowUps) << row.rating;
        EXPECT_EQ(band.highUpgrades, row.highUps) << row.rating;
    }
}

TEST_F(MatchMakingTest, ArmiesGrowWithTheRating)
{
    // Rating 0: grade 2 at half its top level, plain grade-1 runes without upgrades.
    for (MyMonster* m : Army(0))
    {
        ASSERT_NE(m, nullptr);
        // A kind whose natural grade is higher keeps it.
        EXPECT_EQ(m->GetGrade(), std::max(2, m->GetMonster()->GetNaturalGrade())) << m->GetName();
        // The level is taken from the top level of grade 2 even for a kind that keeps a higher
        // natural grade.
        EXPECT_EQ(m->GetLevel(),
                  HelpMethods::Round(0.5f * static_cast<float>(MonstersManager::GetMaxLevelForGrade(2))));
        EXPECT_EQ(m->GetPlayerInfo(), nullptr);
        for (const auto& rune : m->GetActiveRunes())
        {
            ASSERT_NE(rune, nullptr);
            EXPECT_EQ(rune->Grade(), 1);
            EXPECT_EQ(rune->Level(), 0);
        }
    }
    // From 2500 on: grade 6 at the top level, grade-6 runes upgraded 15 times.
    for (int rating : {2500, 3000})
        for (MyMonster* m : Army(rating))
        {
            // The band for 3000 asks for grade 7, yet the monsters come out at grade 6, so the
            // same checks hold for both ratings.
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->GetGrade(), 6);
            EXPECT_EQ(m->GetLevel(), MonstersManager::GetMaxLevelForGrade(6));
            for (const auto& rune : m->GetActiveRunes())
            {
                EXPECT_EQ(rune->Grade(), 6);
                EXPECT_EQ(rune->Level(), 15);
                EXPECT_GE(rune->Rarity(), GeneralQuality::Legendary);
            }
        }
    // In between, each roll goes up with the band's fraction: at 750 about half the front line (natural grade 2
    // in the fixture) is grade 3.
    int higher = 0;
    // Fifty armies with two front monsters each make 100 rolls at 0.5: a mean of 50 and a standard
    // deviation of 5, which puts the bounds four deviations away.
    for (int i = 0; i < 50; ++i)
    {
        const auto army = Army(750);
        // Each comparison adds 0 or 1. Only the front two are counted, as a kind with a higher
        // natural grade would not show the roll.
        higher += (army[0]->GetGrade() == 3) + (army[1]->GetGrade() == 3);
    }
    EXPECT_GT(higher, 30);
    EXPECT_LT(higher, 70);
    // The front two come from the HP and Defense kinds, the rest from Attack and Support.
    const auto army = Army(1200);
    for (int i = 0; i < 5; ++i)
    {
        // Which kind fills a place is random, so the test looks at its type and not at its name.
        const MobType type = army[static_cast<std::size_t>(i)]->GetMonsterType();
        if (i < MatchMaking::FRONT_LINE_ENTRIES)
            EXPECT_TRUE(type == MobType::HP || type == MobType::Defense) << i;
        else
            EXPECT_TRUE(type == MobType::Attack || type == MobType::Support) << i;
    }
}

TEST_F(MatchMakingTest, RuneSetsMirrorThePlayersTeam)
{
    // Slot 5 is left without a rune to show what an opponent gets for a gap inside a worn set.
    MyMonster* vampire = PlayerMonster({{1, RuneType::Vampire},
                                        {2, RuneType::Vampire},
                                        {3, RuneType::Vampire},
                                        {4, RuneType::Vampire},
                                        {6, RuneType::Speed}});
    const auto army = Army(1000, {vampire, nullptr, PlayerMonster({})});
    EXPECT_EQ(army[3], nullptr); // one opponent per team slot
    // Worn slots are copied one by one, even the single Speed rune, and the gap in slot 5 is
    // filled with Endurance.
    const std::vector<RuneType> mirrored = {RuneType::Vampire, RuneType::Vampire,   RuneType::Vampire,
                                            RuneType::Vampire, RuneType::Endurance, RuneType::Speed};
    // Rune slots count from 1 and the vector from 0, hence the shift by one.
    for (int slot = 1; slot <= 6; ++slot)
    {
        EXPECT_EQ(army[0]->GetRune(slot)->GetRuneType(), mirrored[static_cast<std::size_t>(slot - 1)]) << slot;
        EXPECT_EQ(army[1]->GetRune(slot)->GetRuneType(), RuneType::Endurance) << "an empty slot, rune " << slot;
        EXPECT_EQ(army[2]->GetRune(slot)->GetRuneType(), RuneType::Endurance) << "no runes worn, rune " << slot;
    }
    // The monster's own count of the type has to agree with the slots checked above.
    EXPECT_EQ(army[0]->GetRunesCountOfType(RuneType::Vampire), 4);
}

TEST_F(MatchMakingTest, StatsCountEveryRunesUpgrades)
{
    for (MyMonster* m : Army(2600))
    {
        // The values as the army was handed over, before anything recalculates them.
        std::vector<int> made;
        for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
            made.push_back(m->GetFullCharacteristics(static_cast<Characteristic>(c)));
        // A full recalculation must change nothing. If the stats had been worked out before the
        // last rune upgrade, the two sets of values would differ here.
        m->UpdateAllStats(false);
        for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
            EXPECT_EQ(made[static_cast<std::size_t>(c)], m->GetFullCharacteristics(static_cast<Characteristic>(c)))
                << "characteristic " << c;
    }
}

TEST_F(MatchMakingTest, ATeamLargerThanTheArmyIsCutToIt)
{
    // Two places for four team slots. The Army helper always passes five places, so this test
    // calls PrepareArenaEnemy directly and notes the monsters itself.
    std::array<MyMonster*, 2> army{};
    const std::vector<MyMonster*> team(4, nullptr);
    MatchMaking::PrepareArenaEnemy(team, army, 0);
    for (MyMonster* m : army)
    {
        ASSERT_NE(m, nullptr);
        m_Made.push_back(m);
    }
}

} // namespace
