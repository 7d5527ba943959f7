/*
 * Drives a BattleManager through the fixture's fake host, either over whole battles or one monster
 * action at a time, and checks turn order, speed, energy, gestures, damage, the match clock and
 * resets. A test places an army on team 0, usually with one on team 1, then advances frames or
 * calls a monster directly and reads back the state. Turns reach the tests through the host's
 * event bus: Record subscribes a listener that writes into m_Log, so it has to be called before
 * the frames whose turns matter. The gesture pool and the random generators are shared static
 * state, which is why tests that fight repeatedly reseed, clear the teams and check that the pool
 * is full again.
 */
#include "battle/BattleFixture.h"
#include "battle/buffs/BuffBase.h"
#include "battle/skills/DamageCalculator.h"
#include "battle/skills/MonsterSkills.h"

using namespace BattleTest;

namespace
{

/// Who acted, in order, as "team:slot".
struct TurnLog
{
    // Kept as text rather than pointers, so the turns of two separate fights can be compared even
    // though their monsters are different objects.
    std::vector<std::string> turns;
    // Reading with operator[] inserts a zero for a monster that never acted, so tests can look up
    // any monster without checking first.
    std::map<const MonsterOnTheField*, int> counts;
};

class BattleTurns : public BattleFixture
{
protected:
    // Makes one monster of grade 3 for each name, in slot order. An empty name gives a null entry,
    // which stands for an empty slot.
    std::vector<MyMonster*> Team(std::vector<std::string> names, int level = 5)
    {
        std::vector<MyMonster*> team;
        for (const auto& name : names)
        {
            team.push_back(name.empty() ? nullptr : Make(name, 3, level));
            // An empty slot counts as 1 so that it passes the check below, which is there to catch
            // a species that came out without hit points.
            const int hitpoints = team.back() ? team.back()->GetFullCharacteristics(Characteristic::Hitpoints) : 1;
            EXPECT_GT(hitpoints, 0) << name;
        }
        return team;
    }

    // Starts a fresh log and subscribes it to performed attacks. The result is read through m_Log;
    // the returned log is an empty one. The fixture object is the listener's key, so removing by
    // this ends the recording.
    TurnLog Record()
    {
        auto log = std::make_shared<TurnLog>();
        m_Log = log;
        // The lambda holds its own shared pointer, so a later Record can replace m_Log without
        // leaving this listener with a dangling log.
        m_Host.m_Bus.AddMonsterPerformedAttackListener(this,
                                                       [log, this](MonsterOnTheField* monster)
                                                       {
                                                           ++log->counts[monster];
                                                           // The place is looked up at the moment of the
                                                           // attack, because a monster may be taken off or its
                                                           // slot given to another later on.
                                                           log->turns.push_back(Describe(monster));
                                                       });
        return {};
    }

    // Searches both teams by pointer, empty slots included in the numbering. A monster that stands
    // in neither team gives "?".
    std::string Describe(const MonsterOnTheField* monster) const
    {
        for (int team = 0; team < 2; ++team)
        {
            const auto& list = m_Battle->GetFullTeam(team);
            for (std::size_t slot = 0; slot < list.size(); ++slot)
                if (list[slot] == monster)
                    return std::to_string(team) + ":" + std::to_string(slot);
        }
        return "?";
    }

    // Shared with the listener, so counts appear here as the battle runs. It is null until Record
    // is called.
    std::shared_ptr<TurnLog> m_Log;
};

} // namespace

TEST_F(BattleTurns, TwoTeamsFightToTheEndWithoutAWindow)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire", "Knight_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Sprite_Fire", "Imp_Fire"}));
    m_Battle->MatchIsAboutToStart();
    Record();

    // A negative result means that the frame limit was reached without a winner.
    const int frames = RunToTheEnd();
    ASSERT_GE(frames, 0) << "the battle never ended";
    ASSERT_TRUE(m_Host.m_Winner);
    // Teams are numbered 0 and 1, so the other side is 1 minus the winner: winner 0 gives loser 1.
    const int loser = 1 - *m_Host.m_Winner;
    for (MonsterOnTheField* monster : m_Battle->GetFullTeam(loser))
    {
        if (monster)
        {
            EXPECT_TRUE(monster->IsDead());
        }
    }
    EXPECT_GT(m_Log->turns.size(), 4u);
    // Waits for the last step's attack, then the battle is quiet.
    for (int i = 0; i < 60; ++i)
        Frame();
    // A step is an attack still playing. The winner can be known before the final one has
    // finished, hence the extra frames above.
    EXPECT_EQ(m_Battle->GetStepsCounter(), 0);
    EXPECT_TRUE(m_Battle->IsReadyForReset());
}

TEST_F(BattleTurns, TheSameSeedsGiveTheSameBattle)
{
    const auto fight = [&]
    {
        // Both generators, the static battle state and the winner go back to their start before
        // any monster is made, so whatever creation and placement draw also comes from the same
        // sequence.
        Engine::Random::Seed(7);
        BrindleRandom::Reset();
        BattleManager::Reset();
        m_Host.m_Winner.reset();
        m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire", "Knight_Fire", "Sprite_Fire"}));
        m_Battle->PlaceArmy(1, Team({"Sprite_Fire", "Imp_Fire", "Golem_Fire"}));
        m_Battle->MatchIsAboutToStart();
        Record();
        const int frames = RunToTheEnd();
        // Copied out because the next fight's Record points m_Log at a new log.
        auto turns = m_Log->turns;
        m_Battle->ClearTeam(0);
        m_Battle->ClearTeam(1);
        // Removed so that the second fight runs with one recorder, just as the first did.
        m_Host.m_Bus.RemoveMonsterPerformedAttackListener(this);
        return std::make_pair(frames, turns);
    };
    const auto first = fight();
    const auto second = fight();
    // Checking the first fight is enough: the frame counts must be equal, so if one ended, the
    // other did too.
    ASSERT_GE(first.first, 0);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(BattleTurns, FasterMonstersActMoreOften)
{
    m_Battle->PlaceArmy(0, Team({"Golem_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Golem_Fire"}));
    MonsterOnTheField* fast = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* slow = m_Battle->GetMyEnemyTeamMonsters()[0];
    // The stat is added to a multiplier of 1, so 1.0 gives 1 + 1 = 2 times the base speed. Both
    // monsters are the same species and level, which makes the ratio exact.
    fast->ChangeAdditionalStatFromBuff(MonsterOnTheField::AdditionalStats::Speed, 1.0f);
    EXPECT_FLOAT_EQ(fast->GetAttackTimerSpeed(), 2.0f * slow->GetAttackTimerSpeed());
    Record();
    for (int frame = 0; frame < 30 * 60 && !m_Host.m_Winner; ++frame)
        Frame();
    const int fastTurns = m_Log->counts[fast];
    const int slowTurns = m_Log->counts[slow];
    // Guards the division below and makes sure there are enough turns for the ratio to mean
    // something.
    ASSERT_GT(slowTurns, 2);
    // Turns are whole numbers and the battle can stop between two of them, so the ratio is only
    // near 2. For example 9 turns against 4 gives 2.25 and passes, while 8 against 3 gives 2.67
    // and does not.
    EXPECT_NEAR(static_cast<double>(fastTurns) / slowTurns, 2.0, 0.5);
}

TEST_F(BattleTurns, SpeedMultipliersAreClampedAndTiesGoToTeamZeroThenTheLowerSlot)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Imp_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Imp_Fire", "Imp_Fire"}));
    MonsterOnTheField* imp = m_Battle->GetMyTeamMonsters()[0];
    const float base = imp->GetAttackTimerSpeed();
    // Gives 1 + 19 = 20, above the upper limit of 10.
    imp->ChangeAdditionalStatFromBuff(MonsterOnTheField::AdditionalStats::Speed, 19.0f);
    EXPECT_FLOAT_EQ(imp->GetAttackTimerSpeed(), 10.0f * base) << "a multiplier of 20 counts as 10";
    // Changes add up: 19 - 19.95 = -0.95, so the multiplier is 1 - 0.95 = 0.05, below the lower
    // limit of 0.1. This also shows that the clamp acts on reading and the stored sum stays
    // unclamped.
    imp->ChangeAdditionalStatFromBuff(MonsterOnTheField::AdditionalStats::Speed, -19.95f);
    EXPECT_FLOAT_EQ(imp->GetAttackTimerSpeed(), 0.1f * base) << "one of 0.05 as 0.1";
    // Without this the first imp would stay slow and the four bars would no longer fill together,
    // so there would be no tie to settle.
    imp->ResetAddStats();

    Record();
    for (int frame = 0; frame < 30 * 20 && m_Log->turns.size() < 4; ++frame)
        Frame();
    ASSERT_GE(m_Log->turns.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(m_Log->turns.begin(), m_Log->turns.begin() + 4),
              (std::vector<std::string>{"0:0", "0:1", "1:0", "1:1"}));
}

TEST_F(BattleTurns, BarsStandStillWhileAnAttackPlays)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Golem_Fire"}));
    MonsterOnTheField* imp = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* golem = m_Battle->GetMyEnemyTeamMonsters()[0];
    // Runs until a bar fills and an attack starts; from then on the steps counter is above zero.
    while (m_Battle->GetStepsCounter() == 0)
        Frame();
    // The acting monster's bite lands 0.4 s in: meanwhile nothing moves.
    const float golemBar = golem->GetAttackTimer();
    const int golemHP = golem->GetHitpoints();
    // Two frames stay well within the 0.4 s before the hit, so both the bar and the hit points
    // must be exactly what they were.
    Frame();
    Frame();
    EXPECT_EQ(golem->GetAttackTimer(), golemBar);
    EXPECT_EQ(golem->GetHitpoints(), golemHP) << "the hit comes at its delay";
    // The counter returns to zero when the attack has played out, and by then the hit has landed.
    while (m_Battle->GetStepsCounter() > 0)
        Frame();
    EXPECT_LT(golem->GetHitpoints(), golemHP);
    EXPECT_TRUE(imp->IsActivated());
}

TEST_F(BattleTurns, AStunnedMonsterLosesItsTurnAndGainsNoEnergy)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Golem_Fire"}));
    MonsterOnTheField* imp = m_Battle->GetMyTeamMonsters()[0];
    imp->AddState(MonsterOnTheField::States::Stun);
    Record();
    bool done = false;
    // Puts something on the bar, so that finding it at 0 afterwards proves the lost turn used it
    // up.
    imp->ChangeAttackBar(60);
    // Called directly, without frames. The callback has to run before the call returns, because a
    // stunned monster has no animation to wait for.
    imp->PerformAttack(m_Battle.get(), [&] { done = true; });
    EXPECT_TRUE(done);
    // A lost turn is still announced as a performed attack, so listeners that count turns see it.
    EXPECT_EQ(m_Log->counts[imp], 1);
    EXPECT_EQ(imp->GetAttackTimer(), 0.0f);
    EXPECT_EQ(imp->GetCurrentEnergy(), 0);
    EXPECT_FALSE(imp->DoIPerformAnyAction());
    // The stun from the start is still on, so this is the second one. States are counted: 2 added
    // and 1 removed leaves 1, and the monster stays stunned until the second removal.
    imp->AddState(MonsterOnTheField::States::Stun);
    imp->RemoveState(MonsterOnTheField::States::Stun);
    EXPECT_FALSE(imp->CanPerformAttack()) << "two overlapping stuns end with the second";
    imp->RemoveState(MonsterOnTheField::States::Stun);
    EXPECT_TRUE(imp->CanPerformAttack());
}

TEST_F(BattleTurns, FullEnergyHoldsAGestureTheBarShowsAndTheEnemyIsLocked)
{
    m_Host.m_MakeBars = true;
    m_Battle->PlaceArmy(0, Team({"Imp_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Imp_Fire"}));
    MonsterOnTheField* mine = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* enemy = m_Battle->GetMyEnemyTeamMonsters()[0];
    // Energy is kept in hundredths of a turn: a cooldown of 2 turns needs 200, and each
    // AddEnergyBar(1) gives 100. The first gain therefore fills half of the bar.
    ASSERT_EQ(mine->GetSpellCooldown(), 200) << "Claw has a cooldown of 2";
    auto* bar = static_cast<FakeUnitBar*>(mine->GetHPBar());
    ASSERT_TRUE(bar);
    int ready = 0;
    m_Host.m_Bus.AddMonsterSuperAttackIsReadyListener(this, [&](MonsterOnTheField*) { ++ready; });

    mine->AddEnergyBar(1);
    EXPECT_FALSE(mine->IsSuperPowerReady());
    EXPECT_FLOAT_EQ(bar->m_Energy, 0.5f);
    mine->AddEnergyBar(1);
    ASSERT_TRUE(mine->IsSuperPowerReady());
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(bar->m_GestureShown);
    EXPECT_EQ(BattleManager::GetGestureHolder(mine->GetSuperAttackGesture()), mine);
    // Would make 300, but the gain is dropped while the monster holds a gesture.
    mine->AddEnergyBar(1);
    EXPECT_EQ(mine->GetCurrentEnergy(), 200) << "energy waits while the gesture is held";

    // AddEnergyInt takes raw units, so 200 fills the bar in one call. An enemy gets the Locked
    // value instead of a gesture the player could draw.
    enemy->AddEnergyInt(200);
    EXPECT_EQ(enemy->GetSuperAttackGesture(), GestureType::Locked);
    EXPECT_FALSE(static_cast<FakeUnitBar*>(enemy->GetHPBar())->m_GestureShown);

    // Drawing the gesture casts that monster's super attack, and the bar hides the gesture again.
    const GestureType gesture = mine->GetSuperAttackGesture();
    EXPECT_TRUE(m_Battle->CheckForGesture(gesture));
    EXPECT_EQ(m_Battle->GetUsedGestures(), 1);
    EXPECT_EQ(mine->GetCurrentEnergy(), 0);
    EXPECT_FALSE(bar->m_GestureShown);
    ASSERT_EQ(m_Host.m_Casting.size(), 1u);
    // The gesture went back to the pool with the cast. The enemy's Locked value takes nothing from
    // the pool, so all 5 are there.
    EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u);
    // The listener refers to the local counter, so it must be gone before the test returns.
    m_Host.m_Bus.RemoveMonsterSuperAttackIsReadyListener(this);
}

TEST_F(BattleTurns, TheTutorialReservesAllGesturesButOne)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Imp_Fire"}));
    // The pool holds 5 gestures. Four are taken out and handed back as a list, which leaves only
    // the requested one for the first monster that asks.
    const auto reserved = BattleManager::PrepareGesturesForTutorial(GestureType::TickUp);
    EXPECT_EQ(reserved.size(), 4u);
    MonsterOnTheField* first = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* second = m_Battle->GetMyTeamMonsters()[1];
    first->AddEnergyInt(200);
    EXPECT_EQ(first->GetSuperAttackGesture(), GestureType::TickUp);
    second->AddEnergyInt(200);
    EXPECT_EQ(second->GetSuperAttackGesture(), GestureType::None) << "an empty pool gives none";
    EXPECT_FALSE(m_Battle->CheckForGesture(reserved.front()) && second->WantsToPerformSuperAttack());
    // Gives back the 4 reserved gestures; the first monster's release adds the fifth.
    BattleManager::ReleaseAllTutorialGestures(reserved);
    first->ReleaseGesture();
    EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u);
    // The second monster already has its energy but no gesture. A gesture is only asked for when
    // energy is added, so even 1 unit is enough to try again.
    second->AddEnergyInt(1);
    EXPECT_TRUE(second->IsSuperPowerReady()) << "the next energy gain asks again";
}

TEST_F(BattleTurns, DamageHealDeathAndRevival)
{
    m_Host.m_MakeBars = true;
    m_Battle->PlaceArmy(0, Team({"Knight_Fire", "Golem_Fire"}));
    MonsterOnTheField* knight = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* golem = m_Battle->GetMyTeamMonsters()[1];
    const int full = knight->GetMaxHitpoints();
    ASSERT_GT(full, 10);

    // The argument works both ways: it goes in as the hit and comes out as the hit points really
    // lost. The call returns true when this hit kills.
    int damage = full + 20;
    EXPECT_TRUE(knight->MonsterWasDamaged(damage));
    EXPECT_EQ(damage, full) << "only what it had";
    damage = 50;
    EXPECT_FALSE(knight->MonsterWasDamaged(damage));
    EXPECT_EQ(damage, 0) << "a hit on the dead reports nothing";
    // Healing does not bring back the dead; only ReviveMonster does.
    int heal = 30;
    knight->MonsterWasHealed(heal, true);
    EXPECT_EQ(knight->GetHitpoints(), 0);

    int revived = 0;
    m_Host.m_Bus.AddMonsterWasRevivedListener(this, [&](MonsterOnTheField*) { ++revived; });
    DamageCalculator huge;
    huge.m_Default = 1e7f;
    knight->ReviveMonster(golem, &huge, true);
    EXPECT_EQ(knight->GetHitpoints(), full) << "never above full";
    DamageCalculator none;
    // The variable is set again because the earlier hit on the dead monster wrote 0 into it.
    knight->MonsterWasDamaged(damage = full);
    knight->ReviveMonster(golem, &none, true);
    EXPECT_EQ(knight->GetHitpoints(), 1) << "never below 1";
    EXPECT_EQ(revived, 2);
    EXPECT_FLOAT_EQ(static_cast<FakeUnitBar*>(knight->GetHPBar())->m_HP, 1.0f / static_cast<float>(full));
    m_Host.m_Bus.RemoveMonsterWasRevivedListener(this);

    // Unkillable keeps one hit point.
    knight->AddState(MonsterOnTheField::States::Unkillable);
    // From 1 hit point a heal of full can only add full - 1, and the argument reports that amount.
    heal = full;
    knight->MonsterWasHealed(heal, false);
    EXPECT_EQ(heal, full - 1);
    // The hit is cut to leave 1 hit point. With full = 100, a hit of 105 reports 99, and the call
    // returns false because nobody died.
    damage = full + 5;
    EXPECT_FALSE(knight->MonsterWasDamaged(damage));
    EXPECT_EQ(damage, full - 1);
    EXPECT_EQ(knight->GetHitpoints(), 1);
}

TEST_F(BattleTurns, AMonsterGivenBackMidSkillEndsItsStepOnceAndLeavesNothingBehind)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Golem_Fire", "Golem_Fire"}));
    MonsterOnTheField* imp = m_Battle->GetMyTeamMonsters()[0];
    imp->AddEnergyInt(200);
    ASSERT_TRUE(imp->IsSuperPowerReady());
    while (m_Battle->GetStepsCounter() == 0)
        Frame();
    MonsterOnTheField* actor = nullptr;
    // Either side may have started the step, so the acting monster is searched for instead of
    // assumed.
    for (MonsterOnTheField* monster : m_Battle->GetAllMonsters())
        if (monster->DoIPerformAutoAttack())
            actor = monster;
    ASSERT_TRUE(actor);
    const int team = actor->GetTeamNumber();
    const auto& list = m_Battle->GetFullTeam(team);
    const int slot = static_cast<int>(std::find(list.begin(), list.end(), actor) - list.begin());
    // A null monster empties the slot in the middle of the attack. The field object goes back to a
    // pool and is not destroyed, so reading through the old pointer below is valid.
    m_Battle->ChangeMonster(team, slot, nullptr);
    EXPECT_EQ(m_Battle->GetStepsCounter(), 0) << "the step ended with the monster";
    EXPECT_FALSE(actor->DoIPerformAnyAction());
    EXPECT_FALSE(actor->IsSuperPowerReady());
    EXPECT_TRUE(actor->GetAllBuffs().empty());

    // Its next user starts clean, and the old timeline never touches it.
    m_Battle->ChangeMonster(team, slot, Make("Sprite_Fire"));
    EXPECT_EQ(m_Battle->GetFullTeam(team)[static_cast<std::size_t>(slot)], actor) << "the pool reuses it";
    // Runs past the moment when the interrupted attack would have hit, so a leftover timeline
    // would have had time to act on the new monster.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(m_Battle->GetStepsCounter() <= 1);
    EXPECT_GE(RunToTheEnd(), 0);
}

TEST_F(BattleTurns, TheMatchClockAndTheIdleLimit)
{
    m_Battle->PlaceEmptyArmy(0);
    m_Battle->PlaceEmptyArmy(1);
    // The argument is in thirtieths of a second, so this is 59.9 s of a 60 s match. The time left
    // is rounded up: 0.1 s shows as 1.
    m_Battle->UpdateBattleManager(59.9f * 30.0f);
    EXPECT_EQ(m_Battle->GetMatchTimeLeft(), 1);
    m_Battle->UpdateBattleManager(0.1f * 30.0f);
    EXPECT_EQ(m_Battle->GetMatchTimeLeft(), 0);
    EXPECT_FALSE(m_Host.m_Winner) << "a team of empty slots never loses";

    m_Battle->SetMatchDuration(21);
    m_Battle->UpdateBattleManager(1);
    EXPECT_FALSE(m_Host.m_Winner) << "no limit outside the idle planet";
    m_Host.m_IdleMode = true;
    // The same tick as before, with only the idle mode changed, now ends the match in favour of
    // team 0.
    m_Battle->UpdateBattleManager(1);
    EXPECT_EQ(m_Host.m_Winner, 0);
}

TEST_F(BattleTurns, AfterAWaveTheLivingAreHealedAndAResetRevivesEveryone)
{
    m_Battle->PlaceArmy(0, Team({"Knight_Fire", "Golem_Fire"}));
    MonsterOnTheField* knight = m_Battle->GetMyTeamMonsters()[0];
    MonsterOnTheField* golem = m_Battle->GetMyTeamMonsters()[1];
    const int full = knight->GetMaxHitpoints();
    // Leaves the knight with exactly 1 hit point, so the healed amount can be read off directly.
    int damage = full - 1;
    knight->MonsterWasDamaged(damage);
    damage = golem->GetMaxHitpoints();
    golem->MonsterWasDamaged(damage);
    knight->AddEnergyInt(150);
    m_Battle->PrepareForReset(true);
    m_Battle->HealMyMonstersAfterWave();
    // The wave heals a quarter of the maximum, cut to a whole number. With a maximum of 101 that
    // is 25, so the knight ends at 26.
    EXPECT_EQ(knight->GetHitpoints(), 1 + static_cast<int>(0.25f * static_cast<float>(full)));
    EXPECT_EQ(knight->GetCurrentEnergy(), 150) << "energy carries into the next wave";
    EXPECT_EQ(golem->GetHitpoints(), 0) << "the dead stay dead";

    m_Battle->PrepareForReset(false);
    m_Battle->ResetMatch();
    EXPECT_EQ(knight->GetCurrentEnergy(), 0);
    EXPECT_EQ(golem->GetHitpoints(), golem->GetMaxHitpoints());
    EXPECT_FALSE(golem->IsDead());
    EXPECT_EQ(m_Battle->GetUsedGestures(), 0);
}

TEST_F(BattleTurns, SeededBattlesOfRandomTeamsNeverStallEvenWhenMonstersLeaveMidSkill)
{
    const std::vector<std::string> species = {"Imp_Fire", "Golem_Fire", "Knight_Fire", "Sprite_Fire", "Hidden_Fire"};
    // Paired with the same call at the end of the test.
    m_Battle->ChangeAutoPlay();
    for (int seed = 1; seed <= 12; ++seed)
    {
        // Seeded before the teams are drawn, so the seed number in a failure message is enough to
        // repeat the whole battle.
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        m_Host.m_Winner.reset();
        for (int team = 0; team < 2; ++team)
        {
            std::vector<MyMonster*> army;
            // The upper bound is exclusive, as the species index below shows: Range(0, 5) covers
            // the five entries 0 to 4. A team therefore has 1 to 5 monsters.
            const int size = Engine::Random::Range(1, 6);
            for (int i = 0; i < size; ++i)
                army.push_back(Make(species[static_cast<std::size_t>(Engine::Random::Range(0, 5))]));
            m_Battle->PlaceArmy(team, army);
        }
        m_Battle->MatchIsAboutToStart();
        int removals = 0;
        int frames = 0;
        for (; frames < 30 * 600 && !m_Host.m_Winner; ++frames)
        {
            Frame();
            // At most two monsters are taken off per battle, only while an attack plays, and with
            // a chance of about 5 percent per frame.
            if (removals >= 2 || m_Battle->GetStepsCounter() == 0 || Engine::Random::Value() > 0.05f)
                continue;
            if (TakeOffAnActingMonster(*m_Battle))
                ++removals;
        }
        ASSERT_TRUE(m_Host.m_Winner) << "seed " << seed << " stalled";
        for (int i = 0; i < 90 && !m_Battle->IsReadyForReset(); ++i)
            Frame();
        EXPECT_TRUE(m_Battle->IsReadyForReset()) << seed;
        m_Battle->PrepareForReset(false);
        m_Battle->ClearTeam(1);
        m_Battle->ResetMatch();
        m_Battle->ClearTeam(0);
        // The host's list holds pointers to monsters that have just left the field, so it is
        // emptied before the next battle.
        m_Host.m_Casting.clear();
        EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u) << seed;
        EXPECT_TRUE(m_Battle->GetAllMonsters().empty());
        EXPECT_EQ(m_Battle->GetStepsCounter(), 0) << seed;
    }
    m_Battle->ChangeAutoPlay();
}

TEST_F(BattleTurns, RealTimeAndFastModesFightToTheEndToo)
{
    m_Battle->SetAutoBattle(false);
    m_Battle->SetAutoBattle2(true);
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Knight_Fire", "Sprite_Fire"}));
    bool ended = false;
    for (int frame = 0; frame < 30 * 600 && !ended; ++frame)
    {
        // The tick returns false once the battle is over. Step then moves the engine on, so that
        // the attacks started by the tick can play.
        ended = !m_Battle->UpdateBattleManager(1.0f);
        Step();
    }
    EXPECT_TRUE(ended) << "the real-time tick reports the end";
    EXPECT_TRUE(m_Host.m_Winner);

    // Fast mode: skills play at once and both sides cast, many ticks in one frame.
    m_Host.m_Winner.reset();
    m_Host.m_FastMode = true;
    m_Battle->SetAutoBattle2(false);
    m_Battle->SetAutoBattle(true);
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Knight_Fire", "Sprite_Fire"}));
    int casts = 0;
    m_Host.m_Bus.AddMonsterSuperAttackWasCastedListener(this, [&](MonsterOnTheField*) { ++casts; });
    int ticks = 0;
    for (; ticks < 100000 && !m_Host.m_Winner; ++ticks)
    {
        m_Battle->UpdateBattleManager(1.0f);
        // The list is swapped out before the loop, so a cast that queues another one adds to a
        // fresh list and does not disturb the iteration.
        for (MonsterOnTheField* monster : std::exchange(m_Host.m_Casting, {}))
            monster->CheckForSuperAttackPerformance(m_Battle.get());
    }
    EXPECT_TRUE(m_Host.m_Winner);
    EXPECT_GT(casts, 0);
    // No engine frame runs in this loop, so a step that needed time to finish would still be open
    // here.
    EXPECT_EQ(m_Battle->GetStepsCounter(), 0) << "every step ended within its tick";
    m_Host.m_Bus.RemoveMonsterSuperAttackWasCastedListener(this);
}
