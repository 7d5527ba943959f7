// The hub's field: the battle positions stand on the planet facing each other, the slots answer the battle, the camera
// rig's holder hangs on the chosen slot, and the walk moves the hub with everything on it.

#include "gameflow/HubField.h"

#include "battle/manager/TeamRespawnLocation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "gameflow/GameManager.h"
#include "presentation/camera/CameraTracker.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace
{

constexpr float RADIUS = 30.0f;
// One radius below the origin, so the top of the globe is at (0, 0, 0), where the field is built.
const glm::vec3 CENTER(0.0f, -RADIUS, 0.0f);

// A hub made by hand with just a field, a main camera and its tracker. No lists, profile or
// screens are set up, so the tests call the hub's placing and camera methods directly.
class HubFieldTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::Node* hubNode = Engine::Node::Create("GameManager");
        m_Hub = hubNode->AddComponent<Game::GameManager>();
        Engine::Node* fieldNode = Engine::Node::Create("Field", hubNode);
        m_Field = fieldNode->AddComponent<Game::HubField>();
        // Twelve slots give the indices 0 to 11, which makes 12 the first one the hub must refuse.
        // Their heights run from 5 to 16, so no two slots share a position and a change of slot
        // shows in the camera's position.
        for (int i = 0; i < 12; ++i)
        {
            Engine::Node* slot = Engine::Node::Create("Camera" + std::to_string(i), fieldNode);
            slot->GetTransform().SetLocalPosition({0.0f, 5.0f + static_cast<float>(i), -12.0f});
            m_Field->m_Cameras.emplace_back(slot);
        }
        // One location per team, so 0 is the sole valid location index. The teams stand at z -4
        // and 4, and the half turn of the second makes them face each other.
        m_Field->m_MyTeamRespawns.emplace_back(MakeLocation(*fieldNode, -4.0f, 0.0f));
        m_Field->m_EnemyTeamRespawns.emplace_back(MakeLocation(*fieldNode, 4.0f, 180.0f));

        Engine::Node* eye = Engine::Node::Create("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->AddComponent<CameraTracker>();
    }
    void TearDown() override
    {
        // These handles are static and outlive the fixture. They are cleared before the world
        // goes, or the next test would start with handles from this one.
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        WorldFixture::TearDown();
    }

    /// Five slots, two in front, at z along the field, turned by yaw degrees.
    static TeamRespawnLocation* MakeLocation(Engine::Node& parent, float z, float yaw)
    {
        Engine::Node* node = Engine::Node::Create("Location", &parent);
        node->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        node->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        std::vector<Engine::Handle<Engine::Node>> slots;
        const glm::vec3 places[] = {{-1.4f, 0, 1}, {1.4f, 0, 1}, {-2.8f, 0, -1.3f}, {0, 0, -1.6f}, {2.8f, 0, -1.3f}};
        for (const glm::vec3& p : places)
        {
            Engine::Node* slot = Engine::Node::Create("Slot", node);
            slot->GetTransform().SetLocalPosition(p);
            slots.emplace_back(slot);
        }
        // Fields first, as a scene file sets them, so that waking records the layout.
        node->SetActive(false);
        auto* location = node->AddComponent<TeamRespawnLocation>();
        location->m_MobsRespawn = slots;
        location->m_HeroesInLine = {2, 3};
        node->SetActive(true);
        return location;
    }

    // Both components belong to nodes of the test world, so the fixture does not delete them.
    Game::GameManager* m_Hub = nullptr;
    Game::HubField* m_Field = nullptr;
};

TEST_F(HubFieldTest, BothTeamsStandOnThePlanetFacingEachOtherAndAnswerTheBattle)
{
    m_Hub->UpdateRespawns(CENTER, RADIUS);
    Engine::Node* mine = m_Hub->GetTeamTransform(Game::GameManager::MyTeamNumber);
    Engine::Node* theirs = m_Hub->GetTeamTransform(Game::GameManager::EnemyTeamNumber);
    ASSERT_TRUE(mine && theirs);
    for (Engine::Node* side : {mine, theirs})
        EXPECT_NEAR(glm::length(side->GetTransform().Position() - CENTER), RADIUS, 1e-3f);
    // Runs from my team to the enemy, so facing each other means a positive product for my side
    // and a negative one for theirs.
    const glm::vec3 between = theirs->GetTransform().Position() - mine->GetTransform().Position();
    EXPECT_GT(glm::dot(mine->GetTransform().Forward(), between), 0.0f);
    EXPECT_LT(glm::dot(theirs->GetTransform().Forward(), between), 0.0f);
    // Each slot stands upright on its own spot of the globe.
    Engine::Node* slot = m_Hub->GetTeamSlotTransform(Game::GameManager::MyTeamNumber, 4);
    ASSERT_TRUE(slot);
    // On a globe, up is the direction away from the centre. Slot 4 lies about 3.1 from the middle
    // of its location; if it merely shared the location's up, the product would be about 0.995 and
    // miss the tolerance.
    const glm::vec3 up = glm::normalize(slot->GetTransform().Position() - CENTER);
    EXPECT_NEAR(glm::dot(slot->GetTransform().Up(), up), 1.0f, 1e-4f);

    EXPECT_EQ(m_Hub->GetTeamSlotsCount(Game::GameManager::EnemyTeamNumber), 5);
    EXPECT_EQ(m_Hub->GetLineNumberForSlot(0, 1), 1);
    EXPECT_EQ(m_Hub->GetLineNumberForSlot(0, 2), 2);
    // Five slots end at index 4, so 5 is the first without a node.
    EXPECT_EQ(m_Hub->GetTeamSlotTransform(0, 5), nullptr);
    EXPECT_EQ(m_Hub->GetTeamCastPoint(1), theirs->GetTransform().Position());

    const LogCapture log;
    m_Hub->ChangeSpawnLocations(1, 1);
    // The message gives the index asked for, the number of locations and the team. A refused
    // change leaves the team where it stood.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Bad spawn Location: 1 > 1 team = 1"), 1);
    EXPECT_EQ(m_Hub->GetTeamTransform(1), theirs);
}

TEST_F(HubFieldTest, TheCameraHangsOnItsSlotAndABadSlotKeepsIt)
{
    // With true the holder is put on the slot at once, which is why its local position is zero
    // without a frame stepped.
    m_Hub->ChangeCamera(Game::GameManager::WalkingCamera, true);
    Engine::Transform* holder = CameraTracker::CameraRig();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetNode().Parent(), m_Field->Camera(Game::GameManager::WalkingCamera));
    EXPECT_EQ(holder->LocalPosition(), glm::vec3(0.0f));

    const LogCapture log;
    m_Hub->ChangeCamera(12, true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Bad Camera: 12 > 12"), 1);
    EXPECT_EQ(m_Hub->GetActiveCamera(), Game::GameManager::WalkingCamera);

    // An eased change keeps the camera where it was until the frames carry it over.
    const glm::vec3 before = holder->Position();
    m_Hub->ChangeCamera(Game::GameManager::IdleCamera, false);
    EXPECT_EQ(holder->GetNode().Parent(), m_Field->Camera(Game::GameManager::IdleCamera));
    // The holder already has its new parent, so its local position must make up the difference
    // between the two slots for the camera not to jump.
    EXPECT_NEAR(glm::length(holder->Position() - before), 0.0f, 1e-4f);
    EXPECT_TRUE(m_Hub->IsCameraChanging());

    m_Hub->DetachCamera();
    EXPECT_EQ(holder->GetNode().Parent(), nullptr);
    EXPECT_EQ(m_Hub->GetActiveCamera(), -1);
}

TEST_F(HubFieldTest, TheFogStartsAndEndsAtTheFieldsDistancesBeyondTheTeamAndFollowsACameraMove)
{
    // A copy, because fog below refers to the shared settings themselves. The last line of the
    // test puts the copy back for the tests that follow.
    const Engine::RenderSettings before = Engine::RenderSettings::Get();
    auto& fog = Engine::RenderSettings::Get();
    m_Field->m_FogMin = 10.0f;
    m_Field->m_FogMax = 100.0f;
    Engine::Node* team = m_Hub->GetTeamTransform(Game::GameManager::MyTeamNumber);
    // Measured anew on every call, from the camera to my team. At a distance of 15, for example,
    // the fog would run from 25 to 115.
    const auto distance = [&] {
        return glm::length(CameraTracker::m_RealCameraTrm->GetTransform().Position() - team->GetTransform().Position());
    };
    m_Hub->ChangeCamera(Game::GameManager::IdleCamera, true);
    EXPECT_NEAR(fog.fogStart, distance() + 10.0f, 1e-3f);
    EXPECT_NEAR(fog.fogEnd, distance() + 100.0f, 1e-3f);

    // A camera move carries the camera away from its slot; while it plays the fog follows after every frame.
    m_Hub->SetAutoUpdateFog(true);
    Engine::Transform* holder = CameraTracker::CameraRig();
    // Stands in for a camera move by shifting the holder off its slot. LateUpdate is called by
    // hand since no frame is stepped here.
    holder->SetLocalPosition({0.0f, 0.0f, -20.0f});
    m_Hub->LateUpdate();
    // Kept as a number, because distance() changes once the holder goes back. The last check needs
    // the old value to show that the fog did not follow.
    const float far = distance();
    EXPECT_NEAR(fog.fogStart, far + 10.0f, 1e-3f);
    m_Hub->SetAutoUpdateFog(false);
    holder->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_Hub->LateUpdate();
    EXPECT_NEAR(fog.fogStart, far + 10.0f, 1e-3f) << "the move is over: the fog stays until the next camera change";
    Engine::RenderSettings::Get() = before;
}

TEST_F(HubFieldTest, TheWalkCarriesTheHubWithItsPlaces)
{
    m_Hub->UpdateRespawns(CENTER, RADIUS);
    Engine::Node* slot = m_Hub->GetTeamSlotTransform(0, 0);
    // The slot's place in the hub's own space, taken before the move. If the slot is carried
    // rigidly, turning this point and adding the new position gives its new place: (0, 0, 1) would
    // turn to (0, -1, 0) and land at (0, -1, 30).
    const glm::vec3 local = m_Hub->GetTransform().InverseTransformPoint(slot->GetTransform().Position());
    const glm::vec3 position(0.0f, 0.0f, RADIUS);
    const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    m_Hub->SetTeamLocalPose(position, rotation);
    EXPECT_EQ(m_Hub->TeamLocalPosition(), position);
    EXPECT_NEAR(glm::length(slot->GetTransform().Position() - (position + rotation * local)), 0.0f, 1e-3f);
}

} // namespace
