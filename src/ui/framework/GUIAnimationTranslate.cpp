/*
 * Swings an anchored position along a sine around the place found in Awake. Each frame starts from
 * that place, not from the previous frame, so no drift builds up.
 */
#include "ui/framework/GUIAnimationTranslate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

ORV_REGISTER_COMPONENT_AS(RUI::GUIAnimationTranslate, "GUIAnimationTranslate");

namespace RUI
{

void GUIAnimationTranslate::Awake()
{
    GUIAnimation::Awake();
    if (m_RectTransform)
        m_InitialPos = glm::vec3(m_RectTransform->AnchoredPosition(), 0.0f);
}

void GUIAnimationTranslate::Update()
{
    if (!m_RectTransform)
        return;
    const float t = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // The speed is in radians per second: speed 2 with amplitude 10 moves 10 units to either side
    // and repeats about every 3.14 seconds.
    const glm::vec3 position = m_InitialPos + m_Amplitude * std::sin(t * m_Speed);
    m_RectTransform->SetAnchoredPosition({position.x, position.y});
}

void GUIAnimationTranslate::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Speed", m_Speed);
    visitor.Value("m_Amplitude", m_Amplitude);
}

} // namespace RUI
