#include "battle/BattleFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/dungeons/Dungeon.h"
#include "support/HeadlessGl.h"
#include "ui/BattleLists.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/adventure/GUIMonsterBattleInfo.h"
#include "ui/adventure/GUIMonstersInBattle.h"
#include "ui/adventure/GUIStageName.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/adventure/WinBattle.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/TextToggle.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

// The battle display over a stand-in fight, driven by real pointer events and keys.

using namespace RUI;

namespace
{

/// The fight as the display sees it: the hub's speed steps and automatic play, and a clock set by the test.
class StandInBattle : public IBattleScreenHost
{
public:
    static constexpr float SPEEDS[] = {1.5f, 2.0f, 3.0f};
    int m_Speed = 0;
    bool m_AutoPlay = false;
    bool m_Fighting = true;
    bool m_Arena = false;
    int m_TimeLeft = 0;
    float m_Duration = 0.0f;
    bool m_Tutorial = false;

    float GetCurrentSpeed() const override { return SPEEDS[m_Speed]; }
    float ChangeSpeed() override
    {
        // Wraps after the last factor: steps 0, 1, 2, 0 give 1.5, 2, 3 and 1.5 again.
        m_Speed = (m_Speed + 1) % 3;
        return GetCurrentSpeed();
    }
    bool IsAutoPlay() const override { return m_AutoPlay; }
    void ChangeAutoPlay() override { m_AutoPlay = !m_AutoPlay; }
    bool IsFighting() const override { return m_Fighting; }
    bool IsArenaBattle() const override { return m_Arena; }
    int GetMatchTimeLeft() const override { return m_TimeLeft; }
    float GetMatchTimeDuration() const override { return m_Duration; }
    bool IsTutorial() const override { return m_Tutorial; }
    BattleManager* GetBattleManager() const override { return m_Battle; }
    // Null unless a fixture sets it, so the display also has to open for a fight without a
    // manager.
    BattleManager* m_Battle = nullptr;
};

class BattleWindow : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        UseTexts(ContentTexts("EN"));
        // Set before the display is loaded, so that it finds the fight from its first moment.
        IBattleScreenHost::SetCurrent(&m_Fight);
        m_Window = AddContentWindow<WinBattle>(WinType::Battle, "ui/windows/Battle.xml");
    }
    void TearDown() override
    {
        // Cleared while m_Fight still exists; the global pointer must not outlive the fixture.
        IBattleScreenHost::SetCurrent(nullptr);
        WindowScene::TearDown();
    }
    void OpenBattle()
    {
        // The manager's first frames have to run before it is asked to open a window.
        Start();
        m_Manager->OpenWindow(m_Window, PrepareType::Hidden, false, false);
        Step(2);
    }
    std::string Clock() const { return m_Window->TimeLeft()->GetText(); }

    StandInBattle m_Fight;
    WinBattle* m_Window = nullptr;
};

/// A real fight of the battle tests' lists behind the display: the player's team of three against two.
class BattleWithTeam : public BattleWindow
{
protected:
    void SetUp() override
    {
        BattleWindow::SetUp();
        // If the lists can't be installed, the set-up ends here and the test body is not run,
        // while TearDown still is; so TearDown has to cope with a battle that was never made.
        ASSERT_NO_FATAL_FAILURE(InstallBattleLists());
        m_Battle = std::make_unique<BattleManager>(m_BattleHost);
        // The display gets a plain pointer and no ownership, which stays with m_Battle of this
        // fixture.
        m_Fight.m_Battle = m_Battle.get();
        auto make = [](const char* name)
        { return MyMonster::CreateMonster(name, 3, 5, GeneralQuality::Common, 0, nullptr); };
        // Team 0 is the player's and team 1 the enemy. The order within the list matters, since
        // tests match monster i with slot i.
        m_Battle->PlaceArmy(0, {make("Imp_Fire"), make("Golem_Fire"), make("Knight_Fire")});
        m_Battle->PlaceArmy(1, {make("Sprite_Fire"), make("Imp_Fire")});
    }
    void TearDown() override
    {
        // The display's pointer is dropped first, then the battle, then the lists its monsters
        // were made from. The window itself lives on until the base class takes the scene down.
        m_Fight.m_Battle = nullptr;
        m_Battle.reset();
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        BattleWindow::TearDown();
    }
    // The index isn't checked: it has to be 0 to 2 for the team placed in SetUp. Dead monsters are
    // expected to keep their index.
    MonsterOnTheField* Mine(int i) const { return m_Battle->GetMyTeamMonsters()[static_cast<std::size_t>(i)]; }
    GUIMonsterBattleInfo* Slot(int i) const
    {
        return m_Window->MonstersInfo()->MonsterInfos()[static_cast<std::size_t>(i)].Get();
    }

    BattleTest::FakeHost m_BattleHost;
    std::unique_ptr<BattleManager> m_Battle;
};

TEST_F(BattleWithTeam, ATeamOfThreeFillsThreeSlotsAndTheDeadOneIsGrey)
{
    // Killed before the display opens, so the grey slot has to come from the team's state at
    // opening and not from an event.
    Mine(1)->KillMonster();
    OpenBattle();
    ASSERT_EQ(m_Window->MonstersInfo()->MonsterInfos().size(), 5u);
    // The display has five slots for a team of three: 0 to 2 are active, 3 and 4 switched off.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Slot(i)->GetNode().ActiveSelf(), i < 3) << i;
    EXPECT_FALSE(Slot(0)->MonsterImage()->Greyscale());
    EXPECT_FLOAT_EQ(Slot(0)->HealthShare(), 1.0f);
    EXPECT_TRUE(Slot(1)->MonsterImage()->Greyscale());
    EXPECT_FLOAT_EQ(Slot(1)->HealthShare(), 0.0f);
    EXPECT_FLOAT_EQ(Slot(1)->EnergyShare(), 0.0f);
}

TEST_F(BattleWithTeam, AReplayAfterALostFightShowsTheWholeTeamInColour)
{
    // Kills by index in a loop, which hits all three because a dead monster isn't taken out of the
    // list.
    for (int i = 0; i < 3; ++i)
        Mine(i)->KillMonster();
    OpenBattle();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Slot(i)->MonsterImage()->Greyscale()) << i;

    // Replay reopens the display at once; the team is revived a frame later, while it shows.
    m_Manager->CloseWindow(m_Window, PrepareType::Hidden, false, false);
    // Reopened without a frame in between, while the whole team is still dead.
    m_Manager->OpenWindow(m_Window, PrepareType::Hidden, false, false);
    Step(1);
    // No frame is stepped after the revival, so the open display has to react to it directly and
    // not at its next update.
    m_Battle->ReviveTeam(0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(Slot(i)->MonsterImage()->Greyscale()) << i;
        EXPECT_FLOAT_EQ(Slot(i)->HealthShare(), 1.0f) << i;
    }
}

TEST_F(BattleWithTeam, BattleEventsMoveTheirMonstersSlotAndEnemiesChangeNothing)
{
    OpenBattle();
    // The event is raised by hand, so the slot has to take the share from the event's argument.
    m_BattleHost.m_Bus.MonsterEnergyChanged(Mine(2), 0.5f);
    EXPECT_FLOAT_EQ(Slot(2)->EnergyShare(), 0.5f);
    // 0.9 differs from the values the player's slots hold, so an enemy's event that landed in any
    // of them would show.
    m_BattleHost.m_Bus.MonsterEnergyChanged(m_Battle->GetMyEnemyTeamMonsters()[0], 0.9f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Slot(i)->EnergyShare(), 0.9f);
    m_BattleHost.m_Bus.MonsterWasKilled(Mine(0));
    EXPECT_TRUE(Slot(0)->MonsterImage()->Greyscale());
    // Hidden, the panel hears nothing.
    m_Manager->CloseWindow(m_Window, PrepareType::Hidden, false, false);
    // A quarter is sent while the window is closed; the slot must still read the half it had
    // before.
    m_BattleHost.m_Bus.MonsterEnergyChanged(Mine(2), 0.25f);
    EXPECT_FLOAT_EQ(Slot(2)->EnergyShare(), 0.5f);
}

TEST_F(BattleWithTeam, AReadySlotPulsesAndATapCastsItsSuperAttack)
{
    OpenBattle();
    ClickOn(*Slot(0)->m_RectTransform());
    EXPECT_TRUE(m_BattleHost.m_Casting.empty()) << "not ready: the slot takes no tap";
    m_BattleHost.m_Bus.MonsterSuperAttackIsReady(Mine(0));
    EXPECT_TRUE(Slot(0)->SpellActive());
    // Taken before a frame runs, so this is the bar's resting colour. It serves twice: the pulse
    // must move away from it and the end of the cast must bring it back.
    const glm::vec4 before = Slot(0)->EnergyBar()->Color();
    Step(2);
    EXPECT_NE(Slot(0)->EnergyBar()->Color(), before) << "the bar pulses";
    ClickOn(*Slot(0)->m_RectTransform());
    // Exactly one entry, so the early tap was not kept and the second one did not count twice.
    ASSERT_EQ(m_BattleHost.m_Casting.size(), 1u);
    EXPECT_EQ(m_BattleHost.m_Casting[0], Mine(0));
    // The tap just asks for the attack; the test itself reports it as cast, and that event ends
    // the ready state.
    m_BattleHost.m_Bus.MonsterSuperAttackWasCasted(Mine(0));
    EXPECT_FALSE(Slot(0)->SpellActive());
    EXPECT_EQ(Slot(0)->EnergyBar()->Color(), before) << "back to its own colour";
}

// These functions are static and need neither a scene nor a window, hence a plain test without a
// fixture.
TEST(BattleWindowTexts, SpeedAndClockReadAsThePlayerExpects)
{
    // A fraction is kept, while a whole factor loses its decimals: 1.5 reads x1.5 but 2.0 reads
    // x2.
    EXPECT_EQ(WinBattle::SpeedText(1.5f), "x1.5");
    EXPECT_EQ(WinBattle::SpeedText(2.0f), "x2");
    EXPECT_EQ(WinBattle::SpeedText(3.0f), "x3");
    EXPECT_EQ(WinBattle::ClockText("Time left", 95), "Time left: 01:35");
    EXPECT_EQ(WinBattle::ClockText("Time", 61), "Time: 01:01");
    EXPECT_EQ(WinBattle::ClockText("Time", 0), "Time: 00:00");
    // Minutes run on past 59 because there is no hour field: 3725 is 62 times 60 plus 5, so 62:05.
    EXPECT_EQ(WinBattle::ClockText("Time", 3725), "Time: 62:05");
}

TEST_F(BattleWindow, TheSpeedButtonStepsThroughTheThreeFactorsAndWrapsAround)
{
    OpenBattle();
    TextButton* speed = m_Window->SpeedButton();
    EXPECT_EQ(speed->m_Header->GetText(), "x1.5");
    // Three taps go once round, so the last expected text is the one the button began with.
    for (const char* expected : {"x2", "x3", "x1.5"})
    {
        ClickOn(*speed->m_RectTransform());
        EXPECT_EQ(speed->m_Header->GetText(), expected);
    }
    EXPECT_EQ(m_Fight.m_Speed, 0);
}

TEST_F(BattleWindow, TheAutoToggleIsOnWhileAutomaticPlayIsOffAndATapFlipsBoth)
{
    // Set before the opening, so the toggle's first state has to come from the host. The toggle
    // shows the opposite of the flag: automatic play on means toggle off.
    m_Fight.m_AutoPlay = true;
    OpenBattle();
    TextToggle* toggle = m_Window->AutoBattleToggle();
    EXPECT_FALSE(toggle->isOn());
    ClickOn(*toggle->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(m_Fight.m_AutoPlay);
    EXPECT_TRUE(toggle->isOn());
    ClickOn(*toggle->GetComponent<Engine::RectTransform>());
    EXPECT_TRUE(m_Fight.m_AutoPlay);
    EXPECT_FALSE(toggle->isOn());
    // Showing the window again writes the toggle from the hub without flipping automatic play.
    m_Window->SetAutoPlay();
    EXPECT_TRUE(m_Fight.m_AutoPlay);
}

TEST_F(BattleWindow, TheClockCountsUpInDungeonsDownInTheArenaAndRestsOutsideFights)
{
    OpenBattle();
    // Part seconds are cut and not rounded: 61.7 reads as 61 seconds, 01:01, where rounding would
    // give 01:02.
    m_Fight.m_Duration = 61.7f;
    Step();
    EXPECT_EQ(Clock(), "Time: 01:01");
    m_Fight.m_Arena = true;
    m_Fight.m_TimeLeft = 95;
    Step();
    EXPECT_EQ(Clock(), "Time left: 01:35");
    // The time left changes to 12 as the fight ends, yet the clock must keep its last text instead
    // of showing 00:12.
    m_Fight.m_Fighting = false;
    m_Fight.m_TimeLeft = 12;
    Step();
    EXPECT_EQ(Clock(), "Time left: 01:35");
    // A new language rewrites the caption at once, even in the same second.
    m_Fight.m_Fighting = true;
    // The same 95 seconds as last shown, so the number gives no cause for new text; the changed
    // caption has to be enough.
    m_Fight.m_TimeLeft = 95;
    std::map<std::string, std::string> texts = ContentTexts("EN");
    texts["TimeLeft"] = "Restante";
    UseTexts(texts);
    m_Manager->LocalizeEverything();
    Step();
    EXPECT_EQ(Clock(), "Restante: 01:35");
}

TEST_F(BattleWindow, TheBackKeyLeavesTheFightWithItsControls)
{
    OpenBattle();
    ASSERT_EQ(Stack().back(), m_Window);
    Key(Engine::Key::Escape);
    // Escape neither closes the display nor opens something above it, and the next check makes
    // sure it wasn't just hidden.
    EXPECT_EQ(Stack().back(), m_Window);
    EXPECT_TRUE(m_Window->isCanvasVisible());
}

TEST_F(BattleWindow, TheTutorialHidesTheControlsButNotTheBanner)
{
    // The flag has to be set before the opening, as that is when the controls are expected to be
    // hidden.
    m_Fight.m_Tutorial = true;
    OpenBattle();
    EXPECT_FALSE(m_Window->SpeedButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Window->SettingsButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Window->AutoBattleToggle()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Window->TimeLeft()->GetNode().ActiveSelf());
    m_Manager->ShowBattleTextOnTheScreen("Hello");
    EXPECT_TRUE(m_Window->StageName()->GetNode().ActiveSelf());
}

TEST_F(BattleWindow, BannersShowTheStageAndWaveAndAreHiddenByTheFirstTimer)
{
    std::map<std::string, std::string> texts = ContentTexts("EN");
    texts["Location 01"] = "Emerald Shore";
    UseTexts(texts);
    OpenBattle();
    Dungeon story;
    story.m_DungeonName = "Location 01";
    DungeonDifficulty hard;
    hard.m_Difficulty = Difficulty::Hard;
    hard.m_Dungeon = &story;
    DungeonLevel level;
    // The number of waves is the second half of the banner's count: wave 2 of 3 reads 2/3.
    level.m_DungeonWaves.resize(3);
    level.SetInfo(&hard, 3);
    GUIStageName* banner = m_Window->StageName();
    EXPECT_FALSE(banner->GetNode().ActiveSelf()) << "hidden from the start";

    m_Manager->ShowStageName(level, 2);
    EXPECT_EQ(banner->LevelName()->GetText(),
              "Emerald Shore " + Game::LocalizeHelper::GetLocalizedStageWithDifficulty(3, 2));
    EXPECT_EQ(banner->WaveNum()->GetText(), "2/3");
    EXPECT_TRUE(banner->WaveNum()->GetNode().ActiveSelf());

    Dungeon crypt;
    crypt.m_DungeonName = "Crypt";
    crypt.m_DungeonType = DungeonType::Dungeon;
    // The level reaches its dungeon through the difficulty, so changing this one pointer gives the
    // same level another title. For this dungeon type the title is the keeper's name alone,
    // without a stage number.
    hard.m_Dungeon = &crypt;
    EXPECT_EQ(GUIStageName::LevelTitle(level), Game::LocalizeHelper::LocalizeKeeperName("Crypt"));

    // A free text two seconds later hides the wave and is cut short by the first banner's timer at four seconds.
    Step(60);
    m_Manager->ShowBattleTextOnTheScreen("Auto-play: On");
    EXPECT_EQ(banner->LevelName()->GetText(), "Auto-play: On");
    EXPECT_FALSE(banner->WaveNum()->GetNode().ActiveSelf());
    // Sixty frames stand for two seconds, so four seconds are 120 frames. The first banner is now
    // 115 frames old and still up.
    Step(55);
    EXPECT_TRUE(banner->GetNode().ActiveSelf());
    // At 125 frames the first banner's time is over, while the free text is just 65 frames old;
    // hiding it now shows that the earlier timer still counts.
    Step(10);
    EXPECT_FALSE(banner->GetNode().ActiveSelf());
}

TEST_F(BattleWindow, EveryTextOfTheDisplayIsThereInTheFourLanguages)
{
    for (const char* language : {"EN", "RU", "PT", "ES"})
        for (const char* key : {"Time", "TimeLeft", "AutoPlay", "On", "Off", "Settings", "Auto"})
            EXPECT_TRUE(ContentTexts(language).contains(key)) << language << " " << key;
}

TEST_F(BattleWithTeam, TheDisplaySitsInItsColumnAtBothSizesWithNothingOverlapping)
{
    // This test draws the screen itself and not through Shoot, so it needs a camera of its own.
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    for (const char* language : {"EN", "RU"})
    {
        std::map<std::string, std::string> texts = ContentTexts(language);
        UseTexts(texts);
        // The first language opens the display; the second finds it open and just rewrites its
        // texts.
        if (m_Manager->IsInitialised())
            m_Manager->LocalizeEverything();
        else
            OpenBattle();
        m_Fight.m_Duration = 75.0f;
        m_Manager->ShowBattleTextOnTheScreen(texts["AutoPlay"] + ": " + texts["On"]);
        // Gives the picture different slot states side by side: one partly charged and one ready
        // to cast.
        m_BattleHost.m_Bus.MonsterEnergyChanged(Mine(1), 0.6f);
        m_BattleHost.m_Bus.MonsterSuperAttackIsReady(Mine(2));
        // Two bosses, handed out as the battle asks for them.
        m_Manager->ResetBossIndex();
        for (int boss = 0; boss < 2; ++boss)
            m_Manager->GetBossHPBar().m_Rect->GetNode().SetActive(true);
        for (int width : {500, 1500})
        {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            auto& gl = TestSupport::HeadlessGl::Get(width, 900);
            Engine::Screen::SetSize(width, 900);
            Step(40);
            // A timer from an earlier banner can run out during the forty frames, so the text is
            // put up again shortly before the drawing.
            m_Manager->ShowBattleTextOnTheScreen(texts["AutoPlay"] + ": " + texts["On"]);
            Step(2);
            gl.renderer->RenderFrame();
            Engine::Image image = gl.window->ReadPixels();
            if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                image.WritePng(std::string(shots) + "/battle-" + language + "-" + std::to_string(width) + ".png");
            // The controls lie side by side inside the screen, none over another.
            std::vector<Engine::RectTransform*> rects = {
                m_Window->SettingsButton()->m_RectTransform(),
                m_Window->SpeedButton()->m_RectTransform(),
                m_Window->AutoBattleToggle()->GetComponent<Engine::RectTransform>(),
                m_Window->GetNode().Find("Column/Top/Clock")->GetComponent<Engine::RectTransform>(),
                m_Window->StageName()->GetComponent<Engine::RectTransform>(),
                m_Window->MonstersInfo()->GetComponent<Engine::RectTransform>()};
            std::vector<std::array<glm::vec3, 4>> boxes;
            for (auto* rect : rects)
            {
                // Corner 0 is the lower left and corner 2 the upper right, which is enough to
                // describe an upright box in pixels.
                std::array<glm::vec3, 4> c;
                rect->GetWorldCorners(c.data());
                EXPECT_GE(c[0].x, 0.0f);
                EXPECT_LE(c[2].x, static_cast<float>(width));
                EXPECT_GE(c[0].y, 0.0f);
                EXPECT_LE(c[2].y, 900.0f);
                // Two boxes overlap when they do so on both axes. The comparison is strict, so
                // touching edges pass: boxes from 0 to 100 and from 100 to 200 fail 100 < 100 and
                // count as apart.
                for (const auto& other : boxes)
                    EXPECT_FALSE(c[0].x < other[2].x && other[0].x < c[2].x && c[0].y < other[2].y &&
                                 other[0].y < c[2].y);
                // Added after the comparison; a box already in the list would be found to overlap
                // itself. This way each pair is compared once.
                boxes.push_back(c);
            }
        }
    }
}

} // namespace
