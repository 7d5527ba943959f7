/*
 * Sorts finger events into finished gestures. TouchBegan claims one of two records, TouchMoved
 * feeds the recogniser on its trail, and TouchEnded takes the recognised shape or, failing that,
 * tests for a tap. A finger that lifts while another is still down is parked through
 * b_WillBeUsedForMultiTouch; when the last one lifts, CheckForMultiGesture may merge the pair.
 * GetGesture hides a parked record, so the caller sees the result only once it is settled.
 */
#include "battle/gestures/GameGestures.h"

#include "battle/gestures/GestureCamera.h"
#include "battle/gestures/GestureRecognizer.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/assets/PrefabManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace
{

// Shares of the screen's height: at a height of 1000 two taps must start more than 50 and less
// than 500 apart.
constexpr float MIN_TWO_FINGER_TAP = 0.05f;
constexpr float MAX_TWO_FINGER_TAP = 0.5f;

float Now()
{
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

GameGestureType FromRecognizer(GestureRecognizer::GestureType type)
{
    switch (type)
    {
    case GestureRecognizer::GestureType::Line:
        return GameGestureType::Swipe;
    case GestureRecognizer::GestureType::TickUp:
        return GameGestureType::TickUp;
    case GestureRecognizer::GestureType::TickDown:
        return GameGestureType::TickDown;
    case GestureRecognizer::GestureType::TickRight:
        return GameGestureType::TickRight;
    case GestureRecognizer::GestureType::TickLeft:
        return GameGestureType::TickLeft;
    case GestureRecognizer::GestureType::None:
        break;
    }
    return GameGestureType::None;
}

bool IsTap(GameGestureType type)
{
    return type == GameGestureType::Tap || type == GameGestureType::DoubleTap;
}

bool IsSwipe(GameGestureType type)
{
    return type == GameGestureType::Swipe || type == GameGestureType::SwipeFromPerson;
}

// The stroke's opening direction. With fewer than two points it is zero, so the dot product is
// zero too and no swipe-out is found.
glm::vec2 FirstSegment(const GestureTouch& touch)
{
    return touch.touchPoints.size() < 2 ? glm::vec2(0.0f) : touch.touchPoints[1] - touch.touchPoints[0];
}

} // namespace

void GameGestures::Init()
{
    if (!s_Instance)
        s_Instance = std::make_unique<GameGestures>();
    // Measured on every call, even when the instance exists, so calling Init again adapts to a new
    // screen size: a height of 1000 gives 70.
    s_TapDistance = static_cast<float>(Engine::Screen::Height()) * TapDistanceShare;
}

void GameGestures::Shutdown()
{
    s_Instance.reset();
    s_LastTapTime = 0.0f;
}

GestureTouch* GameGestures::Find(int id)
{
    for (GestureTouch& touch : m_GestureTouch)
        if (touch.touchId == id)
            return &touch;
    return nullptr;
}

void GameGestures::TouchBegan(int id, glm::vec2 point)
{
    for (GestureTouch& touch : m_GestureTouch)
        if (touch.touchId == id)
            touch.RemoveGesture();
    GestureTouch* record = Find(GestureTouch::FREE);
    if (!record)
        return; // two fingers already: this one is ignored for good
    if (m_DrawGestures)
    {
        std::shared_ptr<PrefabInfoWithInitializer> trail = PrefabManager::GetGesture();
        // Nothing has been written to the record yet, so without a usable trail it stays free and
        // later moves of this finger find no record.
        if (!trail || !dynamic_cast<GestureRecognizer*>(trail->m_Initializer))
            return;
        // The trail hangs in front of the camera, so that it follows the camera's moves.
        if (Engine::Camera* camera = GestureCamera::Get())
        {
            Engine::Node& node = *trail->m_GameObject.Get();
            node.SetParent(&camera->GetNode(), false);
            node.GetTransform().SetLocalPositionAndRotation({0.0f, 0.0f, DefaultDistanceZ},
                                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        record->SetTrail(std::move(trail));
    }
    record->touchId = id;
    // The first point goes to the record only; the recogniser gets its first one from TouchMoved.
    // A finger that never moves therefore has no shape and falls through to the tap test.
    record->touchPoints = {point};
    record->startTouchTime = Now();
    record->b_WillBeUsedForMultiTouch = false;
    record->type = GameGestureType::TouchStarted;
    record->b_AlreadyRecognized = false;
}

void GameGestures::TouchMoved(int id, glm::vec2 point)
{
    GestureTouch* record = Find(id);
    if (!record)
        return;
    record->touchPoints.push_back(point);
    if (GestureRecognizer* recognizer = record->Recognizer())
        recognizer->AddPoint(point);
}

void GameGestures::TouchEnded(int id, glm::vec2 /*point*/)
{
    GestureTouch* record = Find(id);
    if (!record)
        return;
    const float now = Now();
    record->endTouchTime = now;
    GestureRecognizer* recognizer = record->Recognizer();
    // Without a recogniser nothing is classified: the type stays TouchStarted.
    if (!recognizer)
        return;

    record->type = FromRecognizer(recognizer->GetLastGesture());
    // A recognised shape wins over a tap; the tap test runs only when there is none.
    if (record->type == GameGestureType::None)
    {
        record->type = GameGestureType::TouchStarted;
        if (record->CanBeTap())
        {
            // Measured from lift to lift: taps ending at 10.0 and 10.2 seconds make a double tap,
            // while 10.0 and 10.4 make two single ones.
            if (now - s_LastTapTime <= c_DoubleTapTime)
            {
                record->type = GameGestureType::DoubleTap;
                // Forgetting the time makes a quick third tap a single one again instead of a
                // second double tap.
                s_LastTapTime = 0.0f;
            }
            else
            {
                record->type = GameGestureType::Tap;
                s_LastTapTime = now;
            }
        }
    }

    // Only the first other finger still down counts.
    for (GestureTouch& other : m_GestureTouch)
    {
        if (&other == record || other.touchId == GestureTouch::FREE || other.b_WaitingForAnimation)
            continue;
        // A single tap beside a finger that has already stopped being a tap is taken as no
        // gesture, and both touches are dropped.
        if (record->type == GameGestureType::Tap && !other.CanBeTap())
        {
            Cancel(*record);
            Cancel(other);
            return;
        }
        record->b_WillBeUsedForMultiTouch = true;
        break;
    }
    if (record->b_WillBeUsedForMultiTouch)
        record->RemoveGesture(); // kept as data until the other finger lifts
    else
        CheckForMultiGesture(*record);
}

void GameGestures::Cancel(GestureTouch& touch)
{
    touch.type = GameGestureType::None;
    touch.b_AlreadyRecognized = true;
    touch.RemoveGesture();
}

void GameGestures::CheckForMultiGesture(GestureTouch& last)
{
    if (last.b_WillBeUsedForMultiTouch)
        return;
    for (GestureTouch& other : m_GestureTouch)
    {
        if (&other == &last || !other.b_WillBeUsedForMultiTouch)
            continue;
        // The parked finger is released whether or not the pair matches. A match is written to the
        // last finger's record alone; the other keeps its own type.
        other.b_WillBeUsedForMultiTouch = false;
        if (IsTap(other.type) && IsTap(last.type))
        {
            // Compares where the fingers came down, not where they lifted.
            const float apart = glm::length(other.GetFirstPoint() - last.GetFirstPoint()) /
                                static_cast<float>(Engine::Screen::Height());
            if (apart > MIN_TWO_FINGER_TAP && apart < MAX_TWO_FINGER_TAP)
                last.type = GameGestureType::TapTwoFingers;
        }
        else if (IsSwipe(other.type) && IsSwipe(last.type) && glm::dot(FirstSegment(other), FirstSegment(last)) < 0.0f)
            last.type = GameGestureType::DoubleSwipeOut;
    }
}

GestureTouch* GameGestures::GetGesture(int touchId)
{
    GestureTouch* record = Find(touchId);
    return record && !record->b_WillBeUsedForMultiTouch ? record : nullptr;
}

void GameGestures::ClearTouch(int touchId, bool clear)
{
    GestureTouch* record = Find(touchId);
    if (!record)
        return;
    if (clear)
        record->RemoveGesture();
    else
        record->SaveGestureForWaiting();
}
