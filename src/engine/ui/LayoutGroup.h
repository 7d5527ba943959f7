#pragma once

#include "engine/core/Component.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace Engine
{

class RectTransform;

/// Base of the layout groups: arranges the active child rectangles (those not ignoring layout) inside its own
/// rectangle less the padding, and tells its parent the size it needs. Children are placed from the top left.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController
{
public:
    /// Left, right, top, bottom.
    const glm::vec4& Padding() const { return m_Padding; }
    void SetPadding(const glm::vec4& padding);
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    float MinWidth() const override { return Sizes(0).min; }
    float PreferredWidth() const override { return Sizes(0).preferred; }
    float FlexibleWidth() const override { return Sizes(0).flexible; }
    float MinHeight() const override { return Sizes(1).min; }
    float PreferredHeight() const override { return Sizes(1).preferred; }
    float FlexibleHeight() const override { return Sizes(1).flexible; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    struct AxisSizes
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    /// What the group needs along one axis, padding included.
    virtual AxisSizes Sizes(int axis) const = 0;

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    /// The active children that take part in the layout. The list is the group's own and is refilled by the next
    /// call, so that a layout pass every frame allocates nothing.
    const std::vector<RectTransform*>& Children() const;
    float OwnSize(int axis) const;
    float PaddingAlong(int axis) const { return axis == 0 ? m_Padding.x + m_Padding.y : m_Padding.z + m_Padding.w; }
    /// 0, 0.5 or 1: where the alignment puts content along an axis (from the left or the top).
    float AlignmentOnAxis(int axis) const;
    /// The offset from the start edge for content of that size (padding excluded), following the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Anchors the child at the top left and places its edge pos from the start edge, sized when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size = {});
    void MarkDirty();

private:
    mutable std::vector<RectTransform*> m_Children;
    glm::vec4 m_Padding{0.0f};
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

} // namespace Engine
