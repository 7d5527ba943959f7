#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class RectTransform;

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

/// A value between a minimum and a maximum, shown by a fill rectangle stretched from one end and a handle
/// placed at the value; the pointer sets it by pressing or dragging along the fill's parent.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    Signal<float> OnValueChanged;

    float Value() const { return m_Value; }
    /// Clamped (and rounded for whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);
    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.Use(); }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Slider"; }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    int Axis() const;
    bool Reversed() const;

    Handle<RectTransform> m_FillRect;
    Handle<RectTransform> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
};

} // namespace Engine
