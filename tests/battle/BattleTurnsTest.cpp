#include "battle/BattleFixture.h"
#include "battle/buffs/BuffBase.h"

using namespace BattleTest;

namespace
{

/// Who acted, in order, as "team:slot".
struct TurnLog
{
    std::vector<std::string> turns;
    std::map<const MonsterOnTheField*, int> counts;
};

class BattleTurns : public BattleFixture
{
protected:
    std::vector<MyMonster*> Team(std::vector<std::string> names, int level = 5)
    {
        std::vector<MyMonster*> team;
        for (const auto& name : names)
            team.push_back(name.empty() ? nullptr : Make(name, 2, level));
        return team;
    }

    TurnLog Record()
    {
        auto log = std::make_shared<TurnLog>();
        m_Log = log;
        m_Host.m_Bus.AddMonsterPerformedAttackListener(this,
                                                       [log, this](MonsterOnTheField* monster)
                                                       {
                                                           ++log->counts[monster];
                                                           log->turns.push_back(Describe(monster));
                                                       });
        return {};
    }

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

    std::shared_ptr<TurnLog> m_Log;
};

} // namespace

TEST_F(BattleTurns, TwoTeamsFightToTheEndWithoutAWindow)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire", "Knight_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Sprite_Fire", "Imp_Fire"}));
    m_Battle->MatchIsAboutToStart();
    Record();

    const int frames = RunToTheEnd();
    ASSERT_GE(frames, 0) << "the battle never ended";
    ASSERT_TRUE(m_Host.m_Winner);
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
    EXPECT_EQ(m_Battle->GetStepsCounter(), 0);
    EXPECT_TRUE(m_Battle->IsReadyForReset());
}
