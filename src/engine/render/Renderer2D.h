#pragma once

#include <cstdint>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>

namespace Engine
{

class Texture;
class Camera;

struct Vertex2D
{
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

enum class BlendMode
{
    Opaque,
    Alpha,
    Additive,
};

/// How one run of 2D triangles is drawn. Runs with equal state are batched into one draw call.
struct DrawState2D
{
    Texture* texture = nullptr; ///< null: plain white
    BlendMode blend = BlendMode::Alpha;
    bool greyscale = false;
    /// The texture holds coverage in its red channel (glyph atlases), tinted by the vertex colour.
    bool alphaFromRed = false;
    std::optional<glm::ivec4> scissor; ///< x, y, width, height in target pixels, origin bottom left
};

/// Batches textured triangles (sprites, glyphs) and draws them in submission order.
class Renderer2D
{
public:
    virtual ~Renderer2D() = default;
    virtual void Submit(const DrawState2D& state, std::span<const Vertex2D> vertices,
                        std::span<const std::uint32_t> indices) = 0;
    /// Draws what is pending; further submissions start a new batch.
    virtual void Flush() = 0;
    /// The current transform from submitted positions to clip space.
    virtual const glm::mat4& ViewProjection() const = 0;
    virtual glm::ivec2 TargetSize() const = 0;
};

/// Drawing passes that other engine parts add: screen overlays after all cameras (screen-space canvases) and
/// passes drawn into one camera's target after its scene (world-space canvases).
class RenderPasses
{
public:
    using Pass = std::function<void(Renderer2D&)>;
    /// Draw after every camera, in ascending order; positions are pixels from the bottom left.
    static int AddOverlay(int order, Pass pass);
    /// Draw into camera's target after its scene, with the camera's view-projection.
    static int AddCameraPass(Camera* camera, int order, Pass pass);
    static void Remove(int id);

    /// Called by the frame renderer: runs the overlays, or one camera's passes, in order. A pass that throws is
    /// logged and skipped, so that one broken canvas leaves the rest of the frame standing.
    static void DrawOverlays(Renderer2D& renderer);
    static void DrawCameraPasses(const Camera& camera, Renderer2D& renderer);
};

} // namespace Engine
