/*
 * Tests the window and what hangs on it: the error when no display can be opened, resizing,
 * drawing from the world's step, and SDL events turned into input, pause and quit. Window size,
 * event queue and input state carry over from test to test. The tests therefore put the size back,
 * empty the queue before pushing events and reset the input when done.
 */
#include "DrawingFixture.h"
#include "engine/core/Input.h"
#include "engine/render/WindowEvents.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Near;

TEST(WindowDeathTest, NoDisplayIsOnePlainSentence)
{
    // The threadsafe style runs the program afresh for each death statement. The changes to the
    // environment stay in that child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A driver that does not exist, and no display at all (SDL would fall back to drawing unseen).
    for (const char* driver : {"nosuchdisplay", ""})
        EXPECT_EXIT(
            {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                if (*driver)
                    setenv("SDL_VIDEODRIVER", driver, 1);
                else
                    unsetenv("SDL_VIDEODRIVER");
                try
                {
                    Window window(WindowOptions{});
                }
                catch (const DisplayError& e)
                {
                    // The expected pattern ends at the end of the output, so nothing else may be
                    // printed after this sentence.
                    std::fprintf(stderr, "%s\n", e.what());
                    // Code 3 marks the caught DisplayError; a window that does open exits with 0
                    // and fails the test.
                    std::exit(3);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(3), "No display was found to open the game's window\\.\n$")
            << driver;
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
    // Half of 80 columns is 40, so column 39 is the last one inside the viewport and column 40 the
    // first one outside.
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
    // The pixels are read straight from the window, without Draw(), so the world's step must have
    // drawn them.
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
    // The red quad is in the world now, but with the hook gone the step draws no new frame and the
    // blue one stays.
    EXPECT_TRUE(Near(gl->window->ReadPixels().At(32, 32), {0, 0, 1, 1}));
}

} // namespace

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;

void Push(SDL_Event e)
{
    e.common.timestamp = 0;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST_F(DrawingTest, WindowEventsReachInputAndTheWorld)
{
    WindowEvents::Pump(*gl->window); // nothing left over from earlier tests
    Input::Reset();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 0; // the top row
    Push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN; // made up by the system from a touch: dropped
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_RIGHT;
    Push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    Push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    Push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(e);
    WindowEvents::Pump(*gl->window);

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // SDL counts rows from the top and Input from the bottom: row 0 of 64 becomes 63.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 63));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "the phone's Back is Escape";
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger positions are fractions of the window, also from the top: 0.25 * 64 = 16 and (1 -
    // 0.75) * 64 = 16.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(16, 16));
    EXPECT_TRUE(World::Get().IsPaused());

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(e);
    e = {};
    e.type = SDL_QUIT;
    Push(e);
    WindowEvents::Pump(*gl->window);
    EXPECT_TRUE(World::Get().QuitRequested());
    // The left button and the finger were never released, so without this they would still be down
    // in later tests.
    Input::Reset();
}

} // namespace
