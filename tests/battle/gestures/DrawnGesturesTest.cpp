#include "battle/gestures/GestureFixture.h"

namespace
{

using DrawnGesturesTest = GestureFixture;

struct Shape
{
    const char* name;
    std::vector<glm::vec2> corners;
    GameGestureType gesture;
    glm::vec4 color;
};

// Screen pixels from the bottom left, y up.
const std::vector<Shape> SHAPES = {
    {"a swipe", {{300, 450}, {900, 500}}, GameGestureType::Swipe, GestureRecognizer::BlueColor},
    {"a tick up", {{400, 300}, {550, 550}, {700, 300}}, GameGestureType::TickUp, GestureRecognizer::GreenColor},
    {"a tick down", {{400, 550}, {550, 300}, {700, 550}}, GameGestureType::TickDown, GestureRecognizer::RedColor},
    {"a tick left", {{700, 250}, {450, 400}, {700, 550}}, GameGestureType::TickLeft, GestureRecognizer::YellowColor},
    {"a tick right", {{450, 250}, {700, 400}, {450, 550}}, GameGestureType::TickRight, GestureRecognizer::PurpleColor},
};

std::vector<glm::vec2> Backwards(std::vector<glm::vec2> corners)
{
    return {corners.rbegin(), corners.rend()};
}

TEST_F(DrawnGesturesTest, EachShapeInEitherDirectionLeavesItsTrailAndReleasesOnlyItsHolder)
{
    FakeBattle battle;
    battle.holders = {{GameGestureType::Swipe, 1},
                      {GameGestureType::TickUp, 2},
                      {GameGestureType::TickDown, 3},
                      {GameGestureType::TickLeft, 4},
                      {GameGestureType::TickRight, 5}};
    int fighter = 0;
    for (const Shape& shape : SHAPES)
    {
        ++fighter;
        for (bool backwards : {false, true})
        {
            SCOPED_TRACE(std::string(shape.name) + (backwards ? ", drawn backwards" : ""));
            battle.released.clear();
            const auto corners = backwards ? Backwards(shape.corners) : shape.corners;
            if (backwards)
                DrawWithFinger(0, corners);
            else
                DrawWithMouse(corners);
            EXPECT_EQ(battle.released, std::vector<int>{fighter});
            // The finished trail stays a moment in the gesture's colour, then goes back to its pool.
            const auto trails = VisibleTrails();
            ASSERT_EQ(trails.size(), 1u);
            ASSERT_EQ(trails[0]->ColorGradient().size(), 2u);
            EXPECT_EQ(trails[0]->ColorGradient()[0].value, shape.color);
            Step(30);
            EXPECT_TRUE(VisibleTrails().empty());
        }
    }
    EXPECT_EQ(battle.touches.size(), 10u);
}

TEST_F(DrawnGesturesTest, AScribbleCastsNothing)
{
    FakeBattle battle;
    for (GameGestureType g : {GameGestureType::Swipe, GameGestureType::TickUp, GameGestureType::TickDown,
                              GameGestureType::TickLeft, GameGestureType::TickRight})
        battle.holders[g] = 1;
    DrawWithMouse({{300, 450}, {400, 650}, {500, 250}, {600, 650}, {700, 450}});
    DrawWithFinger(0, {{500, 200}, {700, 300}, {300, 400}, {700, 500}, {500, 600}});
    EXPECT_TRUE(battle.released.empty());
    EXPECT_EQ(battle.touches, (std::vector{GameGestureType::TouchStarted, GameGestureType::TouchStarted}));
}

TEST_F(DrawnGesturesTest, NoStrokeCastsWhileInputIsOff)
{
    FakeBattle battle;
    battle.holders[GameGestureType::Swipe] = 1;
    input->SetGesturesActive(false);
    DrawWithMouse(SHAPES[0].corners);
    DrawWithFinger(0, SHAPES[0].corners);
    EXPECT_TRUE(battle.touches.empty());
    EXPECT_TRUE(VisibleTrails().empty());

    // Switching off in the middle of a stroke ends it without a cast, and the next stroke draws as usual.
    input->SetGesturesActive(true);
    Engine::Input::FeedMouseMove({300, 450});
    Engine::Input::FeedMouseButton(0, true);
    Step();
    for (const glm::vec2& p : Points(SHAPES[0].corners, 8.0f))
    {
        Engine::Input::FeedMouseMove(p);
        Step();
    }
    InputController::SwitchGestureInput(false);
    Engine::Input::FeedMouseButton(0, false);
    Step();
    EXPECT_TRUE(battle.touches.empty());
    InputController::SwitchGestureInput(true);
    DrawWithMouse(SHAPES[0].corners);
    EXPECT_EQ(battle.released, std::vector<int>{1});
}

TEST_F(DrawnGesturesTest, TapsAndDoubleTaps)
{
    FakeBattle battle;
    Step(30); // a tap in the first 0.3 s of the run would count as the second of a pair
    for (int i = 0; i < 3; ++i)
        DrawWithMouse({{500, 500}, {505, 503}});
    Step(15);
    DrawWithFinger(0, {{500, 500}, {502, 502}});
    Step(15);
    // A touch that wanders further than 7 % of the screen's height is no tap.
    DrawWithFinger(0, {{500, 500}, {540, 600}, {580, 400}, {620, 500}});
    EXPECT_EQ(battle.touches, (std::vector{GameGestureType::Tap, GameGestureType::DoubleTap, GameGestureType::Tap,
                                           GameGestureType::Tap, GameGestureType::TouchStarted}));
}

TEST_F(DrawnGesturesTest, TwoFingerGestures)
{
    FakeBattle battle;
    battle.holders[GameGestureType::TickDown] = 3;
    Step(30);

    // Two fingers tapping 20 % of the screen apart: the second to lift makes the two-finger tap.
    Press(0, {400, 400});
    Press(2, {400, 580});
    Lift(0, {400, 400});
    Lift(2, {400, 580});
    ASSERT_EQ(battle.touches, std::vector{GameGestureType::TapTwoFingers});

    // Two swipes drawn apart make one swipe-out.
    battle.touches.clear();
    Step(30);
    Engine::Input::FeedTouch(0, Engine::TouchPhase::Began, {600, 450});
    Engine::Input::FeedTouch(2, Engine::TouchPhase::Began, {700, 450});
    Step();
    for (int x = 8; x <= 300; x += 8)
    {
        Engine::Input::FeedTouch(0, Engine::TouchPhase::Moved, {600.0f - static_cast<float>(x), 450});
        Engine::Input::FeedTouch(2, Engine::TouchPhase::Moved, {700.0f + static_cast<float>(x), 450});
        Step();
    }
    Lift(0, {300, 450});
    Lift(2, {1000, 450});
    ASSERT_EQ(battle.touches, std::vector{GameGestureType::DoubleSwipeOut});

    // A tick drawn while another finger rests is only combined: it casts nothing, and the resting finger's own
    // kind is what the battle hears.
    battle.touches.clear();
    Step(30);
    Press(2, {1200, 200});
    Step(70); // held past the tap time
    DrawWithFinger(0, SHAPES[2].corners);
    EXPECT_TRUE(battle.touches.empty());
    Lift(2, {1200, 200});
    EXPECT_EQ(battle.touches, std::vector{GameGestureType::TouchStarted});
    EXPECT_TRUE(battle.released.empty());

    // A tap while another finger has wandered off cancels both.
    battle.touches.clear();
    Engine::Input::FeedTouch(2, Engine::TouchPhase::Began, {1000, 200});
    Step();
    Engine::Input::FeedTouch(2, Engine::TouchPhase::Moved, {1000, 400});
    Step();
    Press(0, {500, 500});
    Lift(0, {500, 500});
    Lift(2, {1000, 400});
    EXPECT_TRUE(battle.touches.empty());
}

TEST_F(DrawnGesturesTest, AThirdFingerDrawsNothing)
{
    FakeBattle battle;
    Press(0, {100, 100});
    Press(2, {1400, 100});
    DrawWithFinger(3, SHAPES[0].corners, false);
    EXPECT_EQ(VisibleTrails().size(), 0u);   // the two resting fingers have drawn no line yet either
    EXPECT_EQ(input->Slots()[2].touchId, 3); // it has a slot of the controller, but no gesture record
    Lift(3, SHAPES[0].corners.back());
    EXPECT_TRUE(battle.touches.empty());
}

TEST_F(DrawnGesturesTest, AWaitingTrailShimmersUntilItsFingerTouchesAgain)
{
    bool keep = true;
    InputController::AddGestureListener(&keep, [&](GestureTouch&) { return !keep; });
    DrawWithMouse(SHAPES[1].corners);
    ASSERT_EQ(VisibleTrails().size(), 1u);
    const float scale = GestureRecognizer::SharedMaterial()->GetFloat(PrefabManager::ScaleColor);
    Step(2);
    const float later = GestureRecognizer::SharedMaterial()->GetFloat(PrefabManager::ScaleColor);
    EXPECT_NE(scale, later);
    EXPECT_GE(later, GestureRecognizer::MinScaleValue);
    EXPECT_LE(later, GestureRecognizer::MaxScaleValue);
    Step(60);
    EXPECT_EQ(VisibleTrails().size(), 1u); // still waiting

    keep = false;
    DrawWithMouse(SHAPES[0].corners); // the same touch id takes its record back
    Step(30);
    EXPECT_TRUE(VisibleTrails().empty());
    EXPECT_FLOAT_EQ(GestureRecognizer::SharedMaterial()->GetFloat(PrefabManager::ScaleColor),
                    GestureRecognizer::DefaultScaleValue);
    InputController::RemoveGestureListener(&keep);
}

TEST_F(DrawnGesturesTest, TheTrailFollowsEveryPointAndDropsTinyMoves)
{
    const std::vector<glm::vec2> path{{300, 300}, {450, 500}, {600, 300}, {750, 550}};
    Engine::Input::FeedMouseMove(path.front());
    Engine::Input::FeedMouseButton(0, true);
    Step();
    auto* record = GameGestures::Instance()->GetGesture(InputController::MouseTouchId);
    ASSERT_NE(record, nullptr);
    GestureRecognizer* recognizer = record->Recognizer();
    ASSERT_NE(recognizer, nullptr);
    std::vector<GestureRecognizer::GestureType> seen;
    for (const glm::vec2& p : Points(path, 8.0f))
    {
        Engine::Input::FeedMouseMove(p);
        Step();
        if (seen.empty() || seen.back() != recognizer->GetLastGesture())
            seen.push_back(recognizer->GetLastGesture());
    }
    // Nothing, a line, nothing while it turns, a tick up, a zig-zag, and a tick down as the last leg grows.
    using G = GestureRecognizer::GestureType;
    EXPECT_EQ(seen, (std::vector{G::None, G::Line, G::None, G::TickUp, G::None, G::TickDown}));
    EXPECT_EQ(recognizer->GetLine()->Points().size(), recognizer->Points().size());

    // The trail lies 10 units in front of the camera, under the points drawn.
    const glm::vec3 last = recognizer->GetTransform().TransformPoint(recognizer->GetLine()->Points().back());
    const glm::vec3 onScreen = camera->WorldToScreenPoint(last);
    EXPECT_NEAR(onScreen.x, 750.0f, 0.5f);
    EXPECT_NEAR(onScreen.y, 550.0f, 0.5f);
    EXPECT_NEAR(onScreen.z, 10.0f, 1e-3f);

    // Half a pixel on a 1500x900 screen is under 0.1 % of it: dropped.
    const std::size_t count = recognizer->Points().size();
    recognizer->AddPoint({750.5f, 550.4f});
    EXPECT_EQ(recognizer->Points().size(), count);
    recognizer->AddPoint({752.0f, 550.0f});
    EXPECT_EQ(recognizer->Points().size(), count + 1);
    Engine::Input::FeedMouseButton(0, false);
    Step();
}

} // namespace
