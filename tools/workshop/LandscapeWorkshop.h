#pragma once

#include "engine/core/Object.h"
#include "planet/landscape/HexGridEditable.h"
#include "workshop/WorkshopScene.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Engine
{
class Camera;
class Node;
} // namespace Engine

namespace Workshop
{

/// The landscape editor on the planet: a click edits the cell under the pointer by the chosen operation, a right
/// click lowers in the height mode, a drag turns the globe. The panel offers the operations, undo, revert and the
/// export of the edited planet.
class LandscapeWorkshop : public WorkshopScene
{
public:
    /// landscape: the text of a landscape file; exportFolder: where the export's "Resources" folder goes.
    LandscapeWorkshop(const std::string& landscape, std::filesystem::path exportFolder);
    ~LandscapeWorkshop() override;
    void OnEvent(const SDL_Event& event) override;
    void DrawPanels() override;

private:
    using Errors = Game::HexGridEditable::Errors;
    using GridType = Game::HexGridSphere::GridType;

    /// The cell under a window point (pixels from the top left), or null off the globe.
    Game::HexGridSphereWithSkirts::PointInfoSkirt* CellAt(glm::vec2 point) const;
    void Edit(Game::HexGridSphereWithSkirts::PointInfoSkirt& cell, bool alternative);

    std::unique_ptr<Game::HexGridEditable> m_Planet;
    Engine::Node* m_Globe = nullptr;
    Engine::Camera* m_Camera = nullptr;
    std::filesystem::path m_ExportFolder;
    std::string m_ExportPath;
    int m_Tree = 1;
    std::string m_Status;
    // A press becomes a drag once the pointer has moved a few pixels; otherwise its release is a click.
    bool m_Pressed = false;
    bool m_Dragging = false;
    int m_PressedButton = 0;
    glm::vec2 m_PressPoint{0.0f};
    glm::vec2 m_LastPoint{0.0f};
};

} // namespace Workshop
