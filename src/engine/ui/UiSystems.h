#pragma once

namespace Engine
{

/// Hooks the UI into the frame: the layout phase settles every rectangle tree under a canvas, and an overlay pass
/// draws the screen-space canvases after all cameras.
namespace UiSystems
{

/// Registers the hooks once for the current world; canvases call it as they wake.
void Ensure();
/// The layout phase's work: drives the root canvases from the screen, lays their trees out and notices sizes.
void RunLayout();

} // namespace UiSystems

} // namespace Engine
