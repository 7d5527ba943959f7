#include "ui/WindowScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "support/HeadlessGl.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

ORV_REGISTER_COMPONENT(StandInWindow);

void StandInWindow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Action", m_Action);
}

void StandInWindow::InInitWindow()
{
    // Without a bound action button the window still works; its presses are just not counted.
    if (m_Action)
        m_Action->m_OnBtnClickClbck.Add(this, [this](RUI::GUIButtonBase*) { ++m_Actions; });
}

namespace
{

/// The game's English window texts, as the built content holds them.
std::shared_ptr<Game::LocalTable> EnglishTexts()
{
    auto table = std::make_shared<Game::LocalTable>();
    std::ifstream file(std::string(ORV_CONTENT_ROOT) + "/texts/EN/windows.json");
    // A missing or malformed file makes the parse throw, so the test fails here and not later on
    // absent texts.
    const nlohmann::json texts = nlohmann::json::parse(file);
    for (const auto& [key, text] : texts.items())
        (*table)[key] = text.get<std::string>();
    return table;
}

} // namespace

void WindowScene::SetUp()
{
    ContentFixture::SetUp();
    RUI::GUIMan::ResetShared();
    RUI::Tutorial::m_WaitingForTheMessage = false;
    Game::LocalizeHelper::Prepare(EnglishTexts());
    // With ORV_SOURCE_DIR unset the fixtures are looked up from the working directory, which then
    // has to be the source root.
    const char* source = std::getenv("ORV_SOURCE_DIR");
    m_StandIns =
        std::make_unique<Engine::SceneLoader>(std::filesystem::path(source ? source : ".") / "tests/ui/fixtures");

    m_Hub = Engine::Node::Create("Hub")->AddComponent<StandInHub>();
    RoutineHost::Set(m_Hub);
    m_Manager = Engine::Node::Create("GUIMan")->AddComponent<RUI::GUIMan>();
    m_Hub->m_Manager = m_Manager;

    // The actions lie at least 200 units apart, so a click on one button's centre isn't aimed at
    // another's.
    m_Main = AddStandIn(RUI::WinType::Main, {-500, 300}, 0);
    m_A = AddStandIn(RUI::WinType::Dungeons, {-300, 300}, 10);
    m_B = AddStandIn(RUI::WinType::Settings, {-100, 300}, 11);
    m_C = AddStandIn(RUI::WinType::MatchOver, {100, 300}, 12);
    m_DailyBonus = AddStandIn(RUI::WinType::DailyBonus, {300, 300}, 35);
    m_Events = AddStandIn(RUI::WinType::AllEvents, {500, 300}, 13);
    m_Battle = AddStandIn(RUI::WinType::Battle, {500, -300}, 5);
    AddContentWindow<RUI::WinMessageAndQuestion>(RUI::WinType::WinMessageAndQuestion, "ui/windows/MessageBox.xml");
    AddContentWindow<RUI::WinStoryMessage>(RUI::WinType::WinStoryMessage, "ui/windows/StoryDialog.xml");
    AddContentWindow<RUI::GUIInvisibleLocker>(RUI::WinType::WinLocker, "ui/windows/Locker.xml");
    RUI::IGuiHost::SetCurrent(&m_Host);
}

void WindowScene::TearDown()
{
    // The GUI host points at m_Host, a member of this fixture, so the global pointer is cleared
    // before the fixture goes away.
    RUI::IGuiHost::SetCurrent(nullptr);
    RoutineHost::Set(nullptr);
    Game::LocalizeHelper::Reset();
    RUI::GUIMan::ResetShared();
    m_StandIns.reset();
    ContentFixture::TearDown();
}

StandInWindow* WindowScene::AddStandIn(RUI::WinType type, glm::vec2 action, int sortOrder)
{
    Engine::Node* node = m_StandIns->Instantiate("StandInWindow.xml");
    node->SetName(std::string(RUI::WinTypeName(type)));
    node->GetComponent<Engine::Canvas>()->SetSortOrder(sortOrder);
    node->Find("Action")->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(action);
    auto* window = node->GetComponent<StandInWindow>();
    m_Manager->SetWindow(type, window);
    return window;
}

void WindowScene::UseTexts(const std::map<std::string, std::string>& more)
{
    // Starts from a fresh English table each time, so lines added by an earlier call are gone; a
    // key that already exists is replaced.
    std::shared_ptr<Game::LocalTable> table = EnglishTexts();
    for (const auto& [key, text] : more)
        (*table)[key] = text;
    Game::LocalizeHelper::Prepare(table);
}

void WindowScene::Start()
{
    Step(3);
}

glm::vec2 WindowScene::CentreOf(const Engine::RectTransform& rect)
{
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are opposite ones, so their mean is the middle: (100, 200) and (300, 260)
    // give (200, 230).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void WindowScene::ClickPixel(glm::vec2 pixel)
{
    // Move, press and release each get their own frame, so the interface sees the pointer arrive
    // before the press and the press before the release.
    Engine::Input::FeedMouseMove(pixel);
    Step();
    Engine::Input::FeedMouseButton(0, true);
    Step();
    Engine::Input::FeedMouseButton(0, false);
    Step();
}

Engine::Image WindowScene::Shoot(int width, const std::string& name)
{
    // The camera is made at the first shot and used again by later ones in the same test.
    if (!m_ShotCamera)
    {
        m_ShotCamera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
        m_ShotCamera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    }
    auto& gl = TestSupport::HeadlessGl::Get(width, 900);
    Resize(width, 900);
    Step(2);
    gl.renderer->RenderFrame();
    Engine::Image image = gl.window->ReadPixels();
    if (const char* shots = std::getenv("ORV_UI_SHOTS"))
        image.WritePng(std::string(shots) + "/" + name + "-" + std::to_string(width) + ".png");
    return image;
}

void WindowScene::Resize(int width, int height)
{
    Engine::Screen::SetSize(width, height);
    // Fewer frames could end after the first check, with the windows still fitted for the previous
    // layout mode.
    Step(70);
}
