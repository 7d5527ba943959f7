#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Engine
{
class Canvas;
class RectTransform;
} // namespace Engine

namespace VeskNet
{

/// The on-screen keyboard's height in pixels, 0 while none is shown. A desktop has none; a phone platform (and a
/// test) installs its own source.
class ScreenKeyboard
{
public:
    static float Height();
    static void SetHeightSource(std::function<float()> source);
};

/// A rectangle's screen rectangle in pixels with its origin at the top left: x, y of the top-left corner, width,
/// height.
struct ScreenRect
{
    float x = 0, y = 0, width = 0, height = 0;
};
ScreenRect GetScreenRect(const Engine::RectTransform& rect);

/// Lifts its panel while an on-screen keyboard would cover the panel's field, and lets it down when the keyboard
/// goes.
class InputfieldSlideScreen final : public Engine::Component
{
public:
    /// Units the field is lifted above the keyboard's edge.
    static constexpr float MARGIN = 40.0f;

    bool InputFieldActive() const { return m_InputFieldActive; }
    /// The canvas drawn on and the field to keep in sight, for a panel built in code.
    void SetTargets(Engine::Canvas* canvas, Engine::RectTransform* field)
    {
        m_Canvas = canvas;
        m_ChildRectTransform = field;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "InputfieldSlideScreen"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::RectTransform> m_ChildRectTransform;
    Engine::Handle<Engine::RectTransform> m_MyRect;
    bool m_InputFieldActive = false;
    glm::vec2 m_NewAnchorPosition{0.0f, 0.0f};
};

} // namespace VeskNet
