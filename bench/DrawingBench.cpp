// Drawing on the software renderer, offscreen at the game's full window size: a screen of textured 2D layers and a
// small lit scene of toon monsters. Run with SDL_VIDEODRIVER=offscreen or under Xvfb.

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace
{

using namespace Engine;

// The window and the overlay quads use the same numbers, so a quad from 0, 0 to WIDTH, HEIGHT
// covers the window exactly.
constexpr int WIDTH = 1500, HEIGHT = 900;

// The window is declared before the renderer because the renderer is built from it. Members are
// destroyed in reverse order, so the window also outlives the renderer.
struct Offscreen
{
    Window window{[]
                  {
                      WindowOptions options;
                      options.headless = true;
                      options.width = WIDTH;
                      options.height = HEIGHT;
                      return options;
                  }()};
    FrameRenderer renderer{window};

    // One window and renderer serve all the benches here. They are made on the first call, so that
    // cost falls outside the timed loops, and they live until the process ends.
    static Offscreen& Get()
    {
        static Offscreen offscreen;
        return offscreen;
    }
    /// Draws a frame and waits for the GL to finish it, so the time is the drawing's.
    void Frame()
    {
        renderer.RenderFrame();
        glFinish();
    }
};

// Fills all four channels, alpha included, with a scattered but repeatable pattern, so blending
// has varied values to work on and each run draws the same picture.
std::shared_ptr<Texture> Noise(int size)
{
    auto texture = Texture::Create(size, size);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    // Keeps bits 24 to 31 of the product. Bytes 0 to 3 come out as 0, 158, 60 and 218, which is
    // the first pixel's colour and alpha.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    texture->SetPixels(pixels.data());
    return texture;
}

// Two triangles, 0-1-2 and 0-2-3, share the diagonal from x0, y0 to x1, y1. The whole texture is
// stretched over the quad.
void AddQuad(Renderer2D& r, const DrawState2D& state, float x0, float y0, float x1, float y1)
{
    const glm::u8vec4 white{255, 255, 255, 255};
    const Vertex2D v[] = {{{x0, y0, 0}, {0, 0}, white},
                          {{x0, y1, 0}, {0, 1}, white},
                          {{x1, y1, 0}, {1, 1}, white},
                          {{x1, y0, 0}, {1, 0}, white}};
    const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    r.Submit(state, v, i);
}

/// Full-window textured layers (a background and panels): the cost of overdraw.
void BM_FullScreenLayers(benchmark::State& state)
{
    Offscreen& gl = Offscreen::Get();
    // Empties the world so that nodes left by an earlier bench do not add to the frame.
    World::Reset();
    auto texture = Noise(256);
    const int layers = static_cast<int>(state.range(0));
    // The callback holds references to the locals of this function and runs inside every frame. It
    // must be removed before they go out of scope, or later benches would call it with dead
    // references.
    const int id = RenderPasses::AddOverlay(0,
                                            [&](Renderer2D& r)
                                            {
                                                DrawState2D s{texture.get(), BlendMode::Alpha};
                                                for (int i = 0; i < layers; ++i)
                                                    AddQuad(r, s, 0, 0, WIDTH, HEIGHT);
                                            });
    for (auto _ : state)
        gl.Frame();
    RenderPasses::Remove(id);
    // Taken from the last frame alone, so it is a count per frame and not a sum over the run.
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
}
// The two runs differ by three layers, so a third of the difference in time is about the cost of
// one layer.
BENCHMARK(BM_FullScreenLayers)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

/// A screen of small icons from one atlas page: the cost of batching many quads.
void BM_ManySprites(benchmark::State& state)
{
    Offscreen& gl = Offscreen::Get();
    World::Reset();
    auto atlas = Noise(512);
    const int id = RenderPasses::AddOverlay(0,
                                            [&](Renderer2D& r)
                                            {
                                                DrawState2D s{atlas.get(), BlendMode::Alpha};
                                                // Steps of 40 give 38 columns and 23 rows, 874 quads
                                                // in all, each 32 wide with a gap of 8. The last
                                                // column starts at 1480 and the last row at 880, so
                                                // both run past the window's edge. All quads share
                                                // one draw state, which is what lets them be
                                                // batched.
                                                for (int y = 0; y < HEIGHT; y += 40)
                                                    for (int x = 0; x < WIDTH; x += 40)
                                                        AddQuad(r, s, x, y, x + 32.0f, y + 32.0f);
                                            });
    for (auto _ : state)
        gl.Frame();
    RenderPasses::Remove(id);
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
}
BENCHMARK(BM_ManySprites)->Unit(benchmark::kMillisecond);

// Builds a unit sphere from rings + 1 rows of points, pole to pole. Each row has one point more
// than it has segments, so the first and last lie on the same meridian and close the seam. With 16
// rings that makes 17 rows of 33, or 561 points, and 1024 triangles.
std::shared_ptr<Mesh> Sphere(int rings)
{
    auto mesh = std::make_shared<Mesh>("sphere");
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
    const int segments = rings * 2, row = segments + 1;
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j)
        {
            // Dividing phi by rings and not by segments is right for a full turn: j goes up to
            // twice rings, so phi ends at two pi.
            const float theta = 3.14159265f * i / rings, phi = 3.14159265f * j / rings;
            positions.push_back({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
        }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j)
        {
            // a and b are neighbours in one row, c and d the points under them in the next. With
            // 16 rings a row is 33 long, so i = 1, j = 2 gives 35, 36, 68 and 69. At the poles a
            // whole row falls on one point, so one triangle of each pair there has no area.
            const auto a = static_cast<std::uint32_t>(i * row + j), b = a + 1, c = a + row, d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(indices));
    // Comes after the positions and the indices, since the normals are worked out from both.
    mesh->RecalculateNormals();
    return mesh;
}

/// Two teams of toon monsters on lit ground under a perspective camera.
void BM_ToonScene(benchmark::State& state)
{
    Offscreen& gl = Offscreen::Get();
    World::Reset();
    Node* eye = Node::Create("camera");
    eye->GetTransform().SetPosition({0, 6, -12});
    eye->GetTransform().LookAt({0, 0, 0});
    eye->AddComponent<Camera>();
    // The angles are given in degrees, 50 about x and 30 about y, and glm::quat needs radians.
    Node::Create("sun")->AddComponent<Light>()->GetTransform().SetRotation(
        glm::quat(glm::radians(glm::vec3(50, 30, 0))));

    auto ground = Material::Create(std::string(ShaderLibrary::LIT));
    ground->SetTexture(Material::MAIN_TEX, Noise(256));
    ground->SetTextureScale(Material::MAIN_TEX, {8, 8});
    auto* floor = Node::Create("ground")->AddComponent<MeshRenderer>();
    auto plane = std::make_shared<Mesh>("ground");
    // The corners run in the order that makes the triangles face up, in agreement with the normals
    // below.
    plane->SetPositions({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}});
    plane->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    plane->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    plane->SetIndices({0, 1, 2, 0, 2, 3});
    floor->SetMesh(plane);
    floor->SetSharedMaterial(ground);

    // One mesh is shared by all ten monsters, but each gets a material of its own so that it can
    // have its own colour.
    auto body = Sphere(16);
    for (int i = 0; i < 10; ++i)
    {
        auto* monster = Node::Create("monster")->AddComponent<MeshRenderer>();
        monster->SetMesh(body);
        monster->SetSharedMaterial(Material::Create(std::string(ShaderLibrary::TOON)));
        monster->GetMaterial()->SetColor(Material::COLOR, {0.3f + 0.07f * i, 0.6f, 0.9f - 0.07f * i, 1});
        // Five columns 2.5 apart from -5 to 5, the first five monsters at z = -3 and the rest at
        // 3. Monster 7 stands at x = 0, z = 3. A height of 1 rests the unit sphere on the ground.
        monster->GetTransform().SetPosition({(i % 5) * 2.5f - 5, 1, i < 5 ? -3.0f : 3.0f});
    }
    for (auto _ : state)
        gl.Frame();
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
    World::Reset();
}
BENCHMARK(BM_ToonScene)->Unit(benchmark::kMillisecond);

/// Five bobbing toon monsters, each with a looping spark effect, and a gesture trail: a battle's busiest frame.
/// Each iteration steps the animators and particles one frame and draws.
void BM_MonstersWithEffects(benchmark::State& state)
{
    Offscreen& gl = Offscreen::Get();
    World::Reset();
    Node* eye = Node::Create("camera");
    eye->GetTransform().SetPosition({0, 4, -10});
    eye->GetTransform().LookAt({0, 1, 0});
    eye->AddComponent<Camera>();
    Node::Create("sun")->AddComponent<Light>()->GetTransform().SetRotation(
        glm::quat(glm::radians(glm::vec3(50, 30, 0))));

    auto bob = std::make_shared<AnimationClip>();
    bob->name = "Bob";
    // The track finds its node by name, so "Body" must match the child created below. The first
    // and last keys are equal, so the height has no jump when the clip starts again.
    bob->tracks.push_back({"Body",
                           ClipProperty::Translation,
                           "_Color",
                           {0.0f, 0.5f, 1.0f},
                           {glm::vec4(0, 1, 0, 0), glm::vec4(0, 1.4f, 0, 0), glm::vec4(0, 1, 0, 0)}});
    bob->tracks.push_back(
        {"Body", ClipProperty::Color, "_Color", {0.0f, 1.0f}, {glm::vec4(1.0f), glm::vec4(1.0f, 0.8f, 0.8f, 1.0f)}});
    auto controller = std::make_shared<AnimatorController>();
    // The state refers to the clip by name, so "Bob" must be the same here and in the clip.
    controller->states.push_back({"Idle", "Bob", 1.0f});

    auto body = Sphere(16);
    std::vector<Animator*> animators;
    std::vector<ParticleSystem*> effects;
    for (int i = 0; i < 5; ++i)
    {
        Node* monster = Node::Create("monster");
        monster->GetTransform().SetPosition({i * 2.5f - 5, 0, 0});
        // The animator sits on the parent and moves only this child, so the monster's place in the
        // row is kept while the body bobs.
        Node* bodyNode = Node::Create("Body", monster);
        auto* renderer = bodyNode->AddComponent<MeshRenderer>();
        renderer->SetMesh(body);
        renderer->SetSharedMaterial(Material::Create(std::string(ShaderLibrary::TOON)));
        auto* animator = monster->AddComponent<Animator>();
        animator->AddClip(bob);
        animator->SetController(controller);
        // Speeds from 0.8 to 1.2 make the five drift apart instead of moving in step.
        animator->SetSpeed(0.8f + 0.1f * i);
        animators.push_back(animator);

        auto* sparks = Node::Create("sparks", monster)->AddComponent<ParticleSystem>();
        ParticleSettings& s = sparks->Settings();
        // Each effect has its own seed, so the five differ, yet every run repeats.
        s.seed = static_cast<std::uint64_t>(i + 1);
        // With lifetimes of 0.6 to 1.2 seconds, 60 sparks a second keep between 36 and 72 alive in
        // each effect once it has filled up.
        s.rate = 60.0f;
        s.lifetimeMin = 0.6f;
        s.lifetimeMax = 1.2f;
        s.speedMin = 1.0f;
        s.speedMax = 2.0f;
        s.sizeMin = 0.1f;
        s.sizeMax = 0.3f;
        s.gravity = 0.3f;
        s.shape = ParticleShape::Sphere;
        s.radius = 0.5f;
        s.colorMin = {1, 0.5f, 0.1f, 1};
        s.colorMax = {1, 0.9f, 0.3f, 1};
        s.colorOverLifetime = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
        sparks->GetTransform().SetLocalPosition({0, 1, 0});
        sparks->Play();
        effects.push_back(sparks);
    }
    auto* trail = Node::Create("trail")->AddComponent<LineRenderer>();
    for (int i = 0; i < 32; ++i)
        trail->AddPoint({i * 0.3f - 5, 2 + std::sin(i * 0.4f), -1});
    trail->WidthCurve() = {{0.0f, 0.0f}, {1.0f, 1.0f}};

    for (auto _ : state)
    {
        // The world is not stepped in this bench, so animators and particles are moved by hand,
        // both by a thirtieth of a second. Without these calls the same picture would be drawn
        // each time.
        for (Animator* animator : animators)
            animator->Step(1.0f / 30.0f);
        for (ParticleSystem* sparks : effects)
            sparks->Simulate(1.0f / 30.0f);
        gl.Frame();
    }
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
    state.counters["triangles"] = gl.renderer.LastFrame().triangles;
    World::Reset();
}
BENCHMARK(BM_MonstersWithEffects)->Unit(benchmark::kMillisecond);

} // namespace
