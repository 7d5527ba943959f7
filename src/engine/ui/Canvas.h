#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"

#include <vector>

namespace Engine
{

class Camera;

enum class CanvasRenderMode
{
    ScreenSpace, ///< drawn over every camera; world units are screen pixels divided by the scale factor
    WorldSpace,  ///< a rectangle in the scene, drawn into its camera's target after the scene
};

/// The root of a tree of UI rectangles that it draws in hierarchy order. A nested canvas draws in its parent's
/// order unless it overrides sorting, in which case it lies at its own fixed sort order among all canvases.
/// Switching the component off hides the subtree; the nodes stay active, so their components and routines run on.
class Canvas final : public Component
{
public:
    CanvasRenderMode RenderMode() const { return m_RenderMode; }
    /// A canvas switched to world space keeps the rectangle and scale it had; place it afterwards.
    void SetRenderMode(CanvasRenderMode mode);
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }
    /// The camera a world-space canvas is drawn by and hit through (null: the main camera).
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// The camera through which pointers reach the node's canvas (null for screen space).
    static Camera* EventCameraFor(const Node& node);

    /// The nearest canvas above this one, or null for a root canvas.
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    /// Whether this canvas starts a draw layer of its own (a root, or nested with its own sort order).
    bool StartsLayer() const { return IsRootCanvas() || m_OverrideSorting; }
    /// Screen pixels per canvas unit (from the root's scaler; 1 without one).
    float ScaleFactor() const;
    /// A screen-space root canvas covers the screen: its rectangle is driven from the screen size and the scaler.
    void DriveRootRect();

    /// Keeps a world-space root canvas's drawing pass on its camera (the main camera may change); the layout
    /// phase calls it every frame.
    void UpdateCameraPass(bool drawn);

    /// Every canvas that exists, enabled or not, in the order they woke.
    static const std::vector<Canvas*>& All();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Canvas"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The scale a root canvas has from its scaler and the screen.
    float RootScale() const;

    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpace;
    int m_SortOrder = 0;
    bool m_OverrideSorting = false;
    Handle<Camera> m_WorldCamera;
    int m_CameraPass = -1;
    Camera* m_PassCamera = nullptr;
    bool m_Driving = false;
    bool m_Listed = false;
};

} // namespace Engine
