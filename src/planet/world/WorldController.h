#pragma once

#include "planet/world/RoadGraph.h"
#include "planet/world/RoadWalk.h"

#include <functional>
#include <memory>

namespace Game
{

class HexGridEditable;
class WalkHost;

/// The planet world of the game flow: once the planet reports ready it derives the road graph, stands the team on
/// its start cell and tells its owner; afterwards it walks the team along the roads.
class WorldController
{
public:
    /// Hooks the road builder onto the planet's ready report; the planet is built later, by its owner.
    WorldController(HexGridEditable& planet, WalkHost& host, std::function<void()> readyCallback);

    /// The planet's ready hook. Throws std::runtime_error naming the cause when the landscape lacks the start cells.
    void CalculateRoads();
    float GetRadiusForWalking() const;
    void PutGMAtRandomLocation();

    void StartWalking() { Walk().StartWalking(); }
    void Update();
    bool IsWalking() const { return m_Walk && m_Walk->m_Walking; }

    const RoadGraph& Roads() const { return m_Roads; }
    RoadWalk& Walk();

private:
    HexGridEditable& m_Planet;
    WalkHost& m_Host;
    std::function<void()> m_ReadyCallback;
    RoadGraph m_Roads;
    std::unique_ptr<RoadWalk> m_Walk;
};

} // namespace Game
