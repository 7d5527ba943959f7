#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/dungeons/WinPreArena.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <gtest/gtest.h>

// The window before an arena match from the game's layout: the rating it shows and what its Battle button does
// with the hub's answer.

using namespace RUI;
using namespace AdventureTest;

namespace
{

class PreArenaWindow : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        m_Window = AddContentWindow<WinPreArena>(WinType::WinPreArena, "ui/windows/PreArena.xml");
        Start();
    }
    void Open()
    {
        m_Manager->OpenWindow(WinType::WinPreArena, PrepareType::VisAndLocked, false, false, nullptr);
        Step(2);
        ASSERT_TRUE(m_Window->isCanvasVisible());
    }
    void TapBattle()
    {
        ClickOn(*m_Window->GetNode().Find("Card/Battle")->GetComponent<Engine::RectTransform>());
        Step(2);
    }

    WinPreArena* m_Window = nullptr;
};

TEST_F(PreArenaWindow, ShowsTheRatingAndARefusedStartKeepsItOpenUnderTheError)
{
    m_Player->SetResources(ResourceType::ArenaRating, 1500);
    Open();
    EXPECT_EQ(m_Window->GetNode().Find("Card/Rating/Value")->GetComponent<Engine::Text>()->GetText(), "1500");

    m_Adventure.m_Answer = VeskErrors::NotEnoughArenaEnergy;
    TapBattle();
    EXPECT_EQ(m_Adventure.m_Arenas, 1);
    EXPECT_TRUE(m_Window->isCanvasVisible());
    // The error offers the store; No leaves the player at the window.
    ASSERT_TRUE(MessageShown());
    auto* box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    ClickOn(*box->ButtonNo()->m_RectTransform());
    Step(2);
    EXPECT_FALSE(MessageShown());

    m_Adventure.m_Answer = VeskErrors::NoError;
    TapBattle();
    EXPECT_EQ(m_Adventure.m_Arenas, 2);
    EXPECT_FALSE(m_Window->isCanvasVisible());
}

} // namespace
