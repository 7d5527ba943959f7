/*
 * Keeps the list of canvases and holds two things in step: the rectangle of a screen-space root
 * with the screen, and the drawing pass of a world-space root with its camera. Awake lists the
 * canvas, and enabling or changing the mode leads to DriveRootRect and UpdateCameraPass, which can
 * be repeated without piling up state. ScaleFactor and EventCameraFor climb to the root canvas,
 * whose settings hold for those nested in it. OnDestroy takes back the pass and the list entry.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystems.h"

#include <algorithm>

namespace Engine
{

ORV_REGISTER_COMPONENT(Canvas);

namespace
{

constexpr EnumName RENDER_MODE_NAMES[] = {
    {"ScreenSpace", static_cast<int>(CanvasRenderMode::ScreenSpace)},
    {"WorldSpace", static_cast<int>(CanvasRenderMode::WorldSpace)},
};

std::vector<Handle<Canvas>>& Registry()
{
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

} // namespace

const std::vector<Canvas*>& Canvas::All()
{
    // One static vector is refilled by each call, so a caller must not rely on its contents across
    // another call.
    static std::vector<Canvas*> live;
    auto& registry = Registry();
    std::erase_if(registry, [](const Handle<Canvas>& h) { return !h; });
    live.clear();
    for (const auto& handle : registry)
        live.push_back(handle.Get());
    return live;
}

void Canvas::SetRenderMode(CanvasRenderMode mode)
{
    m_RenderMode = mode;
    DriveRootRect();
    UpdateCameraPass(IsActiveAndEnabled());
}

Camera* Canvas::WorldCamera() const
{
    if (m_RenderMode != CanvasRenderMode::WorldSpace)
        return nullptr;
    if (Camera* camera = m_WorldCamera.Get())
        return camera;
    return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_WorldCamera = Handle<Camera>(camera);
    UpdateCameraPass(IsActiveAndEnabled());
}

void Canvas::UpdateCameraPass(bool drawn)
{
    // A nested canvas gets no pass of its own, and WorldCamera gives null for screen space, so
    // both end with the pass removed.
    Camera* camera = drawn && !ParentCanvas() ? WorldCamera() : nullptr;
    // Nothing to do when the camera is the same and a pass exists exactly if one is wanted.
    // Without this the per-frame call would remove and add the pass each time.
    if (camera == m_PassCamera && (m_CameraPass >= 0) == (camera != nullptr))
        return;
    if (m_CameraPass >= 0)
        RenderPasses::Remove(m_CameraPass);
    m_CameraPass = -1;
    m_PassCamera = camera;
    if (!camera)
        return;
    // Each world-space root canvas draws its own layers after its camera's scene.
    m_CameraPass = RenderPasses::AddCameraPass(camera, 0,
                                               [handle = Handle<Canvas>(this)](Renderer2D& renderer)
                                               {
                                                   // The pass holds a handle rather than this, so it
                                                   // draws nothing once the canvas is gone.
                                                   if (Canvas* canvas = handle.Get())
                                                       CanvasPainter::DrawWorldCanvas(*canvas, renderer);
                                               });
}

Canvas* Canvas::ParentCanvas() const
{
    // Starting one node up keeps this canvas out of the search; were it its own parent, RootCanvas
    // would never end.
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas())
        root = parent;
    return root;
}

const Canvas* Canvas::RootCanvas() const
{
    // The cast is harmless because the other overload only walks upwards and changes nothing.
    return const_cast<Canvas*>(this)->RootCanvas();
}

Camera* Canvas::EventCameraFor(const Node& node)
{
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->RootCanvas()->WorldCamera() : nullptr;
}

float Canvas::ScaleFactor() const
{
    return RootCanvas()->RootScale();
}

float Canvas::RootScale() const
{
    if (m_RenderMode != CanvasRenderMode::ScreenSpace)
        return 1.0f;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(static_cast<float>(Screen::Width())) : 1.0f;
}

void Canvas::DriveRootRect()
{
    // m_Driving turns away a call that comes back in while the setters below run.
    if (m_Driving || m_RenderMode != CanvasRenderMode::ScreenSpace || !IsRootCanvas())
        return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    m_Driving = true;
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const float scale = RootScale();
    Transform& transform = GetNode().GetTransform();
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f))
        transform.SetLocalScale({scale, scale, 1.0f});
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // With a 1920x1080 screen and scale 2 the size is 960x540, which the local scale brings back
    // to full screen; the middle pivot then sits at (960, 540).
    rect->SetSizeDelta(screen / scale);
    rect->SetAnchoredPosition(screen * 0.5f);
    m_Driving = false;
}

void Canvas::Awake()
{
    // The flag keeps a repeated Awake from listing the canvas twice, and pairs each CanvasGone
    // with an earlier CanvasWoke.
    if (!m_Listed)
    {
        m_Listed = true;
        Registry().push_back(Handle<Canvas>(this));
        UiSystems::CanvasWoke();
    }
    DriveRootRect();
}

void Canvas::OnEnable()
{
    DriveRootRect();
    UpdateCameraPass(IsActiveAndEnabled());
}

void Canvas::OnDisable()
{
    // Passes false outright, so the result does not depend on what IsActiveAndEnabled reports
    // during the callback.
    UpdateCameraPass(false);
}

void Canvas::OnDestroy()
{
    if (m_CameraPass >= 0)
        RenderPasses::Remove(m_CameraPass);
    m_CameraPass = -1;
    std::erase_if(Registry(), [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
    if (m_Listed)
        UiSystems::CanvasGone();
    m_Listed = false;
}

void Canvas::VisitFields(FieldVisitor& visitor)
{
    visitor.Enum("m_RenderMode", m_RenderMode, RENDER_MODE_NAMES);
    visitor.Value("m_SortOrder", m_SortOrder);
    visitor.Value("m_OverrideSorting", m_OverrideSorting);
    visitor.Ref("m_WorldCamera", m_WorldCamera);
}

} // namespace Engine
