#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/dungeons/GUIDungDropInfo.h"
#include "ui/dungeons/WinPlanetDropInfo.h"
#include "ui/dungeons/WinPlanets.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <gtest/gtest.h>

// The planets map and its drop panel from the game's layouts, opened as the home page's planet button opens them,
// over the game's own story, and driven by real taps.

using namespace RUI;
using namespace AdventureTest;

namespace
{

class PlanetsWindow : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        m_Window = AddContentWindow<WinPlanets>(WinType::WinPlanets, "ui/windows/Planets.xml");
        m_Drop = AddContentWindow<WinPlanetDropInfo>(WinType::WinPlanetsDrop, "ui/windows/PlanetDrop.xml");
        Start();
    }
    void Open()
    {
        ASSERT_TRUE(m_Manager->OpenWindow(WinType::WinPlanets, PrepareType::Hidden, true, true, nullptr));
        Step(2);
    }
    /// Opens the map and waits out its fade.
    void OpenAndSettle()
    {
        Open();
        StepSeconds(2.0f);
    }
    void StepSeconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f)
            Step();
    }
    GUIMonsterButton* Planet(int i) const { return m_Window->m_PlanetButtons[static_cast<std::size_t>(i)].Get(); }
    bool Locked(int i) const { return Planet(i)->m_ElementImage->GetNode().ActiveSelf(); }

    WinPlanets* m_Window = nullptr;
    WinPlanetDropInfo* m_Drop = nullptr;
};

TEST_F(PlanetsWindow, ButtonsZigzagDownTheColumnOnePerPlanet)
{
    const auto& buttons = m_Window->m_PlanetButtons;
    ASSERT_EQ(buttons.size(), DungeonsManager::GetAllDungeonsByType(DungeonType::Story).size());
    const glm::vec2 p0 = buttons[0]->m_RectTransform()->AnchoredPosition();
    const glm::vec2 p1 = buttons[1]->m_RectTransform()->AnchoredPosition();
    for (std::size_t i = 2; i < buttons.size(); ++i)
    {
        const glm::vec2 p = buttons[i]->m_RectTransform()->AnchoredPosition();
        EXPECT_FLOAT_EQ(p.x, i % 2 ? p1.x : p0.x) << i;
        EXPECT_FLOAT_EQ(p.y, p0.y + static_cast<float>(i) * (p1.y - p0.y)) << i;
        EXPECT_EQ(buttons[i]->m_Index, static_cast<int>(i));
    }
    EXPECT_FALSE(buttons.back()->m_BackgroundImage->Enabled()) << "the last planet has no trail onwards";
}

TEST_F(PlanetsWindow, LocksStarsAndTheShipFollowTheProgress)
{
    WinDifficulty(Story(1), Difficulty::Normal);
    WinDifficulty(Story(1), Difficulty::Hard);
    m_Player->SetPlayerPlanet(2, 1);
    OpenAndSettle();
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2));
    EXPECT_EQ(Planet(2)->m_Image->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Planet(0)->m_Stars->LastGrade(), 2);
    EXPECT_EQ(Planet(1)->m_Stars->LastGrade(), 0);
    EXPECT_EQ(m_Window->m_ShipTrm->GetNode().Parent(), &Planet(1)->GetNode());
    EXPECT_NE(Planet(1)->m_Level->GetText().find("2. "), std::string::npos);
}

TEST_F(PlanetsWindow, TheScreenFadesThroughBlackAndTheWorldHidesOnlyThen)
{
    Open();
    EXPECT_FALSE(m_Window->m_WindowStuff->ActiveSelf());
    StepSeconds(0.9f);
    EXPECT_FALSE(m_Window->m_BlackImage->GetNode().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(m_Window->m_BlackImage->GetNode().ActiveSelf());
    EXPECT_TRUE(m_Adventure.m_Visibility.empty());
    StepSeconds(0.35f);
    EXPECT_TRUE(m_Window->m_WindowStuff->ActiveSelf());
    EXPECT_EQ(m_Adventure.m_Visibility, std::vector<bool>{false});
    StepSeconds(0.4f);
    EXPECT_FALSE(m_Window->m_BlackImage->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Window->IsAppearing());
}

TEST_F(PlanetsWindow, EscapeDuringTheFadeLeavesTheWorldVisible)
{
    Open();
    Key(Engine::Key::Escape);
    EXPECT_FALSE(m_Window->isCanvasVisible());
    StepSeconds(2.0f);
    ASSERT_FALSE(m_Adventure.m_Visibility.empty());
    EXPECT_TRUE(m_Adventure.m_Visibility.back());
    EXPECT_EQ(m_Adventure.m_Visibility, std::vector<bool>{true});
    ASSERT_EQ(m_Adventure.m_PlanetEvents.size(), 1u);
    EXPECT_EQ(m_Adventure.m_PlanetEvents[0][2], 0) << "leaving the map is a close of 0";
}

TEST_F(PlanetsWindow, AnOpenPlanetShowsItsDropAndASwitchTravelsThere)
{
    WinDifficulty(Story(1), Difficulty::Normal);
    OpenAndSettle();
    ClickOn(*Planet(2)->m_Image->GetNode().GetComponent<Engine::RectTransform>());
    Step(2);
    EXPECT_TRUE(MessageShown()) << "a closed planet only explains";
    EXPECT_FALSE(m_Drop->isCanvasVisible());
    TapOk();

    ClickOn(*Planet(0)->m_Image->GetNode().GetComponent<Engine::RectTransform>());
    Step(2);
    ASSERT_TRUE(m_Drop->isCanvasVisible());
    EXPECT_EQ(m_Drop->m_DropInfo->GetDungeon(), &Story(1));
    TextButton* hard = m_Drop->m_DropInfo->m_SwitchBtn[1].Get();
    ASSERT_TRUE(hard->m_Active);
    EXPECT_TRUE(m_Drop->m_DropInfo->m_SwitchBtn[0]->m_Icon->GetNode().ActiveSelf()) << "Normal is complete";
    ClickOn(*hard->m_RectTransform());
    Step(2);
    EXPECT_EQ(m_Player->GetPlayerPlanet(), 1);
    EXPECT_EQ(m_Player->GetPlayerPlanetDifficulty(), 2);
    EXPECT_EQ(m_Adventure.m_Travels, 1);
    ASSERT_FALSE(m_Adventure.m_PlanetEvents.empty());
    EXPECT_EQ(m_Adventure.m_PlanetEvents.back(), (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(m_Drop->isCanvasVisible());
    EXPECT_FALSE(m_Window->isCanvasVisible());
    EXPECT_TRUE(m_Adventure.m_Visibility.back());
}

TEST_F(PlanetsWindow, TheMapAndItsDropFitTheColumnInEnglishAndRussian)
{
    WinDifficulty(Story(1), Difficulty::Normal);
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        OpenAndSettle();
        EXPECT_EQ(Planet(0)->m_Level->GetText().find("!!!"), std::string::npos);
        for (int width : {500, 1500})
            Shoot(width, std::string("planets-") + language);
        m_Manager->ShowPlanetDropInfo(Story(1));
        Step(2);
        for (int width : {500, 1500})
            Shoot(width, std::string("planet-drop-") + language);
        m_Manager->CloseAllWindowsButMain();
        Step(2);
    }
}

} // namespace
