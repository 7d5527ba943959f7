/*
 * Answers the slot picker's questions from the running game: slots, lines and monsters come from
 * the game manager, the view from the planet camera. Callers reach it through
 * ITeamField::Current(). Manager, tracker and camera are looked up again on each call, so the
 * object holds no state, and a missing one gives a null, empty or default result.
 */
#include "ui/collection/HubTeamField.h"

#include "battle/field/MonsterOnTheField.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "presentation/camera/CameraTracker.h"

namespace RUI
{

namespace
{
ITeamField* s_Current = nullptr;

Game::GameManager* Hub()
{
    return Game::GameManager::GetGameManager();
}

Engine::Camera* PlanetCamera()
{
    if (CameraTracker::m_Camera)
        return CameraTracker::m_Camera.Get();
    return Engine::Camera::Main();
}
} // namespace

// The hub field is built on the first call and shared afterwards. A field set through SetCurrent
// is not owned: it must stay alive until another one, or null for the hub's, replaces it.
ITeamField& ITeamField::Current()
{
    static HubTeamField hub;
    return s_Current ? *s_Current : hub;
}

void ITeamField::SetCurrent(ITeamField* field)
{
    s_Current = field;
}

int HubTeamField::SlotCount() const
{
    return PlayerInfo::MaxActiveMonsters;
}

Engine::Node* HubTeamField::SlotNode(int slot) const
{
    Game::GameManager* hub = Hub();
    return hub ? hub->GetTeamSlotTransform(0, slot) : nullptr;
}

MonsterOnTheField* HubTeamField::MonsterOnSlot(int slot) const
{
    Game::GameManager* hub = Hub();
    // A negative slot has to go before the cast, which would turn it into a huge index.
    if (!hub || slot < 0)
        return nullptr;
    const auto& team = hub->GetMyTeamMonsters();
    return static_cast<std::size_t>(slot) < team.size() ? team[static_cast<std::size_t>(slot)] : nullptr;
}

int HubTeamField::LineOfSlot(int slot) const
{
    Game::GameManager* hub = Hub();
    return hub ? hub->GetLineNumberForSlot(0, slot) : 1;
}

std::optional<glm::vec3> HubTeamField::PointOfSlot(int slot) const
{
    if (MonsterOnTheField* monster = MonsterOnSlot(slot))
        return monster->GetPointForHead();
    if (Engine::Node* node = SlotNode(slot))
        return node->GetTransform().Position() + node->GetTransform().Up();
    return std::nullopt;
}

std::optional<glm::vec2> HubTeamField::ToViewport(const glm::vec3& world, float& viewportWidth) const
{
    Engine::Camera* camera = PlanetCamera();
    if (!camera)
        return std::nullopt;
    // Written only when there is a camera, so the caller presets its own default.
    viewportWidth = camera->Viewport().z;
    const glm::vec3 point = camera->WorldToViewportPoint(world);
    return glm::vec2(point.x, point.y);
}

void HubTeamField::TakeCamera()
{
    if (CameraTracker::m_Instance)
        CameraTracker::m_Instance->TakeCameraForActivation();
}

void HubTeamField::ReturnCamera()
{
    if (CameraTracker::m_Instance)
        CameraTracker::m_Instance->ReturnCamera();
}

} // namespace RUI
