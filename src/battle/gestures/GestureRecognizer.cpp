/*
 * Gathers one finger's stroke, draws it as a line and classifies it anew after each accepted
 * point. AddPoint keeps screen points for CheckGesture and matching local 3D points for the line;
 * UpdateGesture stores the verdict and shows it as the line's colour. The material is shared by
 * all trails, so the pulse that Update drives while a trail waits is seen on each of them.
 * OnDisable empties the stroke, ready for the next use.
 */
#include "battle/gestures/GestureRecognizer.h"

#include "battle/gestures/GestureCamera.h"
#include "battle/gestures/GestureTrailShader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "foundation/assets/PrefabManager.h"

#include <cmath>
#include <glm/geometric.hpp>

ORV_REGISTER_COMPONENT(GestureRecognizer);

namespace
{

// The classification's thresholds, as fractions of the chord or of the screen's height.
constexpr float STRAIGHTNESS = 0.15f;
// At a screen height of 1000, a line needs a chord of at least 30, and a tick must bend by more
// than 20.
constexpr float MIN_LINE_LENGTH = 0.03f;
constexpr float TICK_BEND = 0.2f;
constexpr float TICK_OTHER_SIDE = 0.3f;
constexpr float MIN_BEND_ON_SCREEN = 0.02f;
// Allows about 37 degrees to either side of an axis; a corner pointing diagonally, with a cosine
// near 0.71, matches no tick.
constexpr float AXIS_COSINE = 0.8f;

} // namespace

glm::vec4 GestureRecognizer::ColorOf(GestureType type)
{
    switch (type)
    {
    case GestureType::Line:
        return BlueColor;
    case GestureType::TickUp:
        return GreenColor;
    case GestureType::TickDown:
        return RedColor;
    case GestureType::TickRight:
        return PurpleColor;
    case GestureType::TickLeft:
        return YellowColor;
    case GestureType::None:
        break;
    }
    return WhiteColor;
}

void GestureRecognizer::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("GestureAnimationTime", GestureAnimationTime);
}

void GestureRecognizer::Awake()
{
    PrefabInfoInitializer::Awake();
    SetUp();
}

void GestureRecognizer::SetUp()
{
    // AddPoint calls this as well, so a line not found in Awake is looked for again; once it is
    // found, the call costs nothing.
    if (m_Line)
        return;
    m_Line = GetComponentInChildren<Engine::LineRenderer>(true);
    if (!m_Line)
        return;
    // The points are stored relative to this node, as Get3DFrom2D returns them, so the drawn
    // stroke moves along with the camera it hangs under.
    m_Line->SetUseWorldSpace(false);
    // The first trail lends its material to all: the waiting shimmer then shows on every trail at once.
    if (!s_Material)
    {
        GestureTrailShader::Register();
        s_Material = m_Line->SharedMaterial();
        s_Material->SetShader(std::string(GestureTrailShader::NAME));
        s_Material->SetFloat(PrefabManager::ScaleColor, DefaultScaleValue);
    }
    m_Line->SetSharedMaterial(s_Material);
}

void GestureRecognizer::AddPoint(glm::vec2 point)
{
    SetUp();
    if (!m_Points.empty())
    {
        const glm::vec2 d = point - m_Points.back();
        // Adds the shares of width and height: on a 2000 by 1000 screen, a move of 20 across and
        // 10 up counts as 0.02.
        const float relative = std::abs(d.x) / static_cast<float>(Engine::Screen::Width()) +
                               std::abs(d.y) / static_cast<float>(Engine::Screen::Height());
        // The comparison is with the last kept point, so a slow finger's small steps add up until
        // one is accepted.
        if (relative < MinDistanceForNewPoint)
            return;
    }
    m_Points.push_back(point);
    m_Points3D.push_back(Get3DFrom2D(point));
    if (m_Line)
        m_Line->SetPoints(m_Points3D);
    UpdateGesture(m_Points);
}

GestureRecognizer::GestureType GestureRecognizer::CheckGesture(std::span<const glm::vec2> points)
{
    if (points.empty())
        return GestureType::None;
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const glm::vec2 first = points.front();
    const glm::vec2 last = points.back();
    const glm::vec2 chord = last - first;
    const float length = glm::length(chord);
    // A stroke without a chord has no straightness: it is nothing.
    if (length <= 0.0f)
        return GestureType::None;
    const glm::vec2 u = chord / length;
    // Makes distance() the signed distance from the chord. For a stroke from (0, 0) to (100, 0),
    // the point (50, 40) gives -40, so it lands on the negative side.
    const float offset = u.y * first.x - u.x * first.y;
    auto distance = [&](glm::vec2 p) { return u.y * p.x - u.x * p.y - offset; };

    // The last two points are never scanned: a finger's lift often hooks the stroke's end.
    float maxSide = 0.0f;
    float minSide = 0.0f;
    // Index 0 means that no point lies on that side; the scan starts at 1, so it cannot be a real
    // corner.
    std::size_t maxIndex = 0;
    std::size_t minIndex = 0;
    // Written as i + 2 because subtracting from the unsigned size would wrap on short strokes.
    // With fewer than four points nothing is scanned, and the stroke can only be a line or
    // nothing.
    for (std::size_t i = 1; i + 2 < points.size(); ++i)
    {
        const float s = distance(points[i]);
        if (s >= 0.0f)
        {
            if (s > maxSide)
            {
                maxSide = s;
                maxIndex = i;
            }
        }
        else if (s < minSide)
        {
            minSide = s;
            minIndex = i;
        }
    }

    // The stroke's whole width across both sides: 10 on each side of a chord of 100 makes 0.2, too
    // wavy for a line, yet neither side reaches the 0.2 a tick needs.
    const float bend = std::abs(maxSide - minSide);
    if (bend / length <= STRAIGHTNESS)
        return length / screenHeight >= MIN_LINE_LENGTH ? GestureType::Line : GestureType::None;

    const float positive = std::abs(maxSide) / length;
    const float negative = std::abs(minSide) / length;
    std::size_t corner = 0;
    // A tick leans clearly to one side. When both sides lie between 0.2 and 0.3, the positive one
    // is taken, as it is tested first.
    if (negative <= TICK_OTHER_SIDE && positive >= TICK_BEND)
        corner = maxIndex;
    else if (negative >= TICK_BEND && positive <= TICK_OTHER_SIDE)
        corner = minIndex;
    else
        return GestureType::None;
    if (corner == 0 || bend / screenHeight <= MIN_BEND_ON_SCREEN)
        return GestureType::None;

    // The tick is named after where its corner points, seen from the chord's middle, so the
    // drawing direction does not matter. In the example above, (50, 40) minus (50, 0) points along
    // positive y: TickUp.
    const glm::vec2 towards = points[corner] - (first + last) * 0.5f;
    const float towardsLength = glm::length(towards);
    if (towardsLength <= 0.0f)
        return GestureType::None;
    const glm::vec2 w = towards / towardsLength;
    if (w.y >= AXIS_COSINE)
        return GestureType::TickUp;
    if (w.y <= -AXIS_COSINE)
        return GestureType::TickDown;
    if (w.x >= AXIS_COSINE)
        return GestureType::TickRight;
    if (w.x <= -AXIS_COSINE)
        return GestureType::TickLeft;
    return GestureType::None;
}

void GestureRecognizer::UpdateGesture(std::span<const glm::vec2> points)
{
    m_LastGesture = CheckGesture(points);
    if (!m_Line)
        return;
    const glm::vec4 color = ColorOf(m_LastGesture);
    m_Line->ColorGradient() = {{0.0f, color}, {1.0f, color}};
}

void GestureRecognizer::AnimateWaiting()
{
    SetAnimateWaiting(true);
    m_WaitingTime = 0.0f;
}

void GestureRecognizer::SetAnimateWaiting(bool on)
{
    // Also keeps a trail that was not waiting from touching the shared scale when it is disabled.
    if (on == m_AnimateWaiting)
        return;
    m_AnimateWaiting = on;
    // The material outlives this trail's wait, so without the reset the last pulse value would
    // stay on the shared trails.
    if (!on)
        SetScale(DefaultScaleValue);
}

void GestureRecognizer::SetScale(float scale)
{
    if (s_Material)
        s_Material->SetFloat(PrefabManager::ScaleColor, scale);
}

void GestureRecognizer::Update()
{
    if (!m_AnimateWaiting)
        return;
    // At time 0 the cosine is 1 and the scale is 5; half a swing later it is 3.
    m_WaitingTime += Engine::Time::DeltaTime();
    // Swings between MinScaleValue and MaxScaleValue.
    SetScale((2.0f * std::cos(m_WaitingTime / AnimationTime) + 8.0f) / 2.0f);
}

void GestureRecognizer::RemoveGesture()
{
    ReturnPrefab(GestureAnimationTime);
}

glm::vec3 GestureRecognizer::Get3DFrom2D(glm::vec2 point) const
{
    const Engine::Camera* camera = GestureCamera::Get();
    // Without a camera the screen point itself serves as the local position, so the stroke can
    // still be classified.
    if (!camera)
        return glm::vec3(point, PointsDepth);
    const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(point, PointsDepth));
    return GetTransform().InverseTransformPoint(world);
}

void GestureRecognizer::OnDisable()
{
    PrefabInfoInitializer::OnDisable();
    // Comes before the clearing of the stroke and ends the pulse, which Update would otherwise
    // resume at the next use.
    SetAnimateWaiting(false);
    m_Points.clear();
    m_Points3D.clear();
    if (m_Line)
    {
        m_Line->SetPoints({});
        m_Line->ColorGradient().clear();
    }
    m_LastGesture = GestureType::None;
}
