#pragma once

namespace Engine
{
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
} // namespace Engine

namespace RUI
{

/// Switches a window's or a page's canvas, its hit-testing and its group's interactable and raycast-blocking flags
/// together; the object stays active. Any of the three may be absent.
void SwitchCanvas(Engine::Canvas* canvas, Engine::GraphicRaycaster* raycaster, Engine::CanvasGroup* group, bool active);

} // namespace RUI
