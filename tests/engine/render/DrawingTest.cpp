#include "DrawingFixture.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <glm/gtc/quaternion.hpp>

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Flat;
using TestSupport::MakeQuad;
using TestSupport::Near;

const glm::vec4 RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, BLACK{0, 0, 0, 1};

TEST_F(DrawingTest, TheFrontIsTheSideTheCrossProductPointsToClockwiseOnScreen)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> indices;
        glm::vec3 scale;
        bool twoSided;
        bool visible;
    };
    const Case cases[] = {
        {"clockwise on screen", {0, 1, 2}, {1, 1, 1}, false, true},
        {"anticlockwise on screen", {0, 2, 1}, {1, 1, 1}, false, false},
        {"anticlockwise, two-sided", {0, 2, 1}, {1, 1, 1}, true, true},
        // A mirroring scale keeps the model's front (its normals still point out), though the winding turns.
        {"clockwise, mirrored in x", {0, 1, 2}, {-1, 1, 1}, false, true},
        {"anticlockwise, mirrored in x", {0, 2, 1}, {-1, 1, 1}, false, false},
    };
    for (const Case& c : cases)
    {
        World::Reset();
        MakeCamera();
        auto mesh = std::make_shared<Mesh>("triangle");
        // a lower left, b upper left, c lower right: a -> b -> c runs clockwise seen from the camera.
        mesh->SetPositions({{-0.9f, -0.9f, 0}, {-0.9f, 0.9f, 0}, {0.9f, -0.9f, 0}});
        mesh->SetIndices(c.indices);
        auto material = Flat(GREEN);
        material->SetTwoSided(c.twoSided);
        MeshRenderer* r = MakeRenderer(mesh, material);
        r->GetTransform().SetLocalScale(c.scale);
        // The triangle covers the lower left half of the picture (mirrored: the lower right).
        const int x = c.scale.x > 0 ? 12 : 51;
        const Image image = Draw();
        EXPECT_TRUE(Near(image.At(x, 51), c.visible ? GREEN : BLACK)) << c.name;
    }
}

TEST_F(DrawingTest, TextureVZeroIsTheBottomRow)
{
    MakeCamera();
    // Rows top first: red above, blue below.
    auto texture = Texture::Create(2, 2, TextureFormat::RGBA8, TextureFilter::Nearest);
    const std::uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    texture->SetPixels(pixels);
    auto material = Flat(glm::vec4(1.0f));
    material->SetTexture(Material::MAIN_TEX, texture);
    MakeRenderer(MakeQuad(), material);

    Image image = Draw();
    EXPECT_TRUE(Near(image.At(32, 8), RED));
    EXPECT_TRUE(Near(image.At(32, 56), BLUE));

    // A region update reaches the GL on the next draw: the lower right pixel turns green.
    const std::uint8_t green[] = {0, 255, 0, 255};
    texture->SetRegion(1, 1, 1, 1, green);
    image = Draw();
    EXPECT_TRUE(Near(image.At(48, 56), GREEN));
    EXPECT_TRUE(Near(image.At(16, 56), BLUE));

    // Offset and scale move the texture: scaled by 0.5 in v from 0, only the bottom row shows.
    material->SetTextureScale(Material::MAIN_TEX, {1.0f, 0.5f});
    image = Draw();
    EXPECT_TRUE(Near(image.At(16, 8), BLUE));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatAnotherShows)
{
    auto target = RenderTexture::Create(32, 32);
    Camera* inner = MakeCamera(GREEN);
    inner->SetTargetTexture(target);
    inner->SetCullingMask(1u << 1);
    inner->SetDepth(-1);
    // The inner camera sees a red square in its lower left quarter.
    MakeRenderer(MakeQuad(0.5f), Flat(RED), {-0.5f, -0.5f, 5}, 1);

    Camera* outer = MakeCamera(BLUE);
    outer->SetCullingMask(1u << 0);
    auto shown = Flat(glm::vec4(1.0f));
    shown->SetTexture(Material::MAIN_TEX, target->ColorTexture());
    MakeRenderer(MakeQuad(0.5f), shown);

    const Image image = Draw();
    EXPECT_TRUE(Near(image.At(4, 4), BLUE));    // outside the shown square
    EXPECT_TRUE(Near(image.At(20, 43), RED));   // the texture's lower left quarter
    EXPECT_TRUE(Near(image.At(43, 20), GREEN)); // its upper right: the inner camera's background
    const Image drawn = target->ReadPixels();   // the texture itself, top row first
    EXPECT_TRUE(Near(drawn.At(4, 28), RED));
    EXPECT_TRUE(Near(drawn.At(28, 4), GREEN));
}

TEST_F(DrawingTest, CamerasDrawOnlyTheLayersOfTheirMaskInTheirViewport)
{
    struct Case
    {
        std::uint32_t mask;
        glm::vec4 left, right;
    };
    const Case cases[] = {
        {~0u, RED, GREEN},
        {1u << 0, RED, BLACK},
        {1u << 3, BLACK, GREEN},
        {0u, BLACK, BLACK},
    };
    for (const Case& c : cases)
    {
        World::Reset();
        MakeCamera()->SetCullingMask(c.mask);
        MakeRenderer(MakeQuad(0.5f), Flat(RED), {-0.5f, 0, 5}, 0);
        MakeRenderer(MakeQuad(0.5f), Flat(GREEN), {0.5f, 0, 5}, 3);
        const Image image = Draw();
        EXPECT_TRUE(Near(image.At(16, 32), c.left)) << "mask " << c.mask;
        EXPECT_TRUE(Near(image.At(48, 32), c.right)) << "mask " << c.mask;
    }

    // A second camera over the right half only, clearing to blue; a disabled one draws nothing.
    World::Reset();
    MakeCamera()->SetCullingMask(0);
    Camera* right = MakeCamera(BLUE);
    right->SetViewport({0.5f, 0, 0.5f, 1});
    right->SetDepth(1);
    Camera* off = MakeCamera(RED);
    off->SetDepth(2);
    off->SetEnabled(false);
    const Image image = Draw();
    EXPECT_TRUE(Near(image.At(16, 32), BLACK));
    EXPECT_TRUE(Near(image.At(48, 32), BLUE));
}

TEST_F(DrawingTest, BlendModesMixWithWhatIsBehind)
{
    struct Case
    {
        BlendMode blend;
        glm::vec4 result;
    };
    const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
    const Case cases[] = {
        {BlendMode::Opaque, {1, 0, 0, 1}},
        {BlendMode::Alpha, {0.75f, 0.25f, 0.25f, 1}},
        {BlendMode::Additive, {1, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases)
    {
        World::Reset();
        MakeCamera(grey);
        MakeRenderer(MakeQuad(), Flat({1, 0, 0, 0.5f}, c.blend));
        const Image image = Draw();
        EXPECT_TRUE(Near(image.At(32, 32), c.result)) << static_cast<int>(c.blend);
    }
}

TEST_F(DrawingTest, TransparentShapesDrawBackToFrontWhateverTheirOrder)
{
    MakeCamera();
    // The near one is made first; drawn in that order it would sit under the far one.
    MakeRenderer(MakeQuad(), Flat({0, 0, 1, 0.5f}, BlendMode::Alpha), {0, 0, 4});
    MakeRenderer(MakeQuad(), Flat({1, 0, 0, 0.5f}, BlendMode::Alpha), {0, 0, 8});
    EXPECT_TRUE(Near(Draw().At(32, 32), {0.25f, 0, 0.5f, 1}));
}

TEST_F(DrawingTest, HiddenAndOutOfViewRenderersCostNoDraw)
{
    MakeCamera();
    MakeRenderer(MakeQuad(), Flat(RED));
    MakeRenderer(MakeQuad(), Flat(RED), {0, 0, -5}); // behind the camera
    MakeRenderer(MakeQuad(), Flat(RED), {30, 0, 5}); // beside the view
    MakeRenderer(MakeQuad(), Flat(RED))->SetEnabled(false);
    MakeRenderer(MakeQuad(), Flat(RED))->GetNode().SetActive(false);
    Draw();
    const RenderStats& stats = gl->renderer->LastFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.renderersDrawn, 1);
    EXPECT_EQ(stats.renderersCulled, 2);
}

TEST_F(DrawingTest, TheSameSceneGivesTheSamePicture)
{
    Camera* camera = MakeCamera({0.2f, 0.3f, 0.4f, 1});
    camera->SetProjection(CameraProjection::Perspective);
    camera->GetTransform().SetPosition({0.5f, 1, -2});
    camera->GetTransform().LookAt({0, 0, 5});
    Node* sun = Node::Create("sun");
    sun->AddComponent<Light>();
    sun->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50, -30, 0))));
    RenderSettings::Get().fog = true;
    RenderSettings::Get().fogStart = 2;
    RenderSettings::Get().fogEnd = 12;
    for (int i = 0; i < 6; ++i)
    {
        auto material = Material::Create(std::string(i % 2 ? ShaderLibrary::TOON : ShaderLibrary::LIT));
        material->SetColor(Material::COLOR, {0.2f * i, 0.5f, 1 - 0.1f * i, i == 5 ? 0.6f : 1.0f});
        if (i == 5)
            material->SetBlend(BlendMode::Alpha);
        MeshRenderer* r = MakeRenderer(MakeQuad(0.6f), material, {i * 0.4f - 1, 0.2f * i - 0.5f, 4.0f + i});
        r->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(10.0f * i, 20.0f * i, 0))));
    }
    const Image first = Draw();
    const Image second = Draw();
    EXPECT_EQ(first.pixels, second.pixels);
    // Lit shapes differ from the background: something was drawn.
    EXPECT_FALSE(Near(first.At(32, 32), {0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(DrawingTest, FogTurnsFarShapesToTheFogColour)
{
    MakeCamera();
    RenderSettings& settings = RenderSettings::Get();
    settings.fog = true;
    settings.fogColor = {0, 0, 1, 1};
    settings.fogStart = 10;
    settings.fogEnd = 20;
    MakeRenderer(MakeQuad(0.5f), Flat(RED), {-0.5f, 0, 5});
    MakeRenderer(MakeQuad(0.5f), Flat(RED), {0.5f, 0, 30});
    const Image image = Draw();
    EXPECT_TRUE(Near(image.At(16, 32), RED));
    EXPECT_TRUE(Near(image.At(48, 32), BLUE));
}

TEST_F(DrawingTest, LitShapesFacingTheLightAreBrighter)
{
    MakeCamera();
    RenderSettings::Get().ambient = {0.2f, 0.2f, 0.2f, 1};
    MakeRenderer(MakeQuad(), Material::Create(std::string(ShaderLibrary::LIT)));
    EXPECT_TRUE(Near(Draw().At(32, 32), {0.2f, 0.2f, 0.2f, 1})) << "no light: ambient only";
    // Shining along +z, onto the quad's front.
    Node* sun = Node::Create("sun");
    auto* light = sun->AddComponent<Light>();
    light->SetIntensity(0.5f);
    EXPECT_TRUE(Near(Draw().At(32, 32), {0.7f, 0.7f, 0.7f, 1}));
    sun->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
    EXPECT_TRUE(Near(Draw().At(32, 32), {0.2f, 0.2f, 0.2f, 1})) << "lit from behind";
}

TEST_F(DrawingTest, ToonShapesHaveADarkOutline)
{
    Camera* camera = MakeCamera();
    camera->SetBackgroundColor({1, 1, 1, 1});
    Node::Create("sun")->AddComponent<Light>();
    // A closed box, so that the outline's back faces surround it.
    auto box = std::make_shared<Mesh>("box");
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? 0.4f : -0.4f, i & 2 ? 0.4f : -0.4f, i & 4 ? 0.4f : -0.4f});
    box->SetPositions(corners);
    box->SetIndices(
        {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
    box->RecalculateNormals();
    auto toon = Material::Create(std::string(ShaderLibrary::TOON));
    toon->SetFloat("_OutlineWidth", 0.2f);
    toon->SetColor("_OutlineColor", {0, 0, 0, 1});
    MakeRenderer(box, toon);
    const Image image = Draw();
    // Just outside the box's edge (at 0.4, x pixel 44.8) the outline shows; further out the background.
    EXPECT_TRUE(Near(image.At(46, 32), BLACK, 10));
    EXPECT_TRUE(Near(image.At(60, 32), {1, 1, 1, 1}));
    EXPECT_FALSE(Near(image.At(32, 32), BLACK, 40));
}

} // namespace
