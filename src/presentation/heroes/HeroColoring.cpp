/*
 * Tints a model in its element's colour. Awake collects the materials from the renderers named in
 * the template, and ApplyElement then writes to those kept materials, so it has no effect before
 * the wake.
 */
#include "presentation/heroes/HeroColoring.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "player/balance/BasicParams.h"

ORV_REGISTER_COMPONENT(HeroColoring);

namespace
{

std::shared_ptr<Engine::Material> OwnMaterial(Engine::MeshRenderer* renderer)
{
    if (!renderer || !renderer->GetMaterial())
        return nullptr;
    return renderer->GetMaterials().front();
}

} // namespace

void HeroColoring::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_MainRenderer", m_MainRenderer);
    visitor.Refs("m_TintRenderers", m_TintRenderers);
}

void HeroColoring::Awake()
{
    // Cleared first so that a repeated wake does not list a material twice. Renderers without a
    // material are skipped, so positions here need not match those in m_TintRenderers.
    m_Materials.clear();
    for (const auto& renderer : m_TintRenderers)
        if (auto material = OwnMaterial(renderer.Get()))
            m_Materials.push_back(std::move(material));
    m_MainMaterial = OwnMaterial(m_MainRenderer.Get());
}

void HeroColoring::ApplyElement(ElementType element)
{
    const glm::vec4 color = BasicParams::GetColorFromElement(static_cast<int>(element));
    if (m_MainMaterial)
        m_MainMaterial->SetColor("_ColorR", color);
    for (const auto& material : m_Materials)
        material->SetColor("_TintColor", color);
}
