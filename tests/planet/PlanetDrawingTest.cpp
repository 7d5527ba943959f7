/*
 * Renders the built-in planet without a visible window, turns it to six sides and counts the
 * background pixels inside its outline. The background is a magenta the globe is not expected to
 * show, so such a pixel means one can see through the mesh. Camera and light stand still while the
 * globe turns, which lets the same outline serve each side.
 */
#include "RoadPlanet.h"
#include "TestAtlases.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/surface/PlanetShader.h"
#include "support/HeadlessGl.h"

#include <cstdlib>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// The built-in landscape drawn from several sides: inside the globe's outline no pixel shows the background, so no
// crack runs between the tops, walls and corners. With ORV_PLANET_SHOTS set the pictures are written there.
TEST(PlanetDrawing, TheGlobeHasNoCracksFromAnySide)
{
    // World and render settings are shared by the whole process, so whatever an earlier test left
    // there would show up in the picture.
    Engine::World::Reset();
    Engine::RenderSettings::Reset();
    constexpr int SIZE = 256;
    auto& gl = TestSupport::HeadlessGl::Get(SIZE, SIZE);

    const auto built = PlanetTest::BuiltInPlanet();
    Game::HexGridEditable& planet = *built;
    ASSERT_TRUE(planet.IsInitialized());

    Engine::Node* globe = Engine::Node::Create("planet");
    // The scale brings the mesh to the planet's radius. The outline below counts on that radius
    // being 0.3 of the camera's distance of 100.
    globe->GetTransform().SetLocalScale(glm::vec3(planet.m_PlanetRadius));
    auto* renderer = globe->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(planet.GetMesh());
    renderer->SetSharedMaterial(
        Game::PlanetShader::CreateMaterial(PlanetTest::TestAtlases::Terrain(), PlanetTest::TestAtlases::Connection()));

    const glm::vec4 background(1.0f, 0.0f, 1.0f, 1.0f);
    Engine::Node* eye = Engine::Node::Create("camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetClipPlanes(1.0f, 300.0f);
    camera->SetBackgroundColor(background);
    eye->GetTransform().SetPosition({0, 0, -100});
    eye->GetTransform().LookAt({0, 0, 0});
    Engine::Node* sun = Engine::Node::Create("sun");
    sun->AddComponent<Engine::Light>();
    sun->GetTransform().SetPosition({-60, 80, -100});
    sun->GetTransform().LookAt({0, 0, 0});

    const char* shots = std::getenv("ORV_PLANET_SHOTS");
    // Four turns about the vertical axis show the sides, and the two about the x axis show the
    // poles.
    const glm::vec3 turns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}};
    for (int side = 0; side < 6; ++side)
    {
        SCOPED_TRACE(side);
        globe->GetTransform().SetRotation(glm::quat(glm::radians(turns[side])));
        gl.renderer->RenderFrame();
        const Engine::Image image = gl.window->ReadPixels();
        // Written before the checks, so a side that fails still leaves its picture behind.
        if (shots != nullptr)
            image.WritePng(std::string(shots) + "/planet-" + std::to_string(side) + ".png");
        // The globe's outline: asin(0.3) seen through half of a 40 degree view, less a margin for the low cells.
        const float outline = 0.5f * SIZE * std::tan(std::asin(0.3f)) / std::tan(glm::radians(20.0f));
        int holes = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                // Measured from the middle of the pixel to the middle of the image, so x = 0 gives
                // -127.5 and x = 255 gives 127.5.
                const float dx = x + 0.5f - SIZE / 2.0f;
                const float dy = y + 0.5f - SIZE / 2.0f;
                if (dx * dx + dy * dy > 0.9f * 0.9f * outline * outline)
                    continue;
                const glm::u8vec4 p = image.At(x, y);
                // Thresholds rather than an exact match still catch pixels whose colour is
                // slightly off the pure background.
                holes += p.r > 200 && p.g < 40 && p.b > 200;
            }
        EXPECT_EQ(holes, 0);
        // Pixel (2, 2) lies about 177 pixels from the middle, well outside the globe. Seeing the
        // background there proves that it was drawn; without this a black frame would pass with no
        // holes.
        const glm::u8vec4 corner = image.At(2, 2);
        EXPECT_GT(corner.r, 200);
        EXPECT_LT(corner.g, 40);
    }
    // Runs while the planet is still in scope, so the world is reset before the planet is
    // destroyed.
    Engine::World::Reset();
}
