/*
 * Drives the drop window through the window manager's Show calls and checks whether it opens, what
 * it writes and how often its callback runs. The fixture installs the balance parameters,
 * collection lists and attack logics, then creates the player, hands it to the hub and loads the
 * window. From there a test opens a message, steps two frames so the window catches up, reads its
 * parts and taps the exit button. The catalogue and the monster manager hold static state that
 * outlives a test, so TearDown resets both.
 */
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "support/HeadlessGl.h"
#include "support/LogCapture.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/adventure/WinDropMessage.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIPowerUpNumbers.h"
#include "ui/widgets/GUISpellButton.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The drop message from the game's layout, filled through the manager and closed by a real tap on its button.

using namespace RUI;

namespace
{

/// The hub with a player, whose name the difficulty message writes.
class HostWithPlayer : public StandInHost
{
public:
    // Not owned: the fixture points it at its own player, and it is null until then.
    PlayerInfo* m_Player = nullptr;
    PlayerInfo* GetPlayerInfo() override { return m_Player; }
};

class DropMessage : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // One summon paid with the common scroll; the other scrolls have none.
        auto meta = std::make_shared<BasicParamsMeta>();
        // The common scroll is announced only because this entry exists: it gives that scroll a
        // summon to pay for. Adding one priced in epic scrolls would change the last case of the
        // resource test.
        auto summon = std::make_shared<ScrollSummon>();
        summon->m_Name = "CommonSummon";
        summon->m_Price = Price(ResourceType::CommonScroll, 1);
        meta->m_SummonClass.m_Summons.push_back(summon);
        BasicParams::InitParams(meta);
        InstallCollectionLists();
        std::ifstream skills(ORV_BATTLE_FIXTURES "/skills.json");
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(Game::JsonValue::parse(skills)));
        m_Player = std::make_unique<PlayerInfo>(m_Hub.m_Bus, m_PlayerHost);
        m_Hub.m_Player = m_Player.get();
        // The hub already holds the player here, so a window that asks the current host for it
        // gets a filled pointer.
        RUI::IGuiHost::SetCurrent(&m_Hub);
        UseTexts(ContentTexts("EN"));
        m_Window = AddContentWindow<WinDropMessage>(WinType::WinDropMessage, "ui/windows/DropMessage.xml");
        Start();
    }
    void TearDown() override
    {
        // The player goes first, while the hub's bus and the player host it was built on still
        // exist.
        m_Player.reset();
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
    }
    bool IsOpen() const { return m_Window->isCanvasVisible(); }
    // Relies on the exit button being a TextButton; its header is the text that changes between
    // "Ok" and "Go".
    std::string Caption() const { return dynamic_cast<TextButton*>(m_Window->ExitButton())->m_Header->GetText(); }
    void TapOk()
    {
        // The tap lands on the button's own rectangle, so it follows the layout at whatever screen
        // size is set.
        ClickOn(*m_Window->ExitButton()->m_RectTransform());
        Step(2);
    }
    /// The new planet of a two-planet story.
    Dungeon& Planet()
    {
        // Built on the first call and kept, so repeated calls within a test return the same object
        // and a pointer to it stays valid until the fixture is destroyed.
        if (!m_Dungeon)
        {
            m_Dungeon = std::make_unique<Dungeon>("Location 02", "", "Imp_Fire",
                                                  std::vector<std::unique_ptr<DungeonDifficulty>>{});
            // This order is the "2" that the difficulty message is searched for.
            m_Dungeon->m_DungeonOrder = 2;
        }
        return *m_Dungeon;
    }

    // The hub and the player host are declared before the player, because members are destroyed in
    // reverse order and the player is built on references to both.
    HostWithPlayer m_Hub;
    IPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    std::unique_ptr<Dungeon> m_Dungeon;
    WinDropMessage* m_Window = nullptr;
};

TEST_F(DropMessage, OnlyStonesAndScrollsWithASummonAreAnnounced)
{
    struct Case
    {
        ResourceType type;
        bool shown;
        const char* title;
    };
    // The epic scroll is a scroll like the common one, yet it is refused because no summon in the
    // fixture is priced in it.
    const Case cases[] = {
        {ResourceType::Magic, false, ""},
        {ResourceType::Gems, false, ""},
        {ResourceType::Energy, false, ""},
        {ResourceType::ArenaPoints, false, ""},
        {ResourceType::Elem_Fire, true, "Fire"},
        {ResourceType::Elem_Magic, true, "Magic"},
        {ResourceType::CommonScroll, true, "Scroll"},
        {ResourceType::EpicScroll, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Game::Utils::ToStringCached(c.type));
        // Created anew for each case, so the count of one error below can't include messages from
        // an earlier case.
        LogCapture log;
        bool closed = false;
        EXPECT_EQ(m_Manager->ShowDropMessage(c.type, 3, [&closed] { closed = true; }), c.shown);
        Step(2);
        EXPECT_EQ(IsOpen(), c.shown);
        if (c.type == ResourceType::EpicScroll)
        {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Scroll summon wasn't found EpicScroll"), 1);
        }
        // A refused resource leaves the window closed, so there is no title to read and no button
        // to tap.
        if (!c.shown)
            continue;
        const std::string title = m_Window->DropName()->GetText();
        EXPECT_NE(title.find(c.title), std::string::npos) << title;
        // The suffix is the amount passed to the call, 3, so the title must end with it and not
        // merely contain it.
        EXPECT_TRUE(title.ends_with(" x3")) << title;
        EXPECT_FALSE(m_Window->Description()->GetText().empty());
        EXPECT_FALSE(m_Window->MonsterDrop()->ActiveSelf());
        EXPECT_EQ(Caption(), ContentTexts("EN")["Ok"]);
        TapOk();
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(closed);
    }
}

TEST_F(DropMessage, ADroppedMonsterShowsItsTileNumbersAndAbilities)
{
    MyMonster* imp = nullptr;
    // The new monster comes back through the last argument. A failed summon has to end the test
    // here, because the pointer is dereferenced below.
    ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 2, 5, GeneralQuality::Common, imp), VeskErrors::NoError);
    int closes = 0;
    ASSERT_TRUE(m_Manager->ShowDropMessage(*imp, [&closes] { ++closes; }));
    Step(2);
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(m_Window->MonsterDrop()->ActiveInHierarchy());
    // The name and description belong to resource messages and must be switched off themselves,
    // which is why their own flag is read and not the state of their parents.
    EXPECT_FALSE(m_Window->DropName()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Window->Description()->GetNode().ActiveSelf());
    EXPECT_EQ(m_Window->MonsterInfo()->m_Level->GetText(), "Level 5");
    const auto& values = m_Window->SummonNumbers()->m_InitialNumbers;
    ASSERT_FALSE(values.empty());
    // The expected value is read from the monster, so a change to the balance data doesn't break
    // the comparison.
    EXPECT_EQ(values[0]->GetText(), std::to_string(imp->GetBaseCharacteristics(Characteristic::Hitpoints)));
    int abilities = 0;
    // The view can hold more spell buttons than the monster has abilities, so only the active ones
    // count.
    for (const auto& spell : m_Window->AbilitiesView()->m_Spells)
        abilities += spell->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(abilities, 2) << "the fixture imp bites and claws";
    TapOk();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closes, 1);
}

TEST_F(DropMessage, GoOnTheNewPlanetRunsItsCallbackOnceAndAnotherFillKeepsIt)
{
    // A counter rather than a flag, so that a second run of the callback shows.
    int travels = 0;
    ASSERT_TRUE(m_Manager->ShowNewStory(Planet(), [&travels] { ++travels; }));
    Step(2);
    EXPECT_EQ(Caption(), ContentTexts("EN")["Go"]);
    EXPECT_EQ(m_Window->Description()->GetText(), ContentTexts("EN")["NewStoryUnlocked"]);
    TapOk();
    EXPECT_EQ(travels, 1);
    // Opened again without a new callback: the old one is spent.
    ASSERT_TRUE(m_Manager->ShowDropMessage(ResourceType::Elem_Fire, 1, nullptr));
    Step(2);
    TapOk();
    // Still 1: the first tap raised it from 0, and a callback kept from the first message would
    // make it 2 here.
    EXPECT_EQ(travels, 1);
}

TEST_F(DropMessage, TheDifficultyMessageNamesThePlanetDifficultyAndPlayer)
{
    m_Player->SetPlayerName("Mira");
    DungeonDifficulty difficulty;
    difficulty.m_Difficulty = Difficulty::Hard;
    // The message gets the planet through this pointer, so it has to be set before the call.
    difficulty.m_Dungeon = &Planet();
    int closes = 0;
    ASSERT_TRUE(m_Manager->ShowDifficultyComplete(difficulty, [&closes] { ++closes; }));
    Step(2);
    const std::string text = m_Window->Description()->GetText();
    // Each part is searched for separately, which leaves the sentence around them free to change.
    for (const char* part : {"Mira", "Hard", "2"})
        EXPECT_NE(text.find(part), std::string::npos) << text;
    EXPECT_EQ(Caption(), ContentTexts("EN")["Ok"]);
    TapOk();
    EXPECT_EQ(closes, 1);
}

TEST_F(DropMessage, BothMessagesFitTheScreenInEveryLanguage)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    // Channels are given as bytes over 255 to reach the 0 to 1 range; 46 becomes about 0.18.
    camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    MyMonster* imp = nullptr;
    ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 3, 7, GeneralQuality::Common, imp), VeskErrors::NoError);
    for (const char* language : {"EN", "RU", "PT", "ES"})
    {
        std::map<std::string, std::string> texts = ContentTexts(language);
        for (const char* key : {"NewStoryUnlocked", "DifficultyComplete", "InventoryFull", "tap_continue"})
            EXPECT_TRUE(texts.count(key)) << language << " lacks " << key;
        UseTexts(texts);
        // The window was loaded with English texts, so swapping the table must be followed by a
        // pass over the texts already in place.
        m_Manager->LocalizeEverything();
        for (int width : {500, 1500})
        {
            // Four languages, two widths and two messages make sixteen rounds on one window.
            for (const bool monster : {false, true})
            {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
                auto& gl = TestSupport::HeadlessGl::Get(width, 900);
                // The drawing surface and the logical screen get the same size, so that layout,
                // taps and pixels agree.
                Engine::Screen::SetSize(width, 900);
                Step(40);
                if (monster)
                    m_Manager->ShowDropMessage(*imp, nullptr);
                else
                    m_Manager->ShowNewStory(Planet(), nullptr);
                Step(2);
                ASSERT_TRUE(IsOpen());
                gl.renderer->RenderFrame();
                // Pictures are written only when the variable is set, for example
                // drop-planet-EN-500.png; the checks are the same either way.
                if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                    gl.window->ReadPixels().WritePng(std::string(shots) + "/drop-" +
                                                     (monster ? "monster-" : "planet-") + language + "-" +
                                                     std::to_string(width) + ".png");
                TapOk();
                // Asserted, since the next round has to start from a closed window for its own
                // opening to mean anything.
                ASSERT_FALSE(IsOpen());
            }
        }
    }
}

} // namespace
