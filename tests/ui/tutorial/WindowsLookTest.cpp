/*
 * Renders windows over a home screen without a display and judges the result by the colour of
 * single pixels, at a narrow and a wide size. Each test opens its window once, then for each width
 * has the picture taken and samples points derived from the controls' current corners or centres.
 * Those positions must be read after the picture is taken, since resizing moves the controls. The
 * colour limits are loose ranges, so they tell gold, blue, red and dimmed areas apart without
 * fixing exact shades.
 */
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "support/HeadlessGl.h"
#include "ui/WindowScene.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The message box, the story dialog and the locker drawn over a home screen at the narrow and the wide size. With
// ORV_UI_SHOTS set the pictures are written there.

using namespace RUI;

namespace
{

class WindowsLook : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
        // Colour channels run from 0 to 1, hence the division of the byte values by 255.
        camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
        // A home screen behind the windows: the controls' gallery in the main window, its own buttons hidden.
        m_Loader->Instantiate("ui/gallery/Controls.xml", &m_Main->GetNode());
        // The window's own parts would otherwise mix with the gallery that serves as the picture
        // behind.
        for (const char* part : {"Background", "Action", "Exit"})
            m_Main->GetNode().Find(part)->SetActive(false);
        Start();
    }

    Engine::Image Shoot(int width, const std::string& name)
    {
        auto& gl = TestSupport::HeadlessGl::Get(width, 900);
        Resize(width, 900);
        // The resize has just moved the target, so the hole is laid over it again before the
        // frames are run and the picture is drawn.
        if (m_Follow)
            GUIInvisibleLocker::m_Instance()->UpdateTransform(m_Follow);
        Step(2);
        gl.renderer->RenderFrame();
        // Read only after the frame is rendered, otherwise the pixels would be those of an earlier
        // picture.
        Engine::Image image = gl.window->ReadPixels();
        // Without the variable nothing is written. With it the width becomes part of the name, as
        // in "locker-500.png", so the two sizes do not overwrite each other.
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
            image.WritePng(std::string(shots) + "/" + name + "-" + std::to_string(width) + ".png");
        return image;
    }
    /// The pixel at a screen point given from the lower left.
    static glm::u8vec4 At(const Engine::Image& image, glm::vec2 p)
    {
        // Screen points count up from the bottom, image rows down from the top: in a picture 900
        // high, y = 20 is row 879. Fractions are cut off, and the point must lie inside the
        // picture.
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right.
    static glm::vec2 Corner(const Engine::RectTransform& rect, int corner)
    {
        glm::vec3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[corner];
    }

    // The control under the locker's hole, not owned; null when a test has no hole to keep in
    // place.
    Engine::RectTransform* m_Follow = nullptr;
};

bool IsGold(glm::u8vec4 p)
{
    // Little blue with strong red and green. A pixel of 170, 120, 60 fails here but passes as
    // frame gold below.
    return p.r > 200 && p.g > 130 && p.b < 100;
}

/// The frame's bevelled gold, darker than a button's face.
bool IsFrameGold(glm::u8vec4 p)
{
    return p.r > 150 && p.g > 100 && p.b < 90;
}

TEST_F(WindowsLook, TheMessageBoxAsksOverTheDimmedScreenWithAGoldYes)
{
    m_Manager->ShowQuestion("ReviewRequest", nullptr, nullptr);
    auto* box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    for (int width : {500, 1500})
    {
        SCOPED_TRACE(width);
        const Engine::Image image = Shoot(width, "message-box");
        // Sampled left of and below the centre, to hit the button's face and not its caption.
        EXPECT_TRUE(IsGold(At(image, CentreOf(*box->ButtonYes()->m_RectTransform()) + glm::vec2(-60, -14))));
        const glm::u8vec4 no = At(image, CentreOf(*box->ButtonNo()->m_RectTransform()) + glm::vec2(-60, -14));
        // Strong blue and weak red cannot be gold, so this also shows that No looks different from
        // Yes.
        EXPECT_GT(no.b, 150);
        EXPECT_LT(no.r, 110);
    }
}

TEST_F(WindowsLook, TheStoryDialogShowsItsSpeakerOnAGoldPlate)
{
    UseTexts({{"tut_1", "Welcome, keeper! Your monsters are waiting on the little planet. Tap them to wake them up."}});
    m_Manager->ShowStoryMessage("tut_1", nullptr, 0, PrefabManager::CharacterName::Vize);
    m_Manager->AddStoryMessage("tut_1", 0, PrefabManager::CharacterName::Scira);
    auto* dialog = dynamic_cast<WinStoryMessage*>(m_Manager->GetWindowByType(WinType::WinStoryMessage));
    auto* plate = dialog->GetNode().Find("Box/Card/Plate")->GetComponent<Engine::RectTransform>();
    for (int width : {500, 1500})
    {
        SCOPED_TRACE(width);
        const Engine::Image image = Shoot(width, "story-dialog");
        // Just inside the plate's left edge, clear of the speaker's name.
        EXPECT_TRUE(IsGold(At(image, Corner(*plate, 0) + glm::vec2(6, 20))));
    }
}

TEST_F(WindowsLook, TheLockersHoleLiesExactlyOverItsTargetInBothLayouts)
{
    m_Manager->OpenWindow(m_A, PrepareType::VisAndInter, false, false);
    // Only the button added below should remain in this window, so that nothing else lies near the
    // hole.
    m_A->GetNode().Find("Background")->SetActive(false);
    m_A->GetNode().Find("Exit")->SetActive(false);
    m_A->GetNode().Find("Action")->SetActive(false);
    Engine::Node* target = m_Loader->Instantiate("ui/widgets/TextButton.xml", &m_A->GetNode());
    target->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -120});
    auto* button = target->GetComponent<TextButton>();
    button->SetText("Summon");
    GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance();
    locker->InitLocker(button);
    // Makes each picture move the hole along with the button; the locker was set up for the layout
    // before the resize.
    m_Follow = button->m_RectTransform();
    for (int width : {500, 1500})
    {
        SCOPED_TRACE(width);
        const Engine::Image image = Shoot(width, "locker");
        // The gold frame rings the target, and the screen around it is dimmed.
        const Engine::RectTransform& rect = *button->m_RectTransform();
        const auto& frame = *locker->GetNode().Find("Hole/Mark/Frame")->GetComponent<Engine::RectTransform>();
        // Two points on the frame's left side, one above its lower corner and one below its upper
        // corner, show that it spans the target's height.
        EXPECT_TRUE(IsFrameGold(At(image, Corner(frame, 0) + glm::vec2(4, 30))));
        EXPECT_TRUE(IsFrameGold(At(image, Corner(frame, 1) + glm::vec2(4, -30))));
        // The title belongs to the home screen outside the hole, so it has to be darkened by the
        // locker.
        const glm::u8vec4 title =
            At(image, CentreOf(*m_Main->GetNode().FindInDescendants("Title")->GetComponent<Engine::RectTransform>()));
        EXPECT_LT(title.r, 120) << "dimmed";
        const glm::vec2 holeLow = Corner(*locker->GetTransform(), 0);
        const glm::vec2 targetLow = Corner(rect, 0);
        // Much tighter than a pixel, since both corners come from the layout and not from the
        // picture.
        EXPECT_NEAR(holeLow.x, targetLow.x, 0.01f);
        EXPECT_NEAR(holeLow.y, targetLow.y, 0.01f);
    }
}

TEST_F(WindowsLook, TheArenaPanelWaitsOverTheLoadingShadeWithARedCancel)
{
    GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance();
    // Set before loading begins, so that the shade comes up with the arena panel and its Cancel
    // button.
    locker->SetWaitingArena(true);
    for (int width : {500, 1500})
    {
        SCOPED_TRACE(width);
        // Started again for each width, so both pictures show the wait from its beginning.
        locker->InitLoading(GUIInvisibleLocker::ARENA_WAITING_SECONDS);
        const Engine::Image image = Shoot(width, "arena-waiting");
        const glm::u8vec4 cancel =
            At(image, CentreOf(*locker->CancelButton()->m_RectTransform()) + glm::vec2(-60, -14));
        // The low green limit rules out a gold button, whose green lies above 130.
        EXPECT_GT(cancel.r, 180);
        EXPECT_LT(cancel.g, 110);
    }
}

} // namespace
