/*
 * Checks that buffs leave nothing behind: no stat change, no state, no listener and no instance
 * still handed out. Tests compare a snapshot of a monster and a count of handed-out buffs from
 * before with the same after the buffs are cleared. The clocks by turns and by time are tested
 * alone, and a stun is followed through a running battle. At the end, whole battles with random
 * buffs are played for several seeds, and the count has to return to where it started.
 */
#include "battle/buffs/BuffFixture.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace BattleTest;
using namespace std::string_literals;

namespace
{

// Adds snapshots of a monster, a count of the buffs in use and a list of kinds to the fixture. The
// seeded battles below build on it too.
class BuffLifecycle : public BuffFixture
{
protected:
    /// Everything of a field monster that buffs change.
    struct Snapshot
    {
        std::array<float, CHARACTERISTIC_COUNT> buffStats{};
        std::array<float, static_cast<std::size_t>(AdditionalStat::Count)> additional{};
        std::array<int, CHARACTERISTIC_COUNT> full{};
        int state = 0;
        int hitpoints = 0;
        float attackBar = 0;
        const BuffBase* provocation = nullptr;
        // Compares member by member and also supplies the != used below. Floats are compared
        // exactly, which works only because Take rounds them first.
        bool operator==(const Snapshot&) const = default;
    };

    static Snapshot Take(const MonsterOnTheField& m)
    {
        Snapshot s;
        for (std::size_t c = 0; c < CHARACTERISTIC_COUNT; ++c)
        {
            // Changes are floats added and taken back: equal up to rounding.
            s.buffStats[c] = std::round(m.GetBuffStat(static_cast<Characteristic>(c)) * 1e5f) / 1e5f + 0.0f;
            s.full[c] = m.GetFullCharacteristics(static_cast<Characteristic>(c));
        }
        for (std::size_t a = 0; a < s.additional.size(); ++a)
            s.additional[a] = std::round(m.GetAdditionalStat(static_cast<AdditionalStat>(a)) * 1e5f) / 1e5f + 0.0f;
        s.state = m.GetStateMask();
        s.hitpoints = m.GetHitpoints();
        s.attackBar = m.GetAttackTimer();
        s.provocation = m.GetProvocation();
        return s;
    }

    /// Buffs of every class handed out at the moment.
    template <std::size_t... I>
    static std::size_t HandedOut(std::index_sequence<I...>)
    {
        // Adds up the active instances of each class in the BuffClasses tuple. The pools are
        // shared, so tests compare the sum with an earlier one and not with 0.
        return (InstantiatedClasses::Of<std::tuple_element_t<I, BuffClasses>>().ActivatedClasses().size() + ...);
    }
    static std::size_t HandedOut() { return HandedOut(std::make_index_sequence<std::tuple_size_v<BuffClasses>>()); }

    /// One buff of every kind a skill can give, with data that makes each of them change something.
    std::vector<BuffMeta> EveryKind() const
    {
        // One amount for the kinds that work with a formula: shield, damage over time, healing and
        // bomb.
        const DamageCalculator formula = Flat(30);
        return {
            Meta(BuffType::AbsorbDamage, {}, formula),
            Meta(BuffType::ChangeDamageOut, {{"value", 0.3f}}),
            Meta(BuffType::ChangeDamageIn, {{"value", -0.3f}}),
            Meta(BuffType::ChangeCharacteristic, {{"value", 0.4f}, {"characteristic", "Attack"s}}),
            Meta(BuffType::ChangeCharacteristic, {{"value", -0.3f}, {"characteristic", "Speed"s}}),
            Meta(BuffType::Stun, {{"stepsCount", 2.0f}}),
            Meta(BuffType::Sleep),
            Meta(BuffType::Silence),
            Meta(BuffType::Provoke),
            Meta(BuffType::DamageOverTime, {}, formula),
            Meta(BuffType::RestoreHP, {}, formula),
            Meta(BuffType::CounterAttack),
            Meta(BuffType::ReflectDmg, {{"value", 0.5f}}),
            Meta(BuffType::ImmuneToDmg),
            Meta(BuffType::ImmuneToDebuffs),
            Meta(BuffType::ImmuneToBuffs),
            Meta(BuffType::Unkillable),
            Meta(BuffType::NoHealing),
            Meta(BuffType::ChangeGlancingHit, {{"value", 0.2f}}),
            Meta(BuffType::ChangeCrushingHit, {{"value", 0.2f}}),
            Meta(BuffType::ChangeSpeedAndEnergy, {{"value", 0.25f}}),
            Meta(BuffType::CritResist, {{"value", 0.3f}}),
            Meta(BuffType::IncreaseCharacteristicEachMove, {{"value", -0.1f}, {"characteristic", "Defense"s}}),
            Meta(BuffType::AdditionalMove, {{"flag", static_cast<float>(FlagMask(ActionFlags::Critical))}}),
            Meta(BuffType::BuffBomb, {{"stepsCount", 3.0f}}, formula),
            Meta(BuffType::IgnoreArmor),
        };
    }
};

} // namespace

TEST_F(BuffLifecycle, AfterAResetEveryStatStateAndListenerIsAsBefore)
{
    // With full hitpoints, a buff that heals could change nothing and a leftover would stay
    // hidden.
    int wound = 100;
    m_Friend->MonsterWasDamaged(wound);
    const Snapshot friendBefore = Take(*m_Friend);
    const Snapshot enemyBefore = Take(*m_Enemy);
    const std::size_t pooledBefore = HandedOut();

    for (const BuffMeta& meta : EveryKind())
        Put(meta, m_Enemy, m_Friend);
    for (BuffType runeSet : {BuffType::RuneSetBuffVampire, BuffType::RuneSetBuffStun, BuffType::RuneSetBuffVengeance})
        BuffBase::GetBuffFromRunes(runeSet)->ApplyToMonster(m_Friend, m_Friend, m_Battle.get());
    // Two turns make the buffs that listen for turns act, so the reset has more to undo than what
    // was done when they were put on.
    m_Host.m_Bus.MonsterPerformedAttack(m_Friend);
    m_Host.m_Bus.MonsterPerformedAttack(m_Friend);
    // Without a visible change here, the equality after the reset would prove nothing.
    EXPECT_NE(Take(*m_Friend), friendBefore);

    m_Friend->ClearAllBuffs();
    EXPECT_TRUE(m_Friend->GetAllBuffs().empty());
    EXPECT_EQ(HandedOut(), pooledBefore);
    EXPECT_EQ(Take(*m_Friend), friendBefore);

    // No listener is left: hits and turns of the former holder change nothing any more.
    for (int hit = 0; hit < 40; ++hit)
        m_Host.m_Bus.MonsterDamagedMonster(m_Friend, m_Enemy, 100, FlagMask(ActionFlags::Critical));
    // A growing characteristic that still listened would move Defense by another step here.
    m_Host.m_Bus.MonsterPerformedAttack(m_Friend);
    EXPECT_EQ(Take(*m_Friend), friendBefore);
    EXPECT_EQ(Take(*m_Enemy), enemyBefore);
}

TEST_F(BuffLifecycle, ClocksEndABuffOnWhicheverRunsOutFirst)
{
    BuffBase* turns = Put(Meta(BuffType::Silence, {{"stepsCount", 2.0f}}), m_Enemy, m_Friend);
    // Has both clocks, and the time of 1.5 seconds runs out long before the 5 turns.
    Put(Meta(BuffType::Sleep, {{"duration", 1.5f}, {"stepsCount", 5.0f}}), m_Enemy, m_Friend);
    // Neither a time nor a number of turns is given, so this buff stays until it is removed.
    BuffBase* forever = Put(Meta(BuffType::ImmuneToBuffs), m_Enemy, m_Friend);

    // The result tells whether this step ended the buff: the first of two does not, the second
    // does.
    EXPECT_FALSE(turns->AttackStepWasMade());
    EXPECT_TRUE(turns->AttackStepWasMade());
    EXPECT_FALSE(turns->IsActive());
    // The silence leaves, as its turns are used up. The sleep has half a second left, so two buffs
    // remain.
    m_Friend->UpdateMonster(1.0f, false);
    EXPECT_EQ(m_Friend->GetAllBuffs().size(), 2u);
    // Two seconds in total are past 1.5, so the sleep leaves as well.
    m_Friend->UpdateMonster(1.0f, false);
    ASSERT_EQ(m_Friend->GetAllBuffs().size(), 1u);
    EXPECT_EQ(m_Friend->GetAllBuffs().front(), forever);

    // A passive buff ignores both clocks, even when stopped.
    BuffBase* passive = BuffBase::GetBuffFromRunes(BuffType::RuneSetBuffVengeance);
    passive->ApplyToMonster(m_Friend, m_Friend, m_Battle.get());
    passive->StopBuff();
    EXPECT_FALSE(passive->AttackStepWasMade());
    m_Friend->UpdateMonster(100.0f, false);
    // The lasting buff from above and the passive one.
    EXPECT_EQ(m_Friend->GetAllBuffs().size(), 2u);
}

TEST_F(BuffLifecycle, AStunnedMonsterLosesExactlyItsTurns)
{
    // What was true when one of the holder's turns was reported: the hits it had landed so far and
    // whether it was stunned.
    struct Turn
    {
        int hitsBefore;
        bool stunned;
    };
    MonsterOnTheField* holder = m_Enemy;
    // The listeners hold copies of these pointers, so the counters live as long as the listeners
    // do.
    auto hits = std::make_shared<int>(0);
    auto turns = std::make_shared<std::vector<Turn>>();
    m_Host.m_Bus.AddMonsterDamagedMonsterListener(
        this, [holder, hits](MonsterOnTheField* parent, MonsterOnTheField*, int, int) { *hits += parent == holder; });
    m_Host.m_Bus.AddMonsterPerformedAttackListener(
        this,
        [holder, hits, turns](MonsterOnTheField* monster)
        {
            // A lost turn is reported like a played one, and the stun's bit is still set at that
            // moment, even on the last turn it costs.
            if (monster == holder)
                turns->push_back({*hits, (holder->GetStateMask() & (1 << static_cast<int>(MonsterState::Stun))) != 0});
        });
    Put(Meta(BuffType::Stun, {{"stepsCount", 2.0f}}), m_Friend, holder);

    // Gives up after 3600 frames or when a team has won, so a holder that never gets its turn
    // cannot keep the loop going.
    for (int frame = 0; frame < 30 * 120 && turns->size() < 3 && !m_Host.m_Winner; ++frame)
        Frame();
    ASSERT_GE(turns->size(), 3u) << "the holder never got its third turn";
    // Two turns lost without a hit, the third one strikes.
    EXPECT_EQ((*turns)[0].hitsBefore, 0);
    EXPECT_TRUE((*turns)[0].stunned);
    EXPECT_EQ((*turns)[1].hitsBefore, 0);
    EXPECT_TRUE((*turns)[1].stunned);
    EXPECT_FALSE((*turns)[2].stunned);
    // The hits of the third turn are counted before the turn is reported, so the strike already
    // shows in its own entry.
    EXPECT_GT((*turns)[2].hitsBefore, 0);
}

class BuffBattles : public BuffLifecycle, public testing::WithParamInterface<unsigned>
{
};

TEST_P(BuffBattles, EndAndGiveEveryBuffBack)
{
    const std::size_t pooledBefore = HandedOut();
    auto kinds = EveryKind();
    // Buffs without a number of turns would never run out. With two turns each, they also end and
    // leave by themselves during the battle.
    for (BuffMeta& meta : kinds)
        if (!meta.HasParam("stepsCount"))
            meta.Params.emplace_back("stepsCount", 2.0f);
    // The engine's sequence is fixed by the standard and used without distributions, so a seed
    // always gives the same numbers.
    std::minstd_rand random(GetParam());
    std::vector<MonsterOnTheField*> all;
    for (int team = 0; team < 2; ++team)
        for (MonsterOnTheField* monster : m_Battle->GetFullTeam(team))
            if (monster)
                all.push_back(monster);
    // Adding 0, 1 or 2 to the first value relies on the three rune set kinds standing next to each
    // other in BuffType.
    for (MonsterOnTheField* monster : all)
        BuffBase::GetBuffFromRunes(static_cast<BuffType>(static_cast<int>(BuffType::RuneSetBuffVampire) + random() % 3))
            ->ApplyToMonster(monster, monster, m_Battle.get());
    // At the end of every turn the actor puts a random kind on a random monster, mid-turn as skills do.
    m_Host.m_Bus.AddMonsterPerformedAttackListener(this,
                                                   [&](MonsterOnTheField* actor)
                                                   {
                                                       // The dead are skipped, and the kind is then not
                                                       // drawn either, so the sequence moves on by one
                                                       // number and not by two.
                                                       MonsterOnTheField* target = all[random() % all.size()];
                                                       if (!target->IsDead())
                                                           Put(kinds[random() % kinds.size()], actor, target);
                                                   });

    // A negative result means that no end was reached, and the count below would then be taken in
    // mid-battle.
    ASSERT_GE(RunToTheEnd(), 0) << "the battle never ended";
    // Buffs still running when the battle ends are given back here. The passive rune sets never
    // end by their clocks.
    for (MonsterOnTheField* monster : all)
        monster->ClearAllBuffs();
    EXPECT_EQ(HandedOut(), pooledBefore);
    // The listener refers to local variables of this test, so it has to go before they do.
    m_Host.m_Bus.RemoveMonsterPerformedAttackListener(this);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BuffBattles, testing::Values(1u, 2u, 3u, 4u, 5u));
