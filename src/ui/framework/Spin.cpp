/*
 * Adds a z rotation on each update from the real frame time; at the default 180 degrees per second
 * a full turn takes two seconds.
 */
#include "ui/framework/Spin.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(Spin);

void Spin::VisitFields(Engine::FieldVisitor& v)
{
    v.Value("m_DegreesPerSecond", m_DegreesPerSecond);
}

void Spin::Update()
{
    GetTransform().Rotate({0.0f, 0.0f, m_DegreesPerSecond * Engine::Time::RealDeltaTime()});
}

} // namespace RUI
