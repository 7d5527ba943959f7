/*
 * Shows an editable planet that the user turns by dragging and changes by clicking. The
 * constructor builds the grid from the landscape text and puts its mesh on the globe node. OnEvent
 * tells a click from a drag; a click goes through CellAt to find the cell and through Edit to
 * apply the planet's current mode. DrawPanels chooses that mode, the tree and the ground kind, and
 * offers undo, revert and export. Edits and panel actions report through the shared status text.
 */
#include "workshop/LandscapeWorkshop.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "workshop/PlanetMaterial.h"

#include <SDL.h>
#include <array>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <imgui.h>
#include <stdexcept>

namespace Workshop
{

namespace
{

using Mode = Game::HexGridEditable::EditMode;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;

// Scales the globe node, sets the grid's radius and serves as the sphere for picking; the three
// must agree or clicks find the wrong cell.
constexpr float RADIUS = 30.0f;
constexpr float DRAG_PIXELS = 4.0f;
constexpr float DEGREES_PER_PIXEL = 0.3f;
// The position in this list is cast to and from GridType, so the order must follow that enum's
// values.
constexpr std::array<const char*, 9> KIND_NAMES = {"Grass", "Mountain",      "Snow",      "Sand",     "Dirt",
                                                   "Water", "StonesOnGrass", "DarkGrass", "Mountain2"};

/// The component that runs the planet's height animations.
class GlobeAnimations : public Engine::Component
{
};

} // namespace

// The export path is read from the member because the parameter has been moved from, which
// requires m_ExportFolder to be declared before m_ExportPath. Throws if the landscape cannot be
// built.
LandscapeWorkshop::LandscapeWorkshop(const std::string& landscape, std::filesystem::path exportFolder)
    : m_ExportFolder(std::move(exportFolder)), m_ExportPath(m_ExportFolder.string())
{
    m_Globe = Engine::Node::Create("Planet");
    m_Globe->GetTransform().SetLocalScale(glm::vec3(RADIUS));
    m_Planet = std::make_unique<Game::HexGridEditable>();
    m_Planet->m_Depth = 2;
    m_Planet->m_PlanetRadius = RADIUS;
    m_Planet->m_LandscapeText = landscape;
    // The settings, the text and the animation host are all given before Build; the mesh is taken
    // only after the check that it succeeded.
    m_Planet->SetRoutineHost(m_Globe->AddComponent<GlobeAnimations>());
    m_Planet->Build();
    if (!m_Planet->IsInitialized())
        throw std::runtime_error("The landscape is refused; the log says why.");
    auto* renderer = m_Globe->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(m_Planet->GetMesh());
    renderer->SetSharedMaterial(PlanetGroundMaterial());

    Engine::Node* eye = Engine::Node::Create("Camera");
    m_Camera = eye->AddComponent<Engine::Camera>();
    m_Camera->SetFieldOfView(40.0f);
    m_Camera->SetClipPlanes(1.0f, 300.0f);
    m_Camera->SetBackgroundColor(glm::vec4(0.06f, 0.07f, 0.14f, 1.0f));
    // From 100 units away the sphere spans depths of 70 to 130, well inside the clip planes, and
    // about 17.5 degrees to each side of the axis, against a half view of 20.
    eye->GetTransform().SetPosition({0.0f, 0.0f, -100.0f});
    eye->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    Engine::Node* sun = Engine::Node::Create("Sun");
    sun->AddComponent<Engine::Light>();
    sun->GetTransform().SetPosition({-60.0f, 80.0f, -100.0f});
    sun->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
}

LandscapeWorkshop::~LandscapeWorkshop() = default;

// Finds the cell under a window point given from the top left, or null if the point misses the
// planet. Picking uses the smooth sphere of RADIUS around the world origin, so raised or sunken
// ground does not shift the result.
Cell* LandscapeWorkshop::CellAt(glm::vec2 point) const
{
    // The engine's screen runs from the bottom left.
    const Engine::Ray ray =
        m_Camera->ScreenPointToRay({point.x, static_cast<float>(Engine::Screen::Height()) - point.y});
    const glm::vec3 dir = glm::normalize(ray.direction);
    // Solves the ray against the sphere with a unit direction. From (0, 0, -100) straight ahead b
    // is -100, c is 10000 - 900 = 9100 and disc is 900, so the near hit lies at 100 - 30 = 70, at
    // z -30.
    const float b = glm::dot(ray.origin, dir);
    const float c = glm::dot(ray.origin, ray.origin) - RADIUS * RADIUS;
    const float disc = b * b - c;
    if (disc < 0.0f)
        return nullptr;
    const glm::vec3 hit = ray.origin + dir * (-b - std::sqrt(disc));
    // The user's turning is only in the node's rotation; undoing it brings the hit into the grid's
    // own frame, still at length RADIUS.
    const glm::vec3 local = glm::inverse(m_Globe->GetTransform().Rotation()) * hit;
    const auto* found = dynamic_cast<const Cell*>(m_Planet->GetClosestPoint(local, false));
    // The search gives a read-only point, so its key is used to fetch the cell that can be edited.
    return found ? m_Planet->GetSkirtHex(found->m_MyKey) : nullptr;
}

// Applies the current mode to one cell and records the outcome in the status line. The alternative
// click matters only for height; the other modes ignore it.
void LandscapeWorkshop::Edit(Cell& cell, bool alternative)
{
    Game::HexGridEditable& planet = *m_Planet;
    Errors result = Errors::None;
    switch (planet.GetEditMode())
    {
    case Mode::Landscape:
        // The or is evaluated before the choice: either the right button or the Lower mode gives
        // -1, and both together still lower.
        result = planet.Edit_ChangeHeight(cell, alternative || planet.m_AlternativeClick ? -1 : 1);
        break;
    case Mode::Road:
        result = planet.Edit_ChangeRoad(cell);
        break;
    case Mode::Availability:
        result = planet.Edit_ChangeAvailability(cell);
        break;
    case Mode::Texture:
        result = planet.Edit_ChangeGridType(cell, planet.m_ActiveTexture);
        break;
    case Mode::AddTree:
        result = planet.Edit_Tree(cell, m_Tree);
        break;
    case Mode::RemoveTree:
        result = planet.Edit_Tree(cell, 0);
        break;
    default:
        m_Status = "Choose an operation first.";
        return;
    }
    m_Status = result == Errors::None
                   ? fmt::format("Cell {} changed.", cell.m_MyKey)
                   : fmt::format("Cell {} refused: {}", cell.m_MyKey, Game::HexGridEditable::ErrorName(result));
}

void LandscapeWorkshop::OnEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        m_Pressed = true;
        m_Dragging = false;
        m_PressedButton = event.button.button;
        m_PressPoint = m_LastPoint = glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    case SDL_MOUSEMOTION:
    {
        const glm::vec2 point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // After a press at x 100, a move to 103 is still a click and a move to 105 starts a drag.
        // Dragging then stays on until the release, even if the pointer returns.
        if (m_Pressed && glm::distance(point, m_PressPoint) > DRAG_PIXELS)
            m_Dragging = true;
        if (m_Dragging)
        {
            // Measured from the last event, not from the press, so the globe does not jump by the
            // threshold when a drag starts. A 10 pixel move turns it by 3 degrees.
            const glm::vec2 delta = (point - m_LastPoint) * DEGREES_PER_PIXEL;
            const glm::quat turn = glm::angleAxis(glm::radians(-delta.x), glm::vec3(0, 1, 0)) *
                                   glm::angleAxis(glm::radians(-delta.y), glm::vec3(1, 0, 0));
            Engine::Transform& globe = m_Globe->GetTransform();
            // Multiplying from the left turns about the world's axes, so the globe follows the
            // pointer however it already lies. Normalising keeps rounding errors from building up
            // over many small turns.
            globe.SetRotation(glm::normalize(turn * globe.Rotation()));
        }
        m_LastPoint = point;
        break;
    }
    case SDL_MOUSEBUTTONUP:
        // The cell is looked up at the press point, so slight movement before the release does not
        // pick a neighbour.
        if (m_Pressed && !m_Dragging)
            if (Cell* cell = CellAt(m_PressPoint))
                Edit(*cell, m_PressedButton == SDL_BUTTON_RIGHT);
        m_Pressed = false;
        m_Dragging = false;
        break;
    default:
        break;
    }
}

void LandscapeWorkshop::DrawPanels()
{
    Game::HexGridEditable& planet = *m_Planet;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::Begin("Landscape", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    // The budget is unlimited unless set: the spent part is what the panel shows.
    ImGui::Text("Energy spent %lld",
                static_cast<long long>(planet.m_InitialEnergyCount) - static_cast<long long>(planet.EnergyCount()));
    ImGui::Text("Changed cells %zu, history %zu", planet.GetUpdates().size(), planet.Story().size());
    ImGui::Separator();
    // Lower is requested as LandscapeAlt but recognised as Landscape with m_AlternativeClick set;
    // comparing the flag too keeps Raise and Lower from lighting up together.
    const auto modeButton = [&](const char* label, Mode mode, bool alternative = false)
    {
        const bool active = planet.GetEditMode() == mode && planet.m_AlternativeClick == alternative;
        if (ImGui::RadioButton(label, active))
            planet.ChangeMode(alternative ? Mode::LandscapeAlt : mode);
    };
    modeButton("Raise", Mode::Landscape);
    ImGui::SameLine();
    modeButton("Lower", Mode::Landscape, true);
    modeButton("Road", Mode::Road);
    ImGui::SameLine();
    modeButton("Availability", Mode::Availability);
    modeButton("Plant tree", Mode::AddTree);
    ImGui::SameLine();
    // The arrows only change m_Tree, which the next planting click uses; they do not switch the
    // mode.
    if (ImGui::ArrowButton("##previous", ImGuiDir_Left))
        m_Tree = planet.GetPreviosAvailableTree(m_Tree);
    ImGui::SameLine();
    ImGui::Text("type %d", m_Tree);
    ImGui::SameLine();
    if (ImGui::ArrowButton("##next", ImGuiDir_Right))
        m_Tree = planet.GetNextAvailableTree(m_Tree);
    modeButton("Remove tree", Mode::RemoveTree);
    int kind = static_cast<int>(planet.m_ActiveTexture);
    const bool texturing = planet.GetEditMode() == Mode::Texture;
    // Ground passes the texture already chosen, while the list below passes a new one; both go
    // through ChangeActiveTexture.
    if (ImGui::RadioButton("Ground", texturing))
        planet.ChangeActiveTexture(planet.m_ActiveTexture);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(140);
    if (ImGui::Combo("##kind", &kind, KIND_NAMES.data(), static_cast<int>(KIND_NAMES.size())))
        planet.ChangeActiveTexture(static_cast<GridType>(kind));
    ImGui::Separator();
    // With nothing changed both buttons are greyed and cannot be pressed; EndDisabled must be
    // reached either way.
    ImGui::BeginDisabled(!planet.AreThereAnyChanges());
    if (ImGui::Button("Undo"))
    {
        planet.UndoOperation();
        m_Status = "The newest change is undone.";
    }
    ImGui::SameLine();
    if (ImGui::Button("Revert"))
    {
        planet.RevertEverything();
        m_Status = "Back to the loaded landscape.";
    }
    ImGui::EndDisabled();
    ImGui::Separator();
    ImGui::SetNextItemWidth(260);
    // ImGui edits a plain character buffer, refilled from the member each frame. The copy adds no
    // terminator, so the zeroed array and the spare last byte provide it, leaving room for 511
    // characters.
    std::array<char, 512> path{};
    m_ExportPath.copy(path.data(), path.size() - 1);
    if (ImGui::InputText("##export", path.data(), path.size()))
        m_ExportPath = path.data();
    ImGui::SameLine();
    if (ImGui::Button("Export"))
    {
        const auto status = planet.SaveToFile(m_ExportPath);
        m_Status = status ? "Exported into " + (std::filesystem::path(m_ExportPath) / "Resources").string()
                          : "Export failed: " + status.error;
    }
    // Passed as an argument, not as the format, so a percent sign in a path or error is shown as
    // it is.
    if (!m_Status.empty())
        ImGui::TextWrapped("%s", m_Status.c_str());
    ImGui::End();
}

} // namespace Workshop
