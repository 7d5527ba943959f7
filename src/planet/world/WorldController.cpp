/*
 * Connects the planet's ready report to the road graph, the walk and the owner's callback.
 * BuildPlanet triggers the report, CalculateRoads answers it, and the existence of m_Walk marks
 * the controller as ready. Before that Update does nothing and Walk throws.
 */
#include "planet/world/WorldController.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/events/EventManager.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/world/WalkHost.h"

#include <stdexcept>

namespace Game
{

WorldController::WorldController(HexGridEditable& planet, WalkHost& host, std::function<void()> readyCallback)
    : m_Planet(planet), m_Host(host), m_ReadyCallback(std::move(readyCallback))
{
    // The team stands on top of the planet, whose centre lies one radius below it.
    const float radius = m_Planet.m_PlanetRadius;
    m_Host.UpdateRespawns(glm::vec3(0.0f, -radius, 0.0f), radius);
    // The hook captures this, so the planet must not report ready after the controller is gone.
    m_Planet.m_ReadyCallback.push_back([this] { CalculateRoads(); });
}

WorldController::~WorldController()
{
    *m_Alive = false;
    if (m_ListensForPlayer)
        if (auto* bus = m_Host.GetEventManager())
            bus->RemovePlayerWasLoadedListener(this, &WorldController::PlayerWasInitialized);
}

bool WorldController::BuildPlanet()
{
    try
    {
        if (!m_Planet.IsInitialized())
            m_Planet.Build();
    }
    catch (const std::exception& e)
    {
        // What the owner's ready callback threw is the owner's fault, not the planet's.
        if (IsReady())
            throw;
        Engine::Log::Error("planet: {}", e.what());
    }
    // Runs after a logged failure too, so the renderer gets whatever mesh the planet holds.
    if (auto* renderer = m_PlanetMeshRenderer.Get())
        renderer->SetMesh(m_Planet.GetMesh());
    if (!IsReady())
        Engine::Log::Error("planet: the planet did not become ready; the game goes on without it");
    return IsReady();
}

void WorldController::CalculateRoads()
{
    // Throws before m_Walk is made when the start cells are missing, so on a first build IsReady
    // stays false and BuildPlanet logs the cause.
    m_Roads.Build(m_Planet);
    m_Walk = std::make_unique<RoadWalk>(m_Planet, m_Roads, m_Host, GetRadiusForWalking());
    // The flag keeps a repeated ready report from subscribing twice.
    if (auto* bus = m_Host.GetEventManager(); bus && !m_ListensForPlayer)
    {
        bus->AddPlayerWasLoadedListener(this, &WorldController::PlayerWasInitialized);
        m_ListensForPlayer = true;
    }
    PutGMAtRandomLocation();
    // Emptied before the call, so the owner is told once even if the planet reports ready again.
    auto ready = std::move(m_ReadyCallback);
    m_ReadyCallback = nullptr;
    if (ready)
        ready();
}

float WorldController::GetRadiusForWalking() const
{
    // Slightly below the planet's radius: 30 gives 29.7.
    return m_Planet.m_PlanetRadius - 0.3f;
}

void WorldController::PutGMAtRandomLocation()
{
    // The place is the fixed start cell, not a random one; the walk must exist already.
    Walk().SetStart();
}

void WorldController::Update()
{
    if (m_Walk)
        m_Walk->Update();
}

RoadWalk& WorldController::Walk()
{
    if (!m_Walk)
        throw std::logic_error("the planet has not reported ready: there are no roads to walk");
    return *m_Walk;
}

} // namespace Game
