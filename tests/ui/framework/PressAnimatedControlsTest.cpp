/*
 * Simulated mouse input drives buttons and toggles that shrink while pressed, and the resulting
 * scale, state and event order are compared. SetUp builds one button whose five signals write
 * their names into a shared log, which the tests clear between stages. The later tests build their
 * own control on the same canvas and listen to it directly. Controls are configured first and
 * their node is switched on afterwards.
 */
#include "ui/framework/ControlsFixture.h"
#include "ui/framework/GUIButtonBase.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class PressAnimatedControls : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        Engine::Node* face = MakeFace("Play", m_Canvas, {0, 0}, {160, 48});
        // The template scale of 2 separates the two possible rules: 0.9 of the button's own scale
        // is 1.8, while a fixed pressed scale would read 0.9.
        m_Button = MakeButton(face, 2.0f);
        face->SetActive(true);
        for (auto* signal : {&m_Button->m_OnBtnClickClbck, &m_Button->m_OnBtnDownClbck, &m_Button->m_OnBtnUpClbck,
                             &m_Button->m_OnBtnEnterClbck, &m_Button->m_OnBtnExitClbck})
        {
            const char* names[] = {"click", "down", "up", "enter", "exit"};
            // The counter walks both lists in step, so the signals above must stay in the order of
            // the names: the third signal, m_OnBtnUpClbck, takes names[2], "up". The lambda may
            // keep the pointer because string literals outlive this array.
            const char* name = names[m_Signals++];
            signal->Add(this, [this, name](ComplexButton_New*) { m_Events.push_back(name); });
        }
    }

    ComplexButton_New* m_Button = nullptr;
    std::vector<std::string> m_Events;
    int m_Signals = 0;
};

TEST_F(PressAnimatedControls, ShrinksOnlyWhileHeldInsideAndClicksOnlyOnAReleaseInside)
{
    MouseTo({0, 0});
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f) << "hovering is no press";
    MouseDown();
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 1.8f) << "0.9 of the template's own scale";
    MouseTo({300, 0});
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f) << "held but outside";
    MouseTo({10, 5});
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 1.8f) << "back inside, still held";
    MouseTo({300, 0});
    MouseUp();
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f);
    // The second enter and exit come from dragging back in and out while held. The up still
    // arrives after a release outside; only the click is withheld.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"enter", "down", "exit", "enter", "exit", "up"}))
        << "a release outside gives no click";

    m_Events.clear();
    // The pointer still rests at x = 300, so this click first moves onto the button and logs an
    // enter. Up is reported before click.
    Click({0, 0});
    EXPECT_EQ(m_Events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f);
}

TEST_F(PressAnimatedControls, OtherMouseButtonsAndUnusableButtonsDoNothing)
{
    MouseTo({0, 0});
    m_Events.clear();
    MouseDown(1);
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f);
    MouseUp(1);
    EXPECT_TRUE(m_Events.empty());

    m_Button->SetInteractable(false);
    EXPECT_FALSE(m_Button->GetComponent<Engine::UiImage>()->RaycastTarget()) << "its graphics take no pointer";
    MouseTo({300, 0});
    m_Events.clear();
    Click({0, 0});
    EXPECT_TRUE(m_Events.empty());

    // A button that is hit but not usable (a locked window's) starts no press and gives no click either.
    m_Button->SetInteractable(true);
    m_Button->GetComponent<Engine::UiImage>()->SetRaycastTarget(true);
    // Calling the base class directly turns off the usable flag but leaves the graphic a pointer
    // target. The pointer therefore hits the button and enter arrives, but no down, up or click
    // follows.
    m_Button->Engine::Selectable::SetInteractable(false);
    MouseTo({300, 0});
    m_Events.clear();
    Click({0, 0});
    EXPECT_EQ(m_Events, (std::vector<std::string>{"enter"}));
    EXPECT_FLOAT_EQ(ScaleOf(m_Button), 2.0f);
}

TEST_F(PressAnimatedControls, AButtonWithoutAnimatedRectangleStillReportsEverything)
{
    Engine::Node* face = MakeFace("Plain", m_Canvas, {0, 200}, {100, 48});
    // Added without MakeButton, so it has neither a rectangle to animate nor a list of graphics.
    auto* plain = face->AddComponent<ComplexButton_New>();
    face->SetActive(true);
    int clicks = 0;
    plain->m_OnBtnClickClbck.Add(this, [&](ComplexButton_New*) { ++clicks; });
    MouseTo({0, 200});
    MouseDown();
    EXPECT_FALSE(plain->IsPressedLook()) << "nothing to animate: the pressed flag stays off too";
    EXPECT_FLOAT_EQ(ScaleOf(plain), 1.0f);
    MouseUp();
    EXPECT_EQ(clicks, 1);
    plain->SetInteractable(false);
    EXPECT_FALSE(plain->Interactable()) << "no graphics listed: the flag still turns off";
}

TEST_F(PressAnimatedControls, ToggleShrinksToTheUnitScaleReportsEveryChangeAndCanBeLocked)
{
    Engine::Node* face = MakeFace("Tab", m_Canvas, {0, -200}, {120, 48});
    // With 1.5 as template scale, a rule like the button's would give 1.35 when pressed and 1.5
    // when released; the toggle gives 0.9 and 1 instead.
    face->GetTransform().SetLocalScale(glm::vec3(1.5f));
    auto* toggle = face->AddComponent<ComplexToggle_New>();
    toggle->SetTransition(Engine::SelectableTransition::None);
    toggle->m_RTrsToAnimate = face->GetComponent<Engine::RectTransform>();
    face->SetActive(true);
    std::vector<bool> changes;
    toggle->m_OnValueChangeClbck.Add(this, [&](ComplexToggle_New* t) { changes.push_back(t->IsOn()); });

    MouseTo({0, -200});
    MouseDown();
    EXPECT_FLOAT_EQ(ScaleOf(toggle), 0.9f) << "a toggle always shrinks to 0.9, whatever its template scale";
    MouseUp();
    EXPECT_FLOAT_EQ(ScaleOf(toggle), 1.0f);
    toggle->SetIsOn(false);
    toggle->FakeClick();
    // The mouse click turns it on, SetIsOn turns it off and FakeClick flips it on again: three
    // changes and, below, three sounds.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_ClickSounds, 3) << "changes by code sound the click too";

    toggle->SetIndex(4);
    toggle->SetIndex(5);
    toggle->SetIsOn(false);
    // Neither SetIndex call reports a change itself; SetIsOn(false) alone takes the count from 3
    // to 4.
    EXPECT_EQ(changes.size(), 4u) << "SetIndex subscribes once";
    EXPECT_EQ(toggle->Index(), 5);

    int caught = 0;
    toggle->LockWithCallback([&] { ++caught; });
    toggle->LockWithCallback([&] { caught += 10; });
    Step();
    MouseTo({300, 0});
    Click({0, -200});
    // One click adds 10 and not 11, so the first catcher no longer runs.
    EXPECT_EQ(caught, 10) << "the second lock replaced the first catcher";
    EXPECT_FALSE(toggle->IsOn()) << "a locked toggle keeps its state";
    toggle->Unlock();
    Step();
    MouseTo({300, 0});
    Click({0, -200});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(caught, 10);
}

TEST_F(PressAnimatedControls, PooledButtonPlaysTheClickAndDropsItsOwnersOnReturn)
{
    Engine::Node* face = MakeFace("Pooled", m_Canvas, {0, 300}, {100, 48});
    auto* inner = MakeButton(face);
    auto* widget = face->AddComponent<RUI::GUIButtonBase>();
    widget->m_Button = inner;
    face->SetActive(true);
    std::vector<int> seen;
    widget->m_Index = 7;
    widget->m_OnBtnClickClbck.Add(this, [&](RUI::GUIButtonBase* b) { seen.push_back(b->m_Index); });
    widget->m_OnBtnClickClbck.Add(this, [&](RUI::GUIButtonBase* b) { seen.push_back(-b->m_Index); });

    Click({0, 300});
    widget->FakeClick();
    // Each click runs both listeners in the order they were added, 7 and then -7, so two clicks
    // give four entries.
    EXPECT_EQ(seen, (std::vector<int>{7, -7, 7, -7})) << "a fake click is a click";
    EXPECT_EQ(m_ClickSounds, 2);

    // The node stays active, so the inner button can still be clicked: the sound count rises from
    // 2 to 3 while the owners' list stays at 4.
    widget->PrefabWasReturnedToBuffer();
    Click({0, 300});
    EXPECT_EQ(seen.size(), 4u) << "every owner's listener left with the pool trip";
    EXPECT_EQ(m_ClickSounds, 3) << "its own subscription to the inner button stays";
}

} // namespace
