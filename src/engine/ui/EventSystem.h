#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/PointerEvents.h"

#include <exception>
#include <map>
#include <vector>

namespace Engine
{

class Graphic;

/// Turns the engine's polled input into pointer events for the UI: the mouse (pointer id -1 for the left button,
/// -2 right, -3 middle, sharing one hover) and every finger on its own. The topmost hit graphic is the target;
/// each event goes to the first node from there up that handles it. Touches make no mouse events.
/// One per scene is enough; it runs in the update phase, and Process can be called directly.
class EventSystem final : public Component
{
public:
    static EventSystem* Current();

    /// Pixels a press must move before it becomes a drag.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    /// Reads this frame's input and sends the events.
    void Process();

    /// The graphics under a screen point, topmost first, that pointers can hit.
    void RaycastAll(const glm::vec2& screenPoint, std::vector<Graphic*>& hits);
    /// The node of the topmost hit graphic, or null.
    Node* Raycast(const glm::vec2& screenPoint);
    /// Where a control can be tapped: the centre of its rectangle on screen, when the topmost target there is
    /// the control or lies inside it. False when it is hidden, switched off, outside its masks or covered.
    bool FindTapPoint(const Node& control, glm::vec2& screenPoint);
    /// Whether any pointer hovers or presses a UI target (the game ignores such input in the 3D view).
    bool IsPointerOverUi(int pointerId = -1) const;

    /// The first node from node upward with an active and enabled component implementing T.
    template <class T>
    static Node* HandlerNode(Node* node)
    {
        for (; node; node = node->Parent())
            if (FindHandler<T>(*node))
                return node;
        return nullptr;
    }
    template <class T>
    static T* FindHandler(const Node& node)
    {
        for (const auto& c : node.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled())
                return t;
        return nullptr;
    }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "EventSystem"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pointer
    {
        PointerEventData data;
        Handle<Node> enter;
        std::vector<Handle<Node>> hovered;
        Handle<Node> press;
        Handle<Node> drag;
        Handle<Node> lastPress; ///< for counting multi-clicks
        bool pressed = false;
    };

    void ProcessMouse();
    void ProcessTouches();
    void ProcessButton(Pointer& pointer, bool down, bool up);
    void ProcessMove(Pointer& pointer, Node* target);
    void ProcessDrag(Pointer& pointer);
    void Press(Pointer& pointer, Node* target);
    void Release(Pointer& pointer, Node* target, bool allowClick);
    void ExitAll(Pointer& pointer);
    void Sync(Pointer& pointer);

    /// Runs one handler; an exception is kept and rethrown after the frame's events, so that pointer state
    /// stays whole.
    template <class T, class F>
    void Send(Node* node, Pointer& pointer, F&& call);

    float m_DragThreshold = 10.0f;
    std::map<int, Pointer> m_Pointers;
    CanvasLayers m_Layers;
    std::vector<Graphic*> m_Hits;
    std::exception_ptr m_Error;
};

} // namespace Engine
