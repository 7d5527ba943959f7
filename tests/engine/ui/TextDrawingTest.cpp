#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystems.h"
#include "support/HeadlessGl.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{
/// Ink of a picture region: the sum of the red channel over it.
long Ink(const Image& image, int x0, int y0, int x1, int y1)
{
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            sum += image.At(x, y).r;
    return sum;
}
} // namespace

TEST(TextDrawing, GlyphsAndTheirFallbackShowWhereTheTextIsSet)
{
    World::Reset();
    auto& gl = TestSupport::HeadlessGl::Get(160, 48);
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<RectTransform>();
    canvasNode->AddComponent<Canvas>();
    Node* left = Node::Create("Left", canvasNode);
    auto* rect = left->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0.5f, 1});
    rect->SetSizeDelta({0, 0});
    Text* text = left->AddComponent<Text>();
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("★<color=#00FF00>Hi</color>");
    // Laid out and painted here, whatever earlier tests did to the frame's hooks.
    UiSystems::RunLayout();
    CanvasPainter painter;
    const int pass = RenderPasses::AddOverlay(1000, [&](Renderer2D& r) { painter.DrawScreenSpace(r); });
    gl.renderer->RenderFrame();
    RenderPasses::Remove(pass);
    const Image image = gl.window->ReadPixels();
    if (const char* dir = std::getenv("ORV_SHOT_DIR"))
        image.WritePng(std::string(dir) + "/text.png");

    EXPECT_GT(Ink(image, 0, 0, 80, 48), 255 * 20) << "the star and the text";
    EXPECT_EQ(Ink(image, 80, 0, 160, 48), 0) << "nothing right of the text's rectangle";
    // The marked-up letters are green: no red at the right half of the label.
    long green = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 40; x < 80; ++x)
            green += image.At(x, y).g;
    EXPECT_GT(green, 255 * 20);
    World::Reset();
}
