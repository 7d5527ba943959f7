/*
 * Plays a camera move during a running battle and checks that the battle holds still for it and
 * resumes afterwards. The fixture builds a camera node carrying a CameraTracker and installs a
 * host that sets the game speed to 2. The test records every attack bar, starts the move, steps
 * frames while it plays, then stops it and steps on until a turn is counted. Host and tracker are
 * reached through static state, so TearDown clears both before the battle fixture goes.
 */
#include "battle/BattleFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/host/PresentationHost.h"

using namespace BattleTest;

namespace
{

/// The hub's speed rule with a game speed that is not 1.
class SpeedHost final : public IPresentationHost
{
public:
    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    void ApplySpeed() override { Engine::Time::SetTimeScale(GAME_SPEED); }
    void SetTimeScale(float scale) override { Engine::Time::SetTimeScale(scale); }
    // Differs from 1 so that a move that merely resets the time scale to 1 cannot pass as one that
    // restores the game's speed.
    static constexpr float GAME_SPEED = 2.0f;
};

class CameraMoveBattle : public BattleFixture
{
protected:
    SpeedHost speed;
    CameraTracker* rig = nullptr;

    void SetUp() override
    {
        BattleFixture::SetUp();
        // The host is a member of this fixture handed over by address, so TearDown has to take it
        // out before this object dies.
        PresentationHost::Set(&speed);
        speed.ApplySpeed();
        Engine::Node* camera = Engine::Node::Create("Camera");
        camera->AddComponent<Engine::Camera>();
        rig = camera->AddComponent<CameraTracker>();
        CameraTracker::ChangeCameraAnimation(true);
    }
    void TearDown() override
    {
        // These static handles belong to the rig built in SetUp; left set, they would carry over
        // into the next test.
        CameraTracker::m_Instance.Reset();
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        PresentationHost::Set(nullptr);
        BattleFixture::TearDown();
    }
    std::vector<MyMonster*> Team(std::vector<std::string> names)
    {
        std::vector<MyMonster*> team;
        for (const auto& name : names)
            team.push_back(Make(name));
        return team;
    }
};

// A high jump's slow-motion move, stopped before its clip unfreezes the game: while it plays no bar moves and no
// monster acts; afterwards the camera is back on its holder, the game runs at its speed and the battle goes on.
TEST_F(CameraMoveBattle, WhileACameraMovePlaysTheBarsStandStillAndAfterwardsAllIsBackToNormal)
{
    m_Battle->PlaceArmy(0, Team({"Imp_Fire", "Golem_Fire"}));
    m_Battle->PlaceArmy(1, Team({"Golem_Fire", "Imp_Fire"}));
    Engine::Node* jumper = Engine::Node::Create("Jumper");
    Frame();
    std::vector<std::pair<MonsterOnTheField*, float>> bars; // every monster of both teams, with its bar
    for (const auto* team : {&m_Battle->GetMyTeamMonsters(), &m_Battle->GetMyEnemyTeamMonsters()})
        for (MonsterOnTheField* monster : *team)
            if (monster)
                bars.emplace_back(monster, monster->GetAttackTimer());
    // Two monsters per side give four bars. Stopping here also protects the use of bars[0] further
    // down.
    ASSERT_EQ(bars.size(), 4u);
    ASSERT_EQ(m_Battle->GetStepsCounter(), 0);

    const int move = rig->PlayAnimation(&jumper->GetTransform(), CameraAnimation::MoveBehindMatrix);
    ASSERT_NE(move, 0);
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    EXPECT_LT(Engine::Time::TimeScale(), SpeedHost::GAME_SPEED) << "the clip slowed the game";
    EXPECT_EQ(m_Battle->GetStepsCounter(), 0);
    for (auto [monster, bar] : bars)
        EXPECT_EQ(monster->GetAttackTimer(), bar);

    rig->StopAnimation(move, 0.6f);
    // Read without a frame in between: StopAnimation itself has to restore the speed.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), SpeedHost::GAME_SPEED);
    int frames = 0;
    // The limit of 300 frames turns a battle that never resumes into a failed check instead of an
    // endless loop.
    while (m_Battle->GetStepsCounter() == 0 && frames < 300)
        Frame(), ++frames;
    EXPECT_GT(m_Battle->GetStepsCounter(), 0) << "the battle goes on";
    EXPECT_NE(bars[0].first->GetAttackTimer(), bars[0].second);
    // Gives the rig time to settle, because its offsets are then compared with exact zero.
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(rig->Scaler()->GetNode().Parent(), CameraTracker::m_CameraTrm.Get());
    EXPECT_EQ(rig->Mover()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(rig->Scaler()->LocalPosition(), glm::vec3(0.0f));
}

} // namespace
