#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

class Node;

/// One pointer (the mouse or one finger) as the event system tracks it.
struct PointerEventData
{
    int pointerId = 0; ///< -1 for the left mouse button, 0.. for fingers
    int button = 0;    ///< 0 left, 1 right, 2 middle
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    Node* pointerEnter = nullptr; ///< the topmost target under the pointer
    Node* pointerPress = nullptr; ///< the node that received the down
    Node* pointerDrag = nullptr;  ///< the node that receives the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool used = false;
    void Use() { used = true; }
};

// Handlers are looked up on the topmost target and bubble to its parents until a node has one.
// Order: enter before down; up goes to the pressed node; a click needs the release over it; a drag cancels the
// click; exit when the pointer leaves.
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// Sent to the drag target when a press starts, before any drag (a scroll view stops gliding here).
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

} // namespace Engine
