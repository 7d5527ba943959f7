#pragma once

#include <glm/vec3.hpp>

namespace Engine
{
class RectTransform;
}

/// The pressed look of a control: it shrinks to 0.9 of its rest scale exactly while a press is held and the pointer
/// is inside. Without a rectangle to animate nothing changes, the pressed flag included.
class PressLook
{
public:
    static constexpr float PRESSED_SCALE = 0.9f;

    bool m_Pressed = false;
    bool m_Enter = false;
    bool m_Down = false;

    /// Brings the look in line with m_Down and m_Enter; restScale is the scale shown while released.
    void Refresh(Engine::RectTransform* target, const glm::vec3& restScale);
    void Show(bool pressed, Engine::RectTransform* target, const glm::vec3& restScale);
};
