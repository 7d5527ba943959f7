#pragma once

#include "battle/gestures/GestureTouch.h"
#include "engine/core/Input.h"
#include "foundation/assets/TransformBase.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

/// Turns the fingers on the screen, and the primary mouse button as one more touch, into gestures. Reads the
/// engine's touches every frame into three slots and forwards begins, moves and ends to the gesture layer; a
/// finished touch goes to the gesture listeners, whose answer decides whether its trail goes at once or stays
/// shimmering. Input is read only while gestures are switched on, which they are not at first.
class InputController : public TransformBase
{
public:
    /// A finished touch; true lets its trail go at once, false keeps it shimmering.
    using OnGestureRecognise = std::function<bool(GestureTouch& touch)>;

    /// One platform touch as a slot keeps it.
    struct GameTouch
    {
        int touchId = FREE;
        glm::vec2 startTouch{0.0f};
        glm::vec2 lastTouch{0.0f};
        bool updated = false;
        Engine::TouchPhase phase = Engine::TouchPhase::Began;
        /// The last point forwarded to the gesture layer.
        glm::vec2 m_LastPoint{0.0f};
    };

    static constexpr int FREE = -1;
    static constexpr int c_MaxGameTouches = 3;
    /// A touch must move further than this, in pixels, before the move is forwarded.
    static constexpr float c_MinimumPixelsToMove = 1.0f;
    /// The mouse touch's id. Finger ids start at 0, so a second finger shares it; the window drops the mouse
    /// events made up from touches, so on a touch screen only the fingers' path runs.
    static constexpr int MouseTouchId = 1;

    static inline Engine::Handle<InputController> m_Instance;

    /// The switch of gesture input. Switching off ends every running touch without casting anything.
    void SetGesturesActive(bool active);
    bool GesturesActive() const { return m_GesturesActive; }
    /// Switches the live controller, when there is one.
    static void SwitchGestureInput(bool active);

    /// Listeners of finished touches, filed under an owner and called in the order they were added; with several,
    /// the last one's answer counts. Removal takes the owner's most recent one.
    static void AddGestureListener(const void* owner, OnGestureRecognise listener);
    static void RemoveGestureListener(const void* owner);
    /// The listeners' answer, or true without any.
    static bool OnCheckGesture(GestureTouch& touch);

    void TouchBegan(int id, glm::vec2 point);
    void TouchMoved(int id, glm::vec2 point);
    void TouchEnded(int id, glm::vec2 point);

    const std::array<GameTouch, c_MaxGameTouches>& Slots() const { return m_GameTouches; }

    const char* TypeName() const override { return "InputController"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Listener
    {
        const void* owner;
        OnGestureRecognise call;
    };

    GameTouch* Slot(int id);
    void UpdateMouse();
    void ReadTouches();
    /// Hands the finished touch to the listeners and frees or keeps its record by their answer.
    static void Finish(int id);
    void RemoveGestures(bool disabled);

    std::array<GameTouch, c_MaxGameTouches> m_GameTouches{};
    bool m_TapCharged = false;
    GameTouch m_JoysticMove;
    bool m_GesturesActive = false;

    static inline std::vector<Listener> s_Listeners;
};
