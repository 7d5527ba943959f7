/*
 * Opens the single SDL window with its OpenGL ES context, or a hidden one that draws into a
 * framebuffer object, and reports its pixel size to Screen. The constructor follows a fixed order:
 * choose the video driver, set the GL attributes, create the window, then the context, and only
 * then make GL calls. A failure before the context exists closes what was opened and throws
 * DisplayError. The destructor takes the same chain down in reverse. m_Framebuffer stays zero for
 * a visible window, so BindTarget and ReadPixels serve both modes without a branch.
 */
#include "engine/render/Window.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"
#include "engine/render/ReadPixels.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Engine
{

namespace
{

// Set once the context exists and cleared by the destructor; the constructor throws while it is
// set.
Window* g_Current = nullptr;

/// SDL falls back to its offscreen driver when there is no display; a window nobody sees is no window, unless that
/// driver was asked for by name.
bool ShowsOnScreen()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy")
        return true;
    // With SDL_VIDEODRIVER=dummy the driver and the variable match, so the window counts as shown;
    // with the variable unset, a fallback to offscreen gives false.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

} // namespace

Window::Window(const WindowOptions& options) : m_Headless(options.headless)
{
    if (g_Current)
        throw DisplayError("The game's window is already open.");
    // SDL picks its driver during the init below, so the hint has to come first; the override
    // priority makes it win over the environment variable.
    if (m_Headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError("No display was found to open the game's window.");
    if (!m_Headless && !ShowsOnScreen())
    {
        // The destructor does not run when the constructor throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("No display was found to open the game's window.");
    }

    // SDL reads these attributes while creating the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    SDL_Rect usable{};
    if (!m_Headless && options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
        usable.h > 0)
    {
        // The 1.0 keeps a small window from being enlarged. For example, 1500x900 on a usable area
        // of 1200x800 gives min(1, 0.8, 0.89) = 0.8, so the window becomes 1200x720.
        const double scale =
            std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (m_Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable && !m_Headless)
        flags |= SDL_WINDOW_RESIZABLE;
    // The headless window only carries the context; the picture is a framebuffer of our own.
    const int windowWidth = m_Headless ? 1 : width, windowHeight = m_Headless ? 1 : height;
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                windowHeight, flags);
    if (!m_Window)
    {
        Log::Error("SDL could not make a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("No display was found to open the game's window.");
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
    {
        Log::Error("SDL could not make an OpenGL ES 3.0 context: {}", SDL_GetError());
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("The display offers no OpenGL ES 3.0, which the game needs.");
    }
    g_Current = this;
    // The GL calls from here on rely on SDL_GL_CreateContext having made the new context current.
    GlContext::Begin();
    Log::Info("Drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (m_Headless)
    {
        m_HeadlessSize = {width, height};
        MakeHeadlessTarget();
    }
    else
        SDL_GL_SetSwapInterval(1);
    const glm::ivec2 size = Size();
    Screen::SetSize(size.x, size.y);
}

Window::~Window()
{
    if (m_Framebuffer)
    {
        // These names belong to the context, so they are deleted before it goes.
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_ColorBuffer);
        glDeleteRenderbuffers(1, &m_DepthBuffer);
    }
    GlContext::End();
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_Current = nullptr;
}

Window* Window::Current()
{
    return g_Current;
}

// Names are generated on the first call only; later calls give the same renderbuffers new storage
// at m_HeadlessSize, which discards the old picture. The framebuffer is left bound, so drawing can
// start straight away.
void Window::MakeHeadlessTarget()
{
    if (!m_Framebuffer)
    {
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(1, &m_ColorBuffer);
        glGenRenderbuffers(1, &m_DepthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m_ColorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_HeadlessSize.x, m_HeadlessSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_HeadlessSize.x, m_HeadlessSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_ColorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw DisplayError("The display offers no OpenGL ES 3.0, which the game needs.");
}

glm::ivec2 Window::Size() const
{
    if (m_Headless)
        return m_HeadlessSize;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return {w, h};
}

// The request is in window units, while Size() answers in drawable pixels, so Screen gets the
// measured size and not the arguments. Sizes below 1 are raised to 1.
void Window::Resize(int width, int height)
{
    width = std::max(width, 1), height = std::max(height, 1);
    if (m_Headless)
    {
        m_HeadlessSize = {width, height};
        MakeHeadlessTarget();
    }
    else
        SDL_SetWindowSize(m_Window, width, height);
    const glm::ivec2 size = Size();
    Screen::SetSize(size.x, size.y);
}

void Window::BindTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

void Window::Present()
{
    if (!m_Headless)
        SDL_GL_SwapWindow(m_Window);
}

Image Window::ReadPixels()
{
    // ReadBoundPixels reads whatever framebuffer is bound, and a render texture may have been left
    // there. For a visible window, call this before Present, since a swap leaves the back buffer's
    // contents undefined.
    BindTarget();
    const glm::ivec2 size = Size();
    Image image = ReadBoundPixels(size.x, size.y);
    // What the player sees has no transparency, whatever alpha the draws left behind.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

} // namespace Engine
