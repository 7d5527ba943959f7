/*
 * Builds a camera-facing strip anew in each Collect, because the side vectors depend on the eye.
 * Points are taken to world space first, which is why the item carries an identity matrix. The
 * item points at this renderer's own mesh, so it has to be drawn before the next Collect refills
 * that mesh.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CurveFields.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

namespace Engine
{

namespace
{

constexpr float TINY = 1e-6f;

// Dividing by a length near zero would give huge or NaN components, so lengths up to TINY return
// the fallback.
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback)
{
    const float length = glm::length(v);
    return length > TINY ? v / length : fallback;
}

} // namespace

ORV_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::VisitFields(FieldVisitor& v)
{
    VisitPoints(v, "m_Points", m_Points);
    v.Value("m_Width", m_Width);
    v.Value("m_UseWorldSpace", m_WorldSpace);
    VisitCurve<float, 1>(v, "m_WidthCurve", m_WidthCurve);
    VisitCurve<glm::vec4, 4>(v, "m_ColorGradient", m_Gradient);
}

LineRenderer::LineRenderer() : m_Material(Material::Create("Unlit", "Line")), m_Mesh(std::make_shared<Mesh>())
{
    // By Material's defaults, Alpha also puts the line in queue 3000 and turns its depth writes
    // off.
    m_Material->SetBlend(BlendMode::Alpha);
    m_Material->SetTwoSided(true);
    m_Mesh->SetName("Line");
}

LineRenderer::~LineRenderer() = default;

std::vector<glm::vec3> LineRenderer::WorldPoints() const
{
    if (m_WorldSpace)
        return m_Points;
    std::vector<glm::vec3> world;
    world.reserve(m_Points.size());
    for (const glm::vec3& p : m_Points)
        world.push_back(GetTransform().TransformPoint(p));
    return world;
}

Bounds LineRenderer::WorldBounds() const
{
    const std::vector<glm::vec3> points = WorldPoints();
    if (points.empty())
        return {GetTransform().Position(), glm::vec3(0.0f)};
    // Without keys the multiplier is 1, matching the default Collect passes to EvaluateCurve. With
    // m_Width 0.1 and a highest key of 2, the box grows by 0.1 on each side.
    float widest = m_WidthCurve.empty() ? 1.0f : 0.0f;
    for (const CurveKey<float>& key : m_WidthCurve)
        widest = std::max(widest, key.value);
    Bounds bounds = Bounds::FromPoints(points);
    bounds.extents += glm::vec3(0.5f * m_Width * widest);
    return bounds;
}

void LineRenderer::Collect(const Camera& camera, std::vector<RenderItem>& items)
{
    const std::vector<glm::vec3> points = WorldPoints();
    // A single point has no direction or length, so no item is added and the mesh keeps its
    // contents.
    if (points.size() < 2)
        return;
    // Distance along the line, for the curves.
    std::vector<float> along(points.size(), 0.0f);
    // Points at x = 0, 1 and 4 give 0, 1 and 4 here, hence t = 0, 0.25 and 1 below.
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    // The floor keeps t at 0 rather than 0/0 when all points coincide.
    const float total = std::max(along.back(), TINY);

    const Transform& eye = camera.GetTransform();
    const bool orthographic = camera.Projection() == CameraProjection::Orthographic;
    DynamicGeometry geometry;
    // Used as it stands only if the line starts out pointing at the eye.
    glm::vec3 lastSide(0, 1, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const glm::vec3& p = points[i];
        // Runs from the previous point to the next, so a corner gets the average direction. The
        // clamped indices make the ends one-sided: of three points, the first uses 1 - 0, the
        // middle 2 - 0, the last 2 - 1. Coinciding neighbours give +x.
        const glm::vec3 tangent =
            SafeNormalize(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0], glm::vec3(1, 0, 0));
        // An orthographic view has one viewing direction for all points; in perspective it differs
        // from point to point.
        const glm::vec3 toEye = orthographic ? -eye.Forward() : SafeNormalize(eye.Position() - p, -eye.Forward());
        // Across the line and across the view: the strip shows its face. A line pointing at the eye keeps the
        // side it had.
        lastSide = SafeNormalize(glm::cross(tangent, toEye), lastSide);
        const float t = along[i] / total;
        const float half = 0.5f * m_Width * EvaluateCurve(m_WidthCurve, t, 1.0f);
        const glm::vec4 color = EvaluateCurve(m_Gradient, t, glm::vec4(1.0f));
        geometry.AddVertex(p - lastSide * half, color, {t, 0.0f});
        geometry.AddVertex(p + lastSide * half, color, {t, 1.0f});
        if (i > 0)
        {
            // Each point adds two vertices, so b is the first vertex of the previous pair. At i =
            // 1 there are 4 vertices and b = 0, giving triangles 0, 1, 3 and 0, 3, 2.
            const std::uint32_t b = geometry.VertexCount() - 4;
            geometry.indices.insert(geometry.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    geometry.MoveInto(*m_Mesh);
    items.push_back({m_Mesh.get(), 0, m_Material.get(), glm::mat4(1.0f)});
}

} // namespace Engine
