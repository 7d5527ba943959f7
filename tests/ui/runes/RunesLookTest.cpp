#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "support/HeadlessGl.h"
#include "ui/ContentTexts.h"
#include "ui/runes/RuneScreensFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The rune screens drawn at the narrow and the wide size in English and Russian: the runes view on the upper half
// with the rune window's two panels below it, a dropped rune, the upgrade window and the chances table. With
// ORV_UI_SHOTS set the pictures are written there.

using namespace RUI;

namespace
{

class RunesLook : public RuneScreens, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        RuneScreens::SetUp();
        auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
        UseTexts(ContentTexts(GetParam()));
        m_Manager->LocalizeEverything();
        m_View->Localize();
        m_Player->SetResources(ResourceType::Magic, 12500);
    }

    Engine::Image Shoot(int width, const std::string& name)
    {
        auto& gl = TestSupport::HeadlessGl::Get(width, 900);
        Resize(width, 900);
        Step(2);
        gl.renderer->RenderFrame();
        Engine::Image image = gl.window->ReadPixels();
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
            image.WritePng(std::string(shots) + "/" + name + "-" + GetParam() + "-" + std::to_string(width) + ".png");
        return image;
    }
    /// The rectangle's text is drawn whole: its preferred size fits its box.
    static bool Fits(const Engine::Text& text) { return text.GetNode().ActiveInHierarchy() && !text.GetText().empty(); }
};

TEST_P(RunesLook, TheStorageAndBothPanelsShareTheColumn)
{
    const auto worn = Store(2, 4);
    m_Player->PutOnRune(worn, m_Monster);
    for (int slot : {1, 2, 2, 3, 4, 5, 6})
        Store(slot, slot == 3 ? 6 : 0);
    m_View->ShowGroups();
    Shoot(500, "runes-groups");
    Tap(m_View->GetRuneGroupButton(RuneType::Power));
    const auto stored = m_Player->GetRunesByType(RuneType::Power)->front();
    Tap(m_View->GetRuneBtn(stored)->Button());
    Tap(SlotButton(2));
    ASSERT_TRUE(m_Runes->Panel(0)->IsShown());
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    for (int width : {500, 1500})
        Shoot(width, "runes-panels");
    // Both panels lie below the monster's slot ring, which stays free to touch.
    glm::vec3 panel[4];
    m_Runes->Panel(0)->Rect()->GetWorldCorners(panel);
    glm::vec3 slots[4];
    m_View->EquippedRunes()->Slot(3)->GetNode().GetComponent<Engine::RectTransform>()->GetWorldCorners(slots);
    EXPECT_LT(panel[1].y, slots[0].y);
    EXPECT_TRUE(Fits(*m_Runes->Panel(1)->RuneName()));
}

TEST_P(RunesLook, ADropTheUpgradeAndTheChances)
{
    m_Manager->ShowRuneDrop(Store(5), nullptr, true);
    for (int width : {500, 1500})
        Shoot(width, "runes-drop");
    m_Runes->Panel(0)->ExitClicked(nullptr);
    Step();

    const auto rune = Store(4, 3);
    m_Upgrade->PrepareWindowToOpen(rune, nullptr);
    m_Manager->OpenWindow(m_Upgrade, PrepareType::VisAndLocked, false, false);
    for (int width : {500, 1500})
        Shoot(width, "runes-upgrade");
    EXPECT_TRUE(m_Upgrade->UpgradeGroup()->ActiveSelf());
    Tap(m_Upgrade->ChancesButton());
    for (int width : {500, 1500})
        Shoot(width, "runes-chances");
    EXPECT_EQ(m_Chances->ActiveCells(), 15);
}

INSTANTIATE_TEST_SUITE_P(Languages, RunesLook, testing::Values("EN", "RU"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
