#pragma once

namespace Engine
{

class RectTransform;

/// Settles the layout of rectangle trees: every frame in the layout phase, and on demand when a rectangle of a
/// tree with pending changes is read. A tree is laid out whole, widths first, then heights, each top-down so that
/// a parent sizes a child before the child arranges its own children.
class LayoutRebuilder
{
public:
    /// Notes that the tree holding rect needs laying out before its next read.
    static void MarkDirty(const RectTransform& rect);
    /// Lays out rect's tree now when it has pending changes (nothing while a layout runs).
    static void SettleFor(const RectTransform& rect);
    /// Whether the tree topped by root has changes its layout has not settled yet.
    static bool IsDirty(const RectTransform& root);
    /// Lays out the tree below root now.
    static void Rebuild(RectTransform& root);
    /// The rectangle at the top of rect's tree.
    static RectTransform& TopOf(const RectTransform& rect);
    static bool IsRebuilding();
};

} // namespace Engine
