/*
 * Sets up a player, a pair of purchasable summons, the summon window and the evolution panel, and
 * offers helpers that act on them as a user would. SetUp installs the shared lists before it
 * creates the player, then loads the layouts and finally gives the panel this fixture as its host.
 * Monsters from Give are kept in order, and ScrollTo and TapMonster address them by that place
 * through four reused tiles. FinishResult plays an open result to the end, which tests need before
 * tapping what lies beneath it.
 */
#pragma once

#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/ui/RectTransform.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "presentation/icons/IconTablesFile.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/summon/EvolutionPage.h"
#include "ui/summon/GUISummonWindow.h"
#include "ui/summon/IEvolutionPageHost.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <fstream>

namespace SummonTest
{

/// The hub with a player.
class HostWithPlayer : public StandInHost
{
public:
    // Not owned: it points to the scene's own player, which SetUp assigns once that player exists.
    PlayerInfo* m_Player = nullptr;
    // A balance and not a flag: hiding adds 1 and showing takes 1 away, so 0 after a closed window
    // means each hide was matched by a show.
    int m_BarsHidden = 0;
    PlayerInfo* GetPlayerInfo() override { return m_Player; }
    void HideHPBars(bool hide) override { m_BarsHidden += hide ? 1 : -1; }
};

/// The main window with the evolution panel and a short column of collection tiles over a longer list of
/// monsters: scrolling hands the same tiles to other monsters, as the real list does.
class SummonScene : public WindowScene, public RUI::IEvolutionPageHost
{
protected:
    static constexpr int VISIBLE_TILES = 4;

    void SetUp() override
    {
        WindowScene::SetUp();
        auto meta = std::make_shared<BasicParamsMeta>();
        auto summon = std::make_shared<ScrollSummon>();
        summon->m_Name = "CommonSummon";
        summon->m_Price = Price(ResourceType::CommonScroll, 1);
        summon->m_ElementType.assign(6, true);
        // The whole chance sits on the first of the six entries, which keeps chance out of the
        // outcome as far as this table decides it.
        summon->m_SummonChances = {100, 0, 0, 0, 0, 0};
        meta->m_SummonClass.m_Summons.push_back(summon);
        auto gems = std::make_shared<ScrollSummon>();
        gems->m_Name = "GemSummon";
        gems->m_Price = Price(ResourceType::Gems, 50);
        gems->m_ElementType.assign(6, true);
        gems->m_SummonChances = {100, 0, 0, 0, 0, 0};
        meta->m_SummonClass.m_Summons.push_back(gems);
        meta->m_HeroSlots.m_Params.m_Default = 100;
        BasicParams::InitParams(meta);
        // Plain pointers for the tests to pass on; the shared pointers in the parameter lists keep
        // the two summons alive after SetUp returns.
        m_Scroll = summon.get();
        m_GemSummon = gems.get();
        // A virtual call, so a derived fixture's lists go in here. By the time its own SetUp
        // continues, the player and the windows have already been built.
        InstallLists();
        m_Player = std::make_unique<PlayerInfo>(m_HubHost.m_Bus, m_PlayerHost);
        m_HubHost.m_Player = m_Player.get();
        m_Player->CalculateAvailableSlots();
        RUI::IGuiHost::SetCurrent(&m_HubHost);
        UseTexts(ContentTexts("EN"));
        std::ifstream icons(std::string(ORV_CONTENT_ROOT) + "/icons/tables.json");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of reading the file into a string.
        const std::string iconText((std::istreambuf_iterator<char>(icons)), std::istreambuf_iterator<char>());
        std::string error;
        m_Icons = IconTablesFile::Parse(
            iconText, [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
        ASSERT_TRUE(m_Icons) << error;
        m_Summon = AddContentWindow<RUI::GUISummonWindow>(RUI::WinType::WinSummon, "ui/windows/SummonWindow.xml");
        Engine::Node* panel = m_Loader->Instantiate("ui/windows/EvolutionPanel.xml", &m_Main->GetNode());
        panel->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({200, 0});
        m_Page = panel->GetComponent<RUI::EvolutionPage>();
        for (int i = 0; i < VISIBLE_TILES; ++i)
        {
            Engine::Node* tile = m_Loader->Instantiate("UI/Prefabs/MonsterButton.xml", &m_Main->GetNode());
            // The tiles form a column at heights 180, 60, -60 and -180, well to the left of the
            // panel at x = 200, so that taps on one do not land on the other.
            tile->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-400, 180 - i * 120.0f});
            auto* button = tile->GetComponent<RUI::GUIMonsterButton>();
            // The cast relies on the callback being added to monster buttons alone. It forwards a
            // tapped tile to the panel, the part the collection list has in the game.
            button->m_OnBtnClickClbck.Add(this, [this](RUI::GUIButtonBase* b)
                                          { m_Page->SelectMonster(*static_cast<RUI::GUIMonsterButton*>(b)); });
            m_Tiles.push_back(button);
        }
        Start();
        m_Page->Init(*this);
        m_Page->Localize();
    }
    /// The fixture monsters and skills; a test may change them before they are installed.
    virtual void InstallLists()
    {
        InstallCollectionLists();
        std::ifstream skills(ORV_BATTLE_FIXTURES "/skills.json");
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(Game::JsonValue::parse(skills)));
    }
    void TearDown() override
    {
        m_Icons.reset();
        // The player goes first, while the monster kinds its monsters refer to are still
        // installed. Both static lists are then reset, so that kinds or skills changed by one test
        // do not reach the next.
        m_Player.reset();
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
    }

    // What the panel asks of its page
    RUI::GUIMan* GetWindows() override { return m_Manager; }
    RUI::GUIMonsterButton* FindMonsterTile(const MyMonster& monster) override
    {
        // Matches by address, so two monsters of the same kind and level are told apart. Null
        // means that no tile shows the monster at present, the normal case for one scrolled out of
        // view.
        for (RUI::GUIMonsterButton* tile : m_Tiles)
            if (tile->ShownMonster() == &monster)
                return tile;
        return nullptr;
    }
    // The scene has no tiles for scrolls, so the panel gets none; tests pass a monster tile to
    // SelectScroll instead.
    RUI::GUIMonsterButton* FindSummonTile(const Summon&) override { return nullptr; }

    MyMonster* Give(const std::string& kind, int grade, int level)
    {
        MyMonster* monster = nullptr;
        // Goes through the profile with a fixed kind, grade and level, so nothing depends on
        // chance. The position in m_Owned is the index that ScrollTo and TapMonster expect;
        // monsters gained from scrolls are not recorded there.
        EXPECT_EQ(m_Player->SummonHero(kind, grade, level, GeneralQuality::Common, monster), VeskErrors::NoError);
        m_Owned.push_back(monster);
        return monster;
    }
    /// Shows the owned monsters from that one on in the tiles, as a scroll of the list does, and lets the panel
    /// mark the tiles again.
    void ScrollTo(int first)
    {
        m_First = first;
        for (int i = 0; i < VISIBLE_TILES; ++i)
        {
            RUI::GUIMonsterButton* tile = m_Tiles[static_cast<std::size_t>(i)];
            // A reused tile still carries the mark of its former monster, so it is cleared before
            // the panel marks it anew. Places beyond the end are not refilled: with 12 monsters,
            // ScrollTo(11) fills tile 0 and only clears the other three.
            tile->Deselect();
            const std::size_t index = static_cast<std::size_t>(first + i);
            if (index < m_Owned.size() && m_Owned[index]->IsActivated())
            {
                tile->SetInfo(*m_Owned[index]);
                m_Page->MarkTile(*tile);
            }
        }
        Step();
    }
    /// Taps the tile of the owned monster at that place of the list, scrolling to it first.
    void TapMonster(int index)
    {
        // With m_First at 6 the tiles cover places 6 to 9: place 8 is tapped on tile 2, while
        // place 11 scrolls first and is tapped on tile 0.
        if (index < m_First || index >= m_First + VISIBLE_TILES)
            ScrollTo(index);
        ClickOn(*m_Tiles[static_cast<std::size_t>(index - m_First)]->m_RectTransform());
    }
    void Tap(RUI::GUIButtonBase* button)
    {
        ASSERT_NE(button, nullptr);
        ClickOn(*button->m_RectTransform());
    }
    RUI::WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<RUI::WinMessageAndQuestion*>(
            m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion));
    }
    // Expects the message box window to exist already, since the pointer is used without a check.
    bool BoxOpen() const { return Box()->isCanvasVisible(); }
    /// Plays the result to its end and taps its OK.
    void FinishResult()
    {
        // CanShowHint tells when the show is far enough for OK to work. The wait ends after 600
        // frames, and the assertion then reports a show that never got there.
        for (int i = 0; i < 600 && !m_Summon->CanShowHint(); ++i)
            Step();
        ASSERT_TRUE(m_Summon->CanShowHint());
        Tap(m_Summon->OkButton());
        Step(2);
    }

    std::unique_ptr<IconTablesFile> m_Icons;
    HostWithPlayer m_HubHost;
    IPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    RUI::GUISummonWindow* m_Summon = nullptr;
    RUI::EvolutionPage* m_Page = nullptr;
    std::vector<RUI::GUIMonsterButton*> m_Tiles;
    std::vector<MyMonster*> m_Owned;
    ScrollSummon* m_Scroll = nullptr;
    ScrollSummon* m_GemSummon = nullptr;
    // Starts at 0 although the tiles are still empty, so TapMonster(0) would not fill them; tests
    // call ScrollTo(0) before their first tap.
    int m_First = 0;
};

} // namespace SummonTest
