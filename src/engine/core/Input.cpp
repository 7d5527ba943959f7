/*
 * Holds the mouse, keyboard, text and touch state that the getters poll, in one shared record. The
 * Feed methods write into it as events arrive and turn changes of state into down and up flags;
 * BeginFrame clears those flags, the wheel, the text and finished touches, while held buttons,
 * held keys and positions stay. It has to run once a frame after the readers, or a press would be
 * seen twice or not at all. Nothing here locks, so feeding and reading belong on one thread.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{

constexpr int MOUSE_BUTTONS = 5;
constexpr int KEYS = static_cast<int>(Key::Count);

struct InputState
{
    glm::vec2 mouse{0.0f};
    bool mousePresent = false;
    // A press and release fed within one frame leave button false but both buttonDown and buttonUp
    // true, so a quick click is still seen.
    std::array<bool, MOUSE_BUTTONS> button{}, buttonDown{}, buttonUp{};
    glm::vec2 wheel{0.0f};
    std::array<bool, KEYS> key{}, keyDown{}, keyUp{};
    std::string text;
    std::vector<Touch> touches;
};

InputState& State()
{
    static InputState state;
    return state;
}

bool ValidButton(int button)
{
    return button >= 0 && button < MOUSE_BUTTONS;
}

bool ValidKey(Key key)
{
    const int index = static_cast<int>(key);
    // Index 0 is Key::None, which is never held; Count and anything beyond would run past the
    // arrays.
    return index > 0 && index < KEYS;
}

int Index(Key key)
{
    return static_cast<int>(key);
}

struct ScreenSize
{
    int width = 1500;
    int height = 900;
};

ScreenSize& Size()
{
    static ScreenSize size;
    return size;
}

} // namespace

int Screen::Width()
{
    return Size().width;
}

int Screen::Height()
{
    return Size().height;
}

void Screen::SetSize(int width, int height)
{
    // A minimised window reports zero; divisions by the screen size must stay finite.
    Size() = {std::max(width, 1), std::max(height, 1)};
}

glm::vec2 Input::MousePosition()
{
    return State().mouse;
}

bool Input::MousePresent()
{
    return State().mousePresent;
}

bool Input::GetMouseButton(int button)
{
    return ValidButton(button) && State().button[button];
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && State().buttonDown[button];
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && State().buttonUp[button];
}

glm::vec2 Input::MouseScrollDelta()
{
    return State().wheel;
}

int Input::TouchCount()
{
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index)
{
    const auto& touches = State().touches;
    // An index out of range gives a default Touch with finger 0 and phase Began, which only
    // TouchCount tells from a real one.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return {};
    return touches[index];
}

bool Input::GetKey(Key key)
{
    return ValidKey(key) && State().key[Index(key)];
}

bool Input::GetKeyDown(Key key)
{
    return ValidKey(key) && State().keyDown[Index(key)];
}

bool Input::GetKeyUp(Key key)
{
    return ValidKey(key) && State().keyUp[Index(key)];
}

const std::string& Input::InputString()
{
    return State().text;
}

void Input::BeginFrame()
{
    InputState& state = State();
    state.buttonDown.fill(false);
    state.buttonUp.fill(false);
    state.keyDown.fill(false);
    state.keyUp.fill(false);
    state.wheel = glm::vec2(0.0f);
    state.text.clear();
    // A finished touch stays readable for the frame in which it ended and is dropped here.
    std::erase_if(state.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : state.touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

void Input::Reset()
{
    // Held buttons and keys are forgotten without an up flag; the screen size is stored apart and
    // stays.
    State() = InputState();
}

void Input::FeedMouseMove(glm::vec2 position)
{
    InputState& state = State();
    state.mouse = position;
    state.mousePresent = true;
}

void Input::FeedMouseButton(int button, bool down)
{
    if (!ValidButton(button))
        return;
    InputState& state = State();
    state.mousePresent = true;
    // Only a change of state raises a flag, so a repeated report of the same state is ignored.
    if (state.button[button] == down)
        return;
    state.button[button] = down;
    (down ? state.buttonDown : state.buttonUp)[button] = true;
}

void Input::FeedWheel(glm::vec2 steps)
{
    State().wheel += steps;
}

void Input::FeedKey(Key key, bool down)
{
    if (!ValidKey(key))
        return;
    InputState& state = State();
    const int i = Index(key);
    if (state.key[i] == down)
        return; // key repeat
    state.key[i] = down;
    (down ? state.keyDown : state.keyUp)[i] = true;
}

void Input::FeedText(const std::string& utf8)
{
    State().text += utf8;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position)
{
    auto& touches = State().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches.end())
    {
        // A finger seen first in any phase starts there: a lost "began" must not lose the touch.
        Touch touch;
        touch.fingerId = fingerId;
        touch.position = position;
        // Ended and Canceled are kept as they are: such a touch is listed until the next
        // BeginFrame and then removed.
        touch.phase = phase == TouchPhase::Moved || phase == TouchPhase::Stationary ? TouchPhase::Began : phase;
        touches.push_back(touch);
        return;
    }
    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
    it->deltaPosition += position - it->position;
    it->position = position;
    if (phase == TouchPhase::Began)
    {
        // Began for a finger already listed restarts its touch at the new position, with no
        // movement carried over.
        it->phase = TouchPhase::Began;
        it->deltaPosition = glm::vec2(0.0f);
    }
    else if (phase == TouchPhase::Moved)
    {
        // A touch that began this frame reports Began until the next frame.
        if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }
    else if (phase != TouchPhase::Stationary)
        it->phase = phase;
}

} // namespace Engine
