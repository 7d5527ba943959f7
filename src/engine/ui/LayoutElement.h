#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine
{

/// Overrides the sizes a rectangle asks for (values below 0 leave them to the other elements on the node), or
/// takes it out of its parent's layout group altogether.
class LayoutElement final : public Component, public ILayoutElement
{
public:
    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool on);
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexibleSize(float width, float height);
    void SetLayoutPriority(int priority) { m_LayoutPriority = priority; }

    float MinWidth() const override { return m_MinWidth; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_LayoutPriority; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "LayoutElement"; }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

} // namespace Engine
