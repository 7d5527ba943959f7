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

} // namespace

void UiSystems::Ensure()
{
    static World* registeredWith = nullptr;
    static bool overlay = false;
    World& world = World::Get();
    if (registeredWith != &world)
    {
        registeredWith = &world;
        world.AddSystem(FramePhase::Layout, &UiSystems::RunLayout);
    }
    if (!overlay)
    {
        overlay = true;
        RenderPasses::AddOverlay(UI_OVERLAY_ORDER, [](Renderer2D& renderer) { Painter().DrawScreenSpace(renderer); });
    }
}

void UiSystems::RunLayout()
{
    for (Canvas* canvas : Canvas::All())
    {
        if (!canvas->IsRootCanvas() || !canvas->GetNode().ActiveInHierarchy())
            continue;
        RectTransform* rect = canvas->GetComponent<RectTransform>();
        if (!rect)
            continue;
        canvas->DriveRootRect();
        LayoutRebuilder::Rebuild(*rect);
        rect->ApplyTree();
    }
}

} // namespace Engine
