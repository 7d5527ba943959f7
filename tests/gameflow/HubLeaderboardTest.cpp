#include "HubFixture.h"
#include "foundation/events/EventManager.h"
#include "gameflow/IHubServices.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace HubTest
{
namespace
{

/// Services that remember the scores the hub posts to the game-service boards.
class RecordingBoards : public Game::IHubServices
{
public:
    void ReportLeaderboard(const std::string& name, double score) override { m_Posted.emplace_back(name, score); }

    std::vector<std::pair<std::string, double>> m_Posted;
};

class HubLeaderboardTest : public HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        m_Hub->SetServices(&m_Boards);
    }

    RecordingBoards m_Boards;
};

// A summon brings a rare monster: the sum of the grades of the rare monsters goes to the "Heroes" board. A common
// one posts nothing.
TEST_F(HubLeaderboardTest, ARareSummonPostsTheGradesOfTheRareMonstersToTheHeroesBoard)
{
    ASSERT_GE(Profile().GetAllMonsters().size(), 1u);
    for (const auto& [id, monster] : Profile().GetAllMonsters())
        monster->ChangeMonsterGrade(1);
    MyMonster* summoned = Profile().GetAllMonsters().begin()->second;
    m_Hub->GetEventManager()->NewMonsterWasSummoned({summoned});
    EXPECT_TRUE(m_Boards.m_Posted.empty());

    summoned->ChangeMonsterGrade(Game::GameManager::GradeMinimum + 1);
    m_Hub->GetEventManager()->NewMonsterWasSummoned({summoned});
    using Posted = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(m_Boards.m_Posted, (Posted{{"Heroes", Game::GameManager::GradeMinimum + 1.0}}));
}

} // namespace
} // namespace HubTest
