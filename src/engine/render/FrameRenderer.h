#pragma once

#include "engine/render/GlContext.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Camera;
class Material;
class ShaderProgram;
class SpriteBatch;
class Window;
struct RenderItem;

/// Draws a frame: every enabled camera in depth order (its renderers culled, sorted and drawn, then its camera
/// passes), then the overlays into the window. Opaque items go front to back, transparent ones back to front.
/// Nothing in a frame depends on time or addresses: the same scene gives the same picture.
class FrameRenderer
{
public:
    explicit FrameRenderer(Window& window);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Draws the whole frame into the window's picture (not presented).
    void RenderFrame();
    /// Draws one camera into its target, with its camera passes.
    void RenderCamera(Camera& camera);

    /// Keeps Screen's size in step with the window at the start of every frame's Input phase, and runs RenderFrame
    /// and presents the window in its Draw phase. Headless programs leave it off and call RenderFrame only when
    /// they need a picture. A world reset drops the hooks: attach again after one.
    void AttachToWorld();
    void DetachFromWorld();

    /// Counts of the last RenderFrame.
    const RenderStats& LastFrame() const { return m_LastFrame; }

private:
    struct Sorted;
    /// What the camera uniforms hold for the camera being drawn.
    struct CameraUniforms
    {
        glm::mat4 view{1.0f};
        glm::mat4 viewProj{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 lightDirection{0.0f, 1.0f, 0.0f};
        glm::vec3 lightColor{0.0f};
    };
    void DrawItem(const RenderItem& item, const Camera& camera);
    void ApplyMaterial(const Material& material, ShaderProgram& program);
    void ApplyCamera(ShaderProgram& program, const Camera& camera);
    /// Tells Screen the window's drawable size; returns it.
    glm::ivec2 SyncScreenSize();

    Window& m_Window;
    std::unique_ptr<SpriteBatch> m_Sprites;
    std::vector<RenderItem> m_Items;
    std::vector<Sorted> m_Order;
    RenderStats m_LastFrame;
    CameraUniforms m_Camera;
    static constexpr int SCREEN_SYNC_ORDER = -1000;
    int m_SystemIds[2] = {0, 0};
    std::weak_ptr<int> m_Attached;
    // What the GL holds now, so that equal consecutive draws set nothing twice.
    unsigned m_CameraStamp = 0;
    std::vector<std::pair<const ShaderProgram*, unsigned>> m_ProgramStamps;
    const Material* m_LastMaterial = nullptr;
    unsigned m_LastMaterialVersion = 0;
    const ShaderProgram* m_LastProgram = nullptr;
};

} // namespace Engine
