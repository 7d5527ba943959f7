#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

union SDL_Event;

namespace Engine
{
class Window;
}

namespace Workshop
{

/// Dear ImGui over the engine's window: the window's events feed it, and its lists are drawn with GL ES 3 after
/// the engine's frame. Events the panels do not take go on to the workshop.
class ImGuiLayer
{
public:
    explicit ImGuiLayer(Engine::Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Every pending event; the ones the panels leave go to `other`. False once the window is closed.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& other);
    void NewFrame();
    /// Draws the frame's panels over what the engine drew.
    void Render();
    /// True while the pointer is over a panel.
    bool WantsMouse() const;

private:
    /// Whether a panel drawn in the last frame lies under the point, or a control of one is being used. A press is
    /// judged by its own place: the pointer may have jumped there within the frame.
    bool PanelAt(glm::vec2 point) const;

    struct Gl;
    Engine::Window& m_Window;
    std::unique_ptr<Gl> m_Gl;
    glm::vec2 m_Pointer{-1.0f};
    std::array<bool, 3> m_Down{};
    std::array<bool, 3> m_Pressed{};
    /// A press that went to the scene: its moves and its release follow it there.
    bool m_ScenePress = false;
};

} // namespace Workshop
