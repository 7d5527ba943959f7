#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Renderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Material;
class Mesh;

/// A polyline drawn as a strip that turns its face to the camera: gesture trails and such. Width and colour
/// follow curves over the line's length (0 at the first point, 1 at the last).
class LineRenderer final : public Renderer
{
public:
    LineRenderer();
    ~LineRenderer() override;

    void SetPoints(std::vector<glm::vec3> points) { m_Points = std::move(points); }
    void AddPoint(const glm::vec3& point) { m_Points.push_back(point); }
    const std::vector<glm::vec3>& Points() const { return m_Points; }
    /// Points in world space (the default) or in the node's space.
    bool UseWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool world) { m_WorldSpace = world; }

    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    /// Multiplies the width along the line; none keeps it.
    std::vector<CurveKey<float>>& WidthCurve() { return m_WidthCurve; }
    /// The colour along the line; none is white.
    std::vector<CurveKey<glm::vec4>>& ColorGradient() { return m_Gradient; }
    /// Unlit, alpha-blended, two-sided.
    Material& GetMaterial() { return *m_Material; }
    /// Draws with a material that other lines may share (gesture trails shimmer together); null keeps the current.
    void SetSharedMaterial(std::shared_ptr<Material> material)
    {
        if (material)
            m_Material = std::move(material);
    }
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }

    Bounds WorldBounds() const override;
    void Collect(const Camera& camera, std::vector<RenderItem>& items) override;
    /// Files and copies carry the points, width, space and curves as flat lists.
    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "LineRenderer"; }

private:
    std::vector<glm::vec3> WorldPoints() const;

    std::vector<glm::vec3> m_Points;
    std::vector<CurveKey<float>> m_WidthCurve;
    std::vector<CurveKey<glm::vec4>> m_Gradient;
    float m_Width = 0.1f;
    bool m_WorldSpace = true;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_Mesh;
};

} // namespace Engine
