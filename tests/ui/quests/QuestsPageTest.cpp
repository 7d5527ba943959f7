/*
 * Exercises the quests page inside the real main window: the sorted list of rows, the badge
 * counts, claiming, and the story map with its message bar. The fixture parses a small quest list,
 * hands it to the static QuestsManager, makes a new profile and opens the page, in that order.
 * Tests then earn resources through the player, let some frames pass and look rows or nodes up by
 * quest id. Quest progress is shared state between the manager, the player and the page, so a test
 * checks all three after a claim.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/ReusableClass.h"
#include "gamedata/json/JsonValue.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/MyMonster.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsConverter.h"
#include "player/quests/QuestsManager.h"
#include "ui/BattleLists.h"
#include "ui/ContentTexts.h"
#include "ui/HomeScene.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/quests/GUIPageQuests.h"
#include "ui/quests/GUIQuestBar.h"
#include "ui/quests/GUIStoryScroll.h"
#include "ui/widgets/GUIDayElement.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The quests page on the real main window with a small quest list of our own: rows, badges, claims and the story
// map, driven by real taps.

using namespace RUI;

namespace
{

/// Two dailies and an achievement that shares the first daily's id; three story quests in a line.
constexpr const char* QUESTS = R"({
  "DailyQuests": {
    "1": {"id": 1, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 100, "resourceType": "Magic"}],
          "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 5}]}},
    "2": {"id": 2, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 100, "resourceType": "Gems"}],
          "reward": {"resources": [{"resourceType": "Magic", "resourceAmount": 10}]}}
  },
  "Achievements": {
    "1": {"id": 1, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 1000, "resourceType": "Magic"}],
          "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 50}]}}
  },
  "StoryQuests": {
    "301": {"id": 301, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 10, "resourceType": "Elem_Fire"}],
            "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 1}]}, "parentQuestId": 0,
            "x": 0, "y": 0, "iconName": "star"},
    "302": {"id": 302, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 10, "resourceType": "Elem_Water"}],
            "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 1}]}, "parentQuestId": 301,
            "x": 0, "y": 1, "iconName": "star"},
    "303": {"id": 303, "tasks": [{"taskType": "ResourcesEarn", "id": 1, "count": 10, "resourceType": "Elem_Water"}],
            "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 1}]}, "parentQuestId": 302,
            "x": 1, "y": 2, "iconName": "star"}
  }
})";

// Opens the quests page on the dailies tab with nothing earned. Its helpers return null when an id
// is not on screen, so tests that keep a row or node for later assert it first.
class QuestsPage : public HomeScene
{
protected:
    void SetUp() override
    {
        HomeScene::SetUp();
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        m_List = Game::JsonValue::parse(QUESTS);
        m_Catalogue = Game::Utils::Json::Converters::QuestsConverter::ReadJson(m_List);
        // The manager receives a plain pointer, so m_Catalogue has to keep the list alive until
        // Clear is called in TearDown.
        QuestsManager::PrepareQuests(m_Home.m_Bus, m_Catalogue.get());
        m_Player->MakeNewProfile();
        StartHome();
        m_Page = dynamic_cast<GUIPageQuests*>(m_Win->AllPages()[static_cast<std::size_t>(PageType::Quests)]);
        // The cast gives null if the page at this index is of another type; stopping here keeps
        // the following calls from using it.
        ASSERT_NE(m_Page, nullptr);
        ShowPage(PageType::Quests);
        // The list lays itself out again once the page has its size.
        Step(30);
    }
    void TearDown() override
    {
        // Goes down in the reverse of SetUp: the player first, then the quests. The monsters are
        // reset for the test that loads them.
        m_Player.reset();
        QuestsManager::Clear();
        MonstersManager::Reset();
        HomeScene::TearDown();
    }
    // Index 0 is the list of rows and 1 the story map, as the tests use them. The frames after the
    // click let the page switch before anything is read.
    void Tab(int index)
    {
        ClickOn(*m_Page->Tabs()
                     ->m_Toggles[static_cast<std::size_t>(index)]
                     ->GetNode()
                     .GetComponent<Engine::RectTransform>());
        Step(2);
    }
    // Reads the page's sorted quests, not the bars on screen, so it gives the full order even for
    // rows scrolled out of view.
    std::vector<int> RowIds() const
    {
        std::vector<int> ids;
        for (const QuestBase* quest : m_Page->Quests())
            ids.push_back(quest->m_QuestId);
        return ids;
    }
    // Bars without a quest are skipped. An id is unique within one list only, as daily 1 and
    // achievement 1 show, so the result belongs to the list currently open.
    GUIQuestBar* Row(int id) const
    {
        for (GUIQuestBar* bar : m_Page->VisibleBars())
            if (bar->Quest() && bar->Quest()->m_QuestId == id)
                return bar;
        return nullptr;
    }
    // Goes through the player so that the quest tasks count the gain. The page reorders its rows
    // in a later frame, hence the steps.
    void Earn(ResourceType type, int amount)
    {
        m_Player->GiveResources(OneResource(type, amount));
        Step(10);
    }
    // On the map m_Index holds the quest id, such as 301, and not a position in the list.
    GUIDayElement* Node(int id) const
    {
        for (GUIDayElement* node : m_Page->StoryScroll()->Nodes())
            if (node->m_Index == id)
                return node;
        return nullptr;
    }

    Game::JsonValue m_List;
    std::shared_ptr<const QuestsManager::QuestsList> m_Catalogue;
    GUIPageQuests* m_Page = nullptr;
};

TEST_F(QuestsPage, RowsReadCompletedThenByProgressThenClaimed)
{
    QuestBase* done = QuestsManager::GetQuest(QuestListType::DailyQuests, 1);
    QuestBase* half = QuestsManager::GetQuest(QuestListType::DailyQuests, 2);
    QuestBase* claimed = QuestsManager::GetQuest(QuestListType::Achievements, 1);
    // One progress value per task, and these quests have one task each. Against a target of 100,
    // 100 is complete and 50 is half way, while -1 marks a quest whose reward was taken.
    const int full[] = {100};
    const int fifty[] = {50};
    const int gone[] = {-1};
    done->SetProgress(full);
    half->SetProgress(fifty);
    claimed->SetProgress(gone);
    // The expected order is negative when a comes first, positive when b does, and 0 for a tie.
    struct Case
    {
        const QuestBase* a;
        const QuestBase* b;
        int order;
    };
    // Comparing a quest with itself must give 0 in all three states, since a sort needs a
    // consistent order.
    for (const Case& c : {Case{done, half, -1}, Case{half, claimed, -1}, Case{claimed, done, 1}, Case{half, half, 0},
                          Case{claimed, claimed, 0}, Case{done, done, 0}})
        EXPECT_EQ(GUIPageQuests::CompareQuests(*c.a, *c.b), c.order) << c.a->m_QuestId << " " << c.b->m_QuestId;
}

// Daily 2 goes from 60/100 to 100/100 and moves the order from 1, 2 to 2, 1. Its claim then sends
// it below the unfinished daily 1, which gives 1, 2 again.
TEST_F(QuestsPage, PlayMovesADailyUpAndRaisesTheBadgesAndAClaimPaysOnceAndMovesItDown)
{
    ASSERT_EQ(m_Page->CurrentList(), QuestListType::DailyQuests);
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 2}));
    Earn(ResourceType::Gems, 60);
    EXPECT_NE(Row(2)->QuestName()->GetText().find("60/100"), std::string::npos);
    // Completing the second daily moves it up in the next frame.
    Earn(ResourceType::Gems, 40);
    EXPECT_EQ(RowIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(m_Page->CountOf(QuestListType::DailyQuests), 1);
    ClickOn(*Row(2)->ClaimButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 2}));

    Earn(ResourceType::Magic, 100);
    EXPECT_EQ(m_Page->CountOf(QuestListType::DailyQuests), 1);
    // The achievement counts Magic as well, but its target is 1000, so the daily is the one quest
    // in the total.
    EXPECT_EQ(m_Page->TotalCount(), 1);
    GUIQuestBar* row = Row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->State(), GUIQuestBar::QuestState::Completed);

    // Read after the quest is complete, so the difference after the click is the reward of 5
    // alone.
    const int gems = m_Player->GetResources(ResourceType::Gems);
    ClickOn(*row->ClaimButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), gems + 5);
    EXPECT_EQ(m_Page->CountOf(QuestListType::DailyQuests), 0);
    EXPECT_EQ(m_Page->TotalCount(), 0);
    // The row is looked up again because the claim may have changed the order of the list.
    EXPECT_EQ(Row(1)->State(), GUIQuestBar::QuestState::Claimed);
    EXPECT_FALSE(Row(1)->ClaimButton()->GetNode().ActiveInHierarchy());

    // Claimed once: the reward is not paid again.
    m_Player->GetPlayerQuests().ClaimQuest(QuestsManager::GetQuest(QuestListType::DailyQuests, 1));
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), gems + 5);
}

// The list's content is as long as its rows, so that a list longer than its view scrolls to the last row.
TEST_F(QuestsPage, TheListIsAsLongAsItsRows)
{
    const Engine::RectTransform* content = m_Page->Scroll()->Content();
    ASSERT_NE(content, nullptr);
    // With two dailies the expected height is 2 * c_MonsterHeight.
    EXPECT_FLOAT_EQ(content->GetRect().height,
                    static_cast<float>(m_Page->Quests().size() * GUIPageQuests::c_MonsterHeight));
}

// Quests have to be told apart by list as well as by id: 30 Magic brings the daily to 30 of 100
// and the achievement to 30 of 1000 at the same moment.
TEST_F(QuestsPage, AnAchievementWithTheSameIdLeavesTheDailyRowAlone)
{
    Earn(ResourceType::Magic, 30);
    GUIQuestBar* daily = Row(1);
    ASSERT_NE(daily, nullptr);
    // Both the daily and the achievement of id 1 count Magic; the row shows the daily's count only.
    EXPECT_NE(daily->QuestName()->GetText().find("30/100"), std::string::npos);
    // Needed beside the check above, because "30/100" is also the beginning of "30/1000" and would
    // be found in the achievement's text too.
    EXPECT_EQ(daily->QuestName()->GetText().find("/1000"), std::string::npos);
}

TEST_F(QuestsPage, ClaimingAnUnfinishedQuestAsksToFinishItFirst)
{
    // The button of an unfinished quest still takes the click; it answers with a message and the
    // claimed count stays at 0.
    ClickOn(*Row(1)->ClaimButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(Top()->TypeName(), std::string("WinMessageAndQuestion"));
    EXPECT_EQ(m_Player->GetPlayerQuests().GetTotalAmountOfClaimedQuests(QuestListType::DailyQuests), 0);
}

TEST_F(QuestsPage, TheStoryMapRefusesALockedNodeOpensAnOpenOneAndLightsTheLinkToItsChild)
{
    Tab(1);
    GUIStoryScroll* map = m_Page->StoryScroll();
    ASSERT_EQ(map->ShownNodes(), 3);
    // With the map open, the canvas that holds the list is switched off, so rows are not drawn
    // behind it.
    EXPECT_FALSE(m_Page->Scroll()->GetNode().GetComponentInParent<Engine::Canvas>()->Enabled());
    GUIDayElement* first = Node(301);
    GUIDayElement* second = Node(302);
    ASSERT_TRUE(first && second);
    // AvailableImage is the link from a node up to its parent. Quest 301 has parent 0 and so shows
    // none, while 302 shows a locked one.
    EXPECT_FALSE(first->AvailableImage()->GetNode().ActiveInHierarchy());
    EXPECT_EQ(second->AvailableImage()->Color(), GUIStoryScroll::LINK_LOCKED);
    // Grid cell x 0, y 1 lands at (0, -300): one row is 300 units, and rows run downwards.
    EXPECT_EQ(second->m_RectTransform()->AnchoredPosition(), glm::vec2(0.0f, -300.0f));

    // Quest 302 is locked because its parent 301 is not claimed yet, so the tap gives a message
    // and the bar stays closed.
    ClickOn(*second->m_RectTransform());
    EXPECT_EQ(Top()->TypeName(), std::string("WinMessageAndQuestion"));
    EXPECT_FALSE(map->IsMessageShown());
    // The message would otherwise stay on top of the map and get in the way of the next tap.
    m_Manager->CloseAllWindowsButMain();
    Step(2);

    ClickOn(*first->m_RectTransform());
    ASSERT_TRUE(map->IsMessageShown());
    EXPECT_EQ(map->OpenQuest()->m_QuestId, 301);
    std::map<std::string, std::string> english = ContentTexts("EN");
    EXPECT_EQ(map->QuestMessage()->QuestName()->GetText(), english["q_301_h"]);
    EXPECT_NE(map->QuestMessage()->QuestDescription()->GetText().find(english["q_301_d"]), std::string::npos);

    // Ten fire elements meet the target of 301 exactly. The bar is already open for it, so it has
    // to refresh in place for the claim below to work.
    Earn(ResourceType::Elem_Fire, 10);
    EXPECT_TRUE(first->ReadyMark()->ActiveInHierarchy());
    ClickOn(*map->QuestMessage()->ClaimButton()->m_RectTransform());
    Step(2);
    EXPECT_TRUE(first->CheckMark()->ActiveInHierarchy());
    // The link's colour belongs to the child, so claiming 301 changes the image on 302.
    EXPECT_EQ(second->AvailableImage()->Color(), GUIStoryScroll::LINK_OPEN);
    EXPECT_EQ(map->QuestMessage()->State(), GUIQuestBar::QuestState::Claimed);

    // A change of tab closes the bar.
    Tab(0);
    EXPECT_FALSE(map->IsMessageShown());
    EXPECT_EQ(map->QuestGiver(), nullptr);
}

// The bar refilled for a node, or closed, holds at most one quest giver: the one before goes back first.
TEST_F(QuestsPage, TheStoryMapHoldsOneQuestGiverAtATime)
{
    // The giver is a monster of the game's own list.
    using namespace BattleTest;
    const std::string player = ORV_PLAYER_FIXTURES;
    ASSERT_TRUE(MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadJsonFile(player + "/grades.json"))));
    ASSERT_TRUE(MonstersManager::PrepareMonsters(
        *Game::Models::ReadMonsterMetaList(ReadJsonFile(std::string(ORV_UI_TEXTS) + "/../lists/MonstersList.json"))));
    // A reference to the live list, so its size can be read again later without asking for it
    // anew.
    const std::vector<ReusableClass*>& handedOut = InstantiatedClasses::Of<MyMonster>().ActivatedClasses();
    // Other monsters may be handed out already, so the checks compare against this count and not
    // against zero.
    const std::size_t before = handedOut.size();
    Tab(1);
    GUIStoryScroll* map = m_Page->StoryScroll();
    ClickOn(*Node(301)->m_RectTransform());
    ASSERT_TRUE(map->IsMessageShown());
    ASSERT_NE(map->QuestGiver(), nullptr);
    EXPECT_EQ(handedOut.size(), before + 1);
    // Refills the open bar for the node it already shows. If the first giver were kept, the count
    // would read before + 2.
    map->OnQuestClicked(Node(301));
    ASSERT_TRUE(map->IsMessageShown());
    EXPECT_EQ(handedOut.size(), before + 1) << "the first giver went back before the second came";
    map->CloseClicked(nullptr);
    EXPECT_EQ(map->QuestGiver(), nullptr);
    EXPECT_EQ(handedOut.size(), before);
}

TEST_F(QuestsPage, AChangeOfLanguageRewritesTheRowsTabsAndMap)
{
    Tab(1);
    ClickOn(*Node(301)->m_RectTransform());
    std::map<std::string, std::string> russian = ContentTexts("RU");
    // Replaces the game's heading with a text of the test's own, so a match below proves that the
    // label was read from this table.
    russian["q_301_h"] = "Первые шаги";
    // The table is replaced first and the labels are refilled second; the other way round they
    // would keep the old texts.
    UseTexts(russian);
    m_Manager->LocalizeEverything();
    EXPECT_EQ(Node(301)->DayName()->GetText(), "Первые шаги");
    EXPECT_EQ(m_Page->StoryScroll()->QuestMessage()->QuestName()->GetText(), "Первые шаги");
    // Back to the list, with a second pass, so that the tab label and the claim button are checked
    // while their tab is open.
    Tab(0);
    m_Manager->LocalizeEverything();
    EXPECT_EQ(m_Page->NewDayLabel()->GetText(), russian["NewDayLabel"] + ":");
    EXPECT_EQ(Row(1)->ClaimButton()->m_Header->GetText(), russian["Claim"]);
}

} // namespace
