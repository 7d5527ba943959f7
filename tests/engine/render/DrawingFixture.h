#pragma once

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "support/HeadlessGl.h"

#include <gtest/gtest.h>
#include <memory>

namespace TestSupport
{

/// A square in the node's xy plane, half size 1, facing -z (toward a camera at the origin looking along +z), with
/// texture coordinates (0, 0) at its lower left.
inline std::shared_ptr<Engine::Mesh> MakeQuad(float halfSize = 1.0f)
{
    auto mesh = std::make_shared<Engine::Mesh>("quad");
    const float h = halfSize;
    mesh->SetPositions({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

inline std::shared_ptr<Engine::Material> Flat(const glm::vec4& color,
                                              Engine::BlendMode blend = Engine::BlendMode::Opaque)
{
    auto material = Engine::Material::Create(std::string(Engine::ShaderLibrary::UNLIT));
    material->SetColor(Engine::Material::COLOR, color);
    material->SetBlend(blend);
    return material;
}

/// A fresh world with the shared offscreen window; each test builds its scene and reads the picture back.
class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::World::Reset();
        Engine::RenderSettings::Reset();
        gl = &HeadlessGl::Get(64, 64);
    }
    void TearDown() override { Engine::World::Reset(); }

    /// An orthographic camera at the origin looking along +z that sees [-1, 1] in x and y.
    Engine::Camera* MakeCamera(const glm::vec4& background = {0, 0, 0, 1})
    {
        Engine::Node* node = Engine::Node::Create("camera");
        auto* camera = node->AddComponent<Engine::Camera>();
        camera->SetProjection(Engine::CameraProjection::Orthographic);
        camera->SetOrthographicSize(1.0f);
        camera->SetClipPlanes(0.1f, 100.0f);
        camera->SetBackgroundColor(background);
        return camera;
    }

    Engine::MeshRenderer* MakeRenderer(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                                       const glm::vec3& position = {0, 0, 5}, int layer = 0)
    {
        Engine::Node* node = Engine::Node::Create("shape");
        node->SetLayer(layer);
        node->GetTransform().SetPosition(position);
        auto* renderer = node->AddComponent<Engine::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    Engine::Image Draw()
    {
        gl->renderer->RenderFrame();
        return gl->window->ReadPixels();
    }

    HeadlessGl* gl = nullptr;
};

/// Colour channels within a tolerance of the expected 0..1 values.
inline ::testing::AssertionResult Near(const glm::u8vec4& got, const glm::vec4& want, int tolerance = 3)
{
    for (int i = 0; i < 4; ++i)
        if (std::abs(static_cast<int>(got[i]) - static_cast<int>(want[i] * 255.0f + 0.5f)) > tolerance)
            return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                                 << ", " << int(got.a) << "), want (" << want.r * 255 << ", "
                                                 << want.g * 255 << ", " << want.b * 255 << ", " << want.a * 255 << ")";
    return ::testing::AssertionSuccess();
}

} // namespace TestSupport
