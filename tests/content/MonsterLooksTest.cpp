// Every species drawn by the game's own renderer in its idle pose, as an enemy stands in battle: facing the camera,
// lit by the sun, toon-shaded with its outline and shadow. With ORV_MONSTER_SHOTS set the contact sheet is written
// there as monsters-ingame.png, for looking at them all together.
#include "ContentFiles.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/RenderSettings.h"
#include "support/HeadlessGl.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace
{

class MonsterLooksTest : public WorldFixture
{
};

TEST_F(MonsterLooksTest, EverySpeciesDrawsLitInItsOwnPlace)
{
    Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
    Engine::RenderSettings::Reset();
    std::set<std::string> species;
    for (const auto& kind : ContentTest::SourceList("MonstersList"))
        species.insert(kind["params"]["assetName"].get<std::string>());

    // One square cell for each, in rows from the top, each row on its own floor so that none hides another; seen
    // without perspective from a little above, as the battle camera sees the enemies.
    constexpr int COLUMNS = 6;
    constexpr float CELL = 3.6f;
    constexpr int PIXELS = 220;
    const int rows = (static_cast<int>(species.size()) + COLUMNS - 1) / COLUMNS;
    std::vector<Engine::Node*> places;
    std::vector<float> middles; // half the forehead's height: the middle of the body
    for (const std::string& name : species)
    {
        const int index = static_cast<int>(places.size());
        Engine::Node* place = Engine::Node::Create(name);
        places.push_back(place);
        // The camera looks down -z, so +x is its left: the first column is the rightmost x.
        place->GetTransform().SetPosition({(COLUMNS * 0.5f - static_cast<float>(index % COLUMNS) - 0.5f) * CELL,
                                           -static_cast<float>(index / COLUMNS + 1) * CELL + 0.5f, 0.0f});
        const auto model = Engine::ModelInstance::Load("models/" + name + ".glb");
        ASSERT_TRUE(model) << name;
        model->Instantiate(place);
        const auto forehead = std::find_if(model->nodes.begin(), model->nodes.end(),
                                           [](const auto& node) { return node.name == "Forehead"; });
        ASSERT_NE(forehead, model->nodes.end()) << name;
        middles.push_back(forehead->position.y * 0.5f);
    }
    Engine::Node* sun = Engine::Node::Create("Sun");
    sun->AddComponent<Engine::Light>()->SetIntensity(1.1f);
    sun->GetTransform().LookAt({0.3f, -1.0f, -0.6f});
    Engine::Node* eye = Engine::Node::Create("Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetProjection(Engine::CameraProjection::Orthographic);
    camera->SetOrthographicSize(static_cast<float>(rows) * CELL * 0.5f);
    camera->SetClipPlanes(0.5f, 200.0f);
    camera->SetBackgroundColor({0.1f, 0.09f, 0.24f, 1.0f});
    const glm::vec3 centre(0.0f, -static_cast<float>(rows) * CELL * 0.5f, 0.0f);
    eye->GetTransform().SetPosition(centre + glm::vec3(0.0f, 12.0f, 40.0f));
    eye->GetTransform().LookAt(centre);
    Engine::Screen::SetSize(COLUMNS * PIXELS, rows * PIXELS);
    Step(10);

    auto& gl = TestSupport::HeadlessGl::Get(COLUMNS * PIXELS, rows * PIXELS);
    gl.renderer->RenderFrame();
    const Engine::Image picture = gl.window->ReadPixels();
    if (const char* shots = std::getenv("ORV_MONSTER_SHOTS"))
        picture.WritePng((std::filesystem::path(shots) / "monsters-ingame.png").string());

    // Each species covers the middle of its body, lit: a model that failed to draw, stands away from its place or
    // lies in its own shadow would leave the backdrop there.
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        SCOPED_TRACE(places[i]->Name());
        const glm::vec3 middle = places[i]->GetTransform().Position() + glm::vec3(0.0f, middles[i], 0.0f);
        const glm::vec3 at = camera->WorldToViewportPoint(middle);
        ASSERT_GT(at.z, 0.0f);
        const int x = static_cast<int>(at.x * static_cast<float>(picture.width));
        const int y = static_cast<int>((1.0f - at.y) * static_cast<float>(picture.height));
        int drawn = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
            {
                const glm::u8vec4 c =
                    picture.At(std::clamp(x + dx, 0, picture.width - 1), std::clamp(y + dy, 0, picture.height - 1));
                drawn += (c.r + c.g + c.b > 150) ? 1 : 0;
            }
        EXPECT_GT(drawn, 20) << "nothing lit drawn in its middle";
    }
}

} // namespace
