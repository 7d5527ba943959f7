/*
 * Drives a sliding panel, an input field's submit guard and hex colour reading on a stepped UI.
 * The keyboard's height comes from a callback set statically on ScreenKeyboard, so the fixture
 * clears it after each test. The panel tests change the height, step, then read the position.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "social/overlay/ColorExtension.h"
#include "social/overlay/CustomInputField.h"
#include "social/overlay/InputfieldSlideScreen.h"
#include "support/UiFixture.h"

using namespace VeskNet;

namespace
{

class OverlayWidgets : public UiFixture
{
protected:
    void TearDown() override
    {
        // The callback reads a local of the test body, which has ended by now, so it must go
        // before the base teardown runs.
        ScreenKeyboard::SetHeightSource(nullptr);
        UiFixture::TearDown();
    }

    /// A 400-high panel on the 1500 x 900 screen, and a field whose lower edge is fieldBottom pixels above the
    /// screen's bottom.
    Engine::RectTransform* Panel(float fieldBottom)
    {
        Engine::Node* panel = MakeRect("Panel", m_Canvas, {0.0f, 0.0f}, {600.0f, 400.0f});
        // Positions count from the screen's centre: for 180 the field's centre is at -245 and its
        // lower edge at -270, 180 above the bottom at -450.
        Engine::Node* field = MakeRect("Field", m_Canvas, {0.0f, -450.0f + fieldBottom + 25.0f}, {300.0f, 50.0f});
        panel->AddComponent<InputfieldSlideScreen>()->SetTargets(m_Canvas->GetComponent<Engine::Canvas>(),
                                                                 field->GetComponent<Engine::RectTransform>());
        return panel->GetComponent<Engine::RectTransform>();
    }
};

TEST_F(OverlayWidgets, AKeyboardOverTheFieldLiftsThePanelUntilItGoes)
{
    float keyboard = 0.0f;
    ScreenKeyboard::SetHeightSource([&] { return keyboard; });
    Engine::RectTransform* low = Panel(180.0f);
    Engine::RectTransform* high = Panel(500.0f);
    Step();
    EXPECT_EQ(low->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    // The field sits at 20% of the screen, the keyboard covers 40%: 20% of the panel's 400 units, and the margin.
    keyboard = 360.0f;
    Step();
    // (360 - 180) / 900 of 400 is 80, and the margin adds 40. The other field's edge, at 500,
    // clears the keyboard.
    EXPECT_NEAR(low->AnchoredPosition().y, 120.0f, 0.01f);
    EXPECT_EQ(high->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    keyboard = 0.0f;
    Step();
    EXPECT_EQ(low->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
}

TEST_F(OverlayWidgets, SubmittingTwiceWithinHalfASecondCountsOnce)
{
    auto* field = Engine::Node::Create("Field")->AddComponent<CustomInputField>();
    int submitted = 0;
    field->m_OnDoneClbck.push_back([&](CustomInputField&) { ++submitted; });
    field->OnDone();
    Step(3);
    field->OnDone();
    EXPECT_EQ(submitted, 1);
    Step(20);
    field->OnDone();
    EXPECT_EQ(submitted, 2);
}

TEST_F(OverlayWidgets, ColoursReadFromHexText)
{
    const glm::vec4 orange = ColorExtension::FromHex("#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    // 0x80 is 128; six digits name no alpha, which reads as 1.
    EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
}

} // namespace
