/*
 * Changes the planet's skin in several ways and checks what the world then holds: scenery groups,
 * ground tiles, planet material, halo and sun. ChangeSkin chooses a skin, and UpdateWorldSkin or
 * UpdateWorldSkinAndPos puts it on the world. Replaced nodes go only at the end of a frame, so a
 * Step has to come before nodes are counted after a second skin. ExpectSceneryOf gathers the
 * checks for a complete skin.
 */
#include "SkinFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "planet/scenery/Atmosphere.h"
#include "planet/scenery/LODObject.h"
#include "player/ProfileFixture.h"
#include "presentation/billboards/RotatingSun.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <map>

namespace
{

using Game::Atmosphere;
using Game::LODObject;
using Game::WorldController;

// Recognises groups, details and the halo by their node names, so renaming the templates breaks
// these helpers even if the scenery is right.
class PlanetSkinTest : public PlanetTest::SkinFixture
{
protected:
    /// The number in a scenery group's name "Group<n>_LOD1".
    static int GroupNumber(const Engine::Node& node)
    {
        // In "Group12_LOD1" the underscore is at index 7, so two characters are read from index 5
        // and give 12. A name without a number there makes stoi throw.
        return std::stoi(node.Name().substr(5, node.Name().find('_') - 5));
    }
    /// Live nodes of that name anywhere below root.
    static int CountNamed(Engine::Node& root, std::string_view name)
    {
        // The root itself counts too, and the search goes on below a match, so nested nodes of the
        // same name are all found.
        int count = root.Name() == name ? 1 : 0;
        for (int i = 0; i < root.ChildCount(); ++i)
            count += CountNamed(*root.Child(i), name);
        return count;
    }
    /// Checks every tree cell carries exactly one upright group of the skin, low beside bends and junctions.
    void ExpectSceneryOf(const std::string& skin)
    {
        // Entry i of the trees belongs to entry i of m_CellsWithTrees. The sizes are asserted
        // first because the loop below reads both lists with one index.
        const auto& trees = world->AllTrees();
        ASSERT_EQ(trees.size(), planet.m_CellsWithTrees.size());
        ASSERT_EQ(world->StaticHolder()->ChildCount(), static_cast<int>(trees.size()));
        std::map<std::int32_t, int> groupsOnCell;
        for (std::size_t i = 0; i < trees.size(); ++i)
        {
            const std::int32_t key = planet.m_CellsWithTrees[i];
            const auto* cell = planet.GetHexForKey(key);
            Engine::Node& group = *trees[i]->m_GameObject;
            // Counts by key, so a cell listed twice shows up as 2 in the check after the loop.
            ++groupsOnCell[key];
            EXPECT_EQ(group.Parent(), world->StaticHolder());
            EXPECT_EQ(group.GetTransform().LocalPosition(), cell->m_RealCenterPoint);
            EXPECT_GT(glm::dot(group.GetTransform().Up(), Engine::Normalized(cell->m_CenterPoint)), 0.999f);
            const int number = GroupNumber(group);
            // Groups 11 to 20 are the low ones and must stand on the low tree cells, groups 1 to
            // 10 on the others.
            if (world->Roads().LowTreeCells().count(key) != 0)
                EXPECT_TRUE(number >= 11 && number <= 20) << number;
            else
                EXPECT_TRUE(number >= 1 && number <= 10) << number;
            // The ground under the group shows the group's mask tile of the connection atlas.
            const auto tile = WorldController::GetMaskTileForGroup(number);
            const auto* top = planet.GetSkirtHex(key);
            const glm::vec2 centre((static_cast<float>(tile.x) + 0.5f) / 8.0f,
                                   (static_cast<float>(tile.y) + 0.5f) / 8.0f);
            for (int k = 0; k < top->PointsCount(); ++k)
            {
                // A tile is 1/8 = 0.125 wide, so each corner lies half a tile, 0.0625, from the
                // centre. A top on a neighbouring tile could meet this at one corner but not at
                // all of them.
                const glm::vec2 uv = planet.Surface().m_CachedUVs4[static_cast<std::size_t>(top->m_StartVertIndex + k)];
                EXPECT_NEAR(glm::distance(uv, centre), 0.0625f, 1e-4f) << key;
            }
            ASSERT_EQ(group.ChildCount(), 1);
            EXPECT_EQ(group.Child(0)->Name(), skin + "Detail");
            EXPECT_EQ(group.Child(0)->GetTransform().LocalScale(), glm::vec3(2.0f));
        }
        for (const auto& [key, count] : groupsOnCell)
            EXPECT_EQ(count, 1) << key;
        // A halo left over from the previous skin would make this 2.
        EXPECT_EQ(CountNamed(*planetObject, "Atmosphere"), 1);
        EXPECT_EQ(planetRenderer->SharedMaterials().at(0)->Name(), skin + "Mat");
    }
};

TEST_F(PlanetSkinTest, AReSkinChangesGroundAndSceneryAndPutsTheTeamBackOnItsStartCell)
{
    ASSERT_EQ(ready, 1);
    const glm::vec3 start = host.m_Position;
    ChangeSkin(1);
    world->UpdateWorldSkinAndPos();
    // No Step is needed here, as the first skin has no earlier groups to replace.
    ExpectSceneryOf("SandObstacles");
    bool sawLow = false;
    for (const auto& tree : world->AllTrees())
        sawLow |= GroupNumber(*tree->m_GameObject) > 10;
    // Unless a low group occurs, the branch for low cells in ExpectSceneryOf goes untested.
    EXPECT_TRUE(sawLow);

    // Moves the team off its start. Without this walk the later check that it is back at the start
    // would pass even if the skin change moved nobody.
    host.m_Arrived = true;
    world->StartWalking();
    for (int frame = 0; frame < 30; ++frame)
        world->Update();
    EXPECT_NE(host.m_Position, start);

    ChangeSkin(2);
    world->UpdateWorldSkinAndPos();
    Step(); // the replaced groups and halo go at the end of the frame
    ExpectSceneryOf("Obstacles");
    EXPECT_EQ(host.m_Position, start);
    // The walk's own record must go back along with the position, or the two would disagree about
    // where the team stands.
    EXPECT_EQ(world->Walk().LastPoint(), Game::RoadGraph::START_CELL);
}

TEST_F(PlanetSkinTest, TheProfileChoosesTheFirstSkinOnceTheAssetsAreIn)
{
    TestPlayerHost profileHost;
    PlayerInfo profile(host.m_Bus, profileHost);
    host.m_Bus.PlayerWasLoaded(&profile);
    EXPECT_TRUE(world->AllTrees().empty()); // not before the skin's bundle is in
    // The bundle arrives over several frames, so the test steps until the trees appear instead of
    // counting on a fixed number.
    ASSERT_TRUE(StepUntil([&] { return !world->AllTrees().empty(); }));
    EXPECT_EQ(Manager().m_PlanetSkin, "SandObstacles");
    ExpectSceneryOf("SandObstacles");

    // It runs once: a later announcement leaves the skin that a planet change chose.
    ChangeSkin(2);
    world->UpdateWorldSkin();
    host.m_Bus.PlayerWasLoaded(&profile);
    // Waits for all loading to end, so that a wrongly repeated choice of skin would have had time
    // to show.
    ASSERT_TRUE(StepUntil([] { return !PrefabManager::IsLoadingAnything(); }));
    EXPECT_EQ(Manager().m_PlanetSkin, "Obstacles");
    Step();
    ExpectSceneryOf("Obstacles");
}

TEST_F(PlanetSkinTest, GroupsFaceTheSideTheyDrewAndPaintTheirMaskTile)
{
    const Game::HexGridSphere::PointInfo* pentagon = nullptr;
    for (const auto* cell : planet.GetAllHexes().InOrder())
        if (cell->PointsCount() == 5)
            pentagon = cell;
    ASSERT_NE(pentagon, nullptr);
    // One past a pentagon's last side, 4. GetRotation takes the number by reference and must bring
    // it back to 0, so that the caller's value names the side really faced.
    std::uint8_t rotation = 5;
    const glm::quat facing = world->GetRotation(*pentagon, rotation);
    EXPECT_EQ(rotation, 0);
    const glm::vec3 side = (pentagon->m_PointsAround[0] + pentagon->m_PointsAround[1]) * 0.5f;
    const glm::vec3 forward = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    // Side 0 lies between corners 0 and 1, and a group faces along its +z axis. A dot product
    // above 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(glm::dot(forward, Engine::Normalized(side - pentagon->m_RealCenterPoint)), 0.99f);

    // The expected tiles run down a column from y 7 to 0 and then go on one column further: x = 1
    // + (group - 1) / 8 and y = 7 - (group - 1) % 8. For group 20, 19 / 8 is 2 and 19 % 8 is 3,
    // which gives tile 3, 4.
    const struct
    {
        int group, x, y;
    } tiles[] = {{1, 1, 7}, {8, 1, 0}, {9, 2, 7}, {16, 2, 0}, {17, 3, 7}, {20, 3, 4}};
    for (const auto& t : tiles)
    {
        const auto tile = WorldController::GetMaskTileForGroup(t.group);
        EXPECT_EQ(tile.x, t.x) << t.group;
        EXPECT_EQ(tile.y, t.y) << t.group;
    }
}

TEST_F(PlanetSkinTest, QualitySwitchesAndRepeatedDetailsAttachTheirPartsOnce)
{
    ChangeSkin(1);
    world->UpdateWorldSkin();
    LODObject& lod = *world->AllTrees().front()->m_Component;
    // The group already has its detail from the skin change, so this repeated call must add
    // neither a list entry nor a child node.
    lod.CreateHD();
    EXPECT_EQ(lod.m_HiQuality->size(), 1u);
    EXPECT_EQ(lod.GetNode().ChildCount(), 1);

    // The first switch turns Low off and must not attach the parts again; the second turns it on
    // and clears them.
    world->SwitchQuality();
    EXPECT_FALSE(world->Low);
    EXPECT_EQ(lod.m_HiQuality->size(), 1u);
    world->SwitchQuality();
    EXPECT_TRUE(world->Low);
    // The lists are emptied at once, but the detail nodes stay children until the frame ends.
    Step();
    for (const auto& tree : world->AllTrees())
    {
        EXPECT_TRUE(tree->m_Component->m_HiQuality->empty());
        EXPECT_EQ(tree->m_GameObject->ChildCount(), 0);
    }

    // A group without parts has no list, and clearing it does nothing.
    Engine::Node* bare = Engine::Node::Create("Bare");
    auto* none = bare->AddComponent<LODObject>();
    // An absent list differs from the emptied one above: this object has no parts to attach, so
    // both quality calls must leave it without children.
    EXPECT_FALSE(none->m_HiQuality.has_value());
    none->SetLowQuality(true);
    none->SetLowQuality(false);
    EXPECT_EQ(bare->ChildCount(), 0);
}

TEST_F(PlanetSkinTest, MissingGroupsAndMaterialsAreLoggedAndSkipped)
{
    LogCapture log;
    // Before any skin the halo does not exist and the planet has no skin material.
    Atmosphere::SetActive(true);
    // Both calls must do nothing while there is no halo node.
    Atmosphere::ChangeColorScale(0.5f);
    EXPECT_FALSE(Atmosphere::m_Atmosphere);
    world->ApplyMaterial();
    EXPECT_TRUE(planetRenderer->SharedMaterials().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "planet material"), 1);

    WriteSkin("SandObstacles", 10); // groups 11 to 20 and the halo's material are gone
    Orv::Test::WriteZip(folder / Engine::Bundle::FileNameFor("Planet/SandObstacles"),
                        {{"Group1_LOD1.xml", "<Template><Node name=\"Group1_LOD1\"><LODObject/></Node></Template>"}});
    ChangeSkin(1);
    world->UpdateWorldSkin();
    int bare = 0;
    for (const std::int32_t key : planet.m_CellsWithTrees)
        bare += world->Roads().LowTreeCells().count(key) != 0 ? 1 : 0;
    // With no low cells the two bounds below would say nothing.
    EXPECT_GT(bare, 0);
    // Each low cell needs a group from 11 to 20, none of which exists, so each costs at least one
    // error and one tree. These are bounds and not exact counts, since other cells may miss their
    // group as well.
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "no scenery group"), bare);
    EXPECT_LE(world->AllTrees().size(), planet.m_CellsWithTrees.size() - bare);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "the halo is not drawn"), 1);
    // The halo's node exists even though its material is missing, so it can still be switched off
    // below.
    ASSERT_TRUE(Atmosphere::m_Atmosphere);
    Atmosphere::ChangeColorScale(0.5f); // nothing to fade, nothing fails
    Atmosphere::SetActive(false);
    EXPECT_FALSE(Atmosphere::m_Atmosphere->ActiveSelf());
}

// Takes the camera around the planet in twelve steps of 30 degrees, 80 units out and 25 up, and
// looks at halo and sun after each step.
TEST_F(PlanetSkinTest, WhileTheCameraCirclesTheHaloStaysARingBehindThePlanetAndTheSunLightsTheSideInView)
{
    ChangeSkin(2);
    world->UpdateWorldSkin();
    Engine::Node* camera = Engine::Node::Create("Camera");
    // Both camera references must be set before the first Step, because halo and sun take their
    // places from the camera.
    CameraTracker::m_RealCameraTrm = camera;
    CameraTracker::m_CameraTrm = camera;
    auto* sun = Engine::Node::Create("Sun")->AddComponent<RotatingSun>();
    Engine::Node* atmo = Atmosphere::m_Atmosphere->Find("Atmo");
    ASSERT_NE(atmo, nullptr);
    const auto* renderer = atmo->GetComponent<Engine::MeshRenderer>();
    const auto& ring = renderer->GetMesh()->Positions();
    ASSERT_EQ(ring.size(), 32u);
    for (int angle = 0; angle < 360; angle += 30)
    {
        const float a = glm::radians(static_cast<float>(angle));
        camera->GetTransform().SetPosition({80.0f * std::sin(a), 25.0f, 80.0f * std::cos(a)});
        camera->GetTransform().LookAt(glm::vec3(0.0f));
        // The camera is moved first and the frame run afterwards; the checks below would otherwise
        // see the places for the previous angle.
        Step();
        const Engine::Transform& view = camera->GetTransform();
        const Engine::Transform& halo = atmo->GetTransform();
        // The distance is measured from the origin, which the camera looks at, so the halo lies on
        // the far side of the planet and moves round with the view.
        EXPECT_LT(glm::distance(halo.Position(), view.Forward() * Atmosphere::DISTANCE_BEHIND), 1e-3f);
        EXPECT_GT(glm::dot(halo.Forward(), -view.Forward()), 0.9999f);
        // In world units the ring spans 0.9 to 1.8 planet radii, in the plane across the view.
        EXPECT_NEAR(glm::distance(halo.TransformPoint(ring[16]), halo.Position()), 0.9f * RADIUS, 1e-2f);
        // Vertices 0 to 15 form the outer circle and 16 to 31 the inner one, so vertices 0 and 16
        // stand for the two radii.
        EXPECT_NEAR(glm::distance(halo.TransformPoint(ring[0]), halo.Position()), 1.8f * RADIUS, 1e-2f);
        const glm::vec3 sunPosition = sun->GetTransform().Position();
        // A dot product of 0.7 is an angle of about 45 degrees, so the sun may stand off to one
        // side but must light the half in view.
        EXPECT_GT(glm::dot(Engine::Normalized(sunPosition), Engine::Normalized(view.Position())), 0.7f);
        EXPECT_GT(glm::dot(sun->GetTransform().Forward(), view.Forward()), 0.7f);
    }
    const auto& material = renderer->SharedMaterials().at(0);
    EXPECT_EQ(material->Name(), "AtmosphereMat");
    EXPECT_FLOAT_EQ(material->GetFloat(Atmosphere::SCALE_COLOR), 1.0f);
    Atmosphere::ChangeColorScale(0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat(Atmosphere::SCALE_COLOR), 0.25f);

    // The mesh is a closed ring of 32 triangles, outer colour at the rim.
    EXPECT_EQ(renderer->GetMesh()->Indices().size(), 3u * 32u);
    // The alpha goes from 1 on the inner circle to 0 on the outer one, so the glow fades out away
    // from the planet.
    EXPECT_EQ(renderer->GetMesh()->Colors()[0].a, 0.0f);
    EXPECT_EQ(renderer->GetMesh()->Colors()[16].a, 1.0f);
}

} // namespace
