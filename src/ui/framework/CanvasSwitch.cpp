/*
 * Applies one flag to whichever of the three components are given, so that drawing, hit-testing
 * and group input change in the same call instead of one by one.
 */
#include "ui/framework/CanvasSwitch.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace RUI
{

void SwitchCanvas(Engine::Canvas* canvas, Engine::GraphicRaycaster* raycaster, Engine::CanvasGroup* group, bool active)
{
    if (canvas)
        canvas->SetEnabled(active);
    if (raycaster)
        raycaster->SetEnabled(active);
    if (group)
    {
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
    }
}

} // namespace RUI
