/*
 * Polls the mouse and the engine's touches once a frame and turns them into begin, move and end
 * calls on the gesture layer. Touch events first update the slots, and the slots are then read to
 * make the calls; the mouse bypasses them and keeps its state in m_TapCharged and m_JoysticMove.
 * Both paths finish alike: the end is reported, the listeners judge the record, and their answer
 * is passed on when the touch is cleared. The listener list is static, so it does not depend on a
 * live controller.
 */
#include "battle/gestures/InputController.h"

#include "battle/gestures/GameGestures.h"
#include "engine/core/ComponentRegistry.h"

#include <glm/geometric.hpp>

ORV_REGISTER_COMPONENT(InputController);

namespace
{

GameGestures& Gestures()
{
    GameGestures::Init();
    return *GameGestures::Instance();
}

} // namespace

void InputController::Awake()
{
    TransformBase::Awake();
    // A controller that wakes later replaces this one as the target of SwitchGestureInput.
    m_Instance = this;
    m_GameTouches = {};
    m_JoysticMove = {};
    GameGestures::Init();
}

void InputController::SetGesturesActive(bool active)
{
    if (active == m_GesturesActive)
        return;
    m_GesturesActive = active;
    if (!active)
        RemoveGestures(false);
}

void InputController::SwitchGestureInput(bool active)
{
    if (InputController* controller = m_Instance.Get())
        controller->SetGesturesActive(active);
}

void InputController::AddGestureListener(const void* owner, OnGestureRecognise listener)
{
    s_Listeners.push_back({owner, std::move(listener)});
}

void InputController::RemoveGestureListener(const void* owner)
{
    for (auto it = s_Listeners.rbegin(); it != s_Listeners.rend(); ++it)
        if (it->owner == owner)
        {
            // The base of a reverse iterator lies one past its element, so the next one's base is
            // the element itself. With owners A, B, A, removing A leaves A, B. The erase
            // invalidates the iterators, hence the return.
            s_Listeners.erase(std::next(it).base());
            return;
        }
}

bool InputController::OnCheckGesture(GestureTouch& touch)
{
    // A listener may add or remove listeners: call over a copy.
    const std::vector<Listener> listeners = s_Listeners;
    bool answer = true;
    for (const Listener& listener : listeners)
        answer = listener.call(touch);
    return answer;
}

InputController::GameTouch* InputController::Slot(int id)
{
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId == id)
            return &slot;
    return nullptr;
}

// Takes the first slot that is free or already has this id. When three other fingers hold the
// slots, the touch is ignored.
void InputController::TouchBegan(int id, glm::vec2 point)
{
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId == FREE || slot.touchId == id)
        {
            slot.touchId = id;
            slot.startTouch = slot.lastTouch = point;
            slot.phase = Engine::TouchPhase::Began;
            slot.updated = true;
            return;
        }
}

void InputController::TouchMoved(int id, glm::vec2 point)
{
    GameTouch* slot = Slot(id);
    if (!slot)
    {
        // A finger without a slot, such as one already down when gestures were switched on, starts
        // its stroke here.
        TouchBegan(id, point);
        return;
    }
    slot->phase = Engine::TouchPhase::Moved;
    slot->updated = true;
    slot->lastTouch = point;
}

void InputController::TouchEnded(int id, glm::vec2 /*point*/)
{
    // Only marks the slot. ReadTouches reports the end later, at the slot's last stored point.
    if (GameTouch* slot = Slot(id))
    {
        slot->phase = Engine::TouchPhase::Ended;
        slot->updated = true;
    }
}

void InputController::Update()
{
    if (!m_GesturesActive)
        return;
    UpdateMouse();
    ReadTouches();
}

void InputController::UpdateMouse()
{
    GameGestures& gestures = Gestures();
    const glm::vec2 position = Engine::Input::MousePosition();
    const bool down = Engine::Input::GetMouseButton(0);
    if (down && !m_TapCharged)
    {
        m_TapCharged = true;
        m_JoysticMove.m_LastPoint = position;
        gestures.TouchBegan(MouseTouchId, position);
    }
    else if (down)
    {
        // Measured from the last forwarded point, so slow drags add up: at 0.4 pixels a frame the
        // third frame reaches 1.2 and is forwarded.
        if (glm::length(position - m_JoysticMove.m_LastPoint) > c_MinimumPixelsToMove)
        {
            m_JoysticMove.m_LastPoint = position;
            gestures.TouchMoved(MouseTouchId, position);
        }
    }
    else if (m_TapCharged)
    {
        gestures.TouchEnded(MouseTouchId, m_JoysticMove.m_LastPoint);
        Finish(MouseTouchId);
        m_TapCharged = false;
    }
}

void InputController::ReadTouches()
{
    // A slot still not updated after the event loop has lost its finger.
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId != FREE)
            slot.updated = false;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
    {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        switch (touch.phase)
        {
        case Engine::TouchPhase::Began:
            TouchBegan(touch.fingerId, touch.position);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            TouchMoved(touch.fingerId, touch.position);
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            TouchEnded(touch.fingerId, touch.position);
            break;
        }
    }
    // A finger that vanished without an end ends too.
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId != FREE && !slot.updated)
            slot.phase = Engine::TouchPhase::Ended;

    GameGestures& gestures = Gestures();
    for (GameTouch& slot : m_GameTouches)
    {
        if (slot.touchId == FREE)
            continue;
        if (slot.phase == Engine::TouchPhase::Moved &&
            glm::length(slot.lastTouch - slot.m_LastPoint) > c_MinimumPixelsToMove)
        {
            slot.m_LastPoint = slot.lastTouch;
            gestures.TouchMoved(slot.touchId, slot.lastTouch);
        }
        else if (slot.phase == Engine::TouchPhase::Began)
        {
            gestures.TouchBegan(slot.touchId, slot.startTouch);
            // A reused slot still holds the previous finger's point, which would spoil the
            // distance check of the first move.
            slot.m_LastPoint = slot.lastTouch;
        }
    }
    // Ends wait for a second pass, so the begins and moves of the other fingers are forwarded
    // first.
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId != FREE && slot.phase == Engine::TouchPhase::Ended)
        {
            const int id = slot.touchId;
            gestures.TouchEnded(id, slot.lastTouch);
            // Freed before the listeners run, so a listener that switches gestures off does not
            // make RemoveGestures end this slot again.
            slot.touchId = FREE;
            Finish(id);
        }
}

void InputController::Finish(int id)
{
    GameGestures& gestures = Gestures();
    GestureTouch* record = gestures.GetGesture(id);
    // Without a record there is nothing to judge, and the touch is cleared as if the answer were
    // true.
    const bool clear = record ? OnCheckGesture(*record) : true;
    gestures.ClearTouch(id, clear);
}

void InputController::OnDisable()
{
    RemoveGestures(true);
}

void InputController::RemoveGestures(bool disabled)
{
    GameGestures& gestures = Gestures();
    if (disabled && m_TapCharged)
    {
        gestures.TouchEnded(MouseTouchId, m_JoysticMove.m_LastPoint);
        gestures.ClearTouch(MouseTouchId, true);
    }
    // A mouse stroke cut short here is over: the next press starts a new one.
    m_TapCharged = false;
    for (GameTouch& slot : m_GameTouches)
        if (slot.touchId != FREE)
        {
            // Ends and clears directly, without OnCheckGesture, so no listener sees the
            // interrupted stroke.
            gestures.TouchEnded(slot.touchId, slot.lastTouch);
            gestures.ClearTouch(slot.touchId, true);
            slot.touchId = FREE;
        }
    gestures.TouchEnded(MouseTouchId, m_JoysticMove.m_LastPoint);
    gestures.ClearTouch(MouseTouchId, true);
}
