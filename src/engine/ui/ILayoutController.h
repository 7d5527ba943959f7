#pragma once

namespace Engine
{

/// Components that size rectangles: layout groups (their children) and fitters (their own). The layout calls
/// the horizontal pass over a whole tree before the vertical one, so heights may depend on widths.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Controllers of their own rectangle run before those that arrange the children on the same node.
    virtual bool ControlsSelf() const { return false; }
};

} // namespace Engine
