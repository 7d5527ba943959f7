#pragma once

namespace Engine
{

/// Hooks the UI into the frame: the layout phase settles every rectangle tree under a canvas, and an overlay pass
/// draws the screen-space canvases after all cameras.
namespace UiSystems
{

/// Canvases report as they wake and go: the layout hook is in the world while any canvas exists (so that a
/// reset world, which drops its hooks with its scenes, gets it again with its first canvas).
void CanvasWoke();
void CanvasGone();
/// The layout phase's work: drives the root canvases from the screen, lays their trees out and notices sizes.
void RunLayout();

} // namespace UiSystems

} // namespace Engine
