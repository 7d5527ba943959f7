#include "engine/ui/PointerEvents.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

/// Logs every pointer event it gets as "name.event" (with the pointer id for fingers).
struct PointerLog : Component,
                    IPointerEnterHandler,
                    IPointerExitHandler,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IScrollHandler
{
    PointerLog(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>& log;
    std::string name;
    bool fingers = false;

    void Note(const char* what, const PointerEventData& e)
    {
        log.push_back(name + "." + what + (fingers ? std::to_string(e.pointerId) : ""));
    }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnScroll(PointerEventData& e) override { Note(e.scrollDelta.y > 0 ? "wheelup" : "wheeldown", e); }
};

/// The same, and it can be dragged.
struct DragLog : PointerLog, IBeginDragHandler, IDragHandler, IEndDragHandler
{
    using PointerLog::PointerLog;
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

/// Only clicks, so that presses bubble past it.
struct ClickOnly : Component, IPointerClickHandler
{
    explicit ClickOnly(int& clicks) : clicks(clicks) {}
    int& clicks;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class PointerEvents : public UiFixture
{
protected:
    std::vector<std::string> log;

    PointerLog* Logged(Node* node) { return node->AddComponent<PointerLog>(log, node->Name()); }
    std::string Take()
    {
        std::string joined;
        for (const auto& line : log)
            joined += (joined.empty() ? "" : " ") + line;
        log.clear();
        return joined;
    }
};

TEST_F(PointerEvents, EnterComesBeforeDownAndAClickNeedsTheReleaseOverThePressedNode)
{
    Logged(MakeImage("a", m_Canvas, {0, 0}, {100, 100}));
    Logged(MakeImage("b", m_Canvas, {200, 0}, {100, 100}));
    // Moving and pressing in one frame still enters first.
    Input::FeedMouseMove(At({0, 0}));
    MouseDown();
    EXPECT_EQ(Take(), "a.enter a.down");
    MouseUp();
    EXPECT_EQ(Take(), "a.up a.click");

    // Pressed on a, released over b: a gets the up, nobody the click.
    MouseDown();
    MouseTo({200, 0});
    EXPECT_EQ(Take(), "a.down a.exit b.enter");
    MouseUp();
    EXPECT_EQ(Take(), "a.up");

    // Out and back in before the release still clicks.
    MouseTo({0, 0});
    MouseDown();
    MouseTo({400, 300});
    MouseTo({0, 0});
    MouseUp();
    EXPECT_EQ(Take(), "b.exit a.enter a.down a.exit a.enter a.up a.click");
}

TEST_F(PointerEvents, ADragCancelsTheClickAndLetsThePressedControlGo)
{
    Node* list = MakeImage("list", m_Canvas, {0, 0}, {400, 400});
    list->AddComponent<DragLog>(log, "list");
    Node* button = MakeImage("button", list, {0, 0}, {100, 100});
    int clicks = 0;
    button->AddComponent<ClickOnly>(clicks);
    MouseTo({0, 0});
    MouseDown();
    // The button has no down handler: the press bubbles to the list, and so does the drag.
    EXPECT_EQ(Take(), "list.enter list.down");
    MouseDragTo({0, 0}, {0, 60});
    EXPECT_EQ(Take(), "list.begin");
    MouseTo({0, 0});
    MouseUp();
    EXPECT_EQ(Take(), "list.up list.end");
    EXPECT_EQ(clicks, 0);
    // A short wobble under the threshold is no drag.
    MouseDown();
    MouseTo({4, 3});
    MouseUp();
    EXPECT_EQ(Take(), "list.down list.up");
    EXPECT_EQ(clicks, 0); // the press went to the list, whose node is not the button's click handler
}

TEST_F(PointerEvents, TheTopmostTargetWinsAndEventsBubbleToItsParents)
{
    Node* panel = MakeImage("panel", m_Canvas, {0, 0}, {400, 400});
    Logged(panel);
    Node* icon = MakeImage("icon", panel, {0, 0}, {50, 50}); // a graphic without handlers
    Node* cover = MakeImage("cover", m_Canvas, {150, 0}, {100, 100});
    Logged(cover);
    Click({0, 0});
    EXPECT_EQ(Take(), "panel.enter panel.down panel.up panel.click");
    // The cover lies above the panel's right edge: the panel under it is refused.
    Click({150, 0});
    EXPECT_EQ(Take(), "panel.exit cover.enter cover.down cover.up cover.click");
    EXPECT_EQ(m_Events->Raycast(At({0, 0})), icon);
    glm::vec2 tap;
    EXPECT_TRUE(m_Events->FindTapPoint(*icon, tap));
    EXPECT_EQ(tap, At({0, 0}));
    EXPECT_TRUE(m_Events->FindTapPoint(*panel, tap)); // its centre shows its own child
    EXPECT_FALSE(m_Events->FindTapPoint(*MakeImage("under", panel, {150, 0}, {20, 20}), tap));

    // A canvas of a higher sort order lies above, whatever the hierarchy says.
    Node* overlay = MakeCanvas("overlay", 5);
    Logged(MakeImage("top", overlay, {0, 0}, {20, 20}));
    Node* below = MakeCanvas("below", -5);
    Logged(MakeImage("under", below, {0, 0}, {600, 600}));
    Click({0, 0});
    EXPECT_EQ(Take(), "cover.exit top.enter top.down top.up top.click");
}

TEST_F(PointerEvents, RaycastFlagAndCanvasGroupsDecideWhatPointersSee)
{
    Logged(MakeImage("back", m_Canvas, {0, 0}, {400, 400}));
    Node* front = MakeImage("front", m_Canvas, {0, 0}, {100, 100});
    Logged(front);
    front->GetComponent<UiImage>()->SetRaycastTarget(false);
    Click({0, 0});
    EXPECT_EQ(Take(), "back.enter back.down back.up back.click");

    front->GetComponent<UiImage>()->SetRaycastTarget(true);
    auto* group = front->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Click({0, 0});
    EXPECT_EQ(Take(), "back.down back.up back.click");
    group->SetBlocksRaycasts(true);
    Click({0, 0});
    EXPECT_EQ(Take(), "back.exit front.enter front.down front.up front.click");

    // An invisible hit area catches pointers; a raycaster switched off lets the whole canvas go.
    Node* catcher = MakeRect("catcher", m_Canvas, {0, 0}, {600, 600});
    catcher->AddComponent<HitArea>();
    Logged(catcher);
    Click({0, 0});
    EXPECT_EQ(Take(), "front.exit catcher.enter catcher.down catcher.up catcher.click");
    m_Canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Click({0, 0});
    EXPECT_EQ(Take(), "catcher.exit");
}

TEST_F(PointerEvents, TwoFingersAtOnceMakeNoMouseEvents)
{
    Node::Create("second scene's events")->AddComponent<EventSystem>(); // must not double the events
    Logged(MakeImage("a", m_Canvas, {-200, 0}, {100, 100}))->fingers = true;
    Logged(MakeImage("b", m_Canvas, {200, 0}, {100, 100}))->fingers = true;
    Finger(0, TouchPhase::Began, {-200, 0});
    Finger(1, TouchPhase::Began, {200, 0});
    Step();
    EXPECT_EQ(Take(), "a.enter0 a.down0 b.enter1 b.down1");
    Finger(1, TouchPhase::Ended, {200, 0});
    Step();
    EXPECT_EQ(Take(), "b.up1 b.click1 b.exit1");
    // The first finger slides off and lifts: no click, and it leaves.
    Finger(0, TouchPhase::Moved, {0, 300});
    Step();
    Finger(0, TouchPhase::Ended, {0, 300});
    Step();
    EXPECT_EQ(Take(), "a.exit0 a.up0");
    EXPECT_FALSE(Input::MousePresent());
    EXPECT_FALSE(m_Events->IsPointerOverUi(-1));
}

TEST_F(PointerEvents, TheWheelGoesToTheScrollHandlerUnderThePointer)
{
    Node* list = MakeImage("list", m_Canvas, {0, 0}, {400, 400});
    Logged(list);
    MakeImage("row", list, {0, 0}, {100, 40});
    MouseTo({0, 0});
    Take();
    Input::FeedWheel({0, 1});
    Step();
    Input::FeedWheel({0, -2});
    Step();
    EXPECT_EQ(Take(), "list.wheelup list.wheeldown");
    MouseTo({600, 0});
    Input::FeedWheel({0, 1});
    Step();
    EXPECT_EQ(Take(), "list.exit");
}

TEST_F(PointerEvents, ASwitchedOffCanvasHidesAndRefusesWhileItsComponentsRunOn)
{
    struct Counter : Component
    {
        int updates = 0;
        void Update() override { ++updates; }
    };
    Node* window = MakeCanvas("window", 3);
    Node* button = MakeImage("button", window, {0, 0}, {100, 100});
    Logged(button);
    auto* counter = button->AddComponent<Counter>();
    window->GetComponent<Canvas>()->SetEnabled(false);
    Click({0, 0});
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(button->ActiveInHierarchy());
    window->GetComponent<Canvas>()->SetEnabled(true);
    Click({0, 0});
    EXPECT_EQ(Take(), "button.enter button.down button.up button.click");
}

} // namespace

namespace
{

TEST_F(PointerEvents, AWorldSpaceCanvasIsHitThroughItsCamera)
{
    Node* eye = Node::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetProjection(CameraProjection::Orthographic);
    camera->SetOrthographicSize(4.5f); // 9 units over the 900 pixel high screen: 100 pixels a unit
    Node* board = Node::Create("board");
    auto* rect = board->AddComponent<RectTransform>();
    auto* canvas = board->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    // Placed after the switch: until then the canvas covered the screen.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({400, 200});
    board->GetTransform().SetLocalPosition({0, 0, 10});
    board->GetTransform().SetLocalScale({0.01f, 0.01f, 1.0f}); // a canvas unit is a pixel again
    board->AddComponent<GraphicRaycaster>();
    Logged(MakeImage("sign", board, {100, 0}, {100, 100}));
    Click({100, 0});
    EXPECT_EQ(Take(), "sign.enter sign.down sign.up sign.click");
    Click({-100, 0});
    EXPECT_EQ(Take(), "sign.exit");
}

} // namespace
