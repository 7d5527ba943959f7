/*
 * Finds the main light and holds the single process-wide RenderSettings.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(Light);

glm::vec3 Light::Direction() const
{
    return GetTransform().Forward();
}

Light* Light::Main()
{
    // Searched afresh on each call, so disabling the first light hands the role to the next
    // enabled one.
    for (Light* light : InstanceList<Light>::All())
        if (light->IsActiveAndEnabled())
            return light;
    return nullptr;
}

void Light::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Color", m_Color);
    visitor.Value("m_Intensity", m_Intensity);
}

RenderSettings& RenderSettings::Get()
{
    static RenderSettings settings;
    return settings;
}

// Assigns into the same object, so references obtained from Get() stay valid and see the defaults.
void RenderSettings::Reset()
{
    Get() = RenderSettings{};
}

} // namespace Engine
