#pragma once

#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

#include <cstdlib>
#include <memory>

namespace TestSupport
{

/// One offscreen window and frame renderer for the whole test binary: a context is costly to make. Throws (and so
/// fails the test) when offscreen GL cannot start; nothing is skipped.
struct HeadlessGl
{
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::FrameRenderer> renderer;

    /// The shared window, resized to the asked picture size.
    static HeadlessGl& Get(int width = 64, int height = 64)
    {
        static HeadlessGl gl = []
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            HeadlessGl made;
            Engine::WindowOptions options;
            options.headless = true;
            options.width = 64;
            options.height = 64;
            made.window = std::make_unique<Engine::Window>(options);
            made.renderer = std::make_unique<Engine::FrameRenderer>(*made.window);
            return made;
        }();
        if (gl.window->Size() != glm::ivec2(width, height))
            gl.window->Resize(width, height);
        return gl;
    }
};

} // namespace TestSupport
