/*
 * Exercises monsters standing on the battle field: stat changes from buffs, the attack and energy
 * bars, boss bars and the placing of enemy waves. PlaceOne puts a fresh one-monster army on a team
 * and hands back the monster in slot 0, which the tests then change directly and read back.
 * Placing an army replaces what stood there, so a monster pointer has to be fetched again
 * afterwards. The monsters come from a shared pool, whose count the wave test watches.
 */
#include "battle/BattleFixture.h"
#include "battle/field/MonsterOnTheFieldBoss.h"
#include "foundation/util/HelpMethods.h"
#include "player/dungeons/Dungeon.h"

using namespace BattleTest;

namespace
{

class FieldMonster : public BattleFixture
{
protected:
    MonsterOnTheField* PlaceOne(const std::string& name, int team = 0, float bossScale = 0)
    {
        MyMonster* monster = Make(name);
        monster->SetBossScale(bossScale);
        m_Battle->PlaceArmy(team, {monster});
        return m_Battle->GetFullTeam(team)[0];
    }
};

} // namespace

TEST_F(FieldMonster, BuffChangesOfCharacteristics)
{
    MonsterOnTheField* imp = PlaceOne("Imp_Fire");
    const MyMonster& owned = *imp->GetMyMonster();
    struct Case
    {
        Characteristic c;
        float change;
    };
    for (const Case& k : {Case{Characteristic::CriticalRating, 0.1f}, Case{Characteristic::Attack, -0.3f},
                          Case{Characteristic::Speed, 1.0f}, Case{Characteristic::EffectResistance, -5.0f}})
    {
        const int base = owned.GetFullCharacteristics(k.c);
        imp->AddBuffStat(k.c, k.change);
        // Attack and Speed changes act as factors, the other two are added as percentage points.
        // Attack -0.3 on a base of 100 gives 0.7 * 100 = 70, and Speed 1.0 doubles the base.
        // Results stop at 0, which a change as low as -5.0 can reach.
        const bool fraction = k.c == Characteristic::Attack || k.c == Characteristic::Speed;
        const float value = fraction ? (1 + k.change) * static_cast<float>(base)
                                     : static_cast<float>(base + HelpMethods::RoundPercentage(k.change));
        EXPECT_EQ(imp->GetFullCharacteristics(k.c), std::max(0, HelpMethods::Round(value))) << static_cast<int>(k.c);
        imp->RemoveBuffStat(k.c, k.change);
        // Removing takes the same change that was added and must give back the exact base, with no
        // rounding remainder.
        EXPECT_EQ(imp->GetFullCharacteristics(k.c), base);
    }

    // A hit-points change keeps the ratio.
    const int full = imp->GetMaxHitpoints();
    int damage = full / 2;
    imp->MonsterWasDamaged(damage);
    const int half = imp->GetHitpoints();
    imp->AddBuffStat(Characteristic::Hitpoints, 0.2f);
    EXPECT_EQ(imp->GetMaxHitpoints(), HelpMethods::Round(1.2f * static_cast<float>(full)));
    // With a maximum of 100 and 50 left, a change of 0.2 gives a maximum of 120 and 60 left.
    EXPECT_EQ(imp->GetHitpoints(), HelpMethods::Round(static_cast<float>(half) / static_cast<float>(full) *
                                                      static_cast<float>(imp->GetMaxHitpoints())));
    imp->RemoveBuffStat(Characteristic::Hitpoints, 0.2f);
    EXPECT_EQ(imp->GetMaxHitpoints(), full);
    // Current hit points are rounded on the way up and again on the way down, so they may end one
    // off; the maximum may not.
    EXPECT_NEAR(imp->GetHitpoints(), half, 1);
}

TEST_F(FieldMonster, AttackAndEnergyBarChanges)
{
    MonsterOnTheField* imp = PlaceOne("Imp_Fire");
    imp->ChangeAttackBar(30);
    imp->ChangeAttackBar(150);
    EXPECT_EQ(imp->GetAttackTimer(), 100);
    // Going from 100 to 0 shows that the call sets the bar rather than adding to it. The 150
    // before was cut to 100.
    imp->ChangeAttackBar(0);
    EXPECT_EQ(imp->GetAttackTimer(), 0);

    imp->AddEnergyInt(150);
    // The energy checks build on each other: 150 - 49 leaves 101, the next call keeps it and the
    // last one clears it.
    imp->ChangeAttackAndEnergyBar(-25, 3);
    EXPECT_EQ(imp->GetCurrentEnergy(), 150 - 49) << "Round(-50) is -49";
    imp->ChangeEnergyBar(40);
    EXPECT_EQ(imp->GetCurrentEnergy(), 101) << "changes no energy";
    imp->ChangeAttackAndEnergyBar(10, 0);
    EXPECT_EQ(imp->GetCurrentEnergy(), 0) << "an energy change of 0 empties the bar";
    EXPECT_EQ(imp->GetAttackTimer(), 0) << "the attack bar stays";
}

TEST_F(FieldMonster, BossesUseTheScreensBossBarsOnlyWhenThereAreScreens)
{
    EXPECT_FALSE(PlaceOne("Boss_Fire", 1)->IsBossType()) << "no screens, an ordinary monster";
    m_Host.m_MakeBars = true;
    MonsterOnTheField* boss = PlaceOne("Boss_Fire", 1);
    ASSERT_TRUE(boss->IsBossType());
    EXPECT_EQ(boss->GetHPBar(), &m_Host.m_BossBars[0]);
    EXPECT_TRUE(PlaceOne("Imp_Fire", 1, 1.5f)->IsBossType()) << "a boss scale above 1 makes a boss";
    EXPECT_EQ(m_Battle->GetMyEnemyTeamMonsters()[0]->GetHPBar(), &m_Host.m_BossBars[0]) << "placing starts again";

    // Fetched again because placing the imp replaced the first boss.
    boss = m_Battle->GetMyEnemyTeamMonsters()[0];
    int damage = 1;
    boss->MonsterWasDamaged(damage);
    EXPECT_EQ(m_Host.m_BossBars[0].m_Shakes, 1);
    m_Battle->ClearTeam(1);
    EXPECT_FALSE(m_Host.m_BossBars[0].m_Shown) << "hidden when the boss leaves";
}

TEST_F(FieldMonster, AWaveLargerThanTheBufferOrTheSlotsPlacesWhatFitsAndLosesNoMonster)
{
    // Counts the monsters currently out of the pool; a lambda, as the count is read anew before,
    // during and after the wave.
    const auto handedOut = [] { return InstantiatedClasses::Of<MyMonster>().ActivatedClasses().size(); };
    const std::size_t before = handedOut();
    DungeonWave wave;
    for (int i = 0; i < 12; ++i)
        wave.m_DungeonMonsters.emplace_back();
    for (auto& entry : wave.m_DungeonMonsters)
    {
        entry.m_Name = "Imp_Fire";
        entry.m_Grade = 3;
        entry.m_Level = 4;
    }
    wave.m_DungeonMonsters[1].m_Name = "Nobody";
    m_Battle->PlaceEnemyWave(wave);
    const auto& enemies = m_Battle->GetMyEnemyTeamMonsters();
    ASSERT_EQ(enemies.size(), static_cast<std::size_t>(FakeHost::SLOTS));
    EXPECT_FALSE(enemies[1]) << "an unknown species leaves its slot empty";
    // Slot 1 is empty and the other slots are filled, so of twelve entries only four monsters stay
    // out.
    EXPECT_EQ(handedOut(), before + 4) << "the monsters beyond the slots went back to their pool";
    m_Battle->ClearTeam(1);
    EXPECT_EQ(handedOut(), before);
}
