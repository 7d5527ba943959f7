#pragma once

#include "engine/core/Node.h"
#include "planet/grid/HexGridSphereWithSkirts.h"
#include "planet/world/RoadGraph.h"
#include "planet/world/RoadWalk.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

class PlayerInfo;
class PrefabInfoMaterial;
template <class T>
class PrefabInfoWithComponent;

namespace Engine
{
class MeshRenderer;
}

namespace Game
{

class HexGridEditable;
class LODObject;
class WalkHost;

/// The planet world of the game flow: once the planet reports ready it derives the road graph, stands the team on
/// its start cell and tells its owner; afterwards it walks the team along the roads, and dresses the planet in the
/// skin of the player's story planet: its material, a scenery group on every tree cell and the halo.
class WorldController
{
public:
    using TreeGroup = std::shared_ptr<PrefabInfoWithComponent<LODObject>>;

    /// Hooks the road builder onto the planet's ready report; the planet is built later, by its owner.
    WorldController(HexGridEditable& planet, WalkHost& host, std::function<void()> readyCallback);
    ~WorldController();
    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    /// The scene object that shows the planet (scaled by its radius): it carries the planet's renderer, and the
    /// scenery and the halo are placed under it.
    void SetPlanetObject(Engine::Node* planetObject);

    /// Builds the planet now (its ready report comes within) and shows its mesh on the planet object. False when
    /// the planet did not become ready, its cause logged: the game then goes on without a world.
    bool BuildPlanet();
    bool IsReady() const { return static_cast<bool>(m_Walk); }

    /// The planet's ready hook. Throws std::runtime_error naming the cause when the landscape lacks the start cells.
    void CalculateRoads();
    float GetRadiusForWalking() const;
    void PutGMAtRandomLocation();

    void StartWalking() { Walk().StartWalking(); }
    void Update();
    bool IsWalking() const { return m_Walk && m_Walk->m_Walking; }

    const RoadGraph& Roads() const { return m_Roads; }
    RoadWalk& Walk();

    // The skin.
    /// The profile's first announcement: the skin of its planet (the second while the short tutorial runs), applied
    /// once the asset buffer is ready. Runs once.
    void PlayerWasInitialized(PlayerInfo* pInfo);
    /// After a change of planet: the path is forgotten, the team back on its start cell, the skin applied anew.
    void UpdateWorldSkinAndPos();
    void UpdateWorldSkin();
    /// The current skin's material on the planet; without one the planet keeps what it shows.
    void ApplyMaterial();
    /// Replaces the scenery groups and rebuilds the halo.
    void UpdateTrees();
    void PlaceRandomTrees();
    /// The rotation of something standing on point and facing the middle of its side `rotation`, which is reduced
    /// to the cell's sides in place.
    glm::quat GetRotation(const HexGridSphere::PointInfo& point, std::uint8_t& rotation) const;
    void PutMaskForTheEnvGroup(HexGridSphereWithSkirts::PointInfoSkirt& point, std::uint8_t rotation, int groupNum,
                               bool updateInstantly);
    /// The ground-mask tile under a scenery group: groups 1 to 8 use column 1 from row 7 down, 9 to 16 column 2,
    /// 17 to 20 column 3.
    struct MaskTile
    {
        int x = 0;
        int y = 0;
    };
    static MaskTile GetMaskTileForGroup(int groupNum);
    /// Flips Low and applies it to every scenery group.
    void SwitchQuality();

    const std::vector<TreeGroup>& AllTrees() const { return m_AllTrees; }
    Engine::Node* StaticHolder() const { return m_StaticTrm.Get(); }
    const std::shared_ptr<PrefabInfoMaterial>& PlanetMaterial() const { return m_PlanetMaterial; }

    bool Low = true;

private:
    HexGridEditable& m_Planet;
    WalkHost& m_Host;
    std::function<void()> m_ReadyCallback;
    RoadGraph m_Roads;
    std::unique_ptr<RoadWalk> m_Walk;

    Engine::Handle<Engine::Node> m_PlanetObject;
    Engine::Handle<Engine::MeshRenderer> m_PlanetMeshRenderer;
    Engine::Handle<Engine::Node> m_StaticTrm;
    std::shared_ptr<PrefabInfoMaterial> m_PlanetMaterial;
    std::vector<TreeGroup> m_AllTrees;
    bool m_ListensForPlayer = false;
    /// Tells callbacks queued with the asset manager whether this controller still exists.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Game
