#include "engine/ui/UiSystems.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{

/// After the game's own overlays of lower order, before developer panels.
constexpr int UI_OVERLAY_ORDER = 100;

CanvasPainter& Painter()
{
    static CanvasPainter painter;
    return painter;
}

struct Hooks
{
    int canvases = 0;
    int layoutSystem = 0;
    bool overlay = false;
};

Hooks& GetHooks()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

void UiSystems::CanvasWoke()
{
    Hooks& hooks = GetHooks();
    if (hooks.canvases++ == 0)
        hooks.layoutSystem = World::Get().AddSystem(FramePhase::Layout, &UiSystems::RunLayout);
    if (!hooks.overlay)
    {
        // The pass list outlives worlds, so the overlay is added once.
        hooks.overlay = true;
        RenderPasses::AddOverlay(UI_OVERLAY_ORDER, [](Renderer2D& renderer) { Painter().DrawScreenSpace(renderer); });
    }
}

void UiSystems::CanvasGone()
{
    Hooks& hooks = GetHooks();
    if (hooks.canvases > 0 && --hooks.canvases == 0)
        World::Get().RemoveSystem(hooks.layoutSystem);
}

void UiSystems::RunLayout()
{
    for (Canvas* canvas : Canvas::All())
    {
        if (!canvas->IsRootCanvas() || !canvas->GetNode().ActiveInHierarchy())
            continue;
        if (canvas->RenderMode() == CanvasRenderMode::WorldSpace)
            canvas->UpdateCameraPass(canvas->IsActiveAndEnabled());
        RectTransform* rect = canvas->GetComponent<RectTransform>();
        if (!rect)
            continue;
        canvas->DriveRootRect();
        LayoutRebuilder::Rebuild(*rect);
        rect->ApplyTree();
    }
}

} // namespace Engine
