#include "engine/render/Light.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
std::vector<Light*>& Lights()
{
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

Light::Light()
{
    Lights().push_back(this);
}

Light::~Light()
{
    auto& all = Lights();
    all.erase(std::find(all.begin(), all.end(), this));
}

glm::vec3 Light::Direction() const
{
    return GetTransform().Forward();
}

Light* Light::Main()
{
    for (Light* light : Lights())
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

void RenderSettings::Reset()
{
    Get() = RenderSettings{};
}

} // namespace Engine
