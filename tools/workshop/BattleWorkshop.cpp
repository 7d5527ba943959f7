/*
 * Builds a playable battle scene in its constructor and draws its developer panels every frame.
 * The constructor sets up camera and light, creates the hub, loads the field template under it,
 * preloads the asset groups and only then configures the hub with its cache and save store. The
 * hub also serves as the global routine host until the destructor clears it. DrawPanels places the
 * camera once, as soon as the hub has a battle manager, then draws the hub's panel and the control
 * panel.
 */
#include "workshop/BattleWorkshop.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gameflow/GameSaverStore.h"
#include "gameflow/devtools/GameManagerForTests.h"
#include "gameflow/devtools/UIMainWindow.h"
#include "planet/grid/HexGridFlat.h"
#include "presentation/camera/CameraTracker.h"
#include "workshop/PlanetMaterial.h"

#include <glm/gtc/quaternion.hpp>

namespace Workshop
{

namespace
{

constexpr const char* FIELD_TEMPLATE = "scenes/Field.xml";
/// The flat field's lattice, 31 cells across and 25 deep, spans about 4.5 by 4.2: so scaled it reaches past both
/// teams' back rows.
constexpr float GROUND_SCALE = 5.0f;
constexpr int GROUND_ROWS = 12;

/// The groups the battle's models and effects come from, read into the throwaway folder's cache.
void PrepareAssets(const std::filesystem::path& dataFolder)
{
    // The reader is set before the buffer is prepared and the groups are preloaded, as it names
    // the folder they come from.
    PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(dataFolder / "assets"));
    PrefabManager::PreparePrefabBuffer(nullptr);
    PrefabManager& assets = *PrefabManager::m_Instance.Get();
    assets.PreloadGroup(AssetPathInfo(std::string(PrefabManager::EffectsFolder), ""), true);
    for (std::string_view group : {PrefabManager::VisualFolder, PrefabManager::WorldCommon})
        assets.PreloadGroup(AssetPathInfo(std::string(group), ""), false);
}

} // namespace

BattleWorkshop::BattleWorkshop(Engine::SceneLoader& loader, const std::filesystem::path& dataFolder)
{
    Engine::Node* eye = Engine::Node::Create("MainCamera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetBackgroundColor(glm::vec4(0.12f, 0.14f, 0.22f, 1.0f));
    eye->AddComponent<CameraTracker>();
    Engine::Node* sun = Engine::Node::Create("Sun");
    sun->AddComponent<Engine::Light>();
    // glm takes these Euler angles in radians as pitch, yaw and roll: the light is tilted 40
    // degrees about x and 30 about y.
    sun->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(40.0f, 30.0f, 0.0f))));

    auto* hub = Engine::Node::Create("GameManager")->AddComponent<Game::GameManagerForTests>();
    m_Hub = hub;
    loader.Instantiate(FIELD_TEMPLATE, &hub->GetNode());
    PrepareAssets(dataFolder);
    Game::Network::LoaderConfig config;
    config.m_CacheFolder = (dataFolder / "cache").string();
    // An existing folder is no error here; a folder that cannot be made throws out of the
    // constructor.
    std::filesystem::create_directories(config.m_CacheFolder);
    config.m_BuiltIn = std::make_shared<Game::Network::ResourceBuiltInLists>();
    hub->Configure(config, std::make_shared<Game::GameSaverStore>(dataFolder));
    RoutineHost::Set(hub);
    m_Panel = Engine::Node::Create("Panel")->AddComponent<Game::UIMainWindow>();

    m_Ground = std::make_unique<Game::HexGridFlat>();
    m_Ground->VertSize = GROUND_ROWS;
    m_Ground->WaitForAssets();
    Engine::Node* ground = Engine::Node::Create("Ground");
    // At scale 5 the lattice of about 4.5 by 4.2 covers about 22.5 by 21 units.
    ground->GetTransform().SetLocalScale(glm::vec3(GROUND_SCALE));
    auto* renderer = ground->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(m_Ground->GetMesh());
    renderer->SetSharedMaterial(PlanetGroundMaterial());
}

BattleWorkshop::~BattleWorkshop()
{
    // The host is global and would otherwise outlast this scene, still pointing at its hub.
    RoutineHost::Set(nullptr);
}

void BattleWorkshop::DrawPanels()
{
    Game::GameManagerForTests* hub = m_Hub.Get();
    if (!hub)
        return;
    // The battle manager may not exist during the first frames, so the check is repeated until it
    // does; the flag then keeps later frames from overriding a camera chosen since.
    if (!m_CameraPlaced && hub->GetBattleManager())
    {
        hub->ChangeCamera(Game::GameManager::DefaultCamera, true);
        m_CameraPlaced = true;
    }
    hub->DrawGUI();
    if (Game::UIMainWindow* panel = m_Panel.Get())
        panel->DrawGUI();
}

} // namespace Workshop
