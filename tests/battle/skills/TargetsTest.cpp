/*
 * Sets up two small armies in a BattleFixture and checks which monsters a skill picks and that
 * playing it reports back. Place fills the slots, Mine and Theirs read them by the same index, and
 * Pick asks the skill for its targets without playing it. The later tests play skills and count
 * the finish callback, stepping the battle where an action has a delay.
 */
#include "battle/BattleFixture.h"
#include "battle/manager/TeamRespawnLocation.h"
#include "battle/skills/ActionBase.h"

#include <algorithm>

using namespace BattleTest;

namespace
{

class Targets : public BattleFixture
{
protected:
    // An empty name leaves its slot empty but still counts, so {"Imp_Fire", "", "", "Golem_Fire"}
    // puts the Golem in slot 3. Army 0 is read by Mine, army 1 by Theirs.
    void Place(std::vector<std::string> mine, std::vector<std::string> theirs)
    {
        const auto make = [](const std::vector<std::string>& names)
        {
            std::vector<MyMonster*> team;
            for (const auto& name : names)
                team.push_back(name.empty() ? nullptr : Make(name));
            return team;
        };
        m_Battle->PlaceArmy(0, make(mine));
        m_Battle->PlaceArmy(1, make(theirs));
    }
    MonsterOnTheField* Mine(int slot) const { return m_Battle->GetMyTeamMonsters()[static_cast<std::size_t>(slot)]; }
    MonsterOnTheField* Theirs(int slot) const
    {
        return m_Battle->GetMyEnemyTeamMonsters()[static_cast<std::size_t>(slot)];
    }
    AttackLogic::Targets Pick(const AttackLogic& skill, MonsterOnTheField* caster)
    {
        return skill.GetTargets(caster, m_Battle.get());
    }
};

} // namespace

TEST_F(Targets, DefaultsPreferTheFrontLineAndTheBestElement)
{
    Place({"Imp_Fire"}, {"Knight_Fire", "Golem_Fire", "Knight_Fire", "Golem_Fire"});
    AttackLogic skill;
    EXPECT_EQ(Pick(skill, Mine(0)), AttackLogic::Targets{Theirs(1)}) << "Fire is strong against Earth, in line 1";

    skill.m_TargetsCount = 0;
    const auto everyone = Pick(skill, Mine(0));
    EXPECT_EQ(everyone.size(), 4u) << "every living enemy, whatever the filters";

    Theirs(1)->KillMonster();
    skill.m_TargetsCount = 1;
    skill.m_LineFilter = TargetFilter::Higher;
    EXPECT_EQ(Pick(skill, Mine(0)), AttackLogic::Targets{Theirs(3)}) << "the back line";
}

TEST_F(Targets, MultiAttackRepeatsFewTargetsAndFiltersKeepTheLastCandidate)
{
    Place({"Imp_Fire", "Imp_Fire"}, {"Knight_Fire"});
    AttackLogic skill;
    // One enemy for three wanted targets: with multi-attack it fills all three places, without it
    // the list is shorter than m_TargetsCount.
    skill.m_TargetsCount = 3;
    EXPECT_EQ(Pick(skill, Mine(0)), (AttackLogic::Targets{Theirs(0), Theirs(0), Theirs(0)}));
    skill.m_CanMultiAttack = false;
    EXPECT_EQ(Pick(skill, Mine(0)), AttackLogic::Targets{Theirs(0)});

    Theirs(0)->AddState(MonsterOnTheField::States::Sleep);
    skill.m_StunFilter = true;
    EXPECT_EQ(Pick(skill, Mine(0)), AttackLogic::Targets{Theirs(0)}) << "a lone sleeper is still attacked";

    AttackLogic friendNotMe;
    friendNotMe.m_TargetType = TargetType::FriendNotMe;
    EXPECT_EQ(Pick(friendNotMe, Mine(0)), AttackLogic::Targets{Mine(1)});
    // This death serves both checks below: it leaves the caster without a friend and gives the
    // revive skill its target.
    Mine(1)->KillMonster();
    EXPECT_EQ(Pick(friendNotMe, Mine(0)), AttackLogic::Targets{Mine(0)}) << "the caster when alone";

    AttackLogic revive;
    revive.m_TargetType = TargetType::DeadFriend;
    EXPECT_EQ(Pick(revive, Mine(0)), AttackLogic::Targets{Mine(1)}) << "the dead are found";
}

TEST_F(Targets, AMeleeSkillBehindALivingFriendIsCancelled)
{
    Place({"Imp_Fire", "", "", "Golem_Fire"}, {"Knight_Fire"});
    AttackLogic melee;
    melee.m_MeleeAttack = true;
    int done = 0;
    Mine(3)->ChangeAttackBar(100);
    melee.PlayLogicInstantly(Mine(3), m_Battle.get(), [&] { ++done; });
    EXPECT_EQ(done, 1);
    // Read after the cancelled use, so a change seen later can come only from the second one. The
    // cancelled use still ran its callback.
    const int index = melee.m_AttackIndex;
    Mine(0)->KillMonster();
    melee.PlayLogicInstantly(Mine(3), m_Battle.get(), [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_NE(melee.m_AttackIndex, index) << "the second use played";
}

TEST(TeamLocation, SlotsGroupIntoLines)
{
    TeamRespawnLocation location;
    location.m_HeroesInLine = {2, 3};
    const int expected[] = {1, 1, 2, 2, 2, 1};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(location.GetLineBySlot(slot), expected[slot]) << slot;
}

namespace
{

/// An action whose data the code cannot handle.
class BrokenAction : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager*, const AttackLogic*, MonsterOnTheField*, const AttackLogic::Targets&) override
    {
        throw std::runtime_error("broken");
    }
};

} // namespace

TEST_F(Targets, ASkillAlwaysCallsBackEvenWhenItsActionsFailOrAreMissing)
{
    Place({"Imp_Fire"}, {"Knight_Fire"});
    AttackLogic empty;
    AttackLogic broken;
    auto action = std::make_shared<BrokenAction>();
    action->m_Delay = 0.2f;
    action->m_Reverse = true;
    broken.SetActions({action});
    int done = 0;
    // With no actions the callback runs inside PlayLogic, before any step.
    empty.PlayLogic(Mine(0), m_Battle.get(), [&] { ++done; });
    EXPECT_EQ(done, 1);
    broken.PlayLogic(Mine(0), m_Battle.get(), [&] { ++done; });
    // The action waits 0.2 before it throws, so the battle has to advance. The limit of 30 steps
    // makes a lost callback fail the check below instead of looping forever.
    for (int i = 0; i < 30 && done < 2; ++i)
        Step();
    EXPECT_EQ(done, 2);
    m_Host.m_FastMode = true;
    broken.PlayLogic(Mine(0), m_Battle.get(), [&] { ++done; });
    EXPECT_EQ(done, 3) << "at once in fast mode";
}
