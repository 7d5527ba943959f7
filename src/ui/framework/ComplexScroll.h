#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/WindowInterfaces.h"

#include <glm/vec2.hpp>

namespace RUI
{

/// A scroll view that notices its own size: its owner pushes the per-frame step, and a change of width or height by
/// more than SIZE_DELTA tells the listeners and the subclass, which lays its content out again.
class ComplexScroll : public Engine::ScrollRect, public IUpdate
{
public:
    static constexpr float c_SizeDelta = 20.0f;

    bool m_ShowLogs = false;
    Engine::Signal<ComplexScroll*> m_OnScrollRectChangeClbck;

    /// The view's own rectangle.
    Engine::RectTransform* m_RectTransform();
    bool isVisible() const;

    void UpdateObject(float deltaTime) override;
    /// Whenever the content moves.
    virtual void OnScrollValueChanged(glm::vec2 value);
    virtual void ScrollSizeChange() {}
    virtual void InUpdateObject(float /*deltaTime*/) {}
    virtual void RecalculateAllElements(int elementsCount);
    void ScrollToElement(int /*index*/) {}

    float LastWidth() const { return m_LastWidth; }
    float LastHeight() const { return m_LastHeight; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ComplexScroll"; }

protected:
    void Awake() override;
    void OnDisable() override;

    float m_LastWidth = 0.0f;
    float m_LastHeight = 0.0f;

private:
    Engine::Handle<Engine::RectTransform> m_Rect;
};

} // namespace RUI
