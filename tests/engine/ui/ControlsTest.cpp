/*
 * Drives buttons, toggles and sliders with simulated mouse input and with direct calls, and checks
 * their state, their visuals and the events they raise. Handlers append to a local counter, string
 * or vector, so a test sees the order and number of events as well as the final value. Canvas
 * positions are measured from the centre, which is why a click at {0, 0} hits a control placed
 * there.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace
{

class Controls : public UiFixture
{
protected:
    Button* MakeButton(const std::string& name, glm::vec2 position)
    {
        return MakeImage(name, m_Canvas, position, {100, 50})->AddComponent<Button>();
    }
    Toggle* MakeToggle(Node* parent, ToggleGroup* group, bool on)
    {
        Node* node = MakeImage("toggle", parent, {0, 0}, {50, 50});
        Node* mark = MakeImage("mark", node, {0, 0}, {20, 20});
        auto* toggle = node->AddComponent<Toggle>();
        toggle->SetCheckmark(mark->GetComponent<UiImage>());
        // The starting state is set silently and before joining, so the group receives a toggle
        // that is already on or off.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        return toggle;
    }
};

TEST_F(Controls, ButtonClicksOnlyWhenInteractableAndTintsByState)
{
    Button* button = MakeButton("ok", {0, 0});
    int clicks = 0;
    button->OnClick.Add(nullptr, [&] { ++clicks; });
    const UiImage* image = button->GetComponent<UiImage>();
    MouseTo({0, 0});
    MouseDown();
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    Step(5); // the tint fades in over a tenth of a second
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), SelectionState::Highlighted);

    // The right button presses nothing.
    MouseDown(1);
    MouseUp(1);
    EXPECT_EQ(clicks, 1);

    // From here clicks stays at 1 until both the button and the group above it are interactable
    // again; either one alone is enough to disable the button.
    button->SetInteractable(false);
    Click({0, 0});
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    button->SetInteractable(true);
    auto* group = m_Canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click({0, 0});
    // A press made by code is refused as well, not just one from the pointer.
    button->Press();
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    group->SetInteractable(true);
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, SettingAToggleByCodeRaisesAtOnceEvenWhenHidden)
{
    Toggle* toggle = MakeToggle(m_Canvas, nullptr, false);
    std::string changes;
    toggle->OnValueChanged.Add(nullptr, [&](bool on) { changes += on ? '1' : '0'; });
    // The node is inactive and no frame is stepped before the check, so the event and the
    // checkmark must come from the setter itself.
    toggle->GetNode().SetActive(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, "1");
    EXPECT_TRUE(toggle->Checkmark()->Enabled());
    // Neither call adds to the log: the first changes nothing, the second changes the state and
    // the checkmark silently. The two clicks below then add "1" and "0", which makes "110".
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, "1");
    EXPECT_FALSE(toggle->Checkmark()->Enabled());
    toggle->GetNode().SetActive(true);
    Click({0, 0});
    Click({0, 0});
    EXPECT_EQ(changes, "110");
}

TEST_F(Controls, AToggleGroupKeepsOneOn)
{
    Node* bar = MakeRect("bar", m_Canvas, {0, 0}, {300, 50});
    auto* group = bar->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(bar, group, true);
    Toggle* b = MakeToggle(bar, group, false);
    Toggle* c = MakeToggle(bar, group, false);
    // MakeToggle puts each toggle at the origin; moving a and c 100 to either side of b lets a
    // click hit just one of the 50 wide toggles.
    a->GetComponent<RectTransform>()->SetAnchoredPosition({-100, 0});
    c->GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    std::string log;
    for (auto [toggle, name] : {std::pair{a, 'a'}, std::pair{b, 'b'}, std::pair{c, 'c'}})
        toggle->OnValueChanged.Add(nullptr, [&log, name](bool on) { log += std::string(1, name) + (on ? "+" : "-"); });

    // The toggle that gives way reports before the one that takes over, hence "a-" ahead of "b+".
    b->SetIsOn(true);
    EXPECT_EQ(log, "a-b+");
    // The one that is on cannot be switched off, by code or by a click.
    b->SetIsOn(false);
    Click({0, 0});
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(log, "a-b+");
    Click({100, 0});
    EXPECT_EQ(log, "a-b+b-c+");
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});

    // With switching off allowed, the group may be left with no toggle on, and c reports its
    // change as usual.
    group->SetAllowSwitchOff(true);
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, "a-b+b-c+c-");
}

TEST_F(Controls, SliderFollowsThePointerAlongItsTrack)
{
    Node* track = MakeImage("track", m_Canvas, {0, 0}, {200, 20});
    Node* fill = MakeImage("fill", track, {0, 0}, {0, 0});
    // Stretched without margins, the fill is as wide as its anchors' share of the track. The
    // slider moves the right anchor: 0.25 at a quarter, and 1.0 gives the full 200.
    fill->GetComponent<RectTransform>()->Stretch();
    auto* slider = track->AddComponent<Slider>();
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> values;
    slider->OnValueChanged.Add(nullptr, [&](float v) { values.push_back(v); });

    // The track runs from -100 to 100, so -50 is 50 / 200 = 0.25 of the way, or 2.5 in the range 0
    // to 10.
    MouseTo({-50, 0}); // a quarter along the track
    MouseDown();
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->AnchorMax().x, 0.25f);
    // The pointer ends past the right end and above the 20 high track. The drag still counts, and
    // the value stops at the maximum.
    MouseDragTo({-50, 0}, {300, 40});
    MouseUp();
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->Size().x, 200.0f);

    slider->SetWholeNumbers(true);
    // Values set by code are rounded and clamped too: 3.4 becomes 3, and -5 becomes the minimum 0.
    // Both ends of the recorded list show that the press and the last call raised the event.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetValue(-5.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(values.front(), 2.5f);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
}

} // namespace
