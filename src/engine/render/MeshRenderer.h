#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine
{

class Material;
class Mesh;

/// Draws a mesh at its node: sub-mesh i with material i (the last material repeats for further sub-meshes).
/// The layer is the node's.
class MeshRenderer : public Renderer
{
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// The materials as assigned, possibly shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The first material as this renderer's own copy: made on first call, so changes show on this renderer only.
    Material* GetMaterial();
    /// All materials as own copies.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    Bounds WorldBounds() const override;
    void Collect(const Camera& camera, std::vector<RenderItem>& items) override;
    const char* TypeName() const override { return "MeshRenderer"; }
    /// A copy shares the mesh and the shared materials; per-renderer material copies are made anew when asked.
    void CopyStateFrom(const Component& original) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_Owned; ///< which materials are already this renderer's copies
};

} // namespace Engine
