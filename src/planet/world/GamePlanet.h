#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Game
{

class HexGridDelayedLoad;
class WalkHost;
class WorldController;

/// The planet of the game on its scene object: the hex grid dressed by the built-in landscape and the world
/// controller that walks the team over it. It is made at start and built only when the hub asks, so that the hub's
/// bus exists when the planet reports ready.
class GamePlanet : public Engine::Component
{
public:
    static constexpr int DEPTH = 2;
    static constexpr float RADIUS = 30.0f;
    static constexpr const char* LANDSCAPE = "planet/Landscape.json";

    GamePlanet();
    ~GamePlanet() override;

    /// Reads the landscape (throws std::runtime_error naming the file when it is missing), scales the node to the
    /// radius and makes the controller, which calls ready once the planet has its roads.
    void Init(WalkHost& host, std::function<void()> ready);
    WorldController* World() const { return m_World.get(); }
    const HexGridDelayedLoad* Grid() const { return m_Grid.get(); }

    const char* TypeName() const override { return "GamePlanet"; }

private:
    std::unique_ptr<HexGridDelayedLoad> m_Grid;
    std::unique_ptr<WorldController> m_World;
};

} // namespace Game
