/*
 * Builds the halo from two nested nodes: the outer one carries the Billboard, the inner one the
 * offset, the scale and the renderer with a ring mesh. Init replaces the shared static handles,
 * and SetActive and ChangeColorScale act through them, so both do nothing until Init has run.
 */
#include "planet/scenery/Atmosphere.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/assets/PrefabManager.h"
#include "presentation/billboards/Billboard.h"

#include <cmath>
#include <vector>

namespace Game
{

namespace
{

constexpr float ANGLE_STEP = 0.3926991f; // π / 8: sixteen segments

std::shared_ptr<Engine::Mesh> RingMesh(const glm::vec4& mediumColor, const glm::vec4& outerColor, float mediumRadius,
                                       float outerRadius)
{
    // The outer circle fills slots 0 to 15 and the medium circle slots 16 to 31, so vertex i and
    // vertex count + i lie on the same ray.
    constexpr int count = Atmosphere::PointsCount;
    std::vector<glm::vec3> positions(2 * count);
    std::vector<glm::vec4> colors(2 * count);
    float angle = 0.0f;
    for (int i = 0; i < count; ++i, angle += ANGLE_STEP)
    {
        const glm::vec3 direction(std::sin(angle), std::cos(angle), 0.0f);
        positions[i] = direction * outerRadius;
        colors[i] = outerColor;
        positions[count + i] = direction * mediumRadius;
        colors[count + i] = mediumColor;
    }
    std::vector<std::uint32_t> indices;
    // Two triangles fill each segment: j = 0 gives (0, 1, 16) and (1, 17, 16).
    for (std::uint32_t j = 0; j + 1 < count; ++j)
        indices.insert(indices.end(), {j, j + 1, j + count, j + 1, j + count + 1, j + count});
    constexpr std::uint32_t last = count - 1;
    // The last segment joins 15 back to 0 with (15, 0, 31) and (0, 16, 31); reusing the first
    // vertices closes the ring without a seam.
    indices.insert(indices.end(), {last, 0, 2 * count - 1, 0, count, 2 * count - 1});
    auto mesh = std::make_shared<Engine::Mesh>("Atmo");
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// A child that keeps its world placement: a new node stands at the scene's origin in unit scale.
Engine::Node* ChildAtOrigin(const char* name, Engine::Node* parent)
{
    Engine::Node* node = Engine::Node::Create(name);
    if (parent != nullptr)
        node->SetParent(parent, true);
    return node;
}

} // namespace

void Atmosphere::Init(const glm::vec4& mediumColor, const glm::vec4& outerColor, float mediumRadius, float outerRadius,
                      Engine::Node* parent)
{
    if (m_Atmosphere)
        Engine::Node::Destroy(m_Atmosphere.Get());
    m_Atmosphere.Reset();
    m_Material.reset();

    Engine::Node* atmosphere = ChildAtOrigin("Atmosphere", parent);
    Engine::Node* atmo = ChildAtOrigin("Atmo", atmosphere);
    // The offset sits on the child, in the billboard node's space, so it swings round with the
    // turning parent and the ring stays on the far side.
    atmo->GetTransform().SetLocalPosition({0.0f, 0.0f, -DISTANCE_BEHIND});
    // With the scale of 0.9, an outer radius of 10 is drawn at 9.
    atmo->GetTransform().SetLocalScale(glm::vec3(RING_SCALE));
    m_Atmosphere = atmosphere;
    atmosphere->AddComponent<Billboard>();

    auto* renderer = atmo->AddComponent<Engine::MeshRenderer>();
    const auto material = PrefabManager::GetInstantiatedAtmosphereMat(parent);
    if (material && material->m_Material)
        renderer->SetSharedMaterial(material->m_Material);
    else
        Engine::Log::Error("planet: the skin has no \"AtmosphereMat\"; the halo is not drawn");
    // Stays null when the renderer has no material, and ChangeColorScale then does nothing.
    m_Material = renderer->SharedMaterials().empty() ? nullptr : renderer->SharedMaterials().front();
    // Has to follow the assignment of both statics, which ChangeColorScale tests.
    ChangeColorScale(1.0f);
    renderer->SetMesh(RingMesh(mediumColor, outerColor, mediumRadius, outerRadius));
    SetActive(true);
}

void Atmosphere::SetActive(bool active)
{
    if (m_Atmosphere)
        m_Atmosphere->SetActive(active);
}

void Atmosphere::ChangeColorScale(float value)
{
    if (m_Atmosphere && m_Material)
        m_Material->SetFloat(SCALE_COLOR, value);
}

} // namespace Game
