/*
 * Folds two pointer flags into one pressed state and writes the scale only when that state flips,
 * so a new rest scale alone changes nothing.
 */
#include "ui/framework/PressLook.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void PressLook::Refresh(Engine::RectTransform* target, const glm::vec3& restScale)
{
    Show(m_Down && m_Enter, target, restScale);
}

void PressLook::Show(bool pressed, Engine::RectTransform* target, const glm::vec3& restScale)
{
    if (pressed == m_Pressed || !target)
        return;
    m_Pressed = pressed;
    target->GetTransform().SetLocalScale(pressed ? restScale * PRESSED_SCALE : restScale);
}
