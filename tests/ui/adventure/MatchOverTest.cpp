#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "support/HeadlessGl.h"
#include "support/LogCapture.h"
#include "ui/BattleLists.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/adventure/GUIFlyingResources.h"
#include "ui/adventure/GUILevelUp.h"
#include "ui/adventure/GUIResources.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/adventure/IMatchOverHost.h"
#include "ui/adventure/WinDropMessage.h"
#include "ui/adventure/WinMatchOver.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/widgets/GUIMonsterCell.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

// The result window from the game's layout over a real team of the battle tests' lists, played frame by frame and
// tapped through with real pointer events.

using namespace RUI;

namespace
{

/// The hub as the result window sees it: counts the buttons' actions and answers each with a set code.
class StandInResultHost : public IMatchOverHost
{
public:
    VeskErrors m_Answer = VeskErrors::NoError;
    int m_Replays = 0;
    int m_Nexts = 0;
    int m_GoBacks = 0;
    int m_Travels = 0;
    std::vector<MatchResult> m_TutorialResults;
    VeskErrors ReplayBoss() override { return ++m_Replays, m_Answer; }
    VeskErrors NextBoss() override { return ++m_Nexts, m_Answer; }
    VeskErrors GoBack() override { return ++m_GoBacks, m_Answer; }
    void TravelToNewPlanet() override { ++m_Travels; }
    void ContinueTutorialAfterMatchOver(MatchResult result) override { m_TutorialResults.push_back(result); }
};

/// The profile's host; a new player's profile still needs the tutorial.
class TutorialPlayerHost : public IPlayerHost
{
public:
    bool m_NewPlayer = false;
    bool DoINeedTutorial(int /*phase*/) const override { return m_NewPlayer; }
};

class HostWithPlayer : public StandInHost
{
public:
    PlayerInfo* m_Player = nullptr;
    PlayerInfo* GetPlayerInfo() override { return m_Player; }
};

class MatchOver : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstallBattleLists());
        m_Battle = std::make_unique<BattleManager>(m_BattleHost);
        auto make = [](const char* name)
        { return MyMonster::CreateMonster(name, 3, 5, GeneralQuality::Common, 0, nullptr); };
        m_Battle->PlaceArmy(0, {make("Imp_Fire"), make("Golem_Fire"), make("Knight_Fire")});
        m_Battle->PreBattlePreparations();

        m_Player = std::make_unique<PlayerInfo>(m_Hub.m_Bus, m_PlayerHost);
        m_Hub.m_Player = m_Player.get();
        RUI::IGuiHost::SetCurrent(&m_Hub);
        IMatchOverHost::SetCurrent(&m_Results);
        UseTexts(ContentTexts("EN"));
        m_Window = AddContentWindow<WinMatchOver>(WinType::MatchOver, "ui/windows/MatchOver.xml");
        m_Drop = AddContentWindow<WinDropMessage>(WinType::WinDropMessage, "ui/windows/DropMessage.xml");
        MakeDungeon(DungeonType::Dungeon);
        m_Overlay = AddOverlay();
        Start();
    }
    void TearDown() override
    {
        IMatchOverHost::SetCurrent(nullptr);
        m_Player.reset();
        m_Battle.reset();
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
    }

    /// A dungeon of one difficulty with two levels.
    void MakeDungeon(DungeonType type)
    {
        std::vector<std::unique_ptr<DungeonDifficulty>> difficulties;
        difficulties.push_back(std::make_unique<DungeonDifficulty>(Difficulty::Normal, std::vector<DungeonLevel>(2),
                                                                   DropInLevel{}, 1.0f, 1.0f));
        m_Dungeon = std::make_unique<Dungeon>("Location 02", "", "Imp_Fire", std::move(difficulties));
        m_Dungeon->m_DungeonType = type;
        m_Dungeon->m_DungeonOrder = 2;
        m_Dungeon->m_DungeonDiffuculty[0]->SetDungeon(m_Dungeon.get());
    }
    DungeonLevel* Level(int index) const { return &m_Dungeon->m_DungeonDiffuculty[0]->m_Levels[index]; }
    MonsterOnTheField* Mine(int i) const { return m_Battle->GetMyTeamMonsters()[static_cast<std::size_t>(i)]; }

    /// The hub's order: the team earns, the window is filled, then opened over the hidden screen.
    void Show(MatchResult result, DungeonLevel* level, WinMatchOver::Team team = {})
    {
        if (team.empty())
            team = m_Battle->GetMyTeamMonsters();
        m_Window->PrepareMatchOver(result, &m_Loot, level, team);
        m_Manager->OpenWindow(m_Window, PrepareType::Hidden, false, true);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }
    void Tap() { ClickOn(*m_Window->SkipButton()->GetComponent<Engine::RectTransform>()); }
    void TapButton(GUIButtonBase* button) { ClickOn(*button->m_RectTransform()); }
    bool Open() const { return m_Window->isCanvasVisible(); }
    static bool Shown(const Engine::Component* part) { return part && part->GetNode().ActiveInHierarchy(); }
    static bool Shown(const Engine::Node* node) { return node && node->ActiveInHierarchy(); }
    /// A story level's last one cleared for the first time, played through the chest to the level-up badge.
    void PlayToTheLevelUp()
    {
        MakeDungeon(DungeonType::Story);
        Show(MatchResult::Victory, Level(1));
        m_Window->SetStoryCompleteResult(StoryCompleteResult::NewDifficulty);
        PlayToTheTap();
        Tap();
        Seconds(2.6f);
        Tap();
        Step(2);
    }
    /// Plays up to the wait for the first tap.
    void PlayToTheTap()
    {
        for (int frame = 0; frame < 400 && !m_Window->IsWaitingForTap(); ++frame)
            Step();
        ASSERT_TRUE(m_Window->IsWaitingForTap());
    }

    HostWithPlayer m_Hub;
    TutorialPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    BattleTest::FakeHost m_BattleHost;
    std::unique_ptr<BattleManager> m_Battle;
    std::unique_ptr<Dungeon> m_Dungeon;
    StandInResultHost m_Results;
    LevelDrop m_Loot;
    WinMatchOver* m_Window = nullptr;
    WinDropMessage* m_Drop = nullptr;
    GUIWindow* m_Overlay = nullptr;
};

// A won bonus level: the flash, the label's rise, the panel, the filled cells, a tap, the chest, then Replay, Next
// and Back. Back does nothing; a refused Replay keeps the window; an accepted one closes it and the rewards fly.
TEST_F(MatchOver, ABonusVictoryEndsOnItsThreeButtons)
{
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::Magic)] = 820;
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::Energy)] = 3;
    Mine(0)->GetMyMonster()->AddExperience(40, false);
    Show(MatchResult::Victory, Level(0));
    Step();
    EXPECT_TRUE(Open());
    EXPECT_EQ(m_Window->LabelArea()->AnchoredPosition().y, m_Window->LabelPosition.x);
    EXPECT_FLOAT_EQ(m_Window->FullPanel()->Alpha(), 0.0f);
    EXPECT_FALSE(m_Window->ButtonsPanel()->Interactable());
    EXPECT_EQ(m_Window->LevelName()->GetText(), "Verdant Orb. Stage 1 (Normal)");
    EXPECT_EQ(m_Window->ResourceTile(0)->Amount()->GetText(), "820");
    EXPECT_FALSE(Shown(m_Window->ResourceTile(1)));
    EXPECT_EQ(m_Window->ResourceTile(2)->Amount()->GetText(), "3");
    EXPECT_FALSE(Shown(m_Window->ResourceTile(WinMatchOver::c_ArenaResource_Index)));

    PlayToTheTap();
    EXPECT_EQ(m_Window->LabelArea()->AnchoredPosition().y, m_Window->LabelPosition.y);
    EXPECT_FLOAT_EQ(m_Window->FullPanel()->Alpha(), 1.0f);
    EXPECT_EQ(m_Window->Background()->Color(), m_Window->m_FinalColor);
    EXPECT_EQ(m_Window->MonsterCell(0)->m_ExpText->GetText(), "+40 XP");
    EXPECT_FALSE(Shown(m_Window->MonsterCell(1)->m_ExpText.Get()));

    Tap();
    EXPECT_TRUE(Shown(m_Window->Chest()));
    Seconds(2.6f);
    // Magic and Energy have no drop message: the window waits for a tap in its place.
    EXPECT_FALSE(m_Drop->isCanvasVisible());
    EXPECT_TRUE(m_Window->IsWaitingForTap());
    Tap();
    Seconds(0.6f);
    EXPECT_FALSE(Shown(m_Window->Chest()));
    EXPECT_TRUE(m_Window->ButtonsPanel()->Interactable());
    EXPECT_TRUE(Shown(m_Window->ReplayButton()));
    EXPECT_TRUE(Shown(m_Window->NextButton()));
    EXPECT_TRUE(Shown(m_Window->BackButtonOfPanel()));

    Key(Engine::Key::Escape);
    EXPECT_TRUE(Open());
    LogCapture log;
    m_Results.m_Answer = VeskErrors::NotEnoughEnergy;
    TapButton(m_Window->ReplayButton());
    EXPECT_TRUE(Open());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Error = NotEnoughEnergy"), 1);
    m_Results.m_Answer = VeskErrors::NoError;
    EXPECT_EQ(m_Overlay->GetNode().GetComponentInChildren<GUIFlyingResources>(), nullptr) << "nothing flew yet";
    const glm::vec3 magicTile = m_Window->ResourceTile(0)->Image()->GetTransform().Position();
    TapButton(m_Window->ReplayButton());
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_Results.m_Replays, 2);
    EXPECT_EQ(m_Results.m_GoBacks, 0);
    // Leaving collects the rewards: the Magic and the Energy fly from their tiles to the player bar.
    const auto flights = m_Overlay->GetNode().GetComponentsInChildren<GUIFlyingResources>();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0]->AmountText()->GetText(), "+820");
    EXPECT_EQ(flights[1]->AmountText()->GetText(), "+3");
    EXPECT_LT(glm::distance(flights[0]->AmountText()->GetTransform().Position(), magicTile), 0.5f);
}

// A tap in the flash jumps to the final veil and the label's end, and the panel still fades in; a tap in the fill
// puts every bar at its final value at once.
TEST_F(MatchOver, TapsCutTheFlashAndTheFillShort)
{
    Mine(1)->GetMyMonster()->AddExperience(30, false);
    Show(MatchResult::Victory, Level(0));
    Step(2);
    Tap();
    EXPECT_EQ(m_Window->Background()->Color(), m_Window->m_FinalColor);
    EXPECT_EQ(m_Window->LabelArea()->AnchoredPosition().y, m_Window->LabelPosition.y);
    Seconds(0.4f);
    EXPECT_GT(m_Window->FullPanel()->Alpha(), 0.0f);
    EXPECT_LT(m_Window->FullPanel()->Alpha(), 1.0f);
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(m_Window->FullPanel()->Alpha(), 1.0f);
    Step(3);
    Tap();
    const MyMonster& monster = *Mine(1)->GetMyMonster();
    EXPECT_FLOAT_EQ(m_Window->MonsterCell(1)->m_ProgressBar->m_Slider->Value(),
                    static_cast<float>(monster.GetExperience()) / static_cast<float>(monster.GetMaxExperience()));
    EXPECT_TRUE(m_Window->IsWaitingForTap());
}

// Empty and inactive entries are skipped: the active monsters fill cells 0 and 1, the other cells are hidden.
TEST_F(MatchOver, TheTeamFillsConsecutiveCells)
{
    Show(MatchResult::Defeat, Level(0), {Mine(0), nullptr, Mine(2)});
    Step();
    ASSERT_EQ(m_Window->MonsterCellCount(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(m_Window->MonsterCell(i)), i < 2) << i;
}

// Which buttons a bonus dungeon offers: Next only after a victory with a level after it.
TEST_F(MatchOver, NextIsOfferedOnlyAfterAWinWithALevelToCome)
{
    struct Case
    {
        MatchResult result;
        int level;
        bool next;
    };
    for (const Case c : {Case{MatchResult::Victory, 0, true}, Case{MatchResult::Victory, 1, false},
                         Case{MatchResult::Defeat, 0, false}})
    {
        Show(c.result, Level(c.level));
        Step();
        EXPECT_EQ(Shown(m_Window->NextButton()), c.next) << c.level;
        EXPECT_TRUE(Shown(m_Window->ReplayButton()));
        m_Window->BackClicked();
        Step();
    }
}

// A defeat has no chest: after the tap the buttons come at once.
TEST_F(MatchOver, ADefeatGoesFromTheTapToTheButtons)
{
    Show(MatchResult::Defeat, Level(0));
    PlayToTheTap();
    Tap();
    EXPECT_FALSE(Shown(m_Window->Chest()));
    Seconds(0.6f);
    EXPECT_TRUE(m_Window->ButtonsPanel()->Interactable());
}

// A tutorial fight's result window closes into a locked screen: nothing can be pressed (Battle least of all) before
// the tutorial's next line, which hears the result half a second later.
TEST_F(MatchOver, ATutorialFightClosesIntoALockedScreenAndTheTutorialHearsTheResultLater)
{
    m_PlayerHost.m_NewPlayer = true;
    m_Player->DataWasLoaded();
    ASSERT_TRUE(m_Player->isTutorial());
    GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance();
    ASSERT_NE(locker, nullptr);
    ASSERT_FALSE(locker->IsLocked());

    Show(MatchResult::Defeat, Level(0));
    PlayToTheTap();
    Tap();
    Step(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_Results.m_GoBacks, 1);
    EXPECT_TRUE(locker->IsLocked()) << "the screen is locked as the window closes";
    EXPECT_FALSE(locker->HasTarget()) << "and the lock passes no press";
    EXPECT_TRUE(m_Results.m_TutorialResults.empty());
    Seconds(0.6f);
    EXPECT_EQ(m_Results.m_TutorialResults, std::vector<MatchResult>{MatchResult::Defeat});
}

// A won story level with a dropped monster: the chest, the monster's message, and back to the planet by itself
// once the message is closed.
TEST_F(MatchOver, AStoryWinAnnouncesTheMonsterAndGoesBackByItself)
{
    MakeDungeon(DungeonType::Story);
    m_Loot.m_MyMonster = Mine(2)->GetMyMonster();
    Show(MatchResult::Victory, Level(0));
    PlayToTheTap();
    Tap();
    Seconds(2.6f);
    ASSERT_TRUE(m_Drop->isCanvasVisible());
    EXPECT_TRUE(Shown(m_Drop->MonsterDrop()));
    ClickOn(*m_Drop->ExitButton()->m_RectTransform());
    Step(2);
    EXPECT_FALSE(m_Drop->isCanvasVisible());
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_Results.m_GoBacks, 1);
}

// A drop that the full storage refused: after the tap the message says so in place of the chest, and the story
// level goes back by itself.
TEST_F(MatchOver, ARefusedDropSaysTheStorageIsFullInsteadOfOpeningTheChest)
{
    MakeDungeon(DungeonType::Story);
    m_Loot.m_CancelledDrop = true;
    Show(MatchResult::Victory, Level(0));
    PlayToTheTap();
    Tap();
    Step(2);
    auto* box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isCanvasVisible());
    EXPECT_EQ(box->Description()->GetText(), ContentTexts("EN").at("InventoryFull"));
    EXPECT_FALSE(Shown(m_Window->Chest()));
    EXPECT_FALSE(m_Drop->isCanvasVisible());
    EXPECT_EQ(m_Results.m_GoBacks, 1);
}

// The first clearing of a difficulty: after the chest, the player's level-up badge waits for a tap, then the
// congratulation opens and the window leaves.
TEST_F(MatchOver, ADifficultyClearedShowsTheLevelUpThenTheCongratulation)
{
    PlayToTheLevelUp();
    ASSERT_NE(m_Window->LevelUpBanner(), nullptr);
    EXPECT_EQ(m_Window->LevelUpBanner()->LevelNumber()->GetText(), std::to_string(m_Player->GetPlayerLevelForUI()));
    EXPECT_FLOAT_EQ(m_Window->FullPanel()->Alpha(), 0.0f);
    EXPECT_TRUE(Open());
    Seconds(1.2f);
    Tap();
    Step(2);
    EXPECT_TRUE(m_Drop->isCanvasVisible());
    EXPECT_EQ(m_Drop->DropName()->GetText(), "Congratulations!");
    EXPECT_EQ(m_Results.m_GoBacks, 1);
    EXPECT_EQ(m_Window->StoryResult(), StoryCompleteResult::None);
    EXPECT_EQ(m_Window->LevelUpBanner(), nullptr);
}

// The arena: no level name and no Replay, the points and the rating line, and back by itself after the tap.
TEST_F(MatchOver, AnArenaResultShowsItsPointsAndReturns)
{
    m_Player->SetResources(ResourceType::ArenaRating, 1200);
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::ArenaPoints)] = 5;
    m_Window->PrepareArenaOver(MatchResult::Victory, &m_Loot);
    Step();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Shown(m_Window->LevelName()));
    EXPECT_FALSE(Shown(m_Window->ReplayButton()));
    EXPECT_EQ(m_Window->ResourceTile(WinMatchOver::c_ArenaResource_Index)->Amount()->GetText(), "5");
    EXPECT_NE(m_Window->RatingText()->GetText().find("Rating"), std::string::npos);
    PlayToTheTap();
    Tap();
    Step(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_Results.m_GoBacks, 1);
}

// The look: the ribbon, the card with its rewards and cells, the buttons, and the level-up badge, wide and narrow,
// in English and Russian. With ORV_UI_SHOTS set the pictures are written there.
TEST_F(MatchOver, TheResultLooksTheSameInBothLayoutsAndLanguages)
{
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::Magic)] = 820;
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::Gems)] = 15;
    m_Loot.m_Resources[static_cast<std::size_t>(ResourceType::Energy)] = 3;
    Mine(0)->GetMyMonster()->AddExperience(400, false);
    auto ribbonIsGold = [&](const Engine::Image& image)
    {
        // A tenth of the way in from the ribbon's left end, clear of the word.
        glm::vec3 corners[4];
        m_Window->LabelArea()->GetWorldCorners(corners);
        const glm::vec2 p(corners[0].x + 0.1f * (corners[2].x - corners[0].x), 0.5f * (corners[0].y + corners[2].y));
        const glm::u8vec4 c = image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
        return c.r > 200 && c.g > 130 && c.b < 100;
    };
    for (const char* language : {"EN", "RU"})
    {
        SCOPED_TRACE(language);
        UseTexts(ContentTexts(language));
        m_Manager->LocalizeEverything();
        Show(MatchResult::Victory, Level(0));
        PlayToTheTap();
        for (int width : {500, 1500})
        {
            SCOPED_TRACE(width);
            EXPECT_TRUE(ribbonIsGold(Shoot(width, std::string("match-over-") + language)));
        }
        Tap();
        Seconds(2.6f);
        Tap();
        Seconds(0.6f);
        Shoot(500, std::string("match-over-buttons-") + language);
        Shoot(1500, std::string("match-over-buttons-") + language);
        m_Window->BackClicked();
        Step();
    }
    PlayToTheLevelUp();
    ASSERT_NE(m_Window->LevelUpBanner(), nullptr);
    for (int width : {500, 1500})
        Shoot(width, "level-up-RU");
}

} // namespace
