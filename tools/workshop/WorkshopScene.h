#pragma once

union SDL_Event;

namespace Workshop
{

/// One of the workshop's scenes: what it puts in the world, its panels and its own handling of the pointer.
class WorkshopScene
{
public:
    virtual ~WorkshopScene() = default;
    /// An event the panels did not take.
    virtual void OnEvent(const SDL_Event& /*event*/) {}
    /// The scene's panels, inside the frame's immediate-mode pass.
    virtual void DrawPanels() = 0;
};

} // namespace Workshop
