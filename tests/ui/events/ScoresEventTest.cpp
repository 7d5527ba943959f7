#include "player/events/ScoresEvent.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvents.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsConverter.h"
#include "player/quests/QuestsManager.h"
#include "support/LogCapture.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/events/WinOneEvent.h"
#include "ui/framework/TextButton.h"
#include "ui/quests/GUIQuestBar.h"

#include <gtest/gtest.h>

// The scores event window from the game's layout over the game's own rising-star event and its quests: what it
// shows, how its rows hang, a claim of a reached tier, and what closes and refills it.

using namespace RUI;
using namespace AdventureTest;
using State = GUIQuestBar::QuestState;

namespace
{

constexpr const char* EVENT = "event_lvl_up_to_3";

class ScoresWindow : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        m_Quests = Game::Utils::Json::Converters::QuestsConverter::ReadJson(ContentList("QuestsList.json"));
        QuestsManager::PrepareQuests(m_Host.m_Bus, m_Quests.get());
        m_Window = AddContentWindow<WinOneEvent>(WinType::OneEvent, "ui/windows/OneEvent.xml");
        Start();
        m_Player->MakeNewProfile();
        m_Player->StartLocalEvent(EVENT);
        Step();
    }
    void TearDown() override
    {
        m_Player.reset();
        QuestsManager::Clear();
        AdventureScene::TearDown();
    }
    const Game::Events::ScoresEventInfo* Info() const
    {
        return dynamic_cast<const Game::Events::ScoresEventInfo*>(m_Player->GetEventDefinition(EVENT).get());
    }
    Game::Events::ScoresEvent* Running() const
    {
        for (const auto& ev : m_Player->GetPlayerActiveEvents()->Events)
            if (ev->EventName() == EVENT)
                return dynamic_cast<Game::Events::ScoresEvent*>(ev.get());
        return nullptr;
    }
    /// As the home page's strip opens it, over the main window.
    void Open()
    {
        ASSERT_TRUE(m_Window->OpenWithEvent(Info(), PrepareType::VisAndInter));
        Step(2);
        ASSERT_TRUE(m_Window->isCanvasVisible());
    }
    /// Three story entries complete the first quest, which earns its points at once.
    void CompleteFirstQuest()
    {
        DungeonLevel& level = Level(Story(1), Difficulty::Normal, 1);
        for (int i = 0; i < 3; ++i)
            m_Host.m_Bus.OnDungeonEnter(&level, m_Player.get());
        Step();
    }
    static std::vector<State> States(const std::vector<GUIEventBar*>& rows)
    {
        std::vector<State> states;
        for (const GUIEventBar* row : rows)
            states.push_back(row->ClaimedMark()->ActiveSelf()             ? State::Claimed
                             : row->ClaimButton()->GetNode().ActiveSelf() ? State::Completed
                                                                          : State::Active);
        return states;
    }

    std::shared_ptr<const QuestsManager::QuestsList> m_Quests;
    WinOneEvent* m_Window = nullptr;
};

TEST_F(ScoresWindow, ShowsTheEventItsPointsItsQuestsAndItsTiersOneUnderAnother)
{
    Open();
    EXPECT_EQ(m_Window->m_Header->GetText(), "Rising Star");
    EXPECT_EQ(m_Window->m_EarnedTodayText->GetText(), "0/100");
    EXPECT_EQ(m_Window->m_EarnedTotalText->GetText(), "0");
    EXPECT_NE(m_Window->m_TimeLeft->GetText().find("Days"), std::string::npos) << "a week to go";
    EXPECT_EQ(m_Window->m_TasksHeader->GetText(), "Tasks");
    EXPECT_EQ(m_Window->CurrentImageName(), "star");
    ASSERT_NE(m_Window->m_MainImage->GetSprite(), nullptr);
    // The event names its point icon; it is on the counters and on every tier.
    ASSERT_NE(WinOneEvent::m_EventIconSprite, nullptr);
    for (const auto& icon : m_Window->m_EvetIcons)
        EXPECT_EQ(icon->GetSprite(), WinOneEvent::m_EventIconSprite);

    // Only the quests that earn points are rows; the points-depended one is not.
    const auto quests = m_Window->QuestRows();
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[0]->Quest()->m_QuestId, 401);
    EXPECT_EQ(quests[1]->Quest()->m_QuestId, 402);
    const float rowHeight = quests[0]->m_RectTransform()->SizeDelta().y;
    EXPECT_FLOAT_EQ(quests[1]->m_RectTransform()->AnchoredPosition().y, -1.5f * rowHeight);
    EXPECT_FLOAT_EQ(m_Window->m_DailyQuestsTrm->SizeDelta().y, 2.0f * rowHeight);
    EXPECT_FLOAT_EQ(m_Window->m_ScoresAndRewardsTrm->AnchoredPosition().y,
                    m_Window->m_DailyQuestsTrm->AnchoredPosition().y - 2.0f * rowHeight);

    const auto tiers = m_Window->RewardRows();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[2]->QuestName()->GetText(), "60");
    EXPECT_EQ(States(tiers), (std::vector<State>{State::Active, State::Active, State::Active}));
    for (const GUIEventBar* tier : tiers)
        EXPECT_EQ(tier->MainIcon()->GetSprite(), WinOneEvent::m_EventIconSprite);
    // The content reaches below the last tier, so that it can be scrolled to.
    const float tierHeight = tiers[0]->m_RectTransform()->SizeDelta().y;
    EXPECT_FLOAT_EQ(m_Window->m_RewardsImage->SizeDelta().y, 3.0f * tierHeight + WinOneEvent::REWARDS_FRAME);
    EXPECT_GE(m_Window->m_Scroll->SizeDelta().y,
              -m_Window->m_ScoresAndRewardsTrm->AnchoredPosition().y + m_Window->m_RewardsImage->SizeDelta().y);
}

TEST_F(ScoresWindow, AReachedTierPaysOnceAndAClaimedQuestRowShowsItsDoneText)
{
    CompleteFirstQuest();
    ASSERT_EQ(Running()->GetTotalPoints(), 10);
    Open();
    EXPECT_EQ(m_Window->m_EarnedTodayText->GetText(), "10/100");
    auto tiers = m_Window->RewardRows();
    EXPECT_EQ(States(tiers), (std::vector<State>{State::Completed, State::Active, State::Active}));

    const int magic = m_Player->GetResources(ResourceType::Magic);
    ClickOn(*tiers[0]->ClaimButton()->m_RectTransform());
    Step();
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), magic + 5000);
    EXPECT_EQ(States(tiers), (std::vector<State>{State::Claimed, State::Active, State::Active}));

    // The quest is claimed while the window is open: its row, and only its row, shows it done.
    QuestBase* quest = m_Window->QuestRows()[0]->Quest();
    m_Player->GetPlayerQuests().ClaimQuest(quest);
    Step();
    EXPECT_EQ(m_Window->QuestRows()[0]->State(), State::Claimed);
    EXPECT_EQ(m_Window->QuestRows()[1]->State(), State::Active);

    // Reopened, the tier is still claimed and pays nothing more.
    m_Window->CloseWindow();
    Step(2);
    Open();
    tiers = m_Window->RewardRows();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(States(tiers)[0], State::Claimed);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), magic + 5000);
}

TEST_F(ScoresWindow, ADayChangeClosesItAndAReopeningRefillsTheSameRowsWithoutLoadingThePictureAgain)
{
    Open();
    const auto first = m_Window->QuestRows();
    m_Window->m_MainImage->SetSprite(nullptr);
    ASSERT_TRUE(m_Window->OpenWithEvent(Info(), PrepareType::VisAndInter));
    Step(2);
    EXPECT_TRUE(m_Window->isCanvasVisible());
    EXPECT_EQ(m_Window->QuestRows().size(), 2u);
    EXPECT_EQ(m_Window->RewardRows().size(), 3u) << "the rows of the first showing went back to the pool";
    EXPECT_EQ(m_Window->m_MainImage->GetSprite(), nullptr) << "the same picture is not loaded again";

    m_Host.m_Bus.OnDayChanged(VeskTime::GetCurrentDay() + 1);
    Step(2);
    EXPECT_FALSE(m_Window->isCanvasVisible());
    EXPECT_TRUE(m_Window->QuestRows().empty());
    EXPECT_TRUE(m_Window->RewardRows().empty());
}

// The strip opens it over the live home page, the events list over a closed one: then it must block taps itself.
TEST_F(ScoresWindow, OpenedFromTheListAfterTheStripItBlocksTaps)
{
    Open();
    EXPECT_FALSE(m_Window->RaycastBackground()->ActiveSelf()) << "the strip leaves the home page live";
    m_Window->CloseWindow();
    Step(2);
    ASSERT_TRUE(m_Window->OpenWithEvent(Info(), PrepareType::Closed));
    Step(2);
    ASSERT_TRUE(m_Window->isCanvasVisible());
    EXPECT_TRUE(m_Window->RaycastBackground()->ActiveSelf());
}

TEST_F(ScoresWindow, AnEventThePlayerDoesNotRunDoesNotOpen)
{
    LogCapture log;
    auto other = std::make_shared<Game::Events::ScoresEventInfo>();
    other->EventName = "event_never_started";
    EXPECT_FALSE(m_Window->OpenWithEvent(other.get(), PrepareType::Closed));
    Step(2);
    EXPECT_FALSE(m_Window->isCanvasVisible());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Event with name event_never_started wasn't found"), 1);
}

} // namespace
