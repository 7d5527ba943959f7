#pragma once

namespace Engine
{

class Window;

/// Hands the window system's events to the engine: mouse, wheel, keys, typed text and fingers to Input (positions in
/// drawable pixels from the bottom left; the mouse events that the system makes up from touches are dropped), a new
/// size to Screen, minimising and restoring to World::Pause and Resume, and closing to a pause, then a quit.
class WindowEvents
{
public:
    /// Handles every pending event; the game calls it in each frame's Input phase.
    static void Pump(Window& window);
};

} // namespace Engine
