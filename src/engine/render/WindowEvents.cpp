/*
 * Drains SDL's event queue and translates each event into calls on Input, Screen or World. Pump
 * builds one PixelMapper per call, and mouse and finger positions go through it to become drawable
 * pixels counted from the bottom left. Key codes, buttons and touch phases are mapped by small
 * lookup functions, and window events go to HandleWindowEvent.
 */
#include "engine/render/WindowEvents.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"

#include <SDL.h>

namespace Engine
{

namespace
{

struct KeyName
{
    SDL_Keycode sdl;
    Key key;
};

// Matched by key code, which follows the keyboard layout, not by physical position. The back
// button of a phone acts as Escape.
constexpr KeyName KEYS[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
};

// A key outside the table gives Key::None, which Pump still passes to FeedKey.
Key ToKey(SDL_Keycode code)
{
    for (const KeyName& k : KEYS)
        if (k.sdl == code)
            return k.key;
    return Key::None;
}

/// Window coordinates (top left, y down) to drawable pixels from the bottom left.
class PixelMapper
{
public:
    explicit PixelMapper(Window& window) : m_Drawable(window.Size()), m_Window(m_Drawable)
    {
        // A headless window's picture is its size; a real one may have more pixels than window units.
        if (!window.Headless())
            SDL_GetWindowSize(window.SdlWindow(), &m_Window.x, &m_Window.y);
    }
    // The bottom row of window units maps to 0, hence the minus one. In a window 900 units high
    // with 1800 pixels, y = 899 gives 0 and y = 0 gives 899 * 2 = 1798.
    glm::vec2 FromWindow(float x, float y) const
    {
        const glm::vec2 scale = Scale();
        return {x * scale.x, (static_cast<float>(m_Window.y) - 1.0f - y) * scale.y};
    }
    /// Fingers come in 0..1 of the window.
    glm::vec2 FromNormalised(float x, float y) const
    {
        // No minus one here, because the range is continuous: y = 0.25 in a 900 pixel high picture
        // gives 0.75 * 900 = 675.
        return {x * static_cast<float>(m_Drawable.x), (1.0f - y) * static_cast<float>(m_Drawable.y)};
    }

private:
    glm::vec2 Scale() const
    {
        // Avoids dividing by zero when the window reports an empty size.
        if (m_Window.x <= 0 || m_Window.y <= 0)
            return {1.0f, 1.0f};
        return glm::vec2(m_Drawable) / glm::vec2(m_Window);
    }
    // Must stay declared before m_Window, whose initialiser copies it; members are initialised in
    // declaration order.
    glm::ivec2 m_Drawable;
    glm::ivec2 m_Window;
};

// Numbers the buttons left 0, right 1, middle 2, which differs from SDL's own order. Other buttons
// give -1, and Pump ignores them.
int ToButton(Uint8 sdl)
{
    switch (sdl)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& e, Window& window)
{
    World& world = World::Get();
    switch (e.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
        world.Pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (world.IsPaused())
            world.Resume();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    {
        // The size is asked from the window because the event carries window units, which can
        // differ from drawable pixels.
        const glm::ivec2 size = window.Size();
        Screen::SetSize(size.x, size.y);
        break;
    }
    case SDL_WINDOWEVENT_CLOSE:
        world.Pause();
        world.Quit();
        break;
    default:
        break;
    }
}

// Pump calls this for the three finger events only, so the default case stands for motion.
TouchPhase ToPhase(Uint32 type)
{
    switch (type)
    {
    case SDL_FINGERDOWN:
        return TouchPhase::Began;
    case SDL_FINGERUP:
        return TouchPhase::Ended;
    default:
        return TouchPhase::Moved;
    }
}

} // namespace

void WindowEvents::Pump(Window& window)
{
    const PixelMapper pixels(window);
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            // SDL also sends this after the last window's close event, so the pause and quit can
            // be requested twice for one click.
            World::Get().Pause();
            World::Get().Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, window);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedMouseMove(pixels.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && ToButton(e.button.button) >= 0)
            {
                // The position goes first, so that the press or release is recorded where it
                // happened even if no motion event came before it.
                Input::FeedMouseMove(pixels.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                Input::FeedMouseButton(ToButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
            {
                // Undoes the system's reversed ("natural") scrolling, so the sign means the same
                // on every setup.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedWheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and those repeats are passed on
            // as further presses.
            Input::FeedKey(ToKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Input::FeedTouch(static_cast<int>(e.tfinger.fingerId), ToPhase(e.type),
                             pixels.FromNormalised(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
        }
    }
}

} // namespace Engine
