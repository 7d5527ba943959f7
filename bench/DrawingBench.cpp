// Drawing on the software renderer, offscreen at the game's full window size: a screen of textured 2D layers and a
// small lit scene of toon monsters. Run with SDL_VIDEODRIVER=offscreen or under Xvfb.

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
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

constexpr int WIDTH = 1500, HEIGHT = 900;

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

std::shared_ptr<Texture> Noise(int size)
{
    auto texture = Texture::Create(size, size);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    texture->SetPixels(pixels.data());
    return texture;
}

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
    World::Reset();
    auto texture = Noise(256);
    const int layers = static_cast<int>(state.range(0));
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
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
}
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

std::shared_ptr<Mesh> Sphere(int rings)
{
    auto mesh = std::make_shared<Mesh>("sphere");
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
    const int segments = rings * 2, row = segments + 1;
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j)
        {
            const float theta = 3.14159265f * i / rings, phi = 3.14159265f * j / rings;
            positions.push_back({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
        }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j)
        {
            const auto a = static_cast<std::uint32_t>(i * row + j), b = a + 1, c = a + row, d = c + 1;
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(indices));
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
    Node::Create("sun")->AddComponent<Light>()->GetTransform().SetRotation(
        glm::quat(glm::radians(glm::vec3(50, 30, 0))));

    auto ground = Material::Create(std::string(ShaderLibrary::LIT));
    ground->SetTexture(Material::MAIN_TEX, Noise(256));
    ground->SetTextureScale(Material::MAIN_TEX, {8, 8});
    auto* floor = Node::Create("ground")->AddComponent<MeshRenderer>();
    auto plane = std::make_shared<Mesh>("ground");
    plane->SetPositions({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}});
    plane->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    plane->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    plane->SetIndices({0, 1, 2, 0, 2, 3});
    floor->SetMesh(plane);
    floor->SetSharedMaterial(ground);

    auto body = Sphere(16);
    for (int i = 0; i < 10; ++i)
    {
        auto* monster = Node::Create("monster")->AddComponent<MeshRenderer>();
        monster->SetMesh(body);
        monster->SetSharedMaterial(Material::Create(std::string(ShaderLibrary::TOON)));
        monster->GetMaterial()->SetColor(Material::COLOR, {0.3f + 0.07f * i, 0.6f, 0.9f - 0.07f * i, 1});
        monster->GetTransform().SetPosition({(i % 5) * 2.5f - 5, 1, i < 5 ? -3.0f : 3.0f});
    }
    for (auto _ : state)
        gl.Frame();
    state.counters["draws"] = gl.renderer.LastFrame().drawCalls;
    World::Reset();
}
BENCHMARK(BM_ToonScene)->Unit(benchmark::kMillisecond);

} // namespace
