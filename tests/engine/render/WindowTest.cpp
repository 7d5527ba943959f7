#include "DrawingFixture.h"
#include "engine/core/Input.h"

#include <cstdio>
#include <cstdlib>

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Near;

TEST(WindowDeathTest, NoDisplayIsOnePlainSentence)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "nosuchdisplay", 1);
            try
            {
                Window window(WindowOptions{});
            }
            catch (const DisplayError& e)
            {
                std::fprintf(stderr, "%s\n", e.what());
                std::exit(3);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "^No display was found to open the game's window.\n$");
}

TEST_F(DrawingTest, AHeadlessWindowResizesItsPictureAndTheScreen)
{
    gl = &TestSupport::HeadlessGl::Get(80, 40);
    EXPECT_EQ(Screen::Width(), 80);
    EXPECT_EQ(Screen::Height(), 40);
    MakeCamera({0, 1, 0, 1})->SetViewport({0, 0, 0.5f, 1});
    const Image image = Draw();
    EXPECT_EQ(image.width, 80);
    EXPECT_EQ(image.height, 40);
    EXPECT_TRUE(Near(image.At(39, 20), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(image.At(40, 20), {0, 0, 0, 1}));
    gl = &TestSupport::HeadlessGl::Get(64, 64);
}

TEST_F(DrawingTest, AttachedToTheWorldEveryFrameDraws)
{
    MakeCamera();
    MakeRenderer(TestSupport::MakeQuad(), TestSupport::Flat({1, 0, 0, 1}));
    FrameRenderer& renderer = *gl->renderer;
    renderer.AttachToWorld();
    renderer.AttachToWorld(); // once is enough
    World::Get().Step();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    EXPECT_TRUE(Near(gl->window->ReadPixels().At(32, 32), {1, 0, 0, 1}));

    // A reset drops the hook; attaching again brings it back, and detaching removes it.
    World::Reset();
    MakeCamera({0, 0, 1, 1});
    renderer.AttachToWorld();
    World::Get().Step();
    EXPECT_TRUE(Near(gl->window->ReadPixels().At(32, 32), {0, 0, 1, 1}));
    renderer.DetachFromWorld();
    MakeRenderer(TestSupport::MakeQuad(), TestSupport::Flat({1, 0, 0, 1}));
    World::Get().Step();
    EXPECT_TRUE(Near(gl->window->ReadPixels().At(32, 32), {0, 0, 1, 1}));
}

} // namespace
