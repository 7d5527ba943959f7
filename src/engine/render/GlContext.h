#pragma once

#include <cstdint>

namespace Engine
{

struct RenderStats
{
    int drawCalls = 0;
    int triangles = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
};

/// The context currently in use. GL objects remember the generation they were made in: a name from an earlier
/// context is stale and is made again rather than used or deleted.
class GlContext
{
public:
    /// 0 while there is no context.
    static unsigned Generation();
    static bool IsCurrent(unsigned generation) { return generation != 0 && generation == Generation(); }
    /// Called by the window as it makes and destroys its context.
    static void Begin();
    static void End();

    /// Counted by every draw; FrameRenderer resets them as a frame starts.
    static RenderStats& Stats();
    static void CountDraw(int indices);
};

} // namespace Engine
