/*
 * Runs the monster widgets against a live player account and checks what they show. The fixture
 * prepares the shared tables and texts, Give summons monsters, and MakeTile builds a node tree
 * whose fields are wired by hand the way a layout would wire them. The tests then call the
 * widgets' own methods and read back texts, stars, colours, sprites and active flags. Some widgets
 * are loaded from their XML templates instead, which also checks the wiring in those files. The
 * catalogues and the text table are process-wide, so a test that fills another one needs a
 * matching reset in TearDown.
 */
#include "battle/skills/AttackLogic.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "support/HeadlessGl.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIMonsterCell.h"
#include "ui/widgets/GUIPowerUpNumbers.h"
#include "ui/widgets/GUISpellButton.h"
#include "ui/widgets/GUISpellDescription.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace RUI;

namespace
{

Game::JsonValue ReadFixturePath(const std::string& path)
{
    std::ifstream file(path);
    return Game::JsonValue::parse(file);
}

class MonsterTiles : public ContentFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the tests build under its canvas. The balance
        // parameters and collection lists are in place before the player is created.
        ContentFixture::SetUp();
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        InstallCollectionLists();
        m_Player = std::make_unique<PlayerInfo>(m_Bus, m_Host);
        // Most values differ from their keys, so a test can tell a translated text from a raw key:
        // "Imp" must appear as "Ember Imp" and "Attack" as "Attacker". "Level" maps to itself.
        Game::LocalizeHelper::Prepare(
            std::make_shared<const Game::LocalTable>(Game::LocalTable{{"Level", "Level"},
                                                                      {"Imp", "Ember Imp"},
                                                                      {"Attack", "Attacker"},
                                                                      {"Defense", "Defence"},
                                                                      {"Attack_d", "How hard every hit lands."}}));
    }
    void TearDown() override
    {
        Game::LocalizeHelper::Reset();
        // The player goes while the monster catalogue still exists, because its monsters lead to
        // catalogue entries through GetMonster. The base fixture is torn down last, mirroring
        // SetUp.
        m_Player.reset();
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        ContentFixture::TearDown();
    }
    // Summons a common fire Imp and returns the pointer that SummonHero writes to its last
    // argument. The result is checked with EXPECT because ASSERT needs a void function, so after a
    // failed summon the test still runs on with whatever pointer was left, null at worst if
    // nothing was written.
    MyMonster* Give(int grade, int level)
    {
        MyMonster* monster = nullptr;
        EXPECT_EQ(m_Player->SummonHero("Imp_Fire", grade, level, GeneralQuality::Common, monster), VeskErrors::NoError);
        return monster;
    }
    /// A tile as the layouts make it: level text, a row of six stars, optionally the name and role texts.
    template <class T>
    T* MakeTile(bool withSelection)
    {
        Engine::Node* node = MakeRect("Tile", m_Canvas, {0, 0}, {120, 120});
        // The node stays inactive until every field is set, so the tile first becomes active with
        // its texts, stars and background already in place.
        node->SetActive(false);
        auto* tile = node->AddComponent<T>();
        auto text = [node, this](const char* name) {
            return MakeRect(name, node, {0, 0}, {100, 24})->template AddComponent<Engine::Text>();
        };
        tile->m_Level = text("Level");
        Engine::Node* row = MakeRect("Stars", node, {0, 40}, {120, 20});
        auto* stars = row->AddComponent<GUIStarsController>();
        // Six stars, 20 wide and 20 apart, are always created; the grade only decides how many of
        // them are enabled.
        for (int i = 0; i < 6; ++i)
            stars->m_Stars.emplace_back(
                MakeImage("Star", row, {i * 20.0f, 0}, {20, 20})->GetComponent<Engine::UiImage>());
        tile->m_Stars = stars;
        tile->m_BackgroundImage = MakeImage("Back", node, {0, 0}, {120, 120})->GetComponent<Engine::UiImage>();
        // Without this the rectangle field stays unset, which is the case the selection test
        // relies on.
        if (withSelection)
            tile->m_RTrsSelection =
                MakeRect("Selection", node, {0, 0}, {120, 120})->GetComponent<Engine::RectTransform>();
        // The branch is dropped at compile time for other tile types, so they need no name or role
        // field. The match is exact: a class derived from GUIMonsterInfo would not get these
        // texts.
        if constexpr (std::is_same_v<T, GUIMonsterInfo>)
        {
            tile->m_MonsterName = text("Name");
            tile->m_MonsterType = text("Role");
        }
        node->SetActive(true);
        return tile;
    }
    // Counts enabled star images, not active nodes, so it follows the way the tile hides a star.
    // The info tile is passed here as well and must stay usable as a GUIMonsterButton.
    static int ShownStars(const GUIMonsterButton& tile)
    {
        int shown = 0;
        for (const auto& star : tile.m_Stars->m_Stars)
            shown += star->Enabled() ? 1 : 0;
        return shown;
    }

    // The player is constructed with the bus and the host, so both are declared before it and, as
    // members die in reverse order, outlive it.
    Game::Main::EventManager m_Bus;
    IPlayerHost m_Host;
    std::unique_ptr<PlayerInfo> m_Player;
};

TEST_F(MonsterTiles, TheLevelStarsAndNamesFollowTheMonsterOnBothTileKinds)
{
    // One monster stands exactly at the level cap of grade 3 and the other one level under it,
    // which tests both sides of the switch to the "Max" text.
    const int top = MonstersManager::GetMaxLevelForGrade(3);
    MyMonster* atTop = Give(3, top);
    MyMonster* below = Give(3, top - 1);
    auto* tile = MakeTile<GUIMonsterButton>(false);
    auto* info = MakeTile<GUIMonsterInfo>(false);

    tile->SetInfo(*atTop);
    EXPECT_EQ(tile->m_Level->GetText(), "Max" + std::to_string(top));
    EXPECT_EQ(ShownStars(*tile), 3);
    EXPECT_EQ(tile->ShownMonster(), atTop);
    // The same tile is filled again on purpose: the "Max" prefix and the former level must not
    // survive from the monster shown before.
    tile->SetInfo(*below);
    EXPECT_EQ(tile->m_Level->GetText(), std::to_string(top - 1));

    info->SetInfo(*atTop);
    EXPECT_EQ(info->m_Level->GetText(), "Level " + std::to_string(top)) << "the info tile has no Max form";
    EXPECT_EQ(info->m_MonsterName->GetText(), "Ember Imp");
    EXPECT_EQ(info->m_MonsterType->GetText(), "Attacker");

    // The quality changes on the monster, and the tile is then filled again before its stars are
    // read.
    below->ChangeQuality(GeneralQuality::Epic);
    tile->SetInfo(*below);
    EXPECT_EQ(tile->m_Stars->m_Stars[0]->Color(), PrefabManager::m_StarColorPurple)
        << "an awakened monster's stars turn purple";

    // The tile last showed a grade 3 monster with purple stars. The catalogue entry behind atTop
    // has natural grade 1, so the same tile must go back to one star, a yellow one, and the level
    // cap of grade 1.
    tile->SetShortMonsterInfo(*atTop->GetMonster());
    EXPECT_EQ(tile->m_Level->GetText(), std::to_string(MonstersManager::GetMaxLevelForGrade(1)))
        << "a catalogue tile shows its natural grade's top level";
    EXPECT_EQ(ShownStars(*tile), 1);
    EXPECT_EQ(tile->m_Stars->m_Stars[0]->Color(), PrefabManager::m_StarColorYellow) << "and never purple stars";

    // A cleared tile must forget its monster, otherwise ShownMonster would still hand out the
    // pointer of the last one.
    tile->ClearForBuffer();
    EXPECT_EQ(tile->ShownMonster(), nullptr);
}

TEST_F(MonsterTiles, TheTeamLookChangesOnlyOnAChangeAndASelectionNeedsItsRectangle)
{
    auto* tile = MakeTile<GUIMonsterButton>(false);
    // The sprite is remembered from the layout, because SetSelected(false) on a tile that was
    // never selected must not swap in another background.
    const auto laidOut = tile->m_BackgroundImage->GetSprite();
    tile->SetSelected(false);
    EXPECT_EQ(tile->m_BackgroundImage->GetSprite(), laidOut) << "never selected: the layout's background stays";
    // MakeTile(false) left the selection rectangle unset. Select has to accept that and create no
    // marker, and Deselect must then cope with having nothing to remove.
    tile->Select(GUIPrefabs::MainMonsterSelection);
    EXPECT_FALSE(tile->HasSelection()) << "a tile without a selection rectangle shows no marker";
    tile->Deselect();
    EXPECT_FALSE(tile->HasSelection());
}

TEST_F(MonsterTiles, TheExperienceCellStartsFromTheMonsterAsItStands)
{
    MyMonster* monster = Give(2, 5);
    // The 7 points must stay below what level 5 needs. If they raised the level, the expected
    // numbers further down would be wrong, so the ASSERT ends the test there.
    monster->AddExperience(7, false);
    ASSERT_EQ(monster->GetLevel(), 5) << "the fixture's need is above 7";
    Engine::Node* node = MakeRect("Cell", m_Canvas, {0, 0}, {200, 40});
    auto* cell = node->AddComponent<GUIMonsterCell>();
    Engine::Node* barNode = Place("ui/widgets/ProgressBar.xml", {0, 0}, node);
    cell->m_ProgressBar = barNode->GetComponent<GUIProgressBar>();
    // Both fields get leftover values first. PrepareForAnimation has to clear the level-up flag
    // but leave the earned amount alone, which could not be seen if they still held their
    // defaults.
    cell->m_EarnedExp = 40;
    cell->m_WasLevelUp = true;

    cell->PrepareForAnimation(*monster);
    // Asked for the same grade 2 and level 5 that Give used, so the cell is compared with the
    // balance table and not with a fixed number.
    const int need = MonstersManager::GetExpForTheNextLevel(2, 5);
    EXPECT_EQ(cell->m_StartingLevel, 5);
    EXPECT_EQ(cell->m_StartingExp, 7.0f);
    EXPECT_EQ(cell->m_NextLevelExp, need);
    EXPECT_FALSE(cell->m_WasLevelUp);
    EXPECT_EQ(cell->m_EarnedExp, 40) << "the summon result window sets the earned amount itself";
    // The bar shows a fraction of the level: with a need of 100, 7 points would put the slider at
    // 0.07. The tolerance covers float rounding.
    EXPECT_NEAR(cell->m_ProgressBar->m_Slider->Value(), 7.0f / static_cast<float>(need), 1e-4f);
}

} // namespace

namespace
{

// The three vectors share one index order: 0 is hit points, 1 is attack and 2 is defence. A null
// entry must be skipped without shifting the rows after it, which is why row 2 is checked too.
TEST_F(MonsterTiles, TheNumbersTableWritesBeforeAndAfterAndSkipsMissingRows)
{
    MyMonster* monster = Give(2, 5);
    Engine::Node* node = MakeRect("Numbers", m_Canvas, {0, 0}, {300, 300});
    auto* table = node->AddComponent<GUIPowerUpNumbers>();
    auto text = [node, this] { return MakeRect("T", node, {0, 0}, {100, 20})->AddComponent<Engine::Text>(); };
    // Rows for hit points and defence only; attack has no text in this layout.
    table->m_InitialNumbers = {text(), nullptr, text()};
    table->m_UpgradeNumbers = {text(), nullptr, text()};
    table->m_Labels = {text(), nullptr, text()};
    table->m_InitialLevel = text();
    table->m_UpgradeMaxLevel = text();
    table->m_LevelText = text();

    table->SetInitialNumbers(*monster);
    // The same monster serves as before and after, so the hit points are equal and only the arrow
    // in front tells the columns apart. The level column differs: before is the current level 5,
    // after is the monster's maximum level.
    table->SetUpgradeNumbers(*monster);
    table->Localize();
    const std::string hp = std::to_string(monster->GetBaseCharacteristics(Characteristic::Hitpoints));
    EXPECT_EQ(table->m_InitialNumbers[0]->GetText(), hp);
    EXPECT_EQ(table->m_UpgradeNumbers[0]->GetText(), "▶ " + hp);
    EXPECT_EQ(table->m_InitialNumbers[2]->GetText(),
              std::to_string(monster->GetBaseCharacteristics(Characteristic::Defense)));
    EXPECT_EQ(table->m_InitialLevel->GetText(), "5");
    EXPECT_EQ(table->m_UpgradeMaxLevel->GetText(), "▶ " + std::to_string(monster->GetMaxLevel()));
    EXPECT_EQ(table->m_Labels[2]->GetText(), "Defence");
    EXPECT_EQ(table->m_LevelText->GetText(), "Level");
}

TEST_F(MonsterTiles, ThePopUpClosesOnlyForTheOwnerThatOpenedItLast)
{
    Engine::Node* node = MakeRect("PopUp", m_Canvas, {0, 0}, {300, 120});
    auto* popUp = node->AddComponent<GUISpellDescription>();
    popUp->m_SpellName = MakeRect("Name", node, {0, 0}, {300, 20})->AddComponent<Engine::Text>();
    popUp->m_SpellDesc = MakeRect("Desc", node, {0, 0}, {300, 80})->AddComponent<Engine::Text>();
    // Owners are told apart by address alone. Both hold 0, so comparing the values would mistake
    // one for the other.
    const int first = 0;
    const int second = 0;

    popUp->Show(Characteristic::Attack, &first);
    EXPECT_EQ(popUp->m_SpellName->GetText(), "Attacker") << "the characteristic shares its key with the role";
    EXPECT_EQ(popUp->m_SpellDesc->GetText(), "How hard every hit lands.");
    popUp->Show(Characteristic::Defense, &second);
    // The second Show made &second the owner, so this late Hide from the first one must be
    // ignored.
    popUp->Hide(&first);
    EXPECT_TRUE(node->ActiveSelf()) << "leaving the older owner keeps the newer pop-up";
    popUp->Hide(&second);
    EXPECT_FALSE(node->ActiveSelf());
    // The pop-up is already hidden here, and a null ability must not open it again even though an
    // owner and a monster are given.
    popUp->Show(nullptr, *Give(1, 1), &first);
    EXPECT_FALSE(node->ActiveSelf()) << "no ability, no pop-up";
}

} // namespace

namespace
{

TEST_F(MonsterTiles, TheInfoTileTemplateShowsADroppedMonster)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    Engine::Node* node = Place("ui/widgets/MonsterInfo.xml", {0, 0});
    auto* info = node->GetComponent<GUIMonsterInfo>();
    // The pointer is used straight away, so a template without the component has to end the test
    // here.
    ASSERT_NE(info, nullptr);
    // These fields come from the XML file, not from MakeTile. Turning each handle into a bool lets
    // one loop check that the template connects them.
    for (const bool wired : {static_cast<bool>(info->m_Image), static_cast<bool>(info->m_Stars),
                             static_cast<bool>(info->m_MonsterName), static_cast<bool>(info->m_Level)})
        EXPECT_TRUE(wired);
    MyMonster* monster = Give(4, 12);
    monster->ChangeQuality(GeneralQuality::Epic);
    info->SetInfo(*monster);
    EXPECT_EQ(ShownStars(*info), 4);
    EXPECT_EQ(info->m_Level->GetText(), "Level 12");

    // The headless surface and the engine's screen get the same 500 by 900 size, so the layout and
    // the rendered picture agree.
    auto& gl = TestSupport::HeadlessGl::Get(500, 900);
    Engine::Screen::SetSize(500, 900);
    Step(2);
    gl.renderer->RenderFrame();
    // A picture is saved only when the variable names a folder. Otherwise the frame is still
    // rendered, but its pixels are compared with nothing.
    if (const char* shots = std::getenv("ORV_UI_SHOTS"))
        gl.window->ReadPixels().WritePng(std::string(shots) + "/monster-info.png");
}

} // namespace

namespace
{

TEST_F(MonsterTiles, AbilitiesFillTheButtonsInOrderAndTheLastOpenerClosesThePopUp)
{
    // The skill catalogue is shared by the whole process. It is filled before the imp is summoned
    // and its abilities are looked up, and TearDown empties it again.
    SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(ReadFixturePath(ORV_BATTLE_FIXTURES "/skills.json")));
    MyMonster* imp = Give(1, 1);
    Engine::Node* node = MakeRect("Abilities", m_Canvas, {0, 0}, {400, 200});
    auto* view = node->AddComponent<GUIAbilitiesView>();
    // Three buttons at x -100, 0 and 100, one more than the fixture imp has abilities, so the test
    // also covers a button left over.
    for (int i = 0; i < 3; ++i)
    {
        Engine::Node* face = MakeImage("Spell", node, {i * 100.0f - 100.0f, 0}, {80, 80});
        auto* button = face->AddComponent<GUISpellButton>();
        button->m_SpellImage = MakeImage("Icon", face, {0, 0}, {64, 64})->GetComponent<Engine::UiImage>();
        view->m_Spells.emplace_back(button);
    }
    Engine::Node* popUpNode = MakeRect("PopUp", node, {0, 120}, {300, 80});
    auto* popUp = popUpNode->AddComponent<GUISpellDescription>();
    popUp->m_SpellName = MakeRect("Name", popUpNode, {0, 0}, {300, 20})->AddComponent<Engine::Text>();
    view->m_SpellDescription = popUp;
    // Init runs after the buttons and the pop-up are wired. The pop-up node starts active, and
    // Init is what must hide it.
    view->Init();
    EXPECT_FALSE(popUpNode->ActiveSelf());

    view->ShowAbilities(*imp);
    // Only active buttons are collected, in button order, so the list shows both how many
    // abilities are visible and in which order they were filled.
    std::vector<const AttackLogic*> shown;
    for (const auto& spell : view->m_Spells)
        if (spell->GetNode().ActiveSelf())
            shown.push_back(spell->Attack());
    ASSERT_EQ(shown.size(), 2u) << "the fixture imp bites and claws; the third button stays hidden";
    EXPECT_EQ(shown[0]->m_Name, "Bite");
    EXPECT_EQ(shown[1]->m_Name, "Claw");

    GUISpellButton* first = view->m_Spells[0].Get();
    GUISpellButton* second = view->m_Spells[1].Get();
    view->SpellEnter(first);
    EXPECT_TRUE(popUpNode->ActiveSelf());
    // The pointer enters the second icon before the exit of the first one arrives. The late exit
    // must not close the pop-up that now belongs to the second button.
    view->SpellEnter(second);
    view->SpellExit(first);
    EXPECT_TRUE(popUpNode->ActiveSelf()) << "moving from one icon to the next keeps the pop-up";
    view->SpellExit(second);
    EXPECT_FALSE(popUpNode->ActiveSelf());
}

} // namespace
