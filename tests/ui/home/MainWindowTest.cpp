/*
 * Loads the real main window from its XML layout and drives it with taps, the Escape key, resizes
 * and bus events, then reads back what a player would see. The fixture installs parameters, hosts
 * and English texts, starts the window at the narrow size and raises the load event last, so tests
 * begin with a filled player bar on the home page. Results come from two sides: widgets looked up
 * by node path, and counters in the host that the window calls. Hosts, texts and parameters are
 * set through static calls, so they must be in place before the window is built.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/profile/IPlayerHost.h"
#include "support/HeadlessGl.h"
#include "ui/WindowScene.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/home/GUIPageContainer.h"
#include "ui/home/GUIPageMain.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/home/GUIPlayerInfo.h"
#include "ui/home/IHomeHost.h"
#include "ui/home/WinMain.h"
#include "ui/widgets/GUIDungeonButton.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace RUI;

namespace
{

/// The hub as the home screens see it: it has a player, launches with a chosen answer and counts the rest.
class HomeHost : public StandInHost, public IHomeHost
{
public:
    // Borrowed: the fixture owns the player and unsets this host as the current one before freeing
    // it.
    PlayerInfo* m_Player = nullptr;
    VeskErrors m_LaunchAnswer = VeskErrors::NoError;
    int m_Launches = 0;
    int m_Quits = 0;
    int m_Socials = 0;
    // Arguments of SetMainWindowVisible in call order, so a test can check the latest value as
    // well as how many calls were made.
    std::vector<bool> m_PlanetShown;

    PlayerInfo* GetPlayerInfo() override { return m_Player; }
    // The attempt is counted before the answer is given, so a refused launch raises m_Launches
    // too.
    VeskErrors TryToLaunchStoryBattle() override
    {
        ++m_Launches;
        return m_LaunchAnswer;
    }
    void SetMainWindowVisible(bool visible) override { m_PlanetShown.push_back(visible); }
    void SaveAndQuit() override { ++m_Quits; }
    void OpenSocial() override { ++m_Socials; }
};

/// The game's texts of one language, from every file of its folder.
Game::LocalTable Texts(const std::string& language)
{
    // Files are merged into one table. Directory order is unspecified and a repeated key keeps the
    // text read last, so a stable result needs keys that differ between files.
    Game::LocalTable table;
    for (const auto& file : std::filesystem::directory_iterator(std::string(ORV_CONTENT_ROOT) + "/texts/" + language))
    {
        std::ifstream in(file.path());
        // Malformed JSON throws here, and a value that is not a string throws in the loop below,
        // so a broken text file fails the test instead of leaving a gap.
        const nlohmann::json texts = nlohmann::json::parse(in);
        for (const auto& [key, text] : texts.items())
            table[key] = text.get<std::string>();
    }
    return table;
}

class MainWindow : public WindowScene
{
protected:
    void SetUp() override
    {
        // The base goes first because m_Main, switched off below, comes from it.
        WindowScene::SetUp();
        auto meta = std::make_shared<BasicParamsMeta>();
        // Levels count from zero here but from one on screen: 4 is announced as "level 5" in the
        // arena message, and the level badge shows 5 for a player at 4.
        meta->m_TutorialData.m_MinLevelForArena = 4;
        meta->m_TutorialData.m_MinLevelForEvents = 2;
        // The maximum energy is the base plus the step times the zero-based level: 30 at level 0,
        // and 30 + 2 * 4 = 38 at level 4.
        meta->m_GameConstants.m_EnergyBase = 30;
        meta->m_GameConstants.m_EnergyPerLevel = 2;
        meta->m_GameConstants.m_MaxArenaEnergy = 10;
        BasicParams::InitParams(meta);
        // The player gets the home host's bus, the same one the tests raise their events on.
        m_Player = std::make_unique<PlayerInfo>(m_Home.m_Bus, m_PlayerHost);
        m_Player->SetPlayerName("Mira");
        m_Home.m_Player = m_Player.get();
        // One object answers under both interfaces, so both registrations point at it. They are
        // made before the window exists and are both undone in TearDown.
        IGuiHost::SetCurrent(&m_Home);
        IHomeHost::SetCurrent(&m_Home);
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Texts("EN")));
        // The real main window takes the stand-in's place.
        m_Main->GetNode().SetActive(false);
        m_Win = AddContentWindow<WinMain>(WinType::Main, "ui/home/MainWindow.xml");
        // The narrow size is set before Start, so the window opens in its one-column layout; tests
        // reach the wide one through Resize.
        Engine::Screen::SetSize(500, 900);
        Start();
        Step(70);
        // The amounts cover the bar's number formats: 2500 reads "2,500", 1234567 reads
        // "1,234,567", and 24 energy of 30 reads "24/30". The load event follows them, so the bar
        // is filled from the final values.
        m_Player->SetResourcesPrivate(ResourceType::Gems, 1234567);
        m_Player->SetResourcesPrivate(ResourceType::Magic, 2500);
        m_Player->SetResourcesPrivate(ResourceType::Energy, 24);
        m_Player->SetResourcesPrivate(ResourceType::ArenaEnergy, 10);
        m_Home.m_Bus.PlayerWasLoaded(m_Player.get());
    }
    void TearDown() override
    {
        // Both current hosts are unset before the player is freed, so no lookup through them can
        // reach it afterwards.
        IHomeHost::SetCurrent(nullptr);
        IGuiHost::SetCurrent(nullptr);
        m_Player.reset();
        WindowScene::TearDown();
    }

    // Uses the enum value as an index, which holds because page i reports type i; the first test
    // checks this for the five pages.
    GUIPageWindow* Page(PageType type) const { return m_Win->AllPages()[static_cast<std::size_t>(type)]; }
    GUIPageContainer* Container(const char* path) const
    {
        return m_Win->GetNode().Find(path)->GetComponent<GUIPageContainer>();
    }
    // A path that matches no node fails the test with the path in the message. Most callers
    // dereference the result at once, so a renamed node in the layout has to be renamed here as
    // well.
    template <class T>
    T* Part(const char* path) const
    {
        Engine::Node* node = m_Win->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Clicks on the node's rectangle instead of calling its handler, so a tab that is found in the
    // tree but concealed can still be tapped without effect.
    void Tap(const char* path) { ClickOn(*Part<Engine::RectTransform>(path)); }
    // The result follows page index order, not the order of opening, so expected lists have to be
    // written in PageType order.
    std::vector<PageType> VisiblePages() const
    {
        std::vector<PageType> visible;
        for (GUIPageWindow* page : m_Win->AllPages())
            if (page->isVisible())
                visible.push_back(page->PType());
        return visible;
    }
    WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }
    // Counters by position: 0 is Magic, 1 Gems, 2 Energy and 3 ArenaEnergy, as the player bar test
    // reads them.
    std::string Slot(int slot) const
    {
        return Part<GUIPlayerInfo>("PlayerBar")->m_Resources[static_cast<std::size_t>(slot)]->GetText();
    }

    HomeHost m_Home;
    IPlayerHost m_PlayerHost;
    // Declared after the bus and the host that its constructor takes, so it would be destroyed
    // before them even without the reset in TearDown.
    std::unique_ptr<PlayerInfo> m_Player;
    WinMain* m_Win = nullptr;
};

// The narrow layout has one container, Column, and the wide one has Left, Middle and Right. Each
// remembers its own page, so going from 500 to 1500 and back ends on Monsters although the wide
// layout had moved on to Store and Quests.
TEST_F(MainWindow, PagesFollowTheTabsAndEachContainerComesBackOnItsLastPageAfterALayoutChange)
{
    using P = PageType;
    EXPECT_EQ(m_Win->AllPages().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(Page(static_cast<P>(i))->PType()), i);
    EXPECT_NE(m_Win->GetPageByType<GUIPageMain>(), nullptr);
    EXPECT_EQ(m_Win->GetPageByType<GUIPageMain>(), Page(P::Game));
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Game})) << "the narrow column opens on the home page";
    // Exactly one entry: neither the frames run in SetUp nor the load event may run the home
    // page's show hook again.
    EXPECT_EQ(m_Home.m_PlanetShown, (std::vector<bool>{true}));

    Tap("Column/Tabs/Monsters");
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Monsters}));
    EXPECT_EQ(m_Home.m_PlanetShown.back(), false) << "the planet is covered";
    Tap("Column/Tabs/Social");
    EXPECT_EQ(m_Home.m_Socials, 1);
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Monsters})) << "the social tab leaves the page on screen";
    // The social tap must not be recorded as the last page. The value stays at the one for
    // Monsters, and that is what brings Monsters back when the column returns below.
    EXPECT_EQ(Container("Column")->LastPage(), 1);

    Resize(1500, 900);
    EXPECT_FALSE(Container("Column")->isVisible());
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Monsters, P::Game, P::Quests})) << "three columns side by side";
    Tap("Left/Tabs/Store");
    Tap("Right/Tabs/Social");
    EXPECT_EQ(m_Home.m_Socials, 1) << "the wide layout shows the social page itself";
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Store, P::Game, P::Social}));
    // Game is on screen already, so this switch must leave both side columns alone. The next one
    // replaces Social with Quests on the right, and Store stays on the left.
    m_Win->SwitchPage(P::Game);
    m_Win->SwitchPage(P::Quests);
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Store, P::Game, P::Quests}));

    Resize(500, 900);
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Monsters})) << "the column comes back on its last page";
    Resize(1500, 900);
    EXPECT_EQ(VisiblePages(), (std::vector<P>{P::Store, P::Game, P::Quests}));
}

// The tutorial's greeting takes the tab bars off the screen: neither drawn nor hit, in either layout.
TEST_F(MainWindow, ConcealedTabBarsAreNeitherDrawnNorPressedInEitherLayoutUntilRevealed)
{
    // Counts the graphics in freshly built canvas layers that lie at or below the given node. The
    // walk starts at the graphic's own node and stops at the first match, so a graphic counts
    // once. An unknown path would also give 0, which is why a count above zero is expected from
    // the same path elsewhere in the test.
    auto tabsOnScreen = [this](const char* path)
    {
        const Engine::Node* tabs = m_Win->GetNode().Find(path);
        Engine::CanvasLayers layers;
        int count = 0;
        for (const Engine::CanvasLayer& layer : layers.Build())
            for (const auto& item : layer.items)
                for (const Engine::Node* n = &item.graphic->GetNode(); n; n = n->Parent())
                    if (n == tabs)
                    {
                        ++count;
                        break;
                    }
        return count;
    };
    ASSERT_GT(tabsOnScreen("Column/Tabs"), 0);
    m_Win->ConcealElements();
    EXPECT_EQ(tabsOnScreen("Column/Tabs"), 0);
    Tap("Column/Tabs/Monsters");
    EXPECT_EQ(VisiblePages(), (std::vector<PageType>{PageType::Game})) << "a concealed tab takes no press";

    // Concealing was requested while the narrow layout was up; the side bars come on screen only
    // now and must still honour it.
    Resize(1500, 900);
    for (const char* tabs : {"Left/Tabs", "Right/Tabs"})
        EXPECT_EQ(tabsOnScreen(tabs), 0) << tabs << ": the wide layout's bars are concealed too";
    m_Win->RevealElements();
    for (const char* tabs : {"Left/Tabs", "Right/Tabs"})
        EXPECT_GT(tabsOnScreen(tabs), 0) << tabs;
    Tap("Left/Tabs/Store");
    EXPECT_EQ(VisiblePages(), (std::vector<PageType>{PageType::Store, PageType::Game, PageType::Quests}));
}

// A page's hooks run once per change of state; a hide of a hidden page still takes its canvas away. With the window
// forced hidden, no activation draws it.
TEST_F(MainWindow, PageHooksRunOncePerChangeAndAForcedHiddenWindowStaysInvisible)
{
    GUIPageWindow* home = Page(PageType::Game);
    const std::size_t calls = m_Home.m_PlanetShown.size();
    home->Show();
    EXPECT_EQ(m_Home.m_PlanetShown.size(), calls) << "shown already: no show hook";
    home->Hide();
    // Makes the canvas visible without running the show hook, which gives a page that counts as
    // hidden but is drawn. With one call recorded at the start, the first Hide makes two, and
    // neither this line nor the second Hide adds a third.
    home->SetVisible(true);
    home->Hide();
    EXPECT_EQ(m_Home.m_PlanetShown.size(), calls + 1) << "one hide hook";
    EXPECT_FALSE(home->isVisible()) << "the second hide still disabled the canvas";
    home->Show();
    EXPECT_EQ(m_Home.m_PlanetShown.back(), true);

    auto* canvas = m_Win->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A static switch that flips with each call, so calls must come in pairs or later tests in the
    // same process would start with the window forced hidden. The canvas is checked after
    // SetWindowActive, where the switch takes effect.
    WinMain::ChangeForceHide();
    m_Win->SetWindowActive(true);
    EXPECT_FALSE(canvas->Enabled());
    WinMain::ChangeForceHide();
    m_Win->SetWindowActive(true);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(MainWindow, BackReturnsToTheHomePageThenAsksBeforeSavingAndQuitting)
{
    Tap("Column/Tabs/Quests");
    Key(Engine::Key::Escape);
    EXPECT_EQ(VisiblePages(), (std::vector<PageType>{PageType::Game}));
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win})) << "no question away from the home page";

    Key(Engine::Key::Escape);
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win, Box()}));
    EXPECT_EQ(Box()->Description()->GetText(), "Leave the game? Your progress is saved.");
    ClickOn(*Box()->ButtonNo()->m_RectTransform());
    EXPECT_EQ(m_Home.m_Quits, 0);
    // No has closed the question, so Escape asks again instead of answering it.
    Key(Engine::Key::Escape);
    ClickOn(*Box()->ButtonYes()->m_RectTransform());
    EXPECT_EQ(m_Home.m_Quits, 1);
}

TEST_F(MainWindow, ThePlayerBarFollowsThePlayerAndShowsTheNewMaximumEnergyOnLevelUp)
{
    EXPECT_EQ(Part<Engine::Text>("PlayerBar/Profile/Name")->GetText(), "Mira");
    EXPECT_EQ(Part<Engine::Text>("PlayerBar/Profile/Badge/Level")->GetText(), "1");
    EXPECT_EQ(Slot(0), "2,500");
    EXPECT_EQ(Slot(1), "1,234,567");
    EXPECT_EQ(Slot(2), "24/30");
    EXPECT_EQ(Slot(3), "10/10");

    // Level 4 reads as 5 on the badge and lifts the maximum from 30 to 38. The current energy is
    // read from the player because this check fixes the maximum alone.
    m_Player->SetPlayerLevel(4);
    EXPECT_EQ(Part<Engine::Text>("PlayerBar/Profile/Badge/Level")->GetText(), "5");
    EXPECT_EQ(Slot(2), std::to_string(m_Player->GetCurrentEnergy()) + "/38") << "the new maximum shows at once";

    const std::string gems = Slot(1);
    // Experience has no counter in the bar, so its event must not change the gems text.
    m_Home.m_Bus.ResourcesChanged(ResourceType::Experience, m_Player.get(), 10);
    EXPECT_EQ(Slot(1), gems);
    EXPECT_EQ(m_Win->GetSlotTransform(-1), Part<Engine::RectTransform>("PlayerBar/Profile/Badge/Level"))
        << "rewards without a counter fly to the level";

    Tap("PlayerBar/Pills/Energy");
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win, Box()}));
    EXPECT_EQ(Box()->Description()->GetText(), Texts("EN").at("EnergyRestore"));
}

TEST_F(MainWindow, ALongNameStaysOnOneLineBesideTheBadge)
{
    // A name as long as names may be, in the tall layout where the bar is tightest.
    auto* name = Part<Engine::Text>("PlayerBar/Profile/Name");
    name->SetText("Wandering Wizard");
    Step(2);
    const Engine::TextLayoutResult& layout = name->Layout();
    EXPECT_EQ(layout.lines.size(), 1u);
    // Half a unit of slack absorbs floating-point rounding in the text measurement.
    EXPECT_LE(layout.width, name->GetRectTransform()->GetRect().width + 0.5f);
    glm::vec3 nameCorners[4], pillCorners[4];
    name->GetRectTransform()->GetWorldCorners(nameCorners);
    Part<Engine::RectTransform>("PlayerBar/Pills")->GetWorldCorners(pillCorners);
    // Compares the right edge of the name, corner 2, with the left edge of the pills, corner 0.
    EXPECT_LT(nameCorners[2].x, pillCorners[0].x) << "the name ends before the pills";
}

TEST_F(MainWindow, BattleLaunchesTheStoryLevelAndTheArenaWaitsForItsLevel)
{
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Home/Bottom/Battle/Body/LabelAndIcon/Label")->GetText(), "Battle");
    Tap("Column/Content/Home/Bottom/Battle");
    EXPECT_EQ(m_Home.m_Launches, 1);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win}));

    m_Home.m_LaunchAnswer = VeskErrors::NotEnoughEnergy;
    Tap("Column/Content/Home/Bottom/Battle");
    EXPECT_EQ(m_Home.m_Launches, 2);
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win, Box()})) << "a refusal is explained";
    // Closes the refusal so that the stack is back to the main window before the next taps.
    Key(Engine::Key::Escape);

    Engine::Node* strip = m_Win->GetNode().Find("Column/Content/Home/Notifications");
    EXPECT_FALSE(strip->ActiveSelf()) << "no event strip below its level";
    // Level 3 serves two checks: it passes the event minimum of 2 but is still below the arena
    // minimum of 4.
    m_Player->SetPlayerLevel(3);
    EXPECT_TRUE(strip->ActiveSelf()) << "a level-up refreshes the page";
    Tap("Column/Content/Home/Bottom/Row/Arena");
    ASSERT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win, Box()}));
    EXPECT_EQ(Box()->Description()->GetText(), "The arena opens at level 5.");
    Key(Engine::Key::Escape);
    // The minimum is inclusive: at exactly 4 the refusal no longer appears.
    m_Player->SetPlayerLevel(4);
    Tap("Column/Content/Home/Bottom/Row/Arena");
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Win})) << "the pre-arena window, absent here, opens nothing";
}

// The planet button's name is the story dungeon's own text, so a change of language refills it.
TEST_F(MainWindow, ThePlanetButtonTakesTheNewLanguage)
{
    ASSERT_TRUE(
        MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(AdventureTest::ContentList("GradesList.json"))));
    ASSERT_TRUE(MonstersManager::PrepareMonsters(
        *Game::Models::ReadMonsterMetaList(AdventureTest::ContentList("MonstersList.json"))));
    const auto dungeons = DungeonsReader::ReadList(AdventureTest::ContentList("DungeonsList.json"));
    DungeonsManager::PrepareDungeons(*dungeons.As<DungeonsMeta>());
    // The page was first filled in SetUp, before the dungeons were prepared, so the load event is
    // raised again to fill the planet button.
    m_Home.m_Bus.PlayerWasLoaded(m_Player.get());
    // The same label is kept across the change of language, so the test shows that it is rewritten
    // in place.
    const Engine::Text* name = m_Win->GetPageByType<GUIPageMain>()->m_PlanetButton->m_DungeonName.Get();
    // The dungeon's name is a key into the texts. The label is the dungeon number, a space and the
    // translation.
    const std::string key = DungeonsManager::GetDungeonByNumber(DungeonType::Story, 1)->m_DungeonName;
    EXPECT_EQ(name->GetText(), "1 " + Texts("EN").at(key));

    Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Texts("RU")));
    // Prepare swaps the table; the labels on screen change when this call makes the windows refill
    // them.
    m_Manager->LocalizeEverything();
    EXPECT_EQ(name->GetText(), "1 " + Texts("RU").at(key));
    // This test installed both lists through static calls, so it empties them itself and later
    // tests start without them.
    DungeonsManager::Reset();
    MonstersManager::Reset();
}

// Four passes, two languages by two widths. The assertion covers the arena label; the rest of the
// picture is left to the eye, through images written when ORV_UI_SHOTS names a folder.
TEST_F(MainWindow, LooksRightInBothLayoutsAndLanguages)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({0.18f, 0.35f, 0.30f, 1.0f});
    for (const char* language : {"EN", "RU"})
    {
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Texts(language)));
        m_Manager->LocalizeEverything();
        m_Home.m_Bus.PlayerWasLoaded(m_Player.get());
        for (const auto& [width, layout] : {std::pair{500, "narrow"}, std::pair{1500, "wide"}})
        {
            SCOPED_TRACE(std::string(language) + " " + layout);
            // The drawing surface gets the same size as the screen set on the next line, so the
            // picture read back matches the layout.
            auto& gl = TestSupport::HeadlessGl::Get(width, 900);
            Resize(width, 900);
            // The home page sits under Column in the narrow layout and under Middle in the wide
            // one, so the path to the same label depends on the width.
            const std::string arena =
                Part<Engine::Text>(width == 500 ? "Column/Content/Home/Bottom/Row/Arena/Body/Label"
                                                : "Middle/Content/Home/Bottom/Row/Arena/Body/Label")
                    ->GetText();
            EXPECT_EQ(arena, Texts(language).at("Arena"));
            gl.renderer->RenderFrame();
            // Pixels are read back even when no image is wanted, so rendering and reading are
            // exercised on ordinary runs too.
            Engine::Image image = gl.window->ReadPixels();
            if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                image.WritePng(std::string(shots) + "/main-" + layout + "-" + language + ".png");
        }
    }
}

} // namespace
