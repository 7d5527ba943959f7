/*
 * Turns a mesh and a material list into one render item per sub-mesh that has a material.
 * Materials start shared; the first GetMaterial or GetMaterials call swaps them for clones, and
 * m_Owned, kept as long as m_Materials, records which slots are done.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::CopyStateFrom(const Component& original)
{
    const auto& from = static_cast<const MeshRenderer&>(original);
    m_Mesh = from.m_Mesh;
    SetSharedMaterials(from.m_Materials);
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_Materials = std::move(materials);
    m_Owned.assign(m_Materials.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterials({std::move(material)});
}

// Clones the whole list through GetMaterials, not just the first entry.
Material* MeshRenderer::GetMaterial()
{
    const auto& materials = GetMaterials();
    return materials.empty() ? nullptr : materials.front().get();
}

// Null slots stay null and unowned. A slot is cloned once, so repeated calls return the same
// objects.
const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials()
{
    for (std::size_t i = 0; i < m_Materials.size(); ++i)
        if (!m_Owned[i] && m_Materials[i])
        {
            m_Materials[i] = m_Materials[i]->Clone();
            m_Owned[i] = true;
        }
    return m_Materials;
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!m_Mesh)
        return {GetTransform().Position(), glm::vec3(0.0f)};
    return m_Mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Collect(const Camera& /*camera*/, std::vector<RenderItem>& items)
{
    if (!m_Mesh || m_Materials.empty())
        return;
    const glm::mat4& model = GetTransform().LocalToWorld();
    for (int i = 0; i < m_Mesh->SubMeshCount(); ++i)
    {
        // With two materials and four sub-meshes the indices are 0, 1, 1, 1. The items are built
        // from raw pointers, so ownership stays with this renderer.
        const Material* material = m_Materials[std::min<std::size_t>(i, m_Materials.size() - 1)].get();
        if (material)
            items.push_back({m_Mesh.get(), i, material, model});
    }
}

} // namespace Engine
