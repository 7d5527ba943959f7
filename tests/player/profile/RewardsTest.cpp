/*
 * Checks what a won level pays out: resources, runes, monsters and match experience.
 * AddDropFromLevel both credits the profile and writes its outcome back into the LevelDrop, so the
 * cases inspect the drop as well as the balances. The experience cases cover levels that are
 * absent or have no waves.
 */
#include "player/ProfileFixture.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/monsters/MonsterTypes.h"
#include "player/runes/Rune.h"

using RT = ResourceType;

namespace
{

std::shared_ptr<Game::Main::Rune> MakeRune()
{
    return std::make_shared<Game::Main::Rune>(1, GeneralQuality::Common, 1, 0, RuneType::Endurance,
                                              Game::Main::RuneStat(RuneCharacteristic::HPPlus, 10.0f), std::nullopt,
                                              std::vector<Game::Main::RuneStat>{});
}

} // namespace

class RewardsTest : public ProfileFixture
{
};

TEST_F(RewardsTest, LevelDropGivesResourcesAndCancelsARuneWithoutRoom)
{
    LevelDrop drop;
    // The amounts sit in an array indexed by the numeric value of the resource kind, hence the
    // cast.
    drop.m_Resources[static_cast<size_t>(RT::Magic)] = 100;
    drop.m_Resources[static_cast<size_t>(RT::Experience)] = 500;
    drop.m_Monster = "NoSuchKind";
    drop.m_Rune = MakeRune();
    Profile().AddDropFromLevel(drop);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 100);
    EXPECT_EQ(Profile().GetResources(RT::Experience), 500) << "a level's experience is added past the cap";
    EXPECT_EQ(drop.m_MyMonster, nullptr) << "a kind the catalogue lacks gives no monster";
    EXPECT_FALSE(drop.m_CancelledDrop);
    EXPECT_EQ(Profile().GetAllRunes().size(), 1u);

    // One rune came from the first drop; the loop fills the remaining places so that the next drop
    // finds none.
    while (static_cast<int>(Profile().GetAllRunes().size()) < PlayerInfo::MAX_RUNES)
        Profile().AddRune(MakeRune());
    LevelDrop full;
    full.m_Resources[static_cast<size_t>(RT::Magic)] = 5;
    full.m_Rune = MakeRune();
    Profile().AddDropFromLevel(full);
    EXPECT_TRUE(full.m_CancelledDrop);
    // The rune is removed from the drop itself, while the drop's 5 Magic are still credited (100 +
    // 5 = 105).
    EXPECT_FALSE(full.m_Rune);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 105);
    EXPECT_EQ(static_cast<int>(Profile().GetAllRunes().size()), PlayerInfo::MAX_RUNES);
}

TEST_F(RewardsTest, MatchExperienceNeedsALevelWithWaves)
{
    DungeonLevel empty;
    empty.m_WinExperience = 100;
    EXPECT_EQ(Profile().GetExpForMatch(nullptr, 1, KillMode::Default), 0);
    EXPECT_EQ(Profile().GetExpForMatch(&empty, 1, KillMode::Default), 0) << "no waves: no division by zero";
    // Idle mode does not need a level: the same null pointer that gives 0 in Default mode gives
    // the tutorial's battle experience here.
    EXPECT_EQ(Profile().GetExpForMatch(nullptr, 1, KillMode::Idle), BasicParams::Tutorial().m_ExperienceForBattles);
    Profile().GiveItems(nullptr);
}
