/*
 * Draws coloured rectangles through overlay and camera passes and checks the finished picture, the
 * number of draw calls, the pass order and the clipping. A test registers lambdas with
 * RenderPasses; they run when Draw() renders the frame, so the textures and states they capture by
 * reference have to live until then. The registry outlasts a single test, so the fixture notes the
 * id of each pass it adds and removes it afterwards.
 */
#include "DrawingFixture.h"
#include "engine/render/Texture.h"

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Near;

/// A pixel-space rectangle from (x0, y0) to (x1, y1), origin bottom left.
void SubmitRect(Renderer2D& r, const DrawState2D& state, float x0, float y0, float x1, float y1,
                glm::u8vec4 color = {255, 255, 255, 255})
{
    // The corners run clockwise from the bottom left, so the two triangles 0-1-2 and 0-2-3 share
    // the diagonal between vertices 0 and 2.
    const Vertex2D v[] = {{{x0, y0, 0}, {0, 0}, color},
                          {{x0, y1, 0}, {0, 1}, color},
                          {{x1, y1, 0}, {1, 1}, color},
                          {{x1, y0, 0}, {1, 0}, color}};
    const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    r.Submit(state, v, i);
}

/// Removes the passes it added, and only those: other parts of the engine keep theirs for the whole run.
class OverlayTest : public DrawingTest
{
protected:
    // An id that a test has already removed itself is still in the list, so Remove has to put up
    // with being given it twice.
    void TearDown() override
    {
        for (int id : m_Added)
            RenderPasses::Remove(id);
        DrawingTest::TearDown();
    }
    int Overlay(int order, RenderPasses::Pass pass)
    {
        // emplace_back returns a reference to the new element, so the id is stored and returned in
        // one step.
        return m_Added.emplace_back(RenderPasses::AddOverlay(order, pass));
    }
    void CameraPass(Camera* camera, RenderPasses::Pass pass)
    {
        m_Added.push_back(RenderPasses::AddCameraPass(camera, 0, std::move(pass)));
    }

private:
    std::vector<int> m_Added;
};

TEST_F(OverlayTest, RunsOfEqualStateBecomeOneDrawCall)
{
    auto a = Texture::Create(1, 1), b = Texture::Create(1, 1);
    const std::uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 255, 255};
    a->SetPixels(red);
    b->SetPixels(blue);
    DrawState2D first{a.get()}, second{b.get()};
    Overlay(0,
            [&](Renderer2D& r)
            {
                // Ten bars, each two pixels wide, start at x = 0, 3, 6 and so on, which leaves
                // every third column empty.
                for (int i = 0; i < 10; ++i)
                    SubmitRect(r, first, i * 3.0f, 0, i * 3.0f + 2, 10);
                SubmitRect(r, second, 0, 20, 64, 30);
                SubmitRect(r, first, 0, 40, 64, 50);
            });
    const Image image = Draw();
    // The ten bars merge into one call, the blue rectangle is the second, and the last red one is
    // a third: another texture came in between, and merging across it would change the drawing
    // order.
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 3);
    // Pixels from the bottom left: y = 25 is row 38 from the top.
    EXPECT_TRUE(Near(image.At(10, 38), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(image.At(10, 18), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(image.At(1, 58), {1, 0, 0, 1}));
    // Column 2 lies in the gap between the first two bars, so merging must not have filled it.
    EXPECT_TRUE(Near(image.At(2, 58), {0, 0, 0, 1}));
}

TEST_F(OverlayTest, OverlaysDrawInOrderOverTheCamerasAndClipToTheirScissor)
{
    MakeCamera({0, 0, 1, 1});
    DrawState2D white;
    DrawState2D clipped;
    clipped.scissor = glm::ivec4(0, 0, 32, 64);
    Overlay(5, [&](Renderer2D& r) { SubmitRect(r, white, 0, 0, 64, 64, {0, 255, 0, 255}); });
    const int removed = Overlay(7, [&](Renderer2D& r) { SubmitRect(r, white, 0, 0, 64, 64, {9, 9, 9, 255}); });
    Overlay(1, [&](Renderer2D& r) { SubmitRect(r, white, 0, 0, 64, 64, {255, 255, 0, 255}); });
    // By order number the passes run yellow (1), green (5), red (9), whatever the order of
    // registration. Red covers only columns 0 to 31, so green stays visible on the right.
    Overlay(9, [&](Renderer2D& r) { SubmitRect(r, clipped, 0, 0, 64, 64, {255, 0, 0, 255}); });
    // It runs just before the red pass, so the red pixel below also shows that an exception in one
    // overlay doesn't stop the next.
    Overlay(8, [](Renderer2D&) { throw std::runtime_error("a broken canvas"); });
    RenderPasses::Remove(removed);
    const Image image = Draw();
    EXPECT_TRUE(Near(image.At(10, 32), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(image.At(50, 32), {0, 1, 0, 1}));
}

TEST_F(OverlayTest, GlyphsTakeCoverageFromRedAndGreyscaleDropsColour)
{
    auto glyph = Texture::Create(1, 1, TextureFormat::R8);
    const std::uint8_t half[] = {128};
    glyph->SetPixels(half);
    DrawState2D text{glyph.get()};
    text.alphaFromRed = true;
    DrawState2D grey;
    grey.greyscale = true;
    Overlay(0,
            [&](Renderer2D& r)
            {
                SubmitRect(r, text, 0, 0, 32, 64, {255, 255, 255, 255});
                SubmitRect(r, grey, 32, 0, 64, 64, {255, 0, 0, 255});
            });
    const Image image = Draw();
    // Coverage is 128 / 255, about 0.502, so white text over black comes out as mid grey.
    EXPECT_TRUE(Near(image.At(10, 32), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(image.At(50, 32), {0.299f, 0.299f, 0.299f, 1}));
}

TEST_F(OverlayTest, CameraPassesDrawIntoTheirCameraWithItsTransform)
{
    Camera* camera = MakeCamera();
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    DrawState2D white;
    // World units of the camera: its half-width view spans [-0.5, 0.5] in x; the square covers its right half.
    CameraPass(camera,
               [&](Renderer2D& r)
               {
                   // The target is the whole picture, not the 32 pixel wide viewport of the
                   // camera.
                   EXPECT_EQ(r.TargetSize(), glm::ivec2(64, 64));
                   const Vertex2D v[] = {{{0, -1, 5}, {0, 0}, {255, 255, 255, 255}},
                                         {{0, 1, 5}, {0, 1}, {255, 255, 255, 255}},
                                         {{1, 1, 5}, {1, 1}, {255, 255, 255, 255}},
                                         {{1, -1, 5}, {1, 0}, {255, 255, 255, 255}}};
                   const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
                   r.Submit(white, v, i);
               });
    const Image image = Draw();
    // The viewport fills columns 32 to 63, so world x = 0 falls at column 48. Column 40 is left of
    // the square, and column 60, at about x = 0.39, is inside it.
    EXPECT_TRUE(Near(image.At(40, 32), {0, 0, 0, 1}));
    EXPECT_TRUE(Near(image.At(60, 32), {1, 1, 1, 1}));
}

} // namespace
