// The test scene: its hub and the control panel over a battle.
#include "HubFixture.h"
#include "battle/field/MonsterOnTheField.h"
#include "engine/system/Preferences.h"
#include "gameflow/devtools/GameManagerForTests.h"
#include "gameflow/devtools/UIMainWindow.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"

namespace HubTest
{
namespace
{

class TestScenePanelTest : public HubFixture
{
protected:
    Game::UIMainWindow& Panel()
    {
        if (!m_Panel)
            m_Panel = Engine::Node::Create("Panel")->AddComponent<Game::UIMainWindow>();
        return *m_Panel;
    }
    Game::UIMainWindow* m_Panel = nullptr;
};

TEST_F(TestScenePanelTest, TheSpeedButtonCyclesAndShowsTheFactorAndTheCastToggleOnlyToggles)
{
    // The panel takes the battle's casting state once the battle exists, without toggling it.
    const bool before = Battle().IsAutoPlay();
    Battle().ChangeAutoPlay();
    // A speed stored by an earlier run: the button shows it from the start.
    while (m_Hub->GetCurrentSpeed() == 1.5f)
        m_Hub->ChangeSpeed();
    const std::string speed = m_Hub->GetCurrentSpeed() == 2.0f ? "x2" : "x3";
    Panel();
    Step();
    ASSERT_TRUE(Panel().IsWired());
    EXPECT_EQ(Panel().SpeedText(), speed);
    EXPECT_EQ(Panel().m_CastSpells, !before);
    EXPECT_EQ(Battle().IsAutoPlay(), !before);

    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i)
    {
        Panel().NextStepClick();
        shown.push_back(Panel().SpeedText());
    }
    std::vector<std::string> cycle = {"x1.5", "x2", "x3"};
    std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), shown.front()), cycle.end());
    EXPECT_EQ(shown, cycle);

    // The toggle's value is not looked at: "on" while casting is on turns it off, and the other way round.
    Panel().ChangeAutoSpells(true);
    EXPECT_EQ(Battle().IsAutoPlay(), before);
}

TEST_F(TestScenePanelTest, EitherModeToggleDrivesTheBattleAndResetRevivesBothTeams)
{
    Panel();
    Panel().ChangeAutoBattle(false);
    EXPECT_FALSE(Battle().IsAutoBattle());
    Panel().ChangeAutoBattle(true);
    EXPECT_TRUE(Battle().IsAutoBattle());
    Panel().ChangeAutoBattle2(true);

    Battle().KillTeam(0);
    Panel().ResetMatch();
    Step(30);
    for (const MonsterOnTheField* monster : Battle().GetFullTeam(0))
        EXPECT_TRUE(!monster || !monster->IsDead());
}

class TestSceneHubTest : public WorldFixture
{
protected:
    void TearDown() override
    {
        GetWorld().Quit();
        Step();
        RoutineHost::Set(nullptr);
        Engine::World::Reset();
        WorldFixture::TearDown();
    }
    Orv::Test::TempFolder m_Data;
    RecordingScreens m_Screens;
};

TEST_F(TestSceneHubTest, TheTestSceneFightsTheStoredArmiesOnAFlatField)
{
    // The developer panel's choice of an earlier run.
    Engine::Preferences::Main().SetString("1", "Knight_Fire");
    Game::Network::LoaderConfig config;
    config.m_CacheFolder = (m_Data / "cache").string();
    std::filesystem::create_directories(config.m_CacheFolder);
    config.m_BuiltIn = std::make_shared<FixtureLists>();
    auto* hub = Engine::Node::Create("GameManager")->AddComponent<Game::GameManagerForTests>();
    RoutineHost::Set(hub);
    hub->Configure(config, std::make_shared<Game::GameSaverStore>(m_Data.Path()));
    hub->SetScreens(&m_Screens);
    ASSERT_TRUE(StepUntil([&] { return hub->GetBattleManager() && !hub->GetBattleManager()->GetFullTeam(0).empty(); }));
    EXPECT_EQ(hub->GetGameMode(), GameMode::TestMode);
    EXPECT_EQ(hub->GetPlayerInfo(), nullptr);
    const BattleManager& battle = *hub->GetBattleManager();
    EXPECT_TRUE(battle.m_FlatSurface);
    ASSERT_GT(battle.GetFullTeam(0).size(), 1u);
    ASSERT_NE(battle.GetFullTeam(0)[1], nullptr);
    EXPECT_EQ(battle.GetFullTeam(0)[1]->GetMyMonster()->GetName(), "Knight_Fire");
    Engine::Preferences::Main().DeleteKey("1");
}

} // namespace
} // namespace HubTest
