/*
 * Small widgets are placed from their layouts, or built on bare nodes, and put through their
 * states: text buttons and toggles, progress bars, star rows, a frame that turns a model, a
 * fixed-size label and chat rows. The checks read the widgets' parts directly, such as texts,
 * colours, icons and the slider. Most tests lead one widget through several calls in a row, so a
 * step starts from the state the previous one left and also shows whether that state is undone.
 */
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/CommonText.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIChatMsg.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/RotationFrame.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/TextToggle.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <numbers>

using RUI::GUIColors;

namespace
{

using SmallControls = ContentFixture;

// Lets the tests pass the result of Get() straight on. The pointer is dereferenced at once and
// must not be null.
glm::vec4 PaintOf(const Engine::Graphic* graphic)
{
    return GUIColors::PaintOf(*graphic);
}

TEST_F(SmallControls, TextButtonsGreyBlockAndPulseAndTheirBadgeCounts)
{
    auto* button = Place("ui/widgets/TextButton.xml", {0, 0})->GetComponent<RUI::TextButton>();
    int clicks = 0;
    button->m_OnBtnClickClbck.Add(this, [&](RUI::GUIButtonBase*) { ++clicks; });
    button->MakeActive(true);
    EXPECT_EQ(PaintOf(button->m_Background.Get()), GUIColors::DEFAULT) << "a fresh button already reads active";
    // Turning the button inactive changes two things, the paint of background and header and the
    // greyscale of the background. The greyscale has to go again when it is made active.
    button->MakeActive(false);
    EXPECT_EQ(PaintOf(button->m_Background.Get()), GUIColors::NON_INTER);
    EXPECT_EQ(PaintOf(button->m_Header.Get()), GUIColors::NON_INTER);
    EXPECT_TRUE(button->m_Background->Greyscale()) << "an inactive button is grey, not a darker gold";
    button->MakeActive(true);
    EXPECT_FALSE(button->m_Background->Greyscale());

    button->BlockElement(true);
    // The parts are collected under their common base type, so one loop can check that blocking
    // dims background, header and icon alike.
    const std::vector<const Engine::Graphic*> parts{button->m_Background.Get(), button->m_Header.Get(),
                                                    button->m_Icon.Get()};
    for (const Engine::Graphic* part : parts)
        EXPECT_EQ(PaintOf(part), GUIColors::HALF_DEFAULT);
    Click({0, 0});
    EXPECT_EQ(clicks, 0) << "a blocked button takes no tap";
    button->BlockElement(false);
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PaintOf(button->m_Icon.Get()), GUIColors::DEFAULT);

    Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{{"Play", "Jogar"}}));
    button->SetLocalizedText("Play");
    EXPECT_EQ(button->m_Header->GetText(), "Jogar");
    // The table is held outside the fixture, so it is dropped as soon as the header has been
    // checked.
    Game::LocalizeHelper::Reset();

    // The argument sets the scale outright: pi/6 gives 1.14 and pi/2 gives 1 again, so nothing of
    // the first call remains after the second.
    button->AnimateForAttention(std::numbers::pi_v<float> / 6.0f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.14f, 1e-5f);
    button->AnimateForAttention(std::numbers::pi_v<float> / 2.0f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-5f);

    auto* counted = Place("ui/widgets/TextButtonWithNumber.xml", {0, 200})->GetComponent<RUI::TextButtonWithNumber>();
    EXPECT_TRUE(counted->m_CircleObject->ActiveSelf()) << "the badge starts shown";
    // Hidden first, so that SetNumber has to bring the badge back as well as write the number.
    counted->TurnOffNumber();
    EXPECT_FALSE(counted->m_CircleObject->ActiveSelf());
    counted->SetNumber(12);
    EXPECT_TRUE(counted->m_CircleObject->ActiveSelf());
    EXPECT_EQ(counted->m_Number->GetText(), "12");

    // A button without a header ignores texts.
    Engine::Node* bare = MakeFace("Bare", m_Canvas, {0, -200}, {100, 40});
    // This button has no parts assigned. There is no expectation here: the check is that both
    // calls return without touching a part that is not there.
    auto* plain = bare->AddComponent<RUI::TextButton>();
    bare->SetActive(true);
    plain->SetText("ignored");
    plain->BlockElement(true);
}

TEST_F(SmallControls, TextTogglesShowTheirStateKeepTheirOwnerThroughThePoolAndBlockOnce)
{
    auto* tab = Place("ui/widgets/TextToggle.xml", {0, 0})->GetComponent<RUI::TextToggle>();
    std::vector<bool> seen;
    tab->m_TglValueChangeClbck.Add(this, [&](RUI::TextToggle* t) { seen.push_back(t->isOn()); });
    EXPECT_FALSE(tab->m_IcoOn->Enabled());
    EXPECT_TRUE(tab->m_IcoOff->Enabled());
    Click({0, 0});
    EXPECT_TRUE(tab->isOn());
    EXPECT_TRUE(tab->m_IcoOn->Enabled());
    EXPECT_FALSE(tab->m_IcoOff->Enabled());

    // Unlike GUIButtonBase, whose listeners go when it returns to the pool, the toggle keeps its
    // listener, so the switch-off below still adds false to the list.
    tab->PrefabWasReturnedToBuffer();
    tab->SetOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the owner's listener survives the pool";

    tab->BlockElement(true);
    EXPECT_FALSE(tab->m_Toggle->Interactable());
    // Set by hand as a marker: if the second block did its work again, the toggle would be
    // switched off once more. It stays interactable, while the header keeps its dimmed paint from
    // the first block.
    tab->m_Toggle->SetInteractable(true);
    tab->BlockElement(true);
    EXPECT_TRUE(tab->m_Toggle->Interactable()) << "a second block changes nothing";
    EXPECT_EQ(PaintOf(tab->m_Header.Get()), GUIColors::HALF_DEFAULT);
    tab->BlockElement(false);
    EXPECT_EQ(PaintOf(tab->m_Back.Get()), GUIColors::DEFAULT);
}

TEST_F(SmallControls, ProgressBarsWriteTheirPercentageAndExperience)
{
    auto* bar = Place("ui/widgets/ProgressBar.xml", {0, 0})->GetComponent<RUI::GUIProgressBar>();
    struct Case
    {
        float progress;
        bool precise;
        const char* text;
    };
    // The precise form keeps one decimal even when it is zero, so a half reads "50.0%"; the other
    // form writes whole percent, and a third reads "33%".
    for (const Case& c : {Case{1.0f / 3.0f, true, "33.3%"}, Case{1.0f / 3.0f, false, "33%"}, Case{0.5f, true, "50.0%"},
                          Case{0.5f, false, "50%"}})
    {
        bar->UpdateRightProgress(c.progress, c.precise);
        EXPECT_EQ(bar->m_AllTexts[2]->GetText(), c.text);
    }
    // The three labels have fixed places: 0 takes the first text of SetAllText, 1 the experience
    // and 2 the percentage. Here 50 of 200 gives 0.25 for the slider and "25%".
    bar->SetFullExperience(50, 200);
    EXPECT_EQ(bar->m_AllTexts[1]->GetText(), "50/200");
    EXPECT_FLOAT_EQ(bar->m_Slider->Value(), 0.25f);
    EXPECT_EQ(bar->m_AllTexts[2]->GetText(), "25%");
    // A required amount of zero leaves no ratio to compute, so it counts as complete: slider at 1
    // and "100%".
    bar->SetFullExperience(0, 0);
    EXPECT_FLOAT_EQ(bar->m_Slider->Value(), 1.0f) << "nothing more to earn is a full bar";
    EXPECT_EQ(bar->m_AllTexts[2]->GetText(), "100%");
    bar->SetAllText("Lv 3", "", "");
    EXPECT_EQ(bar->m_AllTexts[0]->GetText(), "Lv 3");

    bar->m_Slider.Reset();
    bar->SetProgress(0.9f, true, false);
    EXPECT_EQ(bar->m_AllTexts[2]->GetText(), "90%") << "a bar without slider still writes its label";
}

TEST_F(SmallControls, StarRowsSwitchOnlyTheStarsBetweenGradesAndColourEpicsPurple)
{
    auto* row = Place("ui/widgets/StarsRow.xml", {0, 0})->GetComponent<RUI::GUIStarsController>();
    // An assertion that stops the test, because the lists compared below have exactly six entries.
    ASSERT_EQ(row->m_Stars.size(), 6u);
    auto shown = [&]
    {
        std::vector<bool> on;
        for (auto& star : row->m_Stars)
            on.push_back(star->Enabled());
        return on;
    };
    row->SetStars(3, false);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false}));
    row->SetStars(5, true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true, false}));
    // The colour goes to the whole row, including the sixth star, which is switched off at grade
    // 5.
    for (auto& star : row->m_Stars)
        EXPECT_EQ(star->Color(), PrefabManager::m_StarColorPurple);
    row->SetStars(9, false);
    EXPECT_EQ(shown(), std::vector<bool>(6, true)) << "a grade beyond the row shows it whole";
    // The stored grade is the limited one, 6 and not 9. The next call, with -2, has to clear the
    // row from there and ends with no star shown.
    EXPECT_EQ(row->LastGrade(), 6);
    EXPECT_EQ(row->m_Stars[0]->Color(), PrefabManager::m_StarColorYellow);
    row->SetStars(-2, false);
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
}

TEST_F(SmallControls, ARotationFrameTurnsItsModelWithTheFingerAndEasesItBack)
{
    Engine::Node* area = MakeFace("DragArea", m_Canvas, {0, 0}, {600, 600});
    auto* trigger = area->AddComponent<Engine::EventTrigger>();
    auto* frame = area->AddComponent<RUI::RotationFrame>();
    // The frame gets its trigger before the node is switched on.
    frame->m_EventTrigger = trigger;
    area->SetActive(true);
    Engine::Node* model = Engine::Node::Create("Model");
    Step();

    MouseTo({-200, 0});
    MouseDown();
    // Both ends of the drag lie on the 600 wide area. The first drag runs without a model and must
    // leave no ease-back behind.
    MouseDragTo({-200, 0}, {100, 0}, 10);
    MouseUp();
    EXPECT_FALSE(frame->IsEasingBack()) << "no model: neither a turn nor an ease-back";

    frame->SetRotatingTransform(&model->GetTransform());
    MouseTo({-200, 0});
    MouseDown();
    MouseDragTo({-200, 0}, {100, 0}, 10);
    const glm::quat turned = model->GetTransform().LocalRotation();
    // The absolute dot product with the identity is the cosine of half the turn, whichever sign
    // the quaternion has. A turn of 80 degrees gives cos 40, about 0.77, while 0.99 stands for a
    // turn of only about 16 degrees.
    EXPECT_LT(std::abs(glm::dot(turned, glm::quat(1, 0, 0, 0))), 0.99f) << "the drag turned it";
    // A drag of 300 px over a 1500 px screen at speed -1 turns +80 degrees about the model's own up axis.
    const glm::vec3 forward = turned * glm::vec3(0, 0, 1);
    // An unturned model looks along +z and gives 0; a turn towards +x gives a positive angle. The
    // 5 degrees of tolerance leave room for how the drag is split into moves.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 80.0f, 5.0f);
    MouseUp();
    EXPECT_TRUE(frame->IsEasingBack());
    Step(20); // 0.67 s
    // A product of 1 means the model is back at the identity rotation.
    EXPECT_NEAR(std::abs(glm::dot(model->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    // The flag is read one step after the rotation has arrived, which leaves the ease-back a step
    // to finish.
    Step();
    EXPECT_FALSE(frame->IsEasingBack());
}

TEST_F(SmallControls, FixedTextSizesAndAlternatingChatRows)
{
    Engine::Node* node = MakeRect("Label", m_Canvas, {0, 0}, {200, 40});
    auto* label = node->AddComponent<RUI::CommonText>();
    label->SetFontSizeEnum(RUI::CommonText::FonSizes::Size30);
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->FontSizeEnum(), RUI::CommonText::FonSizes::Size30);

    auto* chat = Place("UI/Prefabs/ChatMsg.xml", {0, 100})->GetComponent<RUI::GUIChatMsg>();
    EXPECT_FALSE(chat->m_Message->RichText()) << "other players' texts show their markup as it stands";
    // Rows alternate by the parity of their index: 0 and 2 take the even colour, 1 and 7 the odd
    // one. The return to 2 after 1 shows that a reused row is repainted.
    for (int i : {0, 1, 2, 7})
    {
        chat->SetColor(i);
        EXPECT_EQ(chat->m_Background->Color(), i % 2 == 0 ? GUIColors::QUEST_BAR_BG_EVEN : GUIColors::QUEST_BAR_BG_ODD);
    }
}

} // namespace
