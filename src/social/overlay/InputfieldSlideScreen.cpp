/*
 * Lifts a panel by comparing the keyboard's height with the lower edge of the panel's field in
 * every late update. The height comes from one shared source installed through ScreenKeyboard, and
 * without a source it is 0. No offset is accumulated: each pass puts the panel back to zero,
 * measures the field and only then lifts.
 */
#include "social/overlay/InputfieldSlideScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

namespace VeskNet
{

ORV_REGISTER_COMPONENT(InputfieldSlideScreen);

namespace
{
std::function<float()>& KeyboardSource()
{
    // A local static is built on first use, so a source can be installed at any point of the
    // start-up.
    static std::function<float()> source;
    return source;
}
} // namespace

float ScreenKeyboard::Height()
{
    const auto& source = KeyboardSource();
    return source ? source() : 0.0f;
}

void ScreenKeyboard::SetHeightSource(std::function<float()> source)
{
    KeyboardSource() = std::move(source);
}

ScreenRect GetScreenRect(const Engine::RectTransform& rect)
{
    // A screen-space canvas's world units are pixels, y up: the corners are flipped to a top-left origin.
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    // Corner 1 is the top left and corner 3 the bottom right; on a screen 1000 high a corner at y
    // 300 becomes 700.
    const glm::vec2 topLeft{corners[1].x, screenHeight - corners[1].y};
    const glm::vec2 bottomRight{corners[3].x, screenHeight - corners[3].y};
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void InputfieldSlideScreen::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("canvas", m_Canvas);
    v.Ref("childRectTransform", m_ChildRectTransform);
}

void InputfieldSlideScreen::Awake()
{
    m_MyRect = GetNode().GetComponent<Engine::RectTransform>();
}

void InputfieldSlideScreen::LateUpdate()
{
    Engine::Canvas* canvas = m_Canvas.Get();
    Engine::RectTransform* panel = m_MyRect.Get();
    Engine::RectTransform* field = m_ChildRectTransform.Get();
    if (!canvas || !canvas->Enabled() || !panel || !field)
        return;
    const float keyboard = ScreenKeyboard::Height();
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    if (keyboard > 0.0f && screenHeight > 0.0f)
    {
        m_InputFieldActive = true;
        // The field moves with its panel, so it must be measured with the panel at rest; measured
        // while lifted it would seem clear of the keyboard and the panel would drop again.
        panel->SetAnchoredPosition({0.0f, 0.0f});
        const ScreenRect rect = GetScreenRect(*field);
        // Both as percentages of the screen's height: the keyboard, and the field's lower edge above the bottom.
        const float k = keyboard / screenHeight * 100.0f;
        const float f = (screenHeight - (rect.y + rect.height)) / screenHeight * 100.0f;
        if (k > f)
        {
            // With a screen of 1000, a keyboard of 400 and the field's edge at 100, k is 40 and f
            // is 10; a panel 800 high then rises 30 * 8 + 40 = 280 units.
            m_NewAnchorPosition.y = (k - f) * (panel->GetRect().height / 100.0f) + MARGIN;
            panel->SetAnchoredPosition({m_NewAnchorPosition.x, m_NewAnchorPosition.y});
        }
        return;
    }
    // The flag makes the reset happen once, after which the panel's position is left alone until a
    // keyboard shows.
    if (m_InputFieldActive)
    {
        panel->SetAnchoredPosition({0.0f, 0.0f});
        m_InputFieldActive = false;
    }
}

} // namespace VeskNet
