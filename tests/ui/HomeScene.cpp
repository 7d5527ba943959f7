/*
 * Sets up and drives the home screens for a test. SetUp wires the player and the hosts, StartHome
 * then brings up the main window, and only after that can the helpers switch pages or answer a
 * box. The helpers step a few frames after acting, so the test sees the result.
 */
#include "ui/HomeScene.h"

#include "engine/core/Input.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/ContentTexts.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <gtest/gtest.h>

void HomeScene::SetUp()
{
    WindowScene::SetUp();
    m_Player = std::make_unique<PlayerInfo>(m_Home.m_Bus, m_PlayerHost);
    m_Player->SetPlayerName("Mira");
    m_Home.m_Player = m_Player.get();
    RUI::IGuiHost::SetCurrent(&m_Home);
    RUI::IHomeHost::SetCurrent(&m_Home);
    UseTexts(ContentTexts("EN"));
}

void HomeScene::StartHome()
{
    // The real main window takes the stand-in's place.
    m_Main->GetNode().SetActive(false);
    m_Win = AddContentWindow<RUI::WinMain>(RUI::WinType::Main, "ui/home/MainWindow.xml");
    Engine::Screen::SetSize(500, 900);
    Start();
    Step(70);
    m_Home.m_Bus.PlayerWasLoaded(m_Player.get());
    Step(2);
}

void HomeScene::TearDown()
{
    // Both hosts are unhooked before the player is destroyed, since m_Home still holds a raw
    // pointer to it.
    RUI::IHomeHost::SetCurrent(nullptr);
    RUI::IGuiHost::SetCurrent(nullptr);
    m_Player.reset();
    WindowScene::TearDown();
}

void HomeScene::ShowPage(RUI::PageType page)
{
    m_Manager->SwitchPage(page);
    Step(3);
}

void HomeScene::Answer(bool yes)
{
    auto* box =
        dynamic_cast<RUI::WinMessageAndQuestion*>(m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion));
    // A failure here returns from Answer alone; the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_NE(box, nullptr);
    ClickOn(*box->GetNode()
                 .Find(yes ? "Card/Panel/Buttons/Yes" : "Card/Panel/Buttons/No")
                 ->GetComponent<Engine::RectTransform>());
    Step(2);
}
