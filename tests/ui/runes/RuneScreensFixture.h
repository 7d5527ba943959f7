/*
 * Sets up the rune screens for tests: the runes view, three windows, a player with one summoned
 * monster, and a hero bar that reports that monster as selected. SetUp installs parameters, lists
 * and texts first, then builds the windows, starts the scene and finally shows the monster's runes
 * in the view. The view and the rune window share one hero bar, so changing its selection affects
 * both. The helpers create runes, read prices and resources, and press buttons through real
 * clicks.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"
#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"
#include "presentation/icons/IconTablesFile.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/runes/GUIEquippedRunes.h"
#include "ui/runes/GUIRuneIcon.h"
#include "ui/runes/GUIRuneInfo.h"
#include "ui/runes/GUIRunesView.h"
#include "ui/runes/IRuneHeroBar.h"
#include "ui/runes/WinChancesTable.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/runes/WinRunes.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

// Reports whatever m_Selected holds. It is null until SetUp has summoned the monster, and a test
// can change it to act as a different selection.
class StandInHeroBar : public RUI::IRuneHeroBar
{
public:
    MyMonster* m_Selected = nullptr;
    MyMonster* GetMyMonsterSelected() const override { return m_Selected; }
};

/// The runes view on the screen's canvas, the rune window, the upgrade window and the chances table over a
/// profile with one monster, with every rune step certain to succeed unless a test says otherwise.
class RuneScreens : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // The rarity colours of the game's list, which tint the set icons.
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->ColorsByQuality = {glm::vec4(0.85f, 0.85f, 0.85f, 1.0f), glm::vec4(0.37f, 0.83f, 0.37f, 1.0f),
                                 glm::vec4(0.29f, 0.61f, 1.0f, 1.0f), glm::vec4(0.71f, 0.36f, 1.0f, 1.0f),
                                 glm::vec4(1.0f, 0.69f, 0.13f, 1.0f)};
        BasicParams::InitParams(meta);
        // SetChance below copies the installed rune info, so the lists have to be installed before
        // it runs.
        InstallCollectionLists();
        SetChance(100.0f);
        UseTexts(ContentTexts("EN"));
        m_Player = std::make_unique<PlayerInfo>(m_Host.m_Bus, m_PlayerHost);
        m_Host.m_Player = m_Player.get();
        m_Runes = AddContentWindow<RUI::WinRunes>(RUI::WinType::Rune, "ui/windows/Runes.xml");
        m_Upgrade = AddContentWindow<RUI::WinRuneUpgrade>(RUI::WinType::RuneUpgrade, "ui/windows/RuneUpgrade.xml");
        m_Chances = AddContentWindow<RUI::WinChancesTable>(RUI::WinType::ChancesTable, "ui/windows/ChancesTable.xml");
        // The window gets the same hero bar that the view receives in Init, so both work on one
        // selected monster.
        m_Runes->SetHeroBar(&m_HeroBar);
        Engine::Node* node = Place("ui/widgets/RunesView.xml", {0, 0});
        // Where the monsters page lays the tab out in the narrow layout: below its tab bar, above the list.
        node->GetComponent<Engine::RectTransform>()->SetAnchors({0.0f, 0.44f}, {1.0f, 0.78f});
        m_View = node->GetComponent<RUI::GUIRunesView>();
        // The monsters page draws above the stand-in main window.
        node->GetComponent<Engine::Canvas>()->SetOverrideSorting(true);
        node->GetComponent<Engine::Canvas>()->SetSortOrder(20);
        std::string error;
        m_Icons = IconTablesFile::Parse(
            *Engine::Resources::Read("icons/tables.json"),
            [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
        // A null result ends SetUp here, before Start, with the parser's reason in the message.
        ASSERT_NE(m_Icons, nullptr) << error;
        Start();
        // The view has to know its hero bar and window manager before it is made active and given
        // a monster.
        m_View->Init(&m_HeroBar, m_Manager);
        m_View->SetBlockActive(true);
        // The new monster comes back through the last argument, so selecting it and showing its
        // runes have to follow this call.
        ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 3, 1, GeneralQuality::Common, m_Monster), VeskErrors::NoError);
        m_HeroBar.m_Selected = m_Monster;
        m_View->UpdateMonsterRunes(m_Monster);
    }
    void TearDown() override
    {
        // The host lets go of the player before it is freed, so nothing can reach it through the
        // host while the rest is taken down.
        m_Host.m_Player = nullptr;
        m_Player.reset();
        m_Icons.reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
    }

    /// Every level step succeeds at 100 and never at 0.
    static void SetChance(float chance)
    {
        // Changes a copy and installs that in place of the old info. The chance is written to all
        // level entries, so a test sets the outcome for any level with one call.
        auto info = std::make_shared<RunesInfo>(RunesInfo::Installed());
        for (auto& [level, entry] : info->m_LevelUpsInfo.m_Info)
            entry.Chance = chance;
        RunesInfo::Install(info);
    }
    // Adds a common Power rune of grade 3 to the player and returns it for later checks. Levels
    // are applied before it is added, so a call with level 2 hands over a rune already raised
    // twice. The result is null when no rune could be generated, and no failure is recorded then,
    // so the caller has to check.
    std::shared_ptr<Game::Main::Rune> Store(int slot, int level = 0)
    {
        std::shared_ptr<Game::Main::Rune> rune =
            Game::Main::Rune::GenerateRune(GeneralQuality::Common, 3, slot, RuneType::Power);
        if (!rune)
            return nullptr;
        for (int i = 0; i < level; ++i)
            rune->LevelUpRuneConfirmed();
        EXPECT_EQ(m_Player->AddRuneFromOutside(rune), VeskErrors::NoError);
        return rune;
    }
    // The price of the next step from the rune's present level, in the first resource of the
    // price. It has to be read before the upgrade, because afterwards the level selects another
    // entry.
    int UpgradePrice(const Game::Main::Rune& rune) const
    {
        return RunesInfo::Installed()
            .GetLevelUpsInfo()
            .GetLevelUpInfo(rune.Level())
            ->GetPrice(rune.Grade())
            .Resources()
            .front()
            .Amount();
    }
    void Tap(RUI::GUIButtonBase* button)
    {
        // A fatal assertion leaves this helper only; the test that called it goes on after the
        // failure is recorded.
        ASSERT_NE(button, nullptr);
        ClickOn(*button->m_RectTransform());
    }
    // With no message box open this passes null to Tap, which reports a failure instead of
    // dereferencing a missing window.
    void Yes()
    {
        Tap(m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion) ? MessageBox()->ButtonYes() : nullptr);
    }
    RUI::WinMessageAndQuestion* MessageBox() const
    {
        return dynamic_cast<RUI::WinMessageAndQuestion*>(
            m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion));
    }
    // Callers count slots from 1 while the view counts from 0, so slot 1 reads index 0.
    RUI::GUIButtonBase* SlotButton(int slot) const { return m_View->EquippedRunes()->Slot(slot - 1)->m_Btn.Get(); }
    /// The stats a rune can raise, summed.
    static int Power(const MyMonster& monster)
    {
        int sum = 0;
        for (Characteristic c : {Characteristic::Hitpoints, Characteristic::Attack, Characteristic::Defense})
            sum += monster.GetFullCharacteristics(c);
        return sum;
    }
    int Magic() const { return m_Player->GetResources(ResourceType::Magic); }
    // Searches for Label inside Storage, so a label of the same name elsewhere in the view is not
    // picked up.
    std::string TopLabel() const
    {
        return m_View->GetNode().Find("Storage")->Find("Label")->GetComponent<Engine::Text>()->GetText();
    }

    std::unique_ptr<IconTablesFile> m_Icons;
    // Declared before the player, whose constructor takes it, so it outlives the player.
    IPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    StandInHeroBar m_HeroBar;
    // Filled in by SummonHero and not freed by the fixture; it should not be used once the player
    // has been reset.
    MyMonster* m_Monster = nullptr;
    RUI::GUIRunesView* m_View = nullptr;
    RUI::WinRunes* m_Runes = nullptr;
    RUI::WinRuneUpgrade* m_Upgrade = nullptr;
    RUI::WinChancesTable* m_Chances = nullptr;
};
