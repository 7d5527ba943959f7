/*
 * Checks what each kind of buff does to hits, heals, stats and turns. Tests put buffs on the
 * fixture's monsters, then drive them by passing a hit through both monsters' buffs, by calling a
 * buff's turn steps or by sending events on the battle's bus. A buff that ends turns inactive at
 * once but stays in its holder's list until the next update, so tests call Update before they
 * count what is left. Buffs made only for a comparison never reach a holder and are returned by
 * hand.
 */
#include "battle/buffs/BuffFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <typeindex>

using namespace BattleTest;
using namespace std::string_literals;

namespace
{

// Adds a hit without armour or elements and a count by kind to the fixture, so that expected
// damage can be worked out from the buffs alone.
class BuffKinds : public BuffFixture
{
protected:
    /// One hit of amount from attacker on target through both monsters' buffs, as the damage pipeline passes
    /// them before armour and elements; the damage dealt.
    static int Hit(MonsterOnTheField* attacker, MonsterOnTheField* target, int amount, int& flag,
                   const AttackLogic* logic = nullptr)
    {
        // The attacker's buffs come first and change amount in place. The flag is overwritten here
        // and only added to afterwards, so it describes this hit alone even when a test reuses the
        // variable.
        flag = attacker->ApplyBuffsToOutgoingDamage(amount, target);
        // Once nothing is left of the hit, the target's buffs do not see it.
        if (amount != 0)
            flag |= target->ApplyBuffsToIncomingDamage(amount, attacker, logic);
        // A fully absorbed hit never reaches MonsterWasDamaged, so it counts as no damage at all.
        if (amount != 0)
            target->MonsterWasDamaged(amount);
        return amount;
    }

    // Counts list entries, whether active or not: an ended buff still counts until an update
    // removes it.
    static int Count(const MonsterOnTheField* monster, BuffType type)
    {
        int count = 0;
        for (const BuffBase* buff : monster->GetAllBuffs())
            count += buff->GetBuffType() == type ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(BuffKinds, EveryKindHasItsOwnClassAndOutsideValuesGiveAPlainBuff)
{
    // Holds the dynamic type of each kind's buff. Two kinds sharing a class would leave the set
    // smaller than the number of kinds.
    std::set<std::type_index> classes;
    for (int value = 1; value < static_cast<int>(BuffType::Count); ++value)
    {
        BuffBase* buff = BuffBase::GetBuffByType(static_cast<BuffType>(value));
        EXPECT_NE(std::type_index(typeid(*buff)), std::type_index(typeid(BuffBase))) << value;
        classes.insert(typeid(*buff));
        buff->ReturnClass();
    }
    // Values run from 1 to Count - 1, which makes Count - 1 classes.
    EXPECT_EQ(classes.size(), static_cast<std::size_t>(BuffType::Count) - 1);
    // The values at both ends of the range still yield an object, of the base class itself, and
    // not null.
    for (BuffType outside : {BuffType::None, BuffType::Count})
    {
        BuffBase* buff = BuffBase::GetBuffByType(outside);
        EXPECT_EQ(std::type_index(typeid(*buff)), std::type_index(typeid(BuffBase)));
        buff->ReturnClass();
    }
}

TEST_F(BuffKinds, AShieldAbsorbsUntilItBreaks)
{
    auto* shield = Put<BuffAbsorbDamage>(Meta(BuffType::AbsorbDamage, {}, Flat(100)), m_Other, m_Friend);
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->GetAbsorbValue(), 100);
    const int full = m_Friend->GetHitpoints();

    int flag = 0;
    // The 30 points come off the shield, which leaves 70, and the target's hitpoints do not move.
    EXPECT_EQ(Hit(m_Enemy, m_Friend, 30, flag), 0);
    EXPECT_TRUE(flag & FlagMask(ActionFlags::Absorb));
    EXPECT_EQ(shield->GetAbsorbValue(), 70);
    EXPECT_EQ(m_Friend->GetHitpoints(), full);

    // The remaining 70 are used up and 30 pass through. The Absorb flag is set only when nothing
    // passes, so it is missing here although the shield took most of the hit.
    EXPECT_EQ(Hit(m_Enemy, m_Friend, 100, flag), 30);
    EXPECT_FALSE(flag & FlagMask(ActionFlags::Absorb));
    EXPECT_EQ(m_Friend->GetHitpoints(), full - 30);
    EXPECT_FALSE(shield->IsActive());
    // The broken shield is already inactive, but only the update takes it off the list.
    Update(m_Friend);
    EXPECT_EQ(Count(m_Friend, BuffType::AbsorbDamage), 0);

    // Used up exactly: the hit is absorbed and the shield ends.
    shield = Put<BuffAbsorbDamage>(Meta(BuffType::AbsorbDamage, {}, Flat(40)), m_Other, m_Friend);
    EXPECT_EQ(Hit(m_Enemy, m_Friend, 40, flag), 0);
    EXPECT_TRUE(flag & FlagMask(ActionFlags::Absorb));
    EXPECT_FALSE(shield->IsActive());
}

TEST_F(BuffKinds, ARefreshedShieldKeepsTheLargerAmountAndTheLongerClocks)
{
    auto* shield =
        Put<BuffAbsorbDamage>(Meta(BuffType::AbsorbDamage, {{"stepsCount", 1.0f}}, Flat(50)), m_Other, m_Friend);
    // This second shield is never put on the monster. It only lends its numbers to the first one
    // and then goes back.
    BuffBase* newer = BuffBase::GetBuffByType(BuffType::AbsorbDamage);
    const BuffMeta meta = Meta(BuffType::AbsorbDamage, {{"stepsCount", 3.0f}}, Flat(80));
    newer->InitBuffParams(&meta);
    ASSERT_TRUE(newer->IsTheSame(*shield));
    // Amount and steps are both larger in the newer shield, so both are taken over: 50 becomes 80
    // and 1 becomes 3.
    shield->TryToUpdateDuration(*newer);
    newer->ReturnClass();
    EXPECT_EQ(shield->GetAbsorbValue(), 80);
    EXPECT_EQ(shield->GetStepsCount(), 3);
}

TEST_F(BuffKinds, HooksChangeHitsAndHealsAsTheirKindSays)
{
    // One buff and one hit of 100 from m_Enemy on m_Friend. onAttacker says which of the two holds
    // the buff, dealt is what the target loses and reflected what the attacker loses.
    struct Case
    {
        const char* name;
        BuffMeta meta;
        bool onAttacker;
        int dealt;
        int flag;
        int reflected;
    };
    // Values are fractions of the hit added to it: 100 with 0.5 gives 150, and 100 with -0.3 gives
    // 70.
    const Case cases[] = {
        {"more damage out", Meta(BuffType::ChangeDamageOut, {{"value", 0.5f}}), true, 150, 0, 0},
        {"less damage in", Meta(BuffType::ChangeDamageIn, {{"value", -0.3f}}), false, 70, 0, 0},
        {"immune", Meta(BuffType::ImmuneToDmg), false, 0, FlagMask(ActionFlags::Invulnerable), 0},
        // 0.5 at a reflect scale of 50 %: a quarter goes back.
        {"reflect", Meta(BuffType::ReflectDmg, {{"value", 0.5f}}), false, 100, 0, 25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MonsterOnTheField* holder = c.onAttacker ? m_Enemy : m_Friend;
        BuffBase* buff = Put(c.meta, holder, holder);
        const int attackerBefore = m_Enemy->GetHitpoints();
        int flag = 0;
        EXPECT_EQ(Hit(m_Enemy, m_Friend, 100, flag), c.dealt);
        // Compared as a whole and not bit by bit, so an unexpected extra flag fails too.
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(attackerBefore - m_Enemy->GetHitpoints(), c.reflected);
        // The same two monsters serve all rows, so the buff has to be gone before the next one is
        // put on.
        buff->StopBuff();
        Update(holder);
        m_Friend->ReviveMonster(nullptr, nullptr, false);
        m_Enemy->ReviveMonster(nullptr, nullptr, false);
    }

    // The wound leaves room for the heal. At full hitpoints a heal of 0 would say nothing about
    // the buff.
    int wound = 200;
    m_Friend->MonsterWasDamaged(wound);
    Put(Meta(BuffType::NoHealing), m_Enemy, m_Friend);
    const int before = m_Friend->GetHitpoints();
    int flag = 0;
    EXPECT_EQ(m_Battle->HealMonster(m_Other, m_Friend, 50, flag), 0);
    EXPECT_EQ(flag, FlagMask(ActionFlags::Unhealable));
    EXPECT_EQ(m_Friend->GetHitpoints(), before);
}

TEST_F(BuffKinds, ASleeperWakesOnlyWhenDamageReachesIt)
{
    // Buffs see a hit in the order they were put on. With the shield first, the 50 points are gone
    // before the sleep sees them and the sleeper stays asleep. With the sleep first, it sees the
    // full 50 and ends, though the shield then absorbs them all.
    for (bool shieldFirst : {true, false})
    {
        SCOPED_TRACE(shieldFirst ? "shield first" : "sleep first");
        // Removes what the previous round left on the monster.
        m_Friend->ClearAllBuffs();
        const BuffMeta shield = Meta(BuffType::AbsorbDamage, {}, Flat(100));
        if (shieldFirst)
            Put(shield, m_Other, m_Friend);
        Put(Meta(BuffType::Sleep), m_Enemy, m_Friend);
        if (!shieldFirst)
            Put(shield, m_Other, m_Friend);
        int flag = 0;
        Hit(m_Enemy, m_Friend, 50, flag);
        Update(m_Friend);
        // The state mask has one bit for each MonsterState, at the position of its value.
        EXPECT_EQ((m_Friend->GetStateMask() & (1 << static_cast<int>(MonsterState::Sleep))) != 0, shieldFirst);
    }
}

TEST_F(BuffKinds, SameKindsRefreshButOppositeDirectionsAndDamageOverTimeStack)
{
    auto* rise = Put(Meta(BuffType::ChangeDamageIn, {{"value", 0.2f}}), m_Enemy, m_Friend);
    // Serves for comparisons only and is filled twice with different data. It never gets a holder,
    // so it is returned by hand.
    BuffBase* again = BuffBase::GetBuffByType(BuffType::ChangeDamageIn);
    const BuffMeta same = Meta(BuffType::ChangeDamageIn, {{"value", 0.4f}});
    const BuffMeta opposite = Meta(BuffType::ChangeDamageIn, {{"value", -0.4f}});
    again->InitBuffParams(&same);
    // The size of the value does not matter, only its sign: 0.4 matches 0.2, while -0.4 below does
    // not.
    EXPECT_TRUE(again->IsTheSame(*rise));
    again->InitBuffParams(&opposite);
    EXPECT_FALSE(again->IsTheSame(*rise));
    again->ReturnClass();

    auto* attack = Put(Meta(BuffType::ChangeCharacteristic, {{"characteristic", "Attack"s}}), m_Other, m_Friend);
    BuffBase* defense = BuffBase::GetBuffByType(BuffType::ChangeCharacteristic);
    const BuffMeta defenseMeta = Meta(BuffType::ChangeCharacteristic, {{"characteristic", "Defense"s}});
    defense->InitBuffParams(&defenseMeta);
    // For this kind the characteristic is part of what makes two buffs the same.
    EXPECT_FALSE(defense->IsTheSame(*attack));
    defense->ReturnClass();

    EXPECT_TRUE(BuffBase::GetBuffByType(BuffType::DamageOverTime)->CanStack());
}

TEST_F(BuffKinds, ValuesAreScaledByTheirBalanceConstants)
{
    // The fixture's attack scale is 50 %, the others 100 %; a name that is no characteristic counts as Hitpoints.
    auto* attack = Put<BuffChangeCharacteristic>(
        Meta(BuffType::ChangeCharacteristic, {{"value", 0.2f}, {"characteristic", "Attack"s}}), m_Other, m_Friend);
    // 0.2 from the skill data times the scale of 50 % gives 0.1, and the holder's stat moves by
    // that scaled value.
    EXPECT_FLOAT_EQ(attack->GetValue(), 0.1f);
    EXPECT_FLOAT_EQ(m_Friend->GetBuffStat(Characteristic::Attack), 0.1f);
    EXPECT_EQ(attack->GetIconName(), "Attack_Inc");
    auto* unknown = Put<BuffChangeCharacteristic>(
        Meta(BuffType::ChangeCharacteristic, {{"value", -0.1f}, {"characteristic", "Luck"s}}), m_Enemy, m_Friend);
    // The icon name follows the characteristic really used, not the text in the data, and its
    // ending follows the sign of the value.
    EXPECT_EQ(unknown->m_Characteristic, Characteristic::Hitpoints);
    EXPECT_EQ(unknown->GetIconName(), "Hitpoints_Dec");
    // Absent, a value is 1.
    auto* out = Put<BuffWithValue>(Meta(BuffType::ChangeDamageOut), m_Other, m_Friend);
    EXPECT_FLOAT_EQ(out->GetValue(), 1.0f);
    EXPECT_EQ(Put(Meta(BuffType::ChangeDamageIn, {{"value", -0.2f}}), m_Other, m_Friend)->GetIconName(),
              "ChangeDamageIn_Dec");

    m_Friend->ClearAllBuffs();
    // Each buff takes back what it added, so both stats return to exactly 0.
    EXPECT_FLOAT_EQ(m_Friend->GetBuffStat(Characteristic::Attack), 0.0f);
    EXPECT_FLOAT_EQ(m_Friend->GetBuffStat(Characteristic::Hitpoints), 0.0f);
}

TEST_F(BuffKinds, AGrowingCharacteristicGivesBackItsWholeTotalWhateverItsSign)
{
    for (float value : {0.1f, -0.1f})
    {
        SCOPED_TRACE(value);
        Put(Meta(BuffType::IncreaseCharacteristicEachMove, {{"value", value}, {"characteristic", "Defense"s}}), m_Enemy,
            m_Friend);
        // Each turn of the holder adds the value once more, so 0.1 stands at 0.3 after three
        // turns. Putting the buff on adds nothing by itself.
        for (int turn = 0; turn < 3; ++turn)
        {
            m_Host.m_Bus.MonsterPerformedAttack(m_Friend);
            m_Host.m_Bus.MonsterPerformedAttack(m_Other); // someone else's turn changes nothing
        }
        EXPECT_NEAR(m_Friend->GetBuffStat(Characteristic::Defense), 3 * value, 1e-5f);
        // The buff has to take back the sum of its steps and not just one of them, or 0.2 would
        // stay behind.
        m_Friend->ClearAllBuffs();
        EXPECT_NEAR(m_Friend->GetBuffStat(Characteristic::Defense), 0.0f, 1e-6f);
        // One more turn after the buff is gone shows that it no longer listens to the bus.
        m_Host.m_Bus.MonsterPerformedAttack(m_Friend);
        EXPECT_NEAR(m_Friend->GetBuffStat(Characteristic::Defense), 0.0f, 1e-6f);
    }
}

TEST_F(BuffKinds, ABombExplodesAtTheStartOfItsLastTurn)
{
    BuffBase* bomb = Put(Meta(BuffType::BuffBomb, {{"stepsCount", 3.0f}}, Flat(40)), m_Enemy, m_Friend);
    const int full = m_Friend->GetHitpoints();
    std::vector<int> lost;
    // The clock reads 3, 2 and 1 at the start of the three turns. The bomb goes off when a turn
    // starts with one step left, before AttackStepWasMade takes that step.
    for (int turn = 0; turn < 3; ++turn)
    {
        const int before = m_Friend->GetHitpoints();
        bomb->AttackStepStarting();
        lost.push_back(before - m_Friend->GetHitpoints());
        bomb->AttackStepWasMade();
    }
    // The inner parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(lost, (std::vector<int>{0, 0, 40}));
    EXPECT_EQ(m_Friend->GetHitpoints(), full - 40);
    Update(m_Friend);
    EXPECT_EQ(Count(m_Friend, BuffType::BuffBomb), 0);
}

TEST_F(BuffKinds, DamageOverTimeNeverKillsTheUnkillable)
{
    Put(Meta(BuffType::Unkillable), m_Other, m_Friend);
    BuffBase* first = Put(Meta(BuffType::DamageOverTime, {}, Flat(300)), m_Enemy, m_Friend);
    BuffBase* second = Put(Meta(BuffType::DamageOverTime, {}, Flat(300)), m_Enemy, m_Friend);
    EXPECT_EQ(Count(m_Friend, BuffType::DamageOverTime), 2);
    // Only the starts of turns are played, so no steps are used up and both buffs keep striking.
    // Every turn asks for 300 twice, and the hitpoints still stop at 1.
    for (int turn = 0; turn < 10; ++turn)
    {
        first->AttackStepStarting();
        second->AttackStepStarting();
    }
    EXPECT_EQ(m_Friend->GetHitpoints(), 1);
    EXPECT_FALSE(m_Friend->IsDead());
}

TEST_F(BuffKinds, AManyHitSkillDrawsOneCounterattackAtTheAttacker)
{
    Put(Meta(BuffType::CounterAttack), m_Other, m_Enemy);
    // Provoked by someone else before: the counterattack's own provocation is the newest and wins.
    Put(Meta(BuffType::Provoke), m_Other, m_Enemy);
    AttackLogic use;
    // All three hits carry the same index, which marks them as parts of one use of a skill. That
    // is why they draw one counterattack and not three.
    use.m_AttackIndex = 1001;
    int flag = 0;
    for (int hit = 0; hit < 3; ++hit)
        Hit(m_Friend, m_Enemy, 1, flag, &use);
    // The older provocation and the one that the counterattack brought along.
    EXPECT_EQ(Count(m_Enemy, BuffType::Provoke), 2);
    EXPECT_EQ(m_Enemy->GetProvoker(), m_Friend);
    EXPECT_TRUE(m_Enemy->WasCounterAttacking());
    // The provocation lasts only for the strike; the older one stays.
    Update(m_Enemy);
    EXPECT_EQ(Count(m_Enemy, BuffType::Provoke), 1);
    EXPECT_EQ(m_Enemy->GetProvoker(), m_Other);

    // A counterattack never answers a counterattack.
    m_Friend->PerformCounterAttack(m_Battle.get());
    // A new index makes this a new use, so the missing answer comes from m_Friend counterattacking
    // and not from a use that was already answered.
    use.m_AttackIndex = 1002;
    Hit(m_Friend, m_Enemy, 1, flag, &use);
    EXPECT_EQ(Count(m_Enemy, BuffType::Provoke), 1);
}

TEST_F(BuffKinds, TheStunRuneSetStunsTheLivingButNeverACorpse)
{
    // A rune set buff is put on by its own holder, so m_Friend is both caster and holder.
    BuffBase* runes = BuffBase::GetBuffFromRunes(BuffType::RuneSetBuffStun);
    runes->ApplyToMonster(m_Friend, m_Friend, m_Battle.get());
    const int stun = 1 << static_cast<int>(MonsterState::Stun);

    // The stun is a matter of chance. Sixty reported hits give it ample occasion to show up on the
    // dead monster if it could.
    m_Other->KillMonster();
    for (int hit = 0; hit < 60; ++hit)
        m_Host.m_Bus.MonsterDamagedMonster(m_Friend, m_Other, 0, FlagMask(ActionFlags::Kill));
    EXPECT_EQ(m_Other->GetStateMask() & stun, 0);
    EXPECT_TRUE(m_Other->GetAllBuffs().empty());

    // Stops at the first stun, so the checks below look at a single, fresh one.
    for (int hit = 0; hit < 60 && !(m_Enemy->GetStateMask() & stun); ++hit)
        m_Host.m_Bus.MonsterDamagedMonster(m_Friend, m_Enemy, 10, 0);
    EXPECT_NE(m_Enemy->GetStateMask() & stun, 0);
    ASSERT_EQ(Count(m_Enemy, BuffType::Stun), 1);
    // The stun is the only buff on m_Enemy, so it is at the front, and it costs one turn.
    EXPECT_EQ(m_Enemy->GetAllBuffs().front()->GetStepsCount(), 1);
}
