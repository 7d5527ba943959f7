#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "player/events/EventTiming.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/dungeons/DungeonStars.h"
#include "ui/dungeons/GUIDungDropInfo.h"
#include "ui/dungeons/GUIDungeonDifficultyBar.h"
#include "ui/dungeons/GUIDungeonLevelBar.h"
#include "ui/dungeons/WinDungeons.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/widgets/GUIDungeonButton.h"

#include <gtest/gtest.h>
#include <set>

// The dungeon window from the game's layout over the game's own dungeons and events, opened as the home page's
// dungeon button opens it and driven by real taps.

using namespace RUI;
using namespace AdventureTest;

namespace
{

class DungeonWindow : public AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        m_Window = AddContentWindow<WinDungeons>(WinType::Dungeons, "ui/windows/Dungeons.xml");
        Start();
    }
    void Open(DungeonType type)
    {
        m_Manager->OpenDungeonWindow(type);
        Step(2);
        ASSERT_TRUE(m_Window->isCanvasVisible());
    }
    std::set<std::string> Listed() const
    {
        std::set<std::string> names;
        for (GUIDungeonButton* button : m_Window->DungeonButtons())
            names.insert(button->GetDungeon()->m_DungeonName);
        return names;
    }
    void TapBattle(int bar)
    {
        ClickOn(*m_Window->LevelBars()[static_cast<std::size_t>(bar)]->m_BtnBattle->m_RectTransform());
        Step(2);
    }

    WinDungeons* m_Window = nullptr;
};

TEST_F(DungeonWindow, TwoWeekdaysListDifferentElementDungeonsAndTheRuneVaultAlways)
{
    std::set<std::string> days[2];
    for (int i = 0; i < 2; ++i)
    {
        SetDate(2026, 3, 2 + static_cast<unsigned>(i)); // a Monday, then a Tuesday
        Open(DungeonType::Dungeon);
        days[i] = Listed();
        EXPECT_TRUE(days[i].count("Dungeon_Runes")) << i;
        EXPECT_EQ(m_Window->SelectedButton(), m_Window->DungeonButtons().front());
        m_Window->CloseWindow();
        Step(2);
    }
    EXPECT_NE(days[0], days[1]);
    EXPECT_GE(days[0].size(), 2u);
}

TEST_F(DungeonWindow, ALevelLaunchesFromItsBarAndARefusalKeepsTheWindowOpen)
{
    Open(DungeonType::Dungeon);
    const auto bars = m_Window->LevelBars();
    ASSERT_GE(bars.size(), 2u);
    EXPECT_TRUE(bars[0]->IsAvailable());
    EXPECT_FALSE(bars[1]->IsAvailable()) << "the second level opens after the first is won";
    EXPECT_EQ(m_Window->MaxAvailableLevel(), bars[0]);
    EXPECT_EQ(bars[0]->m_BtnBattle->m_PriceAmount->GetText(),
              bars[0]->GetLevel()->m_EnergyPrice().GiveUIPrice()->GetStringAmount());

    TapBattle(1);
    EXPECT_TRUE(m_Adventure.m_Launches.empty());
    EXPECT_TRUE(MessageShown());
    EXPECT_TRUE(m_Window->isCanvasVisible());
    TapOk();

    m_Adventure.m_Answer = VeskErrors::CantLaunchLevelInThisMode;
    TapBattle(0);
    ASSERT_EQ(m_Adventure.m_Launches.size(), 1u);
    EXPECT_EQ(m_Adventure.m_Launches[0], bars[0]->GetLevel());
    EXPECT_TRUE(MessageShown());
    EXPECT_TRUE(m_Window->isCanvasVisible());
    TapOk();

    m_Adventure.m_Answer = VeskErrors::NoError;
    TapBattle(0);
    EXPECT_EQ(m_Adventure.m_Launches.size(), 2u);
    EXPECT_FALSE(m_Window->isCanvasVisible());
}

TEST_F(DungeonWindow, AWonLevelOpensTheNextBarAtTheNextShowing)
{
    Open(DungeonType::Dungeon);
    DungeonLevel* first = m_Window->LevelBars()[0]->GetLevel();
    m_Window->CloseWindow();
    Step(2);
    Win(*first);
    Open(DungeonType::Dungeon);
    EXPECT_TRUE(m_Window->LevelBars()[1]->IsAvailable());
    EXPECT_EQ(m_Window->MaxAvailableLevel(), m_Window->LevelBars()[1]);
}

TEST_F(DungeonWindow, TheStoryFormShowsTheDropPanelWithSwitchesAsFarAsThePlayerCame)
{
    Open(DungeonType::Story);
    EXPECT_TRUE(m_Window->LevelBars().empty());
    ASSERT_TRUE(m_Window->m_DropInfo->GetNode().ActiveSelf());
    EXPECT_EQ(m_Window->m_DropInfo->GetDungeon(), &Story(1));
    EXPECT_FALSE(m_Window->m_DropInfo->m_MagicDropNumber->GetText().empty());
    const auto& switches = m_Window->m_DropInfo->m_SwitchBtn;
    EXPECT_TRUE(switches[0]->m_Active);
    EXPECT_FALSE(switches[1]->m_Active);
    EXPECT_FALSE(m_Window->DungeonButtons()[1]->IsAvailable());
    EXPECT_EQ(m_Window->DungeonButtons()[1]->m_DungeonTime->GetText(), "Locked");

    // A grey switch only explains.
    ClickOn(*switches[1]->m_RectTransform());
    Step(2);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(m_Adventure.m_Travels, 0);
}

TEST_F(DungeonWindow, StarsCountTheDifficultiesClearedInARow)
{
    WinDifficulty(Story(1), Difficulty::Normal);
    WinDifficulty(Story(1), Difficulty::Hard);
    WinDifficulty(Story(2), Difficulty::Normal);
    Open(DungeonType::Story);
    const auto buttons = m_Window->DungeonButtons();
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->m_Stars->LastGrade(), 2);
    EXPECT_EQ(buttons[1]->m_Stars->LastGrade(), 1);
    EXPECT_FALSE(buttons[2]->m_Stars->GetNode().ActiveSelf());
}

// A dungeon with one difficulty and a table without a rune or Magic: the panel shows neither the previous
// dungeon's entries nor switches to difficulties that do not exist.
TEST_F(DungeonWindow, TheDropPanelOfABareDungeonClearsThePreviousEntriesAndHidesTheMissingSwitches)
{
    Open(DungeonType::Story);
    GUIDungDropInfo& panel = *m_Window->m_DropInfo;
    ASSERT_FALSE(panel.m_MagicDropNumber->GetText().empty());

    std::vector<std::unique_ptr<DungeonDifficulty>> difficulties;
    difficulties.push_back(std::make_unique<DungeonDifficulty>());
    Dungeon bare("Dungeon_Bare", "", "", std::move(difficulties));
    bare.m_DungeonOrder = 1;
    EXPECT_FALSE(CompletedDifficultiesInARow(*m_Player, bare)) << "one difficulty has no stars to count";
    panel.SetDropInfo(bare);
    EXPECT_TRUE(panel.m_MagicDropNumber->GetText().empty());
    EXPECT_TRUE(panel.m_RuneName->GetText().empty());
    EXPECT_EQ(panel.m_RuneIcon->GetSprite(), nullptr);
    const auto& switches = panel.m_SwitchBtn;
    ASSERT_EQ(switches.size(), 3u);
    EXPECT_TRUE(switches[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(switches[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(switches[2]->GetNode().ActiveSelf());

    // The next full dungeon shows its switches again.
    panel.SetDropInfo(Story(1));
    EXPECT_TRUE(switches[2]->GetNode().ActiveSelf());
}

TEST_F(DungeonWindow, TheDropTilesStandInOneEvenColumnEvenWhenTheyComeFromARewardRow)
{
    Open(DungeonType::Story);
    GUIDungDropInfo& panel = *m_Window->m_DropInfo;
    const Engine::Node& column = panel.m_ChanceDropTrm->GetNode();
    // Spoil every tile as a reward row's layout would, then show a dungeon again from the same pool.
    for (int i = 0; i < column.ChildCount(); ++i)
        if (auto* rect = column.Child(i)->GetComponent<Engine::RectTransform>();
            rect && column.Child(i)->Name() != "Switches")
        {
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetPivot({0.0f, 0.5f});
            rect->SetSizeDelta({60.0f, 70.0f});
        }
    panel.SetDropInfo(Story(1));
    ASSERT_GE(panel.TileCount(), 2u);
    std::vector<Engine::RectTransform*> tiles;
    for (int i = 0; i < column.ChildCount(); ++i)
        if (column.Child(i)->ActiveSelf() && column.Child(i)->Name() != "Switches")
            tiles.push_back(column.Child(i)->GetComponent<Engine::RectTransform>());
    ASSERT_EQ(tiles.size(), panel.TileCount());
    for (Engine::RectTransform* tile : tiles)
    {
        glm::vec3 first[4], corners[4];
        tiles.front()->GetWorldCorners(first);
        tile->GetWorldCorners(corners);
        EXPECT_FLOAT_EQ(corners[0].x, first[0].x) << "one column";
        EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, first[2].x - first[0].x) << "one size";
        EXPECT_EQ(tile->SizeDelta(), glm::vec2(GUIDungDropInfo::TILE_SIZE));
    }
}

// A kind with no dungeon to list leaves no level bar of the previous showing, which would still launch.
TEST_F(DungeonWindow, AKindWithoutDungeonsShowsNoLevelBars)
{
    Open(DungeonType::Dungeon);
    ASSERT_FALSE(m_Window->LevelBars().empty());
    m_Window->CloseWindow();
    Step(2);
    // Lists without a single bonus dungeon.
    DungeonsManager::Reset();
    Open(DungeonType::Dungeon);
    EXPECT_TRUE(m_Window->DungeonButtons().empty());
    EXPECT_TRUE(m_Window->LevelBars().empty());
    EXPECT_EQ(m_Window->SelectedButton(), nullptr);
    EXPECT_FALSE(m_Window->m_DropInfo->GetNode().ActiveSelf());
}

/// An event that ends at a fixed time.
class EndsAt : public Game::Events::EventTiming
{
public:
    explicit EndsAt(DateTime end) : m_End(end) {}
    DateTime GetEventEndTime() const override { return m_End; }
    DateTime m_End;
};

TEST_F(DungeonWindow, ACountdownShowsTheWholeHoursLeft)
{
    Open(DungeonType::Dungeon);
    GUIDungeonButton* button = m_Window->DungeonButtons().front();
    Game::Events::GameEventInfo event(Game::Events::GameEventType::OpenedDungeon);
    event.Timing = std::make_shared<EndsAt>(VeskTime::GetTimeNow() + std::chrono::hours(26) + std::chrono::seconds(5));
    button->SetDungeonEvent(&event);
    button->UpdateButton();
    EXPECT_EQ(button->m_DungeonTime->GetText(), "26:00:05");
}

TEST_F(DungeonWindow, BothKindsFitTheColumnInEnglishAndRussian)
{
    WinDifficulty(Story(1), Difficulty::Normal);
    SetDate(2026, 3, 2);
    for (const char* language : {"EN", "RU"})
    {
        UseLanguage(language);
        for (DungeonType type : {DungeonType::Dungeon, DungeonType::Story})
        {
            Open(type);
            EXPECT_FALSE(m_Window->m_Header->GetText().empty());
            for (GUIDungeonButton* button : m_Window->DungeonButtons())
                EXPECT_EQ(button->m_DungeonName->GetText().find("!!!"), std::string::npos);
            for (int width : {500, 1500})
                Shoot(width, std::string("dungeons-") + (type == DungeonType::Story ? "story-" : "bonus-") + language);
            m_Window->CloseWindow();
            Step(2);
        }
    }
}

// The pooled difficulty caption reads as a widget with its text, and goes back to the pool.
TEST_F(DungeonWindow, TheDifficultyCaptionComesFromThePoolWithItsText)
{
    using Caption = PrefabManagerUI::PrefabInfoUIWithComponent<GUIDungeonDifficultyBar>;
    auto info = std::dynamic_pointer_cast<Caption>(PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::DungeonDifficultyBar,
        &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIDungeonDifficultyBar>, nullptr, this, m_Canvas));
    ASSERT_TRUE(info && info->m_Component);
    ASSERT_TRUE(info->m_Component->m_DiffText);
    info->m_Component->m_DiffText->SetText("Hard");
    info->m_Component->ReturnPrefab(this);
    EXPECT_FALSE(info->IsHandedOut());
}

} // namespace
