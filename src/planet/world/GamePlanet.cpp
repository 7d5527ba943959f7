/*
 * Sets up the grid and its world controller on the scene node; building the planet itself is left
 * to the controller's BuildPlanet.
 */
#include "planet/world/GamePlanet.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "planet/landscape/HexGridDelayedLoad.h"
#include "planet/world/WorldController.h"

#include <stdexcept>

namespace Game
{

GamePlanet::GamePlanet() = default;

GamePlanet::~GamePlanet()
{
    // The controller holds the grid by reference.
    m_World.reset();
    m_Grid.reset();
}

void GamePlanet::Init(WalkHost& host, std::function<void()> ready)
{
    // Read before anything is made, so a missing file throws with the grid, the node and the
    // controller untouched.
    std::string error;
    std::optional<std::string> landscape = Engine::Resources::Read(LANDSCAPE, &error);
    if (!landscape)
        throw std::runtime_error(std::string("The planet's landscape is missing: ") + LANDSCAPE + ": " + error);
    // The grid must have its radius before the controller is made, because the controller's
    // constructor reads it to place the team.
    m_Grid = std::make_unique<HexGridDelayedLoad>();
    m_Grid->m_Depth = DEPTH;
    m_Grid->m_PlanetRadius = RADIUS;
    m_Grid->m_LandscapeText = std::move(*landscape);
    m_Grid->SetRoutineHost(this);
    GetTransform().SetLocalScale(glm::vec3(RADIUS));
    if (!GetComponent<Engine::MeshRenderer>())
        GetNode().AddComponent<Engine::MeshRenderer>();
    m_World = std::make_unique<WorldController>(*m_Grid, host, std::move(ready));
    m_World->SetPlanetObject(&GetNode());
}

} // namespace Game
