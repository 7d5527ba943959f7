#pragma once

namespace Engine
{

/// What a component tells layout groups and the content-size fitter about the size it wants, in local units.
/// Values are known at once: a component answers from its current state, without waiting for a frame.
/// A negative flexible size means "no preference".
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Where several components of one node answer, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Engine
