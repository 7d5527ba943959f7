#pragma once

namespace Engine
{

class RectTransform;

/// The sizes a rectangle asks for, from the layout elements on its node (highest priority wins, the largest
/// value among equals; with none the minimum and preferred sizes are 0 and the flexible size 0).
namespace LayoutUtility
{

float GetMinSize(const RectTransform& rect, int axis);
/// Never below the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
/// A child that the layout groups leave alone (a LayoutElement's ignore flag).
bool IgnoresLayout(const RectTransform& rect);

} // namespace LayoutUtility

} // namespace Engine
