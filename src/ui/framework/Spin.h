#pragma once

#include "engine/core/Component.h"

namespace RUI
{

/// Turns its node about z at a steady rate of real time, so that a spinner goes on while the game is paused.
class Spin final : public Engine::Component
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Spin"; }

protected:
    void Update() override;

private:
    float m_DegreesPerSecond = 180.0f;
};

} // namespace RUI
