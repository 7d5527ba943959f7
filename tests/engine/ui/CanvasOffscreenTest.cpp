/*
 * Renders whole frames into a 64 by 64 headless GL target and checks single pixels read back from
 * it, once for a screen canvas and once for a world-space one. Each test builds its nodes in the
 * global World, calls RenderFrame and then ReadPixels. The world is reset at both ends, so a test
 * neither inherits nodes nor leaves them behind.
 */
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiImage.h"
#include "support/HeadlessGl.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

RectTransform* Rect(const char* name, Node* parent, glm::vec2 anchorMin, glm::vec2 anchorMax)
{
    auto* rect = Node::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    // With no size delta the rectangle is just the span between its anchors: {0, 0} to {0.5, 1} is
    // 32 by 64 pixels of the screen canvas.
    rect->SetSizeDelta({0, 0});
    return rect;
}

// Alpha is not compared, and each colour channel may be off by up to 8.
bool Near(glm::u8vec4 pixel, glm::u8vec4 expected)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(pixel[i]) - int(expected[i])) > 8)
            return false;
    return true;
}

TEST(CanvasOffscreen, ScreenCanvasDrawsOverTheCamerasClippedByItsMasks)
{
    World::Reset();
    auto& gl = TestSupport::HeadlessGl::Get(64, 64);
    Screen::SetSize(64, 64);
    auto* camera = Node::Create("camera")->AddComponent<Camera>();
    camera->SetBackgroundColor({0, 0, 0, 1});
    Node* canvas = Node::Create("canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Rect("left", canvas, {0, 0}, {0.5f, 1})->GetNode().AddComponent<UiImage>()->SetColor({1, 0, 0, 1});
    RectTransform* window = Rect("window", canvas, {0.5f, 0.5f}, {1, 1});
    window->GetNode().AddComponent<RectMask>();
    // These anchors span eight times the 32 pixel window, from -96 to 160 both ways, so without
    // the mask the green would also cover the red half and the lower right.
    RectTransform* big = Rect("big", &window->GetNode(), {-4, -4}, {4, 4});
    big->GetNode().AddComponent<UiImage>()->SetColor({0, 1, 0, 1});

    gl.renderer->RenderFrame();
    Image image = gl.window->ReadPixels();
    EXPECT_TRUE(Near(image.At(16, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(image.At(48, 16), {0, 255, 0, 255})); // upper right: the mask's rectangle
    EXPECT_TRUE(Near(image.At(48, 48), {0, 0, 0, 255}));   // lower right: clipped away

    canvas->GetComponent<Canvas>()->SetEnabled(false);
    gl.renderer->RenderFrame();
    image = gl.window->ReadPixels();
    EXPECT_TRUE(Near(image.At(16, 32), {0, 0, 0, 255}));
    World::Reset();
}

TEST(CanvasOffscreen, WorldCanvasDrawsInItsCamerasPass)
{
    World::Reset();
    auto& gl = TestSupport::HeadlessGl::Get(64, 64);
    Screen::SetSize(64, 64);
    auto* camera = Node::Create("camera")->AddComponent<Camera>();
    camera->SetProjection(CameraProjection::Orthographic);
    // Half the view's height, so 2 units fill 64 pixels. The board's 100 * 0.01 = 1 unit then
    // covers pixels 16 to 48: (32, 32) lies inside, (4, 4) outside.
    camera->SetOrthographicSize(1.0f);
    camera->SetBackgroundColor({0, 0, 0, 1});
    Node* board = Node::Create("board");
    auto* rect = board->AddComponent<RectTransform>();
    auto* canvas = board->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({100, 100});
    board->GetTransform().SetLocalPosition({0, 0, 5});
    board->GetTransform().SetLocalScale({0.01f, 0.01f, 1.0f}); // one world unit: the middle half of the view
    Rect("sign", board, {0, 0}, {1, 1})->GetNode().AddComponent<UiImage>()->SetColor({0, 0, 1, 1});

    gl.renderer->RenderFrame();
    const Image image = gl.window->ReadPixels();
    EXPECT_TRUE(Near(image.At(32, 32), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(image.At(4, 4), {0, 0, 0, 255}));
    World::Reset();
}

} // namespace
