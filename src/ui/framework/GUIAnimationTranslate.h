#pragma once

#include "foundation/assets/TransformBase.h"

#include <glm/vec3.hpp>

namespace RUI
{

/// Base of the small looping decorations of a screen.
class GUIAnimation : public RectTransformBase
{
public:
    const char* TypeName() const override { return "GUIAnimation"; }
};

/// Floats a decoration around its placed position, on the real-time clock so that a paused battle keeps it moving.
class GUIAnimationTranslate : public GUIAnimation
{
public:
    float m_Speed = 1.0f;
    glm::vec3 m_Amplitude{0.0f};

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIAnimationTranslate"; }

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 m_InitialPos{0.0f};
};

} // namespace RUI
