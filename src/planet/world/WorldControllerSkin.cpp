// The world controller's skin: the planet's material, the scenery groups on the tree cells and the halo.

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/events/EventManager.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/scenery/Atmosphere.h"
#include "planet/scenery/LODObject.h"
#include "planet/world/WalkHost.h"
#include "planet/world/WorldController.h"
#include "player/PlayerInfo.h"

#include <glm/geometric.hpp>

namespace Game
{

namespace
{

constexpr int TUTORIAL_PLANET = 2;
constexpr int GROUPS_PER_KIND = 10;
// Group numbers for low tree cells start here and those for other cells start at 1,
// GROUPS_PER_KIND apart. The three values belong together: a changed group count moves this start
// as well.
constexpr int LOW_GROUPS = 11;
constexpr int MASK_ROWS = 8;
constexpr float GROUP_SCALE_PER_EDGE = 0.25f;
const glm::vec4 HALO_MEDIUM{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 HALO_OUTER{1.0f, 1.0f, 1.0f, 0.0f};

} // namespace

void WorldController::SetPlanetObject(Engine::Node* planetObject)
{
    // Null is accepted and clears the renderer too, after which ApplyMaterial has nothing to
    // paint.
    m_PlanetObject = planetObject;
    m_PlanetMeshRenderer = planetObject ? planetObject->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (planetObject && !m_StaticTrm)
    {
        // A child already named "Static" is reused before a new one is made. While m_StaticTrm is
        // set, later calls keep it.
        Engine::Node* holder = planetObject->Find("Static");
        m_StaticTrm = holder ? holder : Engine::Node::Create("Static", planetObject);
    }
}

void WorldController::PlayerWasInitialized(PlayerInfo* pInfo)
{
    // The first call ends the subscription, even when it brings a null player; the flag keeps the
    // removal from being repeated.
    if (auto* bus = m_Host.GetEventManager(); bus && m_ListensForPlayer)
    {
        bus->RemovePlayerWasLoadedListener(this, &WorldController::PlayerWasInitialized);
        m_ListensForPlayer = false;
    }
    if (pInfo == nullptr)
        return;
    if (PrefabManager* assets = PrefabManager::m_Instance.Get())
        assets->ChangePlanetSkin(pInfo->isTutorial() ? TUTORIAL_PLANET : pInfo->GetPlayerPlanet());
    // The skin is chosen first, since the material and the groups fetched in the callback depend
    // on it. The callback may run later, so it holds its own copy of the alive flag and tests that
    // before touching the controller.
    PrefabManager::WaitForBufferToLoad(
        [this, alive = m_Alive]
        {
            if (*alive)
                UpdateWorldSkin();
        });
}

void WorldController::UpdateWorldSkinAndPos()
{
    Walk().ResetPath();
    PutGMAtRandomLocation();
    ApplyMaterial();
    UpdateTrees();
}

void WorldController::UpdateWorldSkin()
{
    ApplyMaterial();
    UpdateTrees();
}

void WorldController::ApplyMaterial()
{
    if (m_PlanetMaterial)
    {
        // The return behaviour has to be set before the return, which is the call that acts on it.
        m_PlanetMaterial->m_ReturnBehaviour = ReturnBehaviour::DestroyImmediately;
        m_PlanetMaterial->ReturnPrefab(AssetOwner(this));
    }
    m_PlanetMaterial = PrefabManager::GetPlanetMaterial(AssetOwner(this));
    if (!m_PlanetMaterial || !m_PlanetMaterial->m_Material)
    {
        Engine::Log::Error("planet: the skin's planet material \"{}\" is missing; the planet keeps its look",
                           PrefabManager::m_PlanetMaterial.m_Name);
        return;
    }
    if (m_PlanetMeshRenderer)
        m_PlanetMeshRenderer->SetSharedMaterial(m_PlanetMaterial->m_Material);
}

void WorldController::UpdateTrees()
{
    // Groups were created with the Static node as holder, so they go back under that node, whereas
    // the material is held by the controller itself.
    const AssetOwner holder(m_StaticTrm.Get());
    for (const TreeGroup& tree : m_AllTrees)
    {
        // The component belongs to the group, so it is cleaned up while the group is still held.
        if (tree->m_Component)
            tree->m_Component->ClearHDAfterChecks();
        tree->ReturnPrefab(holder);
    }
    m_AllTrees.clear();
    PlaceRandomTrees();
    // The halo is sized from the planet: a radius of 10 gives 10 and 20.
    Atmosphere::Init(HALO_MEDIUM, HALO_OUTER, m_Planet.m_PlanetRadius, 2.0f * m_Planet.m_PlanetRadius,
                     m_PlanetObject.Get());
}

void WorldController::PlaceRandomTrees()
{
    Engine::Node* holder = m_StaticTrm.Get();
    if (holder == nullptr)
    {
        Engine::Log::Error("planet: no planet object to stand the scenery on");
        return;
    }
    const auto& lowCells = m_Roads.LowTreeCells();
    for (const std::int32_t key : m_Planet.m_CellsWithTrees)
    {
        const int base = lowCells.count(key) != 0 ? LOW_GROUPS : 1;
        const int groupNum = Engine::Random::Range(base, base + GROUPS_PER_KIND);
        HexGridSphereWithSkirts::PointInfoSkirt* point = m_Planet.GetSkirtHex(key);
        // The edge length below reads points 0 and 1, so a cell with fewer than two is skipped.
        // One bad cell costs only its own scenery.
        if (point == nullptr || point->PointsCount() < 2)
        {
            Engine::Log::Error("planet: the tree cell {} is no cell of the planet", key);
            continue;
        }
        TreeGroup group = PrefabManager::GetInstantiatedEnvGroup<LODObject>(groupNum, holder);
        if (!group || !group->m_GameObject)
        {
            Engine::Log::Error("planet: the skin has no scenery group {}; cell {} stays bare", groupNum, key);
            continue;
        }
        Engine::Transform& transform = group->m_GameObject->GetTransform();
        transform.SetLocalPosition(point->m_RealCenterPoint);
        auto rotation = static_cast<std::uint8_t>(Engine::Random::Range(0, HexGridSphere::HexPointsCount));
        transform.SetLocalRotation(GetRotation(*point, rotation));
        // Scenery follows the cell size through its first edge: an edge of 2 gives a scale of 0.5.
        const float edge = glm::length(point->m_PointsAround[1] - point->m_PointsAround[0]);
        transform.SetLocalScale(glm::vec3(edge * GROUP_SCALE_PER_EDGE));
        // This must come after GetRotation, which wraps the rotation in place; the ground mask
        // then turns by the same step as the group.
        PutMaskForTheEnvGroup(*point, rotation, groupNum, false);
        group->m_ReturnBehaviour = ReturnBehaviour::DestroyImmediately;
        m_AllTrees.push_back(std::move(group));
    }
    // The masks were applied with instant updating off, so this one call after the loop brings
    // them all up to date.
    m_Planet.UpdateAllMasks();
    // Groups always start in high detail, whatever Low holds.
    for (const TreeGroup& tree : m_AllTrees)
        if (tree->m_Component)
            tree->m_Component->SetLowQuality(false);
}

// Turns the group towards the middle of one cell edge, with the direction from the planet's centre
// as up. The rotation is both input and output: on a five-point cell, 5 wraps to 0 and the caller
// sees 0. The cell must have at least one point, or the modulo divides by zero.
glm::quat WorldController::GetRotation(const HexGridSphere::PointInfo& point, std::uint8_t& rotation) const
{
    const auto count = static_cast<std::uint8_t>(point.PointsCount());
    rotation = static_cast<std::uint8_t>(rotation % count);
    const glm::vec3& a = point.m_PointsAround[rotation];
    // The last corner pairs with the first: with six points, rotation 5 uses corners 5 and 0.
    const glm::vec3& b = point.m_PointsAround[(rotation + 1u) % count];
    const glm::vec3 look =
        PrefabManager::GetLookVectorProjection((a + b) * 0.5f - point.m_RealCenterPoint, point.m_NormalPoint);
    return Engine::LookRotation(look, HexGridSphere::Normalized(point.m_CenterPoint));
}

WorldController::MaskTile WorldController::GetMaskTileForGroup(int groupNum)
{
    // Group numbers start at 1 and fill columns of eight from row 7 down to row 0: group 1 gives
    // {1, 7}, group 8 gives {1, 0}, group 9 gives {2, 7} and group 11 gives {2, 5}.
    return {(groupNum - 1) / MASK_ROWS + 1, MASK_ROWS - 1 - (groupNum - 1) % MASK_ROWS};
}

void WorldController::PutMaskForTheEnvGroup(HexGridSphereWithSkirts::PointInfoSkirt& point, std::uint8_t rotation,
                                            int groupNum, bool updateInstantly)
{
    const MaskTile tile = GetMaskTileForGroup(groupNum);
    m_Planet.ApplyNewMaskOnHex(point, tile.x, tile.y, HexGridSphere::GridType::Dirt, HexGridSphere::GridType::Sand,
                               rotation, updateInstantly);
}

void WorldController::SwitchQuality()
{
    // Low flips even when no trees stand. Trees placed later start in high detail regardless,
    // until the next switch.
    Low = !Low;
    for (const TreeGroup& tree : m_AllTrees)
        if (tree->m_Component)
            tree->m_Component->SetLowQuality(Low);
}

} // namespace Game
