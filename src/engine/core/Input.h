#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine
{

enum class Key
{
    None,
    Escape, ///< also the phone's Back
    Return,
    KeypadEnter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    F1,
    F2,
    F3,
    Count,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId = 0;
    glm::vec2 position{0.0f}; ///< pixels, origin bottom left, y up
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

/// The screen's size in pixels.
class Screen
{
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

/// Polled input of the current frame. The window (or the playtest driver) feeds it; the UI's event system and any
/// component may read it, whatever the UI does with it. Positions are pixels from the bottom left, y up.
class Input
{
public:
    static glm::vec2 MousePosition();
    static bool MousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Wheel steps this frame; y positive away from the user.
    static glm::vec2 MouseScrollDelta();

    static int TouchCount();
    static Touch GetTouch(int index);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// UTF-8 text typed this frame.
    static const std::string& InputString();

    /// Called by the frame loop at the end of every frame: ends its downs, ups and deltas, so that what is fed
    /// between two frames (or in the input phase) counts in the next one.
    static void BeginFrame();
    static void Reset();

    static void FeedMouseMove(glm::vec2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedWheel(glm::vec2 steps);
    static void FeedKey(Key key, bool down);
    static void FeedText(const std::string& utf8);
    static void FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position);
};

} // namespace Engine
