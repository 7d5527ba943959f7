/*
 * Keeps a touch's hold on a pooled trail and drops it once the trail has been lent elsewhere.
 * SetTrail notes the hand-out count, Recognizer checks it on each use, and the other methods reach
 * the trail only through Recognizer.
 */
#include "battle/gestures/GestureTouch.h"

#include "battle/gestures/GameGestures.h"
#include "battle/gestures/GestureRecognizer.h"
#include "engine/core/Time.h"
#include "foundation/assets/PrefabInfo.h"

#include <cmath>

GestureRecognizer* GestureTouch::Recognizer() const
{
    if (!m_Trail || !m_Trail->IsHandedOut() || m_Trail->HandOutCount() != m_TrailHandOut)
        return nullptr;
    return dynamic_cast<GestureRecognizer*>(m_Trail->m_Initializer);
}

void GestureTouch::SetTrail(std::shared_ptr<PrefabInfoWithInitializer> trail)
{
    // Read before the move below, which leaves trail empty.
    m_TrailHandOut = trail ? trail->HandOutCount() : 0;
    m_Trail = std::move(trail);
}

void GestureTouch::RemoveGesture()
{
    touchId = FREE;
    // Must run before SetTrail(nullptr), because Recognizer needs m_Trail.
    if (GestureRecognizer* recognizer = Recognizer())
        recognizer->RemoveGesture();
    SetTrail(nullptr);
    b_WaitingForAnimation = false;
}

void GestureTouch::SaveGestureForWaiting()
{
    if (GestureRecognizer* recognizer = Recognizer())
        recognizer->AnimateWaiting();
    b_WaitingForAnimation = true;
}

bool GestureTouch::CanBeTap() const
{
    if (static_cast<float>(Engine::Time::RealtimeSinceStartup()) - startTouchTime > GameGestures::c_TapTime)
        return false;
    // The reach is checked per axis: with a reach of 10, a point 9 right and 9 up still passes.
    const glm::vec2 first = GetFirstPoint();
    const float reach = GameGestures::TapDistance();
    for (const glm::vec2& p : touchPoints)
        if (std::abs(p.x - first.x) > reach || std::abs(p.y - first.y) > reach)
            return false;
    return true;
}
