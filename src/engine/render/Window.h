#pragma once

#include "engine/render/Image.h"

#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Engine
{

/// No display, or no OpenGL ES 3.0 there. The message is one plain sentence for the player.
class DisplayError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions
{
    std::string title = "Orvandel";
    int width = 1500;
    int height = 900;
    bool resizable = true;
    /// Shrinks the size, keeping its shape, until it fits the display's usable area.
    bool fitDisplay = true;
    /// No window on screen: SDL's offscreen driver, drawing into a picture of the given size that Resize changes.
    bool headless = false;
};

/// The game's window and its OpenGL ES 3.0 context (one at a time). Textures, meshes and shaders made for an earlier
/// window are uploaded again into the next one.
class Window
{
public:
    /// Throws DisplayError when there is no display or no suitable GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window that exists, or null.
    static Window* Current();

    bool Headless() const { return m_Headless; }
    /// The drawable size in pixels.
    glm::ivec2 Size() const;
    /// Headless: a new picture size. Otherwise asks the window system to resize the window.
    void Resize(int width, int height);
    /// Makes the window's picture the draw target (the default framebuffer, or the headless picture).
    void BindTarget();
    /// Shows the finished frame (no-op when headless).
    void Present();
    /// The picture drawn so far, top row first.
    Image ReadPixels();

    SDL_Window* SdlWindow() const { return m_Window; }

private:
    void MakeHeadlessTarget();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Headless = false;
    glm::ivec2 m_HeadlessSize{0};
    unsigned m_Framebuffer = 0;
    unsigned m_ColorBuffer = 0;
    unsigned m_DepthBuffer = 0;
};

} // namespace Engine
