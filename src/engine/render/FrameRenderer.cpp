/*
 * Draws a frame: each enabled camera in depth order, then the overlays on the window. For each
 * camera it clears, culls renderers, collects their items, sorts them and draws them pass by pass,
 * then runs the camera's sprite passes. Uniforms are sent sparingly: a stamp per program tells
 * whether it has the current camera's values, and the last material, its version and the program
 * tell whether properties must be sent again. Attached to a world, it syncs the screen size in the
 * input phase and renders and presents in the draw phase.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlState.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <string>

namespace Engine
{

// A sort record that points into m_Items by index, so sorting moves these small records and leaves
// the items where they are. The indices hold only until m_Items is refilled for the next camera.
struct FrameRenderer::Sorted
{
    int item;
    int queue;
    float depth; ///< along the camera's forward axis; transparent items store it negated
};

namespace
{

bool EndsWith(const std::string& s, std::string_view end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Linear search for a shader's default value. The pointer refers into the list itself, so it is
// valid only as long as the list is unchanged; null means the shader declares no such default.
template <class T>
const T* FindDefault(const std::vector<std::pair<std::string, T>>& list, std::string_view name)
{
    for (const auto& [key, value] : list)
        if (key == name)
            return &value;
    return nullptr;
}

} // namespace

FrameRenderer::FrameRenderer(Window& window) : m_Window(window), m_Sprites(std::make_unique<SpriteBatch>()) {}

// The systems' callbacks capture this, so they must leave the world before the renderer goes.
FrameRenderer::~FrameRenderer()
{
    DetachFromWorld();
}

void FrameRenderer::AttachToWorld()
{
    // Still attached: a second call would register both systems twice and draw each frame twice.
    if (!m_Attached.expired())
        return;
    // The systems hold the token: when a world reset drops its systems, the token goes with them and the ids are
    // known to be stale.
    auto token = std::make_shared<int>(0);
    // m_Attached does not keep the token alive. Once this function returns, only the copies
    // captured by the two callbacks do, which is why expiry tells that the systems are gone.
    m_Attached = token;
    World& world = World::Get();
    // The screen's size is right before input and layout read it, in the frame of a resize.
    m_SystemIds[0] = world.AddSystem(
        FramePhase::Input, [this, token] { SyncScreenSize(); }, SCREEN_SYNC_ORDER);
    m_SystemIds[1] = world.AddSystem(FramePhase::Draw,
                                     [this, token]
                                     {
                                         RenderFrame();
                                         m_Window.Present();
                                     });
}

void FrameRenderer::DetachFromWorld()
{
    // With the token expired the ids are stale and are left alone, so detaching twice or after a
    // world reset does nothing.
    if (!m_Attached.expired())
        for (int id : m_SystemIds)
            World::Get().RemoveSystem(id);
    m_Attached.reset();
}

glm::ivec2 FrameRenderer::SyncScreenSize()
{
    const glm::ivec2 size = m_Window.Size();
    if (size.x != Screen::Width() || size.y != Screen::Height())
        Screen::SetSize(size.x, size.y);
    return size;
}

void FrameRenderer::RenderFrame()
{
    // Counters start from zero here and are copied to m_LastFrame at the end, so readers of that
    // copy see a whole frame, not one in progress.
    GlContext::Stats() = {};
    const glm::ivec2 size = SyncScreenSize();
    const std::vector<Camera*> cameras = Camera::AllEnabled();

    // The window starts each frame cleared, whatever the cameras do; a first camera that clears all of it does
    // that anyway (a clear of the full window costs about a millisecond on the software renderer).
    const auto firstOnWindow =
        std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->TargetTexture(); });
    // Cameras that draw to a texture are passed over, as they leave the window untouched. The
    // first one on the window must clear colour, not just depth, and cover each pixel; a
    // half-width viewport, for instance, still needs the clear below.
    const bool coveredByCamera = firstOnWindow != cameras.end() &&
                                 (*firstOnWindow)->ClearFlags() == CameraClear::Color &&
                                 (*firstOnWindow)->PixelRect() == glm::ivec4(0, 0, size.x, size.y);
    if (!coveredByCamera)
    {
        m_Window.BindTarget();
        GlState::SetScissor(std::nullopt);
        GlState::SetDepth(true, true);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    for (Camera* camera : cameras)
        RenderCamera(*camera);

    // The last camera may have left a render texture bound and a smaller viewport set. Overlays
    // use one unit per pixel with the origin at the bottom left, and a deep z range so that their
    // z values are not clipped.
    m_Window.BindTarget();
    glViewport(0, 0, size.x, size.y);
    m_Sprites->Begin(
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -10000.0f, 10000.0f), size);
    RenderPasses::DrawOverlays(*m_Sprites);
    m_Sprites->Flush();
    m_LastFrame = GlContext::Stats();
}

void FrameRenderer::RenderCamera(Camera& camera)
{
    // A camera whose rectangle has no pixels is skipped before it binds or clears anything.
    const glm::ivec4 rect = camera.PixelRect();
    if (rect.z <= 0 || rect.w <= 0)
        return;
    if (const auto& target = camera.TargetTexture())
        target->Bind();
    else
        m_Window.BindTarget();
    glViewport(rect.x, rect.y, rect.z, rect.w);
    if (camera.ClearFlags() != CameraClear::Nothing)
    {
        // Clearing obeys the scissor and the depth mask, not the viewport.
        GlState::SetScissor(rect);
        GlState::SetDepth(true, true);
        const glm::vec4& c = camera.BackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(camera.ClearFlags() == CameraClear::Color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                          : GL_DEPTH_BUFFER_BIT);
        GlState::SetScissor(std::nullopt);
    }

    // The camera's uniforms, sent to each program once per camera.
    const glm::mat4 view = camera.ViewMatrix();
    m_Camera.view = view;
    m_Camera.viewProj = camera.ProjectionMatrix() * view;
    m_Camera.position = camera.GetTransform().Position();
    const Light* light = Light::Main();
    // The shaders take the direction toward the light, hence the minus sign. Without a light the
    // colour is black, so the direction has no effect and ambient light alone remains.
    m_Camera.lightDirection = light ? -light->Direction() : glm::vec3(0.0f, 1.0f, 0.0f);
    m_Camera.lightColor = light ? glm::vec3(light->Color()) * light->Intensity() : glm::vec3(0.0f);
    // A new stamp makes the entry of each program out of date at once, so ApplyCamera sends the
    // values again on first use, without a walk over the programs.
    ++m_CameraStamp;
    // Forgetting the last material makes the first item send its properties and bind its textures
    // again, whatever was drawn since the previous camera. It also picks up a changed fog colour,
    // which is sent with the material.
    m_LastMaterial = nullptr;
    m_LastProgram = nullptr;

    // Cull whole renderers, collect their items.
    m_Items.clear();
    const Frustum frustum(m_Camera.viewProj);
    RenderStats& stats = GlContext::Stats();
    const auto& renderers = Renderer::All();
    for (std::size_t i = 0; i < renderers.size(); ++i)
    {
        Renderer* r = renderers[i];
        if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->GetNode().Layer()))
            continue;
        // Both counters add up over the cameras of a frame, so a renderer seen by two cameras
        // counts as drawn twice.
        if (!frustum.Intersects(r->WorldBounds()))
        {
            ++stats.renderersCulled;
            continue;
        }
        ++stats.renderersDrawn;
        r->Collect(camera, m_Items);
    }

    // Opaque front to back (less overdraw), transparent back to front; creation order breaks ties.
    const glm::vec3 forward = camera.GetTransform().Forward();
    m_Order.clear();
    for (std::size_t i = 0; i < m_Items.size(); ++i)
    {
        const RenderItem& item = m_Items[i];
        // Depth is taken at the centre of the mesh's bounds, not at the node's origin, which may
        // lie far from the geometry.
        const glm::vec3 centre(item.model * glm::vec4(item.mesh->GetBounds().center, 1.0f));
        const float depth = glm::dot(centre - m_Camera.position, forward);
        const bool transparent = item.material->IsTransparent();
        // One ascending sort serves both orders: opaque items at distances 2 and 10 draw in that
        // order, while transparent ones are stored as -2 and -10, so the farther one comes first.
        m_Order.push_back({static_cast<int>(i), item.material->RenderQueue(), transparent ? -depth : depth});
    }
    // The queue decides before depth, so a lower queue is drawn entirely before a higher one,
    // whatever the distances.
    std::stable_sort(m_Order.begin(), m_Order.end(),
                     [](const Sorted& a, const Sorted& b)
                     { return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth; });
    for (const Sorted& s : m_Order)
        DrawItem(m_Items[s.item], camera);

    const glm::ivec2 targetSize = camera.TargetSize();
    // Camera sprites come after all its meshes, in world space, through the same view-projection
    // matrix.
    m_Sprites->Begin(m_Camera.viewProj, targetSize);
    RenderPasses::DrawCameraPasses(camera, *m_Sprites);
    m_Sprites->Flush();
}

// Sends the per-camera values unless this program already has them. Programs are recognised by
// address. With stamp 7 current, an entry at 6 is updated and sent, and further items with the
// same program return early until the next camera raises the stamp.
void FrameRenderer::ApplyCamera(ShaderProgram& program, const Camera& /*camera*/)
{
    auto known = std::find_if(m_ProgramStamps.begin(), m_ProgramStamps.end(),
                              [&program](const auto& entry) { return entry.first == &program; });
    if (known == m_ProgramStamps.end())
        m_ProgramStamps.emplace_back(&program, m_CameraStamp);
    else if (known->second == m_CameraStamp)
        return;
    else
        known->second = m_CameraStamp;
    const ShaderProgram::Builtins& b = program.Builtin();
    const RenderSettings& settings = RenderSettings::Get();
    program.Set(b.view, m_Camera.view);
    program.Set(b.viewProj, m_Camera.viewProj);
    program.Set(b.cameraPosition, m_Camera.position);
    program.Set(b.lightDirection, m_Camera.lightDirection);
    program.Set(b.lightColor, m_Camera.lightColor);
    program.Set(b.ambient, glm::vec3(settings.ambient));
    program.Set(b.fogParams, glm::vec3(settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f));
}

void FrameRenderer::ApplyMaterial(const Material& material, ShaderProgram& program)
{
    const ShaderDefinition* definition = ShaderLibrary::Find(material.Shader());
    // Every property uniform of the program gets the material's value or the shader's default, so nothing carries
    // over from the previous material.
    const auto& samplers = program.Samplers();
    // Samplers beyond the available texture units are left out.
    const std::size_t units = std::min(samplers.size(), GlState::TEXTURE_UNITS);
    std::array<unsigned, GlState::TEXTURE_UNITS> textures{};
    for (std::size_t unit = 0; unit < units; ++unit)
    {
        // Dropping the first letter turns a uniform name into a property name: u_MainTex becomes
        // _MainTex.
        const TextureSlot* slot = material.FindTextureSlot(std::string_view(samplers[unit]).substr(1));
        // White stands in for a missing texture, because multiplying by it leaves the colour
        // unchanged.
        textures[unit] = slot && slot->texture ? slot->texture->Bind() : GlState::WhiteTexture();
    }
    // Binding happens after all uploads: an upload uses unit 0.
    for (std::size_t unit = 0; unit < units; ++unit)
        GlState::BindTexture(static_cast<int>(unit), textures[unit]);

    for (const ShaderProgram::Uniform& u : program.Uniforms())
    {
        const std::string_view property = std::string_view(u.name).substr(1);
        // A vec4 ending in _ST holds the scale in xy and the offset in zw of the texture it is
        // named after: _MainTex_ST loses three characters and finds the slot _MainTex. Without a
        // slot, scale 1 and offset 0 leave the coordinates as they are. This test must come before
        // the plain vec4 branch, which would treat the uniform as a colour.
        if (u.type == GL_FLOAT_VEC4 && EndsWith(u.name, "_ST"))
        {
            const TextureSlot* slot = material.FindTextureSlot(property.substr(0, property.size() - 3));
            program.Set(u.location, slot ? glm::vec4(slot->scale, slot->offset) : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
        }
        else if (u.type == GL_FLOAT_VEC4)
        {
            // The material's own value wins, then the shader's default, then white; floats below
            // follow the same order and end at 0. Uniforms of other types are not set here.
            const glm::vec4* fallback = definition ? FindDefault(definition->colors, property) : nullptr;
            program.Set(u.location, material.HasColor(property) ? material.GetColor(property)
                                                                : (fallback ? *fallback : glm::vec4(1.0f)));
        }
        else if (u.type == GL_FLOAT)
        {
            const float* fallback = definition ? FindDefault(definition->floats, property) : nullptr;
            program.Set(u.location,
                        material.HasFloat(property) ? material.GetFloat(property) : (fallback ? *fallback : 0.0f));
        }
    }
    // Additive light fades to nothing in fog rather than to the fog's colour.
    const RenderSettings& settings = RenderSettings::Get();
    // Fog colour depends on the blend mode, so it is sent per material and not with the other fog
    // values in ApplyCamera.
    program.Set(program.Builtin().fogColor,
                material.Blend() == BlendMode::Additive ? glm::vec3(0.0f) : glm::vec3(settings.fogColor));
}

// Draws one item once for each pass of its shader, so a toon item is drawn twice: the body, then
// its outline. The program is put in use before any uniform is sent, and the culling, blending and
// depth states are set again for each pass.
void FrameRenderer::DrawItem(const RenderItem& item, const Camera& camera)
{
    const ShaderDefinition* definition = ShaderLibrary::Find(item.material->Shader());
    const int passes = definition ? static_cast<int>(definition->passes.size()) : 1;
    const glm::mat3 linear(item.model);
    // A negative determinant means the model mirrors the mesh, as a scale of (-1, 1, 1) does. That
    // reverses the triangles' winding, so the culling state has to know which side is the front.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
    // scale of (2, 1, 1) halves their x instead of doubling it. The shaders normalise the result.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (int pass = 0; pass < passes; ++pass)
    {
        ShaderProgram* program = ShaderLibrary::Program(item.material->Shader(), pass);
        if (!program)
            continue;
        GlState::UseProgram(program->Name());
        ApplyCamera(*program, camera);
        // The version catches a material edited since it was last sent, which the pointer alone
        // would miss. The program is compared too, since uniform values belong to a program:
        // passes with different programs each need the properties.
        if (item.material != m_LastMaterial || item.material->Version() != m_LastMaterialVersion ||
            program != m_LastProgram)
        {
            ApplyMaterial(*item.material, *program);
            m_LastMaterial = item.material;
            m_LastMaterialVersion = item.material->Version();
            m_LastProgram = program;
        }
        program->Set(program->Builtin().model, item.model);
        program->Set(program->Builtin().normalMatrix, normalMatrix);

        // A pass may fix its own culling, as the outline does by dropping front faces; otherwise
        // the material's two-sided flag decides. PassCull::None matches neither branch and keeps
        // both sides.
        const PassCull cull = definition ? definition->passes[pass].cull : PassCull::FromMaterial;
        CullFace face = CullFace::None;
        if (cull == PassCull::Front)
            face = CullFace::Front;
        else if (cull == PassCull::FromMaterial && !item.material->TwoSided())
            face = CullFace::Back;
        GlState::SetCull(face, mirrored);
        GlState::SetBlend(item.material->Blend());
        // The depth test stays on for each item, so transparent ones are still hidden behind
        // opaque geometry even when their material does not write depth.
        GlState::SetDepth(true, item.material->DepthWrite());
        item.mesh->Draw(item.subMesh);
    }
}

} // namespace Engine
