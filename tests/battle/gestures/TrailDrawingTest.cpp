#include "battle/gestures/GestureFixture.h"
#include "engine/render/Image.h"
#include "support/HeadlessGl.h"

#include <cstdlib>

namespace
{

using TrailDrawingTest = GestureFixture;

/// Writes the picture when ORV_GESTURE_SHOTS names a folder.
void Keep(const Engine::Image& image, const std::string& name)
{
    if (const char* shots = std::getenv("ORV_GESTURE_SHOTS"))
        image.WritePng(std::string(shots) + "/" + name + ".png");
}

TEST_F(TrailDrawingTest, ADrawnTickShowsInItsColourWhereTheFingerWent)
{
    auto& gl = TestSupport::HeadlessGl::Get(750, 450);
    Engine::Screen::SetSize(750, 450);
    GameGestures::Init(); // the tap distance of this screen
    camera->SetBackgroundColor({0.05f, 0.05f, 0.15f, 1.0f});

    // A tick down drawn right to left, the finger still on the screen.
    const std::vector<glm::vec2> corners{{520, 330}, {380, 130}, {230, 330}};
    Engine::Input::FeedTouch(0, Engine::TouchPhase::Began, corners.front());
    Step();
    for (const glm::vec2& p : Points(corners, 6.0f))
    {
        Engine::Input::FeedTouch(0, Engine::TouchPhase::Moved, p);
        Step();
    }
    gl.renderer->RenderFrame();
    Engine::Image image = gl.window->ReadPixels();
    Keep(image, "tick-down");

    // On the stroke the trail is red; away from it the background shows.
    auto at = [&](glm::vec2 screen) { return image.At(static_cast<int>(screen.x), 449 - static_cast<int>(screen.y)); };
    for (const glm::vec2& onStroke : {glm::vec2(450, 230), glm::vec2(380, 132), glm::vec2(305, 230)})
    {
        const glm::u8vec4 p = at(onStroke);
        EXPECT_GT(p.r, 150) << onStroke.x << "," << onStroke.y;
        EXPECT_LT(p.g, 100) << onStroke.x << "," << onStroke.y;
        EXPECT_LT(p.b, 100) << onStroke.x << "," << onStroke.y;
    }
    const glm::u8vec4 away = at({380, 330});
    EXPECT_LT(away.r, 40);

    // Kept by the battle, the trail waits and shimmers: dimmer at the bottom of its swing.
    const int bright = at({380, 132}).r;
    InputController::AddGestureListener(this, [](GestureTouch&) { return false; });
    Lift(0, corners.back());
    InputController::RemoveGestureListener(this);
    for (int i = 0; i < 30 && GestureRecognizer::SharedMaterial()->GetFloat(PrefabManager::ScaleColor) > 3.2f; ++i)
        Step();
    gl.renderer->RenderFrame();
    image = gl.window->ReadPixels();
    Keep(image, "tick-down-waiting");
    EXPECT_LT(at({380, 132}).r, bright * 3 / 4);

    // A new touch of the same finger lets it go.
    Press(0, {100, 100});
    Lift(0, {100, 100});
    Step(30);
    EXPECT_TRUE(VisibleTrails().empty());
    gl.renderer->RenderFrame();
    image = gl.window->ReadPixels();
    EXPECT_LT(at({380, 132}).r, 40) << "the trail went back to its pool";
}

} // namespace
