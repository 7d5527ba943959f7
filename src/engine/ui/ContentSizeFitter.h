#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine
{

enum class FitMode
{
    Unconstrained,
    MinSize,
    PreferredSize,
};

/// Sizes its own rectangle to what the layout elements on its node ask for (a layout group's content, a text).
class ContentSizeFitter final : public Component, public ILayoutController
{
public:
    FitMode HorizontalFit() const { return m_Fit[0]; }
    FitMode VerticalFit() const { return m_Fit[1]; }
    void SetFit(FitMode horizontal, FitMode vertical);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override { MarkDirty(); }

private:
    void Fit(int axis);
    void MarkDirty();

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
