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

#include <gtest/gtest.h>

using namespace RUI;
using Game::Main::Rune;
using Game::Main::RuneStat;

namespace
{

class StandInHeroBar : public IRuneHeroBar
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
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        InstallCollectionLists();
        SetChance(100.0f);
        UseTexts({{"Runes", "Runes"},
                  {"EngraveConfirm", "Equip?"},
                  {"TakeOffConfirm", "Take off for {0} {1}?"},
                  {"Magic", "Magic"},
                  {"Rune_Power", "Power"},
                  {"PowerUp", "Power up"}});
        m_Player = std::make_unique<PlayerInfo>(m_Host.m_Bus, m_PlayerHost);
        m_Host.m_Player = m_Player.get();
        m_Runes = AddContentWindow<WinRunes>(WinType::Rune, "ui/windows/Runes.xml");
        m_Upgrade = AddContentWindow<WinRuneUpgrade>(WinType::RuneUpgrade, "ui/windows/RuneUpgrade.xml");
        m_Chances = AddContentWindow<WinChancesTable>(WinType::ChancesTable, "ui/windows/ChancesTable.xml");
        m_Runes->SetHeroBar(&m_HeroBar);
        Engine::Node* node = Place("ui/widgets/RunesView.xml", {0, 0});
        node->GetComponent<Engine::RectTransform>()->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
        m_View = node->GetComponent<GUIRunesView>();
        // The monsters page draws above the stand-in main window.
        node->GetComponent<Engine::Canvas>()->SetOverrideSorting(true);
        node->GetComponent<Engine::Canvas>()->SetSortOrder(20);
        Start();
        m_View->Init(&m_HeroBar, m_Manager);
        m_View->SetBlockActive(true);
        ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 3, 1, GeneralQuality::Common, m_Monster), VeskErrors::NoError);
        m_HeroBar.m_Selected = m_Monster;
        m_View->UpdateMonsterRunes(m_Monster);
    }
    void TearDown() override
    {
        m_Host.m_Player = nullptr;
        m_Player.reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
    }

    /// Every level step succeeds at 100 and never at 0.
    static void SetChance(float chance)
    {
        auto info = std::make_shared<RunesInfo>(RunesInfo::Installed());
        for (auto& [level, entry] : info->m_LevelUpsInfo.m_Info)
            entry.Chance = chance;
        RunesInfo::Install(info);
    }
    std::shared_ptr<Rune> Store(int slot, int level = 0)
    {
        std::shared_ptr<Rune> rune = Rune::GenerateRune(GeneralQuality::Common, 3, slot, RuneType::Power);
        if (!rune)
            return nullptr;
        for (int i = 0; i < level; ++i)
            rune->LevelUpRuneConfirmed();
        EXPECT_EQ(m_Player->AddRuneFromOutside(rune), VeskErrors::NoError);
        return rune;
    }
    int UpgradePrice(const Rune& rune) const
    {
        return RunesInfo::Installed()
            .GetLevelUpsInfo()
            .GetLevelUpInfo(rune.Level())
            ->GetPrice(rune.Grade())
            .Resources()
            .front()
            .Amount();
    }
    void Tap(GUIButtonBase* button)
    {
        ASSERT_NE(button, nullptr);
        ClickOn(*button->m_RectTransform());
    }
    void Yes()
    {
        Tap(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion) ? MessageBox()->ButtonYes() : nullptr);
    }
    WinMessageAndQuestion* MessageBox() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }
    GUIButtonBase* SlotButton(int slot) const { return m_View->EquippedRunes()->Slot(slot - 1)->m_Btn.Get(); }
    /// The stats a rune can raise, summed.
    static int Power(const MyMonster& monster)
    {
        int sum = 0;
        for (Characteristic c : {Characteristic::Hitpoints, Characteristic::Attack, Characteristic::Defense})
            sum += monster.GetFullCharacteristics(c);
        return sum;
    }
    int Magic() const { return m_Player->GetResources(ResourceType::Magic); }
    std::string TopLabel() const
    {
        return m_View->GetNode().Find("Storage")->Find("Label")->GetComponent<Engine::Text>()->GetText();
    }

    IPlayerHost m_PlayerHost;
    std::unique_ptr<PlayerInfo> m_Player;
    StandInHeroBar m_HeroBar;
    MyMonster* m_Monster = nullptr;
    GUIRunesView* m_View = nullptr;
    WinRunes* m_Runes = nullptr;
    WinRuneUpgrade* m_Upgrade = nullptr;
    WinChancesTable* m_Chances = nullptr;
};

TEST_F(RuneScreens, EquipPowerUpAndTakeOffMoveStatsIconsCountsAndMagicTogetherAndSurviveASave)
{
    const std::shared_ptr<Rune> rune = Store(2);
    Store(5);
    m_Player->SetResources(ResourceType::Magic, 100000);
    m_View->ShowGroups();
    EXPECT_EQ(TopLabel(), "Runes: 2/500");
    const int attackBefore = Power(*m_Monster);

    // The set's group, then the rune's tile: the panel opens and the monster's slot 2 turns red.
    Tap(m_View->GetRuneGroupButton(RuneType::Power));
    ASSERT_EQ(m_View->ShownTiles(), 2);
    Tap(m_View->GetRuneBtn(rune)->Button());
    ASSERT_TRUE(m_Runes->Panel(0)->IsShown());
    EXPECT_TRUE(m_View->EquippedRunes()->Slot(1)->IsSelectedSameSlot());
    Tap(m_Runes->GetEngraveButton());
    Yes();
    EXPECT_EQ(m_Monster->GetRune(2), rune);
    EXPECT_NE(Power(*m_Monster), attackBefore);
    EXPECT_TRUE(m_View->EquippedRunes()->Slot(1)->m_RuneImage->ActiveSelf());
    EXPECT_EQ(m_View->ShownTiles(), 1);
    EXPECT_FALSE(m_Runes->isCanvasVisible());
    EXPECT_FALSE(m_View->EquippedRunes()->Slot(1)->IsSelectedSameSlot());

    // The worn rune's slot opens the lower panel and narrows the list to slot 2, where nothing is stored.
    Tap(SlotButton(2));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    EXPECT_EQ(m_View->LastSortSlot(), 2);
    EXPECT_EQ(m_View->ShownTiles(), 0);
    const int price = UpgradePrice(*rune);
    Tap(m_Runes->GetPowerUpButtonOnEngradedRunes());
    ASSERT_TRUE(m_Upgrade->isCanvasVisible());
    Tap(m_Upgrade->PowerUpButton());
    Step(45);
    EXPECT_EQ(rune->Level(), 1);
    EXPECT_EQ(Magic(), 100000 - price);
    Key(Engine::Key::Escape);
    EXPECT_FALSE(m_Upgrade->isCanvasVisible());
    EXPECT_EQ(m_View->LastSortSlot(), -1) << "closing the panel turns the slot filter off";

    // Taking it off pays the grade's price and brings the rune back to the storage.
    Tap(SlotButton(2));
    const int takeOff = RunesInfo::Installed().GetTakeOffPrice(3)->Resources().front().Amount();
    const int magicBefore = Magic();
    Tap(m_Runes->Panel(1)->TakeOffButton());
    Yes();
    EXPECT_EQ(m_Monster->GetRune(2), nullptr);
    EXPECT_EQ(Magic(), magicBefore - takeOff);
    EXPECT_FALSE(m_View->EquippedRunes()->Slot(1)->m_RuneImage->ActiveSelf());
    EXPECT_EQ(Power(*m_Monster), attackBefore);

    // Equip again and keep it through a save.
    m_View->ShowGroups();
    EXPECT_EQ(TopLabel(), "Runes: 2/500");
    m_Player->PutOnRune(rune, m_Monster);
    EXPECT_EQ(TopLabel(), "Runes: 1/500") << "the count follows while the groups are shown";
    const auto saved = m_Player->GetSaveData();
    PlayerInfo restored(m_Host.m_Bus, m_PlayerHost);
    restored.SetData(*saved);
    ASSERT_EQ(restored.GetSortedMonsters().size(), 1u);
    const auto worn = restored.GetSortedMonsters().front()->GetRune(2);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Level(), 1);
    EXPECT_EQ(restored.GetAllRunes().size(), 1u);
    EXPECT_EQ(restored.GetResources(ResourceType::Magic), Magic());
    EXPECT_EQ(Power(*restored.GetSortedMonsters().front()), Power(*m_Monster));
}

TEST_F(RuneScreens, TheWornPanelClosesOnceItsRuneIsReplacedOrAnotherMonsterIsChosen)
{
    const std::shared_ptr<Rune> first = Store(3);
    m_Player->PutOnRune(first, m_Monster);
    Tap(SlotButton(3));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    m_HeroBar.m_Selected = nullptr;
    Step();
    EXPECT_FALSE(m_Runes->Panel(1)->IsShown());
    EXPECT_FALSE(m_Runes->isCanvasVisible());

    m_HeroBar.m_Selected = m_Monster;
    Tap(SlotButton(3));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    m_Player->PutOnRune(Store(3), m_Monster);
    Step();
    EXPECT_FALSE(m_Runes->Panel(1)->IsShown());
}

struct RunCase
{
    const char* name;
    float chance;
    int affordableTries;
    int escapeAfterTries; ///< 0: never
    int paidTries;
    int triesLeft;
};

class TenTries : public RuneScreens, public testing::WithParamInterface<RunCase>
{
};

TEST_P(TenTries, ChargeEachTryAndStop)
{
    const RunCase& c = GetParam();
    SetChance(c.chance);
    const std::shared_ptr<Rune> rune = Store(1);
    const int price = UpgradePrice(*rune);
    m_Player->SetResources(ResourceType::Magic, price * c.affordableTries);
    m_Upgrade->PrepareWindowToOpen(rune, nullptr);
    m_Manager->OpenWindow(m_Upgrade, PrepareType::VisAndInter, false, false);
    Step();
    Tap(m_Upgrade->PowerUp10xButton());
    for (int frame = 0; frame < 30 * 25 && m_Upgrade->IsRunning(); ++frame)
    {
        if (c.escapeAfterTries && m_Upgrade->FailedAnimations() == c.escapeAfterTries)
        {
            Key(Engine::Key::Escape);
            break;
        }
        Step();
    }
    Step(30 * 4);
    EXPECT_FALSE(m_Upgrade->IsRunning());
    EXPECT_EQ(Magic(), price * (c.affordableTries - c.paidTries));
    EXPECT_EQ(m_Upgrade->TriesCountLeft(), c.triesLeft);
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked()) << "the locker clears after the run";
    if (c.escapeAfterTries)
    {
        EXPECT_FALSE(m_Upgrade->isCanvasVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(RuneScreens, TenTries,
                         testing::Values(RunCase{"FirstSuccess", 100.0f, 20, 0, 1, 9},
                                         RunCase{"TenFailures", 0.0f, 20, 0, 10, 0},
                                         RunCase{"MagicRunsOut", 0.0f, 4, 0, 4, 6},
                                         RunCase{"Escape", 0.0f, 20, 2, 2, 8}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(RuneScreens, TheTopLevelShowsNoPriceNoArrowAndTheChancesFollowTheData)
{
    const int top = RunesInfo::Installed().GetLevelUpsInfo().GetMaxLevel();
    const std::shared_ptr<Rune> rune = Store(1, top);
    m_Upgrade->PrepareWindowToOpen(rune, nullptr);
    EXPECT_FALSE(m_Upgrade->UpgradeGroup()->ActiveSelf());
    EXPECT_TRUE(m_Upgrade->MaxLevelText()->GetNode().ActiveSelf());
    EXPECT_EQ(m_Upgrade->RuneInfo()->MainProperty()->GetText().find("▶"), std::string::npos);

    const std::shared_ptr<Rune> low = Store(1, 0);
    m_Upgrade->PrepareWindowToOpen(low, nullptr);
    EXPECT_NE(m_Upgrade->RuneInfo()->MainProperty()->GetText().find("▶"), std::string::npos);

    SetChance(37.5f);
    m_Chances->ShowRuneChances();
    EXPECT_EQ(m_Chances->ActiveCells(), 15);
    EXPECT_EQ(m_Chances->Row(3)->m_RightLabel->GetText(), "37.5%");
    EXPECT_EQ(m_Chances->Row(3)->m_LeftLabel->GetText(), "3 ▶ 4");
    ScrollSummon summon;
    summon.m_Name = "Scroll";
    summon.m_SummonChances = {50.0f, 30.0f, 15.0f, 4.5f, 0.5f, 0.0f};
    m_Chances->ShowGradeChances(summon);
    EXPECT_EQ(m_Chances->ActiveCells(), 5);
    EXPECT_FALSE(m_Chances->Row(5)->GetNode().ActiveSelf());
    EXPECT_EQ(m_Chances->Row(3)->m_RightLabel->GetText(), "4.5%");
    EXPECT_FLOAT_EQ(m_Chances->BackWindow()->SizeDelta().y, 180.0f);
}

TEST_F(RuneScreens, ADroppedRuneSellsWithoutAQuestionAndItsPriceIsNeverUnpayable)
{
    const std::shared_ptr<Rune> rune = Store(4);
    m_Player->SetResources(ResourceType::Magic, 0);
    int closed = 0;
    m_Manager->ShowRuneDrop(
        rune, [&closed] { ++closed; }, true);
    GUIRuneInfo* panel = m_Runes->Panel(0);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_FALSE(panel->ExitButton()->GetNode().ActiveInHierarchy());
    EXPECT_NE(panel->DropSellButton()->m_PriceAmount->Color(), GUIColors::NOT_ENOUGHT_RESOURCES);
    Tap(panel->DropSellButton());
    EXPECT_EQ(Magic(), rune->GetSellingPrice());
    EXPECT_TRUE(m_Player->GetAllRunes().empty());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_Runes->isCanvasVisible());
}

} // namespace
