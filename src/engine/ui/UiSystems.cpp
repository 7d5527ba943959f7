#include "engine/ui/UiSystems.h"

#include "engine/core/HierarchyVersion.h"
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
    /// The node tree's version at the last layout: a moved, reordered or switched node redoes every canvas.
    std::uint64_t hierarchyVersion = ~std::uint64_t(0);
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
    Hooks& hooks = GetHooks();
    const bool treeChanged = hooks.hierarchyVersion != HierarchyVersion::Current();
    hooks.hierarchyVersion = HierarchyVersion::Current();
    for (Canvas* canvas : Canvas::All())
    {
        if (!canvas->IsRootCanvas() || !canvas->GetNode().ActiveInHierarchy())
            continue;
        if (canvas->RenderMode() == CanvasRenderMode::WorldSpace)
            canvas->UpdateCameraPass(canvas->IsActiveAndEnabled());
        RectTransform* rect = canvas->GetComponent<RectTransform>();
        if (!rect)
            continue;
        // A new screen size reaches the rectangle here and marks its tree.
        canvas->DriveRootRect();
        // An idle canvas keeps the layout it has: every change that can move it marks its tree.
        if (!treeChanged && !LayoutRebuilder::IsDirty(*rect))
            continue;
        LayoutRebuilder::Rebuild(*rect);
        rect->ApplyTree();
    }
}

} // namespace Engine
