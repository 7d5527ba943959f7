/*
 * Renders the summon windows off screen and samples a pixel of their gold buttons, so a layout
 * that fails to draw or shifts badly is caught. The fixture replaces the test lists with the
 * game's content and a real model loader, and hides the parts of the scene that are not under
 * test. A language is applied first, the widgets are brought into the wanted state, and Shoot then
 * resizes, renders and reads back the picture. Most pictures are meant for viewing and carry no
 * pixel check.
 */
#include "battle/field/ActiveMonster.h"
#include "battle/stage/HeroModelLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasScaler.h"
#include "support/HeadlessGl.h"
#include "ui/ContentTexts.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/TextButton.h"
#include "ui/summon/GUIAwakeView.h"
#include "ui/summon/GUIMonsterStats.h"
#include "ui/summon/SummonScene.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

// The summon result, the evolution panel and the hero bar's awakening and stats tabs drawn at the narrow and the
// wide size in English and Russian. With ORV_UI_SHOTS set the pictures are written there.

using namespace RUI;
using SummonTest::SummonScene;

namespace
{

/// A list of the game's own content.
Game::JsonValue ContentList(const std::string& name)
{
    // Climbs three directories from the player fixtures: a/b/c/d leads to a, where the content
    // folder is looked up. Moving the fixtures to another depth breaks this path.
    const auto source = std::filesystem::path(ORV_PLAYER_FIXTURES).parent_path().parent_path().parent_path();
    std::ifstream file(source / "content/lists" / name);
    return Game::JsonValue::parse(file);
}

class SummonLook : public SummonScene
{
protected:
    /// The game's own monsters, skills and models, so that the pictures show what a player sees.
    void InstallLists() override
    {
        MonstersManager::Reset();
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(ContentList("AttackLogicsList.json")));
        // These assertions return from InstallLists alone; the base SetUp that called it carries
        // on to the next step.
        ASSERT_TRUE(MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ContentList("GradesList.json"))));
        ASSERT_TRUE(
            MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(ContentList("MonstersList.json"))));
    }
    void SetUp() override
    {
        SummonScene::SetUp();
        // ActiveMonster receives the address of a member of this fixture, so TearDown has to
        // withdraw it before the fixture is destroyed.
        ActiveMonster::SetModelLoader(&m_Models);
        auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
        camera->SetCullingMask(1u);
        // The column the collection screens stand in: 500 wide, centred.
        m_Column = MakeCanvas("Column", 5);
        m_Column->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({500, 900});
        // The tiles are hidden to keep them out of the pictures, yet they can still be handed to
        // the panel directly, as the evolution test does.
        for (GUIMonsterButton* tile : m_Tiles)
            tile->GetNode().SetActive(false);
        m_Main->GetNode().Find("Action")->SetActive(false);
        m_Main->GetNode().Find("Exit")->SetActive(false);
    }
    void TearDown() override
    {
        // Withdrawn before the scene is taken down, so that later tests cannot reach this
        // fixture's loader.
        ActiveMonster::SetModelLoader(nullptr);
        SummonScene::TearDown();
    }
    Engine::Image Shoot(int width, const std::string& name)
    {
        auto& gl = TestSupport::HeadlessGl::Get(width, 900);
        // As the windows do: the column keeps its size and stands in the middle of a wide screen.
        m_Column->GetComponent<Engine::CanvasScaler>()->SetReferenceResolution({width > 500 ? 1500.0f : 500.0f, 900});
        // The new size needs frames to pass through the layout, so the scene steps twice before
        // the frame is rendered and read back.
        Resize(width, 900);
        Step(2);
        gl.renderer->RenderFrame();
        Engine::Image image = gl.window->ReadPixels();
        // The width is part of the file name, as in summon-one-EN-500.png, so the two sizes do not
        // overwrite each other.
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
            image.WritePng(std::string(shots) + "/" + name + "-" + std::to_string(width) + ".png");
        return image;
    }
    void UseLanguage(const std::string& language)
    {
        UseTexts(ContentTexts(language));
        m_Manager->LocalizeEverything();
        m_Page->Localize();
        Step();
    }
    /// The pixel at a screen point given from the lower left.
    static glm::u8vec4 At(const Engine::Image& image, glm::vec2 p)
    {
        // Screen points count upwards from the bottom while image rows count down from the top: in
        // a picture 900 high, y = 0 reads row 899 and y = 899 reads row 0. The point must lie
        // inside the picture.
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    // A colour such as (230, 160, 60) passes. White fails through its blue, and the camera's dark
    // background fails through its red.
    static bool IsGold(glm::u8vec4 p) { return p.r > 200 && p.g > 130 && p.b < 100; }

    Engine::Node* m_Column = nullptr;
    HeroModelLoader m_Models;
};

TEST_F(SummonLook, TheSummonResultInBothLanguagesAndSizes)
{
    // Each language spends 1 + 10 scrolls, so both together use 22 of the 30.
    m_Player->SetResources(ResourceType::CommonScroll, 30);
    m_Page->OpenSummonWindow(*m_Player);
    m_Page->SelectScroll(*m_Tiles[0], *m_Scroll);
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        m_Page->m_BtnSummon->FakeClick();
        // Waits for the stage at which OK can be used, for at most 400 frames, so that the
        // pictures show the finished result and not the middle of the show.
        for (int i = 0; i < 400 && !m_Summon->CanShowHint(); ++i)
            Step();
        for (int width : {500, 1500})
        {
            const Engine::Image image = Shoot(width, std::string("summon-one-") + language);
            EXPECT_TRUE(IsGold(At(image, CentreOf(*m_Summon->OkButton()->m_RectTransform())))) << width;
        }
        FinishResult();
        m_Page->m_BtnSummon10x->FakeClick();
        for (int i = 0; i < 400 && !m_Summon->CanShowHint(); ++i)
            Step();
        for (int width : {500, 1500})
            Shoot(width, std::string("summon-ten-") + language);
        FinishResult();
    }
}

TEST_F(SummonLook, TheEvolutionPanelAndTheAwakeningTabInBothLanguagesAndSizes)
{
    m_Page->GetNode().SetParent(m_Column, false);
    m_Page->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 200});
    // The awakening tab and the stats block stand at the same place in the column, so just one of
    // them may be active when a picture is taken.
    auto* awake = m_Loader->Instantiate("ui/widgets/AwakeView.xml", m_Column)->GetComponent<GUIAwakeView>();
    awake->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -260});
    awake->Init(m_Manager);
    auto* stats = m_Loader->Instantiate("ui/widgets/MonsterStats.xml", m_Column)->GetComponent<GUIMonsterStats>();
    stats->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -260});
    stats->Init();

    // The order matters: ScrollTo(0) puts the owned monsters on the tiles in the order they were
    // given, and the loop below selects tiles 0 to 2. The first becomes the main monster, the next
    // two its materials, and the fourth stays free for the awakening tab.
    MyMonster* main = Give("Emberpup_Fire", 2, 7);
    Give("Goblin_Fire", 2, 3);
    Give("Bubblet_Fire", 1, 9);
    MyMonster* guide = Give("Lumoth_Fire", 2, 5);
    m_Player->SetResources(ResourceType::Magic, 120);
    ScrollTo(0);
    m_Page->OpenEvolutionWindow(*m_Player);
    m_Page->Show(true);
    for (int i = 0; i < 3; ++i)
        m_Page->SelectMonster(*m_Tiles[static_cast<std::size_t>(i)]);
    ASSERT_EQ(m_Page->GetMyMonsterSelected(), main);
    awake->ShowAwakeForMonster(*guide);
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        awake->Localize();
        stats->Localize();
        awake->SetBlockActive(true);
        stats->SetBlockActive(false);
        for (int width : {500, 1500})
        {
            const Engine::Image image = Shoot(width, std::string("evolution-awakening-") + language);
            // The sample lies 70 to the left of the button's centre, so the button has to be gold
            // and reach at least that far in both languages and at both widths.
            EXPECT_TRUE(IsGold(At(image, CentreOf(*awake->m_BtnAwake->m_RectTransform()) - glm::vec2(70, 0)))) << width;
        }
        awake->SetBlockActive(false);
        stats->SetBlockActive(true);
        stats->SetNumbers(*main);
        for (int width : {500, 1500})
            Shoot(width, std::string("evolution-stats-") + language);
    }
}

} // namespace
