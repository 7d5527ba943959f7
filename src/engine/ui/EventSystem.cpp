/*
 * Polls mouse and touches once per update and turns them into enter, exit, press, drag, click and
 * scroll calls on UI nodes. Process first rebuilds the canvas layers, which the raycasts then
 * read, and runs each pointer through move, press, drag and release in that order. What a pointer
 * hovers, presses and drags is kept between frames in m_Pointers, under negative ids for mouse
 * buttons and finger ids for touches. Handlers are called through Send, which holds back
 * exceptions until both devices are done.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine
{

ORV_REGISTER_COMPONENT(EventSystem);

namespace
{

constexpr int MOUSE_BUTTONS = 3;
/// Presses on the same control closer together than this count as one multi-click.
constexpr float MULTI_CLICK_SECONDS = 0.3f;

// One handle shared by all instances; it decides which event system may process input.
Handle<EventSystem>& CurrentHandle()
{
    static Handle<EventSystem> current;
    return current;
}

int MousePointerId(int button)
{
    return -1 - button;
}

} // namespace

EventSystem* EventSystem::Current()
{
    return CurrentHandle().Get();
}

// The first to wake becomes current; later ones stay idle while it exists.
void EventSystem::Awake()
{
    if (!CurrentHandle())
        CurrentHandle() = Handle<EventSystem>(this);
}

// Only the current instance clears the handle. The next other instance to run Update then takes
// over.
void EventSystem::OnDestroy()
{
    if (CurrentHandle().Get() == this)
        CurrentHandle().Reset();
}

void EventSystem::Update()
{
    // Several scenes may each bring one: only the current one sends events, or every tap would count twice.
    if (!CurrentHandle())
        CurrentHandle() = Handle<EventSystem>(this);
    if (CurrentHandle().Get() == this)
        Process();
}

void EventSystem::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_DragThreshold", m_DragThreshold);
}

// Looks for a handler on this node alone; callers that want an ancestor to answer pass the result
// of HandlerNode. A null node or one without a handler is skipped silently, so callers need not
// check. Only the first exception of a frame is kept.
template <class T, class F>
void EventSystem::Send(Node* node, Pointer& pointer, F&& call)
{
    if (!node)
        return;
    T* handler = FindHandler<T>(*node);
    if (!handler)
        return;
    Sync(pointer);
    try
    {
        call(*handler, pointer.data);
    }
    catch (...)
    {
        if (!m_Error)
            m_Error = std::current_exception();
    }
}

// Refreshes the node pointers from the handles before each call, since an earlier handler may have
// changed them, and clears the used flag so that it does not carry over from one event to the
// next.
void EventSystem::Sync(Pointer& pointer)
{
    pointer.data.pointerEnter = pointer.enter.Get();
    pointer.data.pointerPress = pointer.press.Get();
    pointer.data.pointerDrag = pointer.drag.Get();
    pointer.data.used = false;
}

void EventSystem::Process()
{
    m_Layers.Build();
    ProcessMouse();
    ProcessTouches();
    if (m_Error)
    {
        // Cleared before the throw, otherwise the same error would be raised again next frame.
        std::exception_ptr error = m_Error;
        m_Error = nullptr;
        std::rethrow_exception(error);
    }
}

// Reads the layers of the last Build, so one must have run before. Process builds once per frame.
void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<Graphic*>& hits)
{
    hits.clear();
    const auto& layers = m_Layers.Layers();
    // Screen-space layers lie above the world, the highest sort order on top; within a layer the last drawn.
    auto visit = [&](const CanvasLayer& layer)
    {
        for (auto it = layer.items.rbegin(); it != layer.items.rend(); ++it)
        {
            Graphic* graphic = it->graphic;
            // Handlers run between the build and later raycasts of the same frame, so a graphic's
            // current state is checked again here.
            if (!it->hittable || !graphic->IsAlive() || !graphic->RaycastTarget() || !graphic->IsActiveAndEnabled())
                continue;
            if (layer.InsideClip(it->clip, screenPoint) && graphic->HitTest(screenPoint, layer.camera))
                hits.push_back(graphic);
        }
    };
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (!it->worldSpace)
            visit(*it);
    for (const CanvasLayer& layer : layers)
        if (layer.worldSpace)
            visit(layer);
}

Node* EventSystem::Raycast(const glm::vec2& screenPoint)
{
    RaycastAll(screenPoint, m_Hits);
    return m_Hits.empty() ? nullptr : &m_Hits.front()->GetNode();
}

// Returns false at once, leaving screenPoint alone, when the control has no rectangle or is
// inactive. After that the point is written even if the result is false.
bool EventSystem::FindTapPoint(const Node& control, glm::vec2& screenPoint)
{
    const RectTransform* rect = control.GetComponent<RectTransform>();
    if (!rect || !control.ActiveInHierarchy())
        return false;
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // The midpoint of two opposite corners: (10, 20) and (110, 60) give (60, 40).
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    if (const Camera* camera = Canvas::EventCameraFor(control))
        screenPoint = glm::vec2(camera->WorldToScreenPoint(centre));
    else
        screenPoint = glm::vec2(centre);
    // This can be called outside Process, so the layers are rebuilt before the raycast.
    m_Layers.Build();
    const Node* target = Raycast(screenPoint);
    return target && (target == &control || target->IsChildOf(&control));
}

// An unknown id gives false without creating an entry. A finger's entry is erased when it lifts,
// so the answer for it is false from then on.
bool EventSystem::IsPointerOverUi(int pointerId) const
{
    const auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && (it->second.enter || it->second.press);
}

void EventSystem::ProcessMouse()
{
    if (!Input::MousePresent())
    {
        // With the mouse gone, each button is let go without a click, its hover is left and its
        // entry is dropped.
        for (int button = 0; button < MOUSE_BUTTONS; ++button)
            if (auto it = m_Pointers.find(MousePointerId(button)); it != m_Pointers.end())
            {
                Release(it->second, nullptr, false);
                ExitAll(it->second);
                m_Pointers.erase(it);
            }
        return;
    }
    const glm::vec2 position = Input::MousePosition();
    Node* target = Raycast(position);
    // The reference stays valid while the loop adds the other buttons, because std::map does not
    // move its elements on insertion.
    Pointer& left = m_Pointers[MousePointerId(0)];
    for (int button = 0; button < MOUSE_BUTTONS; ++button)
    {
        Pointer& pointer = m_Pointers[MousePointerId(button)];
        pointer.data.pointerId = MousePointerId(button);
        pointer.data.button = button;
        pointer.data.delta = position - pointer.data.position;
        pointer.data.position = position;
        pointer.data.scrollDelta = glm::vec2(0.0f);
        if (button == 0)
            ProcessMove(pointer, target);
        else
            pointer.enter = left.enter;
        if (Input::GetMouseButtonDown(button))
            Press(pointer, target);
        ProcessDrag(pointer);
        // The second test catches a button that is no longer held although no up was reported. A
        // press and release within one frame still passes through Press and Release, and so can
        // click.
        if (Input::GetMouseButtonUp(button) || (pointer.pressed && !Input::GetMouseButton(button)))
            Release(pointer, target, true);
    }
    const glm::vec2 wheel = Input::MouseScrollDelta();
    if (wheel != glm::vec2(0.0f))
    {
        // The wheel travels on the left pointer, whose scrollDelta is zeroed at the start of the
        // next frame's loop so that one notch is not sent twice.
        left.data.scrollDelta = wheel;
        Send<IScrollHandler>(HandlerNode<IScrollHandler>(target), left,
                             [](IScrollHandler& h, PointerEventData& e) { h.OnScroll(e); });
    }
}

void EventSystem::ProcessTouches()
{
    std::vector<int> seen;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        seen.push_back(touch.fingerId);
        const bool fresh = m_Pointers.find(touch.fingerId) == m_Pointers.end();
        Pointer& pointer = m_Pointers[touch.fingerId];
        pointer.data.pointerId = touch.fingerId;
        pointer.data.button = 0;
        // A new finger has no earlier position, so its first delta is zero instead of a jump from
        // the origin.
        pointer.data.delta = fresh ? glm::vec2(0.0f) : touch.position - pointer.data.position;
        pointer.data.position = touch.position;
        pointer.data.scrollDelta = glm::vec2(0.0f);
        Node* target = Raycast(touch.position);
        ProcessMove(pointer, target);
        // A finger first seen after its Began phase is pressed as well, so it does not go
        // unnoticed.
        if (touch.phase == TouchPhase::Began || (fresh && !pointer.pressed))
            Press(pointer, target);
        ProcessDrag(pointer);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        {
            // A cancelled touch still gets its up and end-drag events, but no click.
            Release(pointer, target, touch.phase == TouchPhase::Ended);
            ExitAll(pointer);
            m_Pointers.erase(touch.fingerId);
        }
    }
    // A finger that vanished without ending (input reset, window lost focus) is let go without a click.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();)
    {
        // Ids below zero are mouse buttons, which ProcessMouse looks after.
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end())
        {
            Release(it->second, nullptr, false);
            ExitAll(it->second);
            it = m_Pointers.erase(it);
        }
        else
            ++it;
    }
}

// Moves the hover from the old chain of nodes to the new one. Ancestors common to both get neither
// exit nor enter: going from one button to its sibling in a panel leaves the first and enters the
// second, while the panel stays hovered.
void EventSystem::ProcessMove(Pointer& pointer, Node* target)
{
    if (target == pointer.enter.Get() && (target == nullptr || !pointer.hovered.empty()))
        return;
    // Leave the nodes of the old chain that are not above the new target, innermost first.
    std::erase_if(pointer.hovered, [](const Handle<Node>& h) { return !h; });
    auto aboveTarget = [target](Node* node) { return target && (node == target || target->IsChildOf(node)); };
    for (std::size_t i = 0; i < pointer.hovered.size();)
    {
        Node* node = pointer.hovered[i].Get();
        if (!node || aboveTarget(node))
        {
            ++i;
            continue;
        }
        // Removed before the handler runs, so the list already reflects the exit. The index stays
        // put because the next entry slides into its place.
        pointer.hovered.erase(pointer.hovered.begin() + static_cast<std::ptrdiff_t>(i));
        Send<IPointerExitHandler>(node, pointer,
                                  [](IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); });
    }
    pointer.enter = Handle<Node>(target);
    // Enter the new chain from the target up to the first node already hovered.
    std::vector<Node*> entering;
    for (Node* node = target; node; node = node->Parent())
    {
        const bool known = std::any_of(pointer.hovered.begin(), pointer.hovered.end(),
                                       [node](const Handle<Node>& h) { return h.Get() == node; });
        // Once a known node is met, its ancestors are hovered already and the walk can stop.
        if (known)
            break;
        entering.push_back(node);
    }
    for (Node* node : entering)
    {
        pointer.hovered.insert(pointer.hovered.begin(), Handle<Node>(node));
        Send<IPointerEnterHandler>(node, pointer,
                                   [](IPointerEnterHandler& h, PointerEventData& e) { h.OnPointerEnter(e); });
    }
}

// Takes each node off the list before sending its exit, so the loop ends whatever the handlers do
// with the event.
void EventSystem::ExitAll(Pointer& pointer)
{
    pointer.enter.Reset();
    while (!pointer.hovered.empty())
    {
        Node* node = pointer.hovered.front().Get();
        pointer.hovered.erase(pointer.hovered.begin());
        Send<IPointerExitHandler>(node, pointer,
                                  [](IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); });
    }
}

void EventSystem::Press(Pointer& pointer, Node* target)
{
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    pointer.pressed = true;
    // A control that only handles clicks is remembered as the pressed node too, since Release
    // compares against it.
    Node* press = HandlerNode<IPointerDownHandler>(target);
    if (!press)
        press = HandlerNode<IPointerClickHandler>(target);
    const float now = static_cast<float>(Time::UnscaledNow());
    // Measured from the previous press, not the first: presses on one control at 1.0, 1.2 and 1.6
    // seconds count 1, 2 and 1, as the last gap of 0.4 is too long.
    if (press && press == pointer.lastPress.Get() && now - data.clickTime < MULTI_CLICK_SECONDS)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    pointer.press = Handle<Node>(press);
    // Unlike press, this outlives Release, so the next press can be compared with it.
    pointer.lastPress = pointer.press;
    // Searched for separately from the press, so a button can take the press while the scroll view
    // around it takes the drag.
    pointer.drag = Handle<Node>(HandlerNode<IDragHandler>(target));
    Send<IPointerDownHandler>(press, pointer, [](IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    Send<IInitializePotentialDragHandler>(pointer.drag.Get(), pointer,
                                          [](IInitializePotentialDragHandler& h, PointerEventData& e)
                                          { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessDrag(Pointer& pointer)
{
    PointerEventData& data = pointer.data;
    if (!pointer.pressed || !pointer.drag)
        return;
    if (!data.dragging)
    {
        // Reaching the threshold is enough: with 10 pixels, a move from (100, 100) to (106, 108)
        // has length 10 and starts the drag.
        if (glm::length(data.position - data.pressPosition) < m_DragThreshold)
            return;
        data.dragging = true;
        // A press that turned into a drag no longer clicks, even if it ends over the same control.
        data.eligibleForClick = false;
        Send<IBeginDragHandler>(pointer.drag.Get(), pointer,
                                [](IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
        // The pressed control lets go at once, so that a button inside a scroll view does not stay pressed.
        if (pointer.press && pointer.press.Get() != pointer.drag.Get())
        {
            Node* press = pointer.press.Get();
            Send<IPointerUpHandler>(press, pointer,
                                    [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
            // Forgetting the node keeps Release from sending it a second up event.
            pointer.press.Reset();
        }
    }
    // Also reached in the frame the drag begins, so the first drag event follows the begin event
    // directly. A pointer at rest sends none.
    if (data.delta != glm::vec2(0.0f))
        Send<IDragHandler>(pointer.drag.Get(), pointer, [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
}

// Ends a press in a fixed order: up, click, end of drag, then the state is cleared. Without a
// press under way it does nothing, so callers need not check.
void EventSystem::Release(Pointer& pointer, Node* target, bool allowClick)
{
    if (!pointer.pressed)
        return;
    PointerEventData& data = pointer.data;
    Node* press = pointer.press.Get();
    Send<IPointerUpHandler>(press, pointer, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    // A click needs the release point to lead to the same node that was pressed; sliding off a
    // button before letting go sends only the up event.
    if (allowClick && data.eligibleForClick && press && press == HandlerNode<IPointerClickHandler>(target))
        Send<IPointerClickHandler>(press, pointer,
                                   [](IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
    if (data.dragging)
        Send<IEndDragHandler>(pointer.drag.Get(), pointer,
                              [](IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
    pointer.pressed = false;
    pointer.press.Reset();
    pointer.drag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
}

} // namespace Engine
