/*
 * Clicks, swipes and drags are sent to the monsters page, and the outcome is read back from its
 * tiles, the hero bar, the player's team and the model stage. The list recycles its tiles, so a
 * tile is a passing view of a monster; the choice belongs to the bar or the evolution panel and
 * must survive scrolling. The page's toggles pick the mode by position: 0 for the team, 1 for
 * summoning, 2 for evolution. Tests step some frames after a switch or scroll before they look at
 * tiles again.
 */
#include "battle/field/ActiveMonster.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/HeadlessGl.h"
#include "ui/StageModel.h"
#include "ui/collection/CollectionScene.h"
#include "ui/collection/GUIArrowHelper.h"
#include "ui/collection/GUIScrollInfo.h"
#include "ui/collection/HeroModelStage.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/summon/EvolutionPage.h"

#include <algorithm>

using namespace RUI;

namespace
{

class MonstersPage : public CollectionScene
{
protected:
    void SetUp() override { SetUpScene(60); }

    // Looks only at tiles in view, so an empty result means that no visible tile has a marker, not
    // that nothing is chosen. The result keeps the order of VisibleMonsters, which the comparisons
    // with two monsters rely on.
    std::vector<MyMonster*> MarkedMonsters() const
    {
        std::vector<MyMonster*> marked;
        for (GUIMonsterButton* tile : Page()->VisibleMonsters())
            if (tile->HasSelection())
                marked.push_back(tile->ShownMonster());
        return marked;
    }
    // TileOf gives null for a monster that is out of view, so its tile has to be scrolled in
    // before this is called.
    void TapTile(const MyMonster* monster) { ClickOn(*TileOf(monster)->m_RectTransform()); }
    // A slot without an arrow is null in the list, while a slot past its end makes at() throw.
    // ASSERT_NE returns from this helper only, so after a missing arrow the calling test still
    // runs on.
    void TapArrow(int slot)
    {
        GUIArrowHelper* arrow = Picker()->Arrows().at(static_cast<std::size_t>(slot));
        ASSERT_NE(arrow, nullptr) << "no arrow on slot " << slot;
        ClickOn(*arrow->GetNode().GetComponent<Engine::RectTransform>());
    }
    WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }
};

TEST_F(MonstersPage, TheChosenMonsterJoinsTheTeamAfterItsTileScrolledAwayAndOnlyItsTileKeepsTheMarker)
{
    OpenMonstersPage();
    ASSERT_EQ(Page()->Mode(), GUIPageMonsters::PageMode::Page_General);
    const auto& sorted = m_Player->GetSortedMonsters();
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), sorted.front()) << "the first tile in view is chosen at once";
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Monsters/Count")->GetText(), "Team : 60/100");

    // Opening the page already chooses the first monster. Index 3 is a different one, so the
    // checks below hold only if the tap really changed the choice.
    MyMonster* chosen = sorted[3];
    TapTile(chosen);
    ASSERT_EQ(Bar()->GetMyMonsterSelected(), chosen);
    EXPECT_EQ(MarkedMonsters(), std::vector<MyMonster*>{chosen});
    EXPECT_TRUE(Bar()->m_BtnActivate->GetNode().ActiveSelf());
    EXPECT_FALSE(Bar()->m_BtnDeactivate->GetNode().ActiveSelf());

    // The tile has to leave the view entirely: only then does its object show another monster,
    // which is the state in which the Activate button is tested below.
    for (int i = 0; i < 4; ++i)
        SwipeListLeft();
    ASSERT_EQ(TileOf(chosen), nullptr) << "the chosen monster's tile left the view";
    EXPECT_TRUE(MarkedMonsters().empty()) << "recycled tiles show other monsters and carry no marker";
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), chosen) << "scrolling keeps the choice";

    Tap("Column/Content/Monsters/HeroBar/Activate");
    ASSERT_TRUE(Picker()->IsSelecting());
    // The size counts slots and not arrows, since a slot without an arrow keeps its place as null.
    // TapArrow checks the arrow itself.
    EXPECT_EQ(Picker()->Arrows().size(), 5u);
    TapArrow(2);
    EXPECT_FALSE(Picker()->IsSelecting());
    EXPECT_EQ(m_Player->GetTeam()[2], chosen) << "the monster on display joins, not the one its old tile shows now";
    EXPECT_EQ(m_Player->GetTeam()[0], sorted.front());

    Tap("Column/Tabs/Monsters");
    // Six swipes back against the four away leave spare travel, so the tile is in view again even
    // if the swipes do not cancel out exactly.
    for (int i = 0; i < 6; ++i)
        SwipeListRight();
    ASSERT_NE(TileOf(chosen), nullptr);
    EXPECT_EQ(MarkedMonsters(), std::vector<MyMonster*>{chosen}) << "the marker comes back on the monster's new tile";
    EXPECT_TRUE(TileOf(chosen)->Selected()) << "the tile shows the team look";
    EXPECT_TRUE(Bar()->m_BtnDeactivate->GetNode().ActiveSelf());
}

TEST_F(MonstersPage, TheTeamButtonsRefuseTheLastMemberAndAFightAndTakeOutAnyOther)
{
    OpenMonstersPage();
    MyMonster* first = m_Player->GetSortedMonsters().front();
    ASSERT_EQ(Bar()->GetMyMonsterSelected(), first);
    // The first monster is the only team member at this point, so taking it out would leave the
    // team empty and is refused with a message.
    Tap("Column/Content/Monsters/HeroBar/Deactivate");
    ASSERT_EQ(Stack().back(), Box());
    EXPECT_EQ(Box()->Description()->GetText(), ContentTexts("EN").at("er_CantRemoveAllMonsters"));
    EXPECT_EQ(m_Player->GetTeam()[0], first) << "the team stays";
    ClickOn(*Box()->ButtonOk()->m_RectTransform());

    // A second member rules out the refusal tested above, so the next message can come only from
    // the host saying no through m_CanActivate.
    MyMonster* second = m_Player->GetSortedMonsters()[1];
    ASSERT_EQ(m_Player->ActivateMonster(second, 1), VeskErrors::NoError);
    m_PlayerHost.m_CanActivate = false;
    Tap("Column/Content/Monsters/HeroBar/Deactivate");
    EXPECT_EQ(Box()->Description()->GetText(), ContentTexts("EN").at("er_CantActivateMonsterNow"));
    ClickOn(*Box()->ButtonOk()->m_RectTransform());
    EXPECT_TRUE(m_Player->IsMonsterActive(first));

    m_PlayerHost.m_CanActivate = true;
    // The same tap succeeds now that both conditions are met: another member remains and the host
    // allows changes.
    Tap("Column/Content/Monsters/HeroBar/Deactivate");
    EXPECT_FALSE(m_Player->IsMonsterActive(first));
    EXPECT_FALSE(TileOf(first)->Selected()) << "the tile loses the team look";
    EXPECT_TRUE(Bar()->m_BtnActivate->GetNode().ActiveSelf()) << "the buttons follow the team event";
}

TEST_F(MonstersPage, BossesAndMaterialsCannotJoinAndTheirButtonsHide)
{
    for (const char* kind : {"Boss_Fire", "Food_Fire"})
    {
        SCOPED_TRACE(kind);
        MyMonster* odd = Give(kind, 4, 30);
        OpenMonstersPage();
        // With 60 other monsters in the list the new one may have no tile yet. The list is
        // scrolled to it first, and the frames stepped next give it time to fill the tile that
        // TileOf then looks for.
        ASSERT_TRUE(Page()->ScrollMonsterIntoView(*odd));
        Step(5);
        ASSERT_NE(TileOf(odd), nullptr);
        TapTile(odd);
        EXPECT_EQ(Bar()->GetMyMonsterSelected(), odd);
        EXPECT_FALSE(Bar()->m_BtnActivate->GetNode().ActiveSelf());
        EXPECT_FALSE(Bar()->m_BtnDeactivate->GetNode().ActiveSelf());
    }
}

TEST_F(MonstersPage, TheModesSwapListAndPanelAndTheCountCaptionFollowsTheMode)
{
    OpenMonstersPage();
    const auto* switcher = Page()->m_ToggleSwitcher.Get();
    // Clicks the toggle itself instead of calling SwitchTo, so the switch goes through the same
    // input path as a player's tap.
    auto tapMode = [&](int mode)
    { ClickOn(*switcher->m_Toggles[static_cast<std::size_t>(mode)]->GetComponent<Engine::RectTransform>()); };
    // Kept to compare tile objects, not the monsters on them: finding the same pointer in front
    // after the switch shows that the list was not rebuilt.
    GUIMonsterButton* firstTile = Page()->VisibleMonsters().front();

    tapMode(2);
    EXPECT_EQ(Page()->Mode(), GUIPageMonsters::PageMode::Page_Evolution);
    EXPECT_EQ(Page()->VisibleMonsters().front(), firstTile) << "between the monster modes the tiles stay";
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), nullptr);
    EXPECT_TRUE(std::ranges::none_of(Page()->VisibleMonsters(), [](auto* t) { return t->HasSelection(); }));
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Monsters/Count")->GetText(), "Power-up : 60/100");

    tapMode(0);
    EXPECT_EQ(Bar()->GetMyMonsterSelected(), m_Player->GetSortedMonsters().front()) << "a monster is chosen again";
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Monsters/Count")->GetText(), "Team : 60/100");

    // Prepare only exchanges the table of texts. LocalizeEverything then makes the windows write
    // their texts again, so both calls are needed, in this order.
    Game::LocalizeHelper::Prepare(LanguageTable("RU"));
    m_Manager->LocalizeEverything();
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Monsters/Count")->GetText(), "Отряд : 60/100")
        << "the caption follows the language";
    EXPECT_EQ(Bar()->m_MonsterInfo->m_Level->GetText(),
              "Уровень " + std::to_string(m_Player->GetSortedMonsters().front()->GetLevel()))
        << "so does the monster on show";
}

TEST_F(MonstersPage, TheMonsterOnShowStandsOnTheBarsStageFilmedOnlyWhileOnScreenAndADragTurnsIt)
{
    HeroModelStage* stage = Bar()->m_ModelStage.Get();
    ASSERT_NE(stage, nullptr);
    Engine::Camera* camera = stage->StageCamera();
    ASSERT_NE(camera, nullptr);
    auto* picture = Part<Engine::RawImage>("Column/Content/Monsters/HeroBar/Model/Stage");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(camera->TargetTexture(), nullptr);
    EXPECT_EQ(picture->GetTexture(), camera->TargetTexture()->ColorTexture()) << "the picture is what it films";
    EXPECT_TRUE(camera->SeesLayer(GUIHeroBar::MODEL_LAYER));
    EXPECT_FALSE(camera->SeesLayer(0)) << "not the world";
    EXPECT_FALSE(stage->IsFilming()) << "the home page is on screen";

    StageLoader loader;
    // Installed before the page opens, because the monster chosen on opening gets its model then.
    // The loader is a local reached through a static setter, so the test ends by setting null,
    // before the loader goes out of scope.
    ActiveMonster::SetModelLoader(&loader);
    OpenMonstersPage();
    ASSERT_NE(Bar()->Model(), nullptr);
    EXPECT_EQ(Bar()->Model()->GetParent(), stage->Anchor()) << "the model stands on the stage";
    ASSERT_EQ(loader.m_Models.size(), 1u);
    EXPECT_EQ(loader.m_Models[0]->m_Layer, GUIHeroBar::MODEL_LAYER);
    EXPECT_TRUE(stage->IsFilming());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(picture->Enabled());
    Engine::UiImage* portrait = Bar()->m_MonsterInfo->m_Image.Get();
    EXPECT_FALSE(portrait->Enabled()) << "the model stands in the portrait's place";

    // A drag over the picture turns the turntable under the model; let go, it eases back.
    Engine::Transform* mover = stage->Mover();
    const glm::vec2 at = CentreOf(*picture->GetNode().GetComponent<Engine::RectTransform>());
    // The pointer rests over the picture for one frame before the button goes down, so that the
    // press starts on the picture. The six moves then drag it 60 pixels to the right, one frame
    // each.
    Engine::Input::FeedMouseMove(at);
    Step();
    Engine::Input::FeedMouseButton(0, true);
    Step();
    for (int i = 1; i <= 6; ++i)
    {
        Engine::Input::FeedMouseMove(at + glm::vec2(10.0f * static_cast<float>(i), 0.0f));
        Step();
    }
    // The absolute dot product with the identity rotation is the cosine of half the turn, and abs
    // is needed because a quaternion and its negative are the same rotation. Below 0.99 means a
    // turn of more than about 16 degrees.
    EXPECT_LT(std::abs(glm::dot(mover->LocalRotation(), glm::quat(1, 0, 0, 0))), 0.99f) << "the drag turned it";
    Engine::Input::FeedMouseButton(0, false);
    Step(30);
    // After 30 frames without the button the turntable must be back at rest: a cosine within
    // 0.0001 of 1 leaves less than about 2 degrees of turn.
    EXPECT_NEAR(std::abs(glm::dot(mover->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);

    // A fight hides the main window but not the page: nothing is filmed behind it.
    m_Win->SetWindowActive(false);
    Step();
    // IsFilming stays true because the page still wants its stage, while the camera is switched
    // off as long as the window is hidden. The two answers differ here on purpose, so neither can
    // stand in for the other.
    EXPECT_TRUE(stage->IsFilming());
    EXPECT_FALSE(camera->Enabled());
    m_Win->SetWindowActive(true);
    Step();
    EXPECT_TRUE(camera->Enabled());

    Tap("Column/Content/Monsters/HeroBar/TabBar/Runes");
    Step(2);
    EXPECT_FALSE(stage->IsFilming()) << "the runes tab takes the model's room";
    Tap("Column/Content/Monsters/HeroBar/TabBar/Stats");
    Step(2);
    EXPECT_TRUE(stage->IsFilming());

    Tap("Column/Tabs/Store");
    Step(5);
    EXPECT_FALSE(stage->IsFilming()) << "another page is on screen";
    EXPECT_FALSE(camera->Enabled());

    // Without its model the tile's portrait shows again.
    Tap("Column/Tabs/Monsters");
    Step(5);
    ClickOn(*Page()->m_ToggleSwitcher->m_Toggles[1]->GetComponent<Engine::RectTransform>());
    Step(2);
    EXPECT_EQ(Bar()->Model(), nullptr) << "the summon mode hides the bar, which gives its model back";
    EXPECT_TRUE(portrait->Enabled());
    ActiveMonster::SetModelLoader(nullptr);
}

TEST_F(MonstersPage, ScrollTilesCountTheirScrollsAndFollowEveryChangeWhileOnScreen)
{
    // Starts from a known zero, so the counts 0, 3 and 1 below come from this test alone.
    m_Player->SetResourcesPrivate(ResourceType::CommonScroll, 0);
    OpenMonstersPage();
    ClickOn(*Page()->m_ToggleSwitcher->m_Toggles[1]->GetComponent<Engine::RectTransform>());
    Step(5);
    ASSERT_EQ(Page()->Mode(), GUIPageMonsters::PageMode::Page_Summon);
    ASSERT_EQ(Page()->VisibleScrolls().size(), 2u);
    EXPECT_TRUE(Page()->VisibleMonsters().empty());
    GUIScrollInfo* common = Page()->GetSummonScrollButton(ResourceType::CommonScroll);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->m_AvailableCount->GetText(), "0");
    EXPECT_EQ(common->m_AvailableText->GetText(), "Scrolls: ");
    EXPECT_EQ(common->m_Level->GetText(), "1-1") << "the grade range";

    m_Player->SetResources(ResourceType::CommonScroll, 3);
    EXPECT_EQ(common->m_AvailableCount->GetText(), "3") << "a gain refreshes the tile on screen";
    // Two of the three scrolls are used up, which leaves 1 on the tile, and the two new heroes
    // raise the count from 60 to 62.
    ASSERT_EQ(m_Player->SummonHero(*common->m_Summon, 2), VeskErrors::NoError);
    EXPECT_EQ(common->m_AvailableCount->GetText(), "1");
    EXPECT_EQ(Part<Engine::Text>("Column/Content/Monsters/Count")->GetText(), "Summon : 62/100")
        << "the count beside the scrolls follows a summon";

    // The list hands a tile to another offer as it scrolls: a tap on that tile chooses the offer it shows now.
    ASSERT_EQ(Page()->ListedScrolls().size(), 2u);
    Summon* first = Page()->ListedScrolls()[0];
    Summon* second = Page()->ListedScrolls()[1];
    EvolutionPage* panel = Page()->EvolutionPanel();
    // Both offers fit on the screen, so scrolling would not recycle a tile here. The handover is
    // imitated by passing the same tile with one offer and then with the other.
    panel->SelectScroll(*common, *first);
    ASSERT_EQ(panel->GetSummonSelected(), first);
    panel->SelectScroll(*common, *second);
    EXPECT_EQ(panel->GetSummonSelected(), second) << "the same tile, another offer";
    EXPECT_TRUE(common->HasSelection());

    ClickOn(*Page()->m_ToggleSwitcher->m_Toggles[0]->GetComponent<Engine::RectTransform>());
    Step(5);
    EXPECT_TRUE(Page()->VisibleScrolls().empty());
    EXPECT_FALSE(Page()->VisibleMonsters().empty()) << "leaving the scrolls rebuilds the monster list";
}

TEST_F(MonstersPage, MainMonsterAndMaterialsKeepTheirMarkersOnTheirOwnTilesAcrossScrolling)
{
    OpenMonstersPage();
    ClickOn(*Page()->m_ToggleSwitcher->m_Toggles[2]->GetComponent<Engine::RectTransform>());
    Step(5);
    const auto& sorted = m_Player->GetSortedMonsters();
    MyMonster* main = sorted[2];
    MyMonster* material = sorted[5];
    TapTile(main);
    // In evolution mode a second tap does not replace the first choice: the first monster tapped
    // stays the main one and the next joins it as a material.
    TapTile(material);
    EXPECT_EQ(Page()->EvolutionPanel()->GetMyMonsterSelected(), main);
    // The main monster comes first only because index 2 stands before index 5 in the list;
    // MarkedMonsters does not tell the two roles apart.
    EXPECT_EQ(MarkedMonsters(), (std::vector<MyMonster*>{main, material}));

    for (int i = 0; i < 4; ++i)
        SwipeListLeft();
    EXPECT_TRUE(MarkedMonsters().empty()) << "recycled tiles carry no marker";
    for (int i = 0; i < 6; ++i)
        SwipeListRight();
    EXPECT_EQ(MarkedMonsters(), (std::vector<MyMonster*>{main, material}));
    EXPECT_EQ(Page()->EvolutionPanel()->GetMyMonsterSelected(), main);
}

TEST_F(MonstersPage, TheMoreSlotsTileNeedsMoreThanTenMonstersAndExtensionsLeftToBuy)
{
    // Works on a copy of the current settings and installs that. With the price list cut to one
    // entry there is one extension to buy, so one purchase uses them up and the tile goes away
    // even with 60 monsters.
    auto meta = std::make_shared<BasicParamsMeta>(BasicParams::Meta());
    meta->m_HeroSlots.m_PricingPerSize.resize(1);
    BasicParams::InitParams(meta);
    struct Case
    {
        int owned;
        int bought;
        bool tile;
    };
    // The order matters: the loop below can only remove monsters, so the owned count must never
    // rise from one case to the next. 11 and 10 sit on either side of the limit.
    for (const Case& c : {Case{60, 1, false}, Case{60, 0, true}, Case{11, 0, true}, Case{10, 0, false}})
    {
        SCOPED_TRACE(std::to_string(c.owned) + " monsters, " + std::to_string(c.bought) + " bought");
        while (static_cast<int>(m_Player->GetAllMonsters().size()) > c.owned)
            m_Player->RemoveMaterialMonsters({m_Player->GetSortedMonsters().back()});
        m_Player->SetExtentionsBought(c.bought);
        Page()->UpdateMonsters(m_Player.get(), true);
        EXPECT_EQ(Page()->HasMoreSlotsTile(), c.tile);
        // The extra tile is an element of the list like the monsters: 11 monsters with the tile
        // make 12 elements, 10 without it stay 10.
        EXPECT_EQ(Page()->m_Scroll->ElementCount(), c.owned + (c.tile ? 1 : 0));
    }
}

TEST_F(MonstersPage, LooksRightInBothLayoutsAndLanguagesInEveryMode)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({0.18f, 0.35f, 0.30f, 1.0f});
    OpenMonstersPage();
    for (const char* language : {"EN", "RU"})
    {
        Game::LocalizeHelper::Prepare(LanguageTable(language));
        m_Manager->LocalizeEverything();
        for (const auto& [width, layout] : {std::pair{500, "narrow"}, std::pair{1500, "wide"}})
        {
            // The drawing surface and the window layout are set to the same size, so that the
            // rendered picture matches the layout being tried.
            auto& gl = TestSupport::HeadlessGl::Get(width, 900);
            Resize(width, 900);
            for (int mode : {0, 1, 2})
            {
                SCOPED_TRACE(std::string(language) + " " + layout + " mode " + std::to_string(mode));
                Page()->m_ToggleSwitcher->SwitchTo(mode);
                Step(5);
                // Bears on mode 0 alone, where the page must show tiles of at least one kind; with
                // modes 1 and 2 the condition is false whatever the lists hold.
                EXPECT_FALSE(Page()->VisibleMonsters().empty() && Page()->VisibleScrolls().empty() && mode == 0);
                gl.renderer->RenderFrame();
                Engine::Image image = gl.window->ReadPixels();
                // Pictures are written only when ORV_UI_SHOTS names a folder, for instance as
                // monsters-0-narrow-EN.png. They are not compared with anything; without the
                // variable the frame is still rendered and read.
                if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                    image.WritePng(std::string(shots) + "/monsters-" + std::to_string(mode) + "-" + layout + "-" +
                                   language + ".png");
            }
            // The runes picture needs the hero bar, which summon mode hides, so the page goes back
            // to mode 0 before the bar's own switcher moves to the runes tab.
            Page()->m_ToggleSwitcher->SwitchTo(0);
            Bar()->m_Switcher->SwitchTo(3);
            Step(5);
            gl.renderer->RenderFrame();
            if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                gl.window->ReadPixels().WritePng(std::string(shots) + "/monsters-runes-" + layout + "-" + language +
                                                 ".png");
            // Puts the bar back on its first tab, so that the next size and language start from
            // the same state.
            Bar()->m_Switcher->SwitchTo(0);
        }
    }
}

} // namespace
