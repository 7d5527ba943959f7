/*
 * Runs the tile code on real grade and monster tables read from the player fixtures and compares
 * the captions, colours and sprites it leaves behind. Most checks call static functions of
 * GUIResources that write into a bare Text node, so no tile is needed; the last test takes a whole
 * tile from the prefab pool and gives it back. MonstersManager and the event icon are static state
 * that outlives a test, so they are reset around their use.
 */
#include "battle/BattleFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/Item.h"
#include "player/balance/ItemRunes.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/ResourceType.h"
#include "ui/adventure/GUIResources.h"
#include "ui/events/WinOneEvent.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIColors.h"

#include <gtest/gtest.h>
#include <string>

// The resource tile's amounts and monster captions.

using namespace RUI;

namespace
{

TEST(ResourceTileAmounts, ScrollsReadXAndEveryAmountHasGroupSeparators)
{
    struct Case
    {
        ResourceType type;
        int amount;
        const char* text;
    };
    // The kind of resource picks the prefix and the size of the number picks the separators,
    // independently: 1500 epic scrolls need both and read "x1,500", while 250 gems need neither.
    for (const Case& c : {Case{ResourceType::Magic, 1234567, "1,234,567"}, Case{ResourceType::Gems, 250, "250"},
                          Case{ResourceType::CommonScroll, 3, "x3"}, Case{ResourceType::EpicScroll, 1500, "x1,500"}})
        EXPECT_EQ(GUIResources::AmountText(c.type, c.amount), c.text) << c.amount;
}

class ResourceTile : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        using namespace BattleTest;
        // The manager is static, so whatever an earlier test loaded is dropped before the fixture
        // tables go in.
        MonstersManager::Reset();
        const std::string player = ORV_PLAYER_FIXTURES;
        // A failed ASSERT ends SetUp here, and gtest then skips the test body, so no test runs on
        // half-loaded tables.
        ASSERT_TRUE(
            MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadJsonFile(player + "/grades.json"))));
        ASSERT_TRUE(MonstersManager::PrepareMonsters(
            *Game::Models::ReadMonsterMetaList(ReadJsonFile(player + "/monsters.json"))));
        m_Text = Engine::Node::Create("Caption", m_Canvas)->AddComponent<Engine::Text>();
    }
    void TearDown() override
    {
        MonstersManager::Reset();
        ContentFixture::TearDown();
    }
    Engine::Text* m_Text = nullptr;
};

TEST_F(ResourceTile, AMonsterRewardShowsItsGradeNameAndCount)
{
    const Monster* imp = MonstersManager::GetMonsterByName("Imp_Fire");
    ASSERT_TRUE(imp);
    const std::string name = Game::LocalizeHelper::GetLocalizedMonsterName("Imp_Fire");
    // Grade 0 stands for "not given": the caption falls back to the monster's natural grade. A
    // count of 1 adds no suffix.
    GUIResources::ApplyMonsterInfo("Imp_Fire", 0, nullptr, m_Text, 1);
    EXPECT_EQ(m_Text->GetText(), std::to_string(imp->GetNaturalGrade()) + "★ " + name);
    // A grade above 0 replaces the natural one, and a count of 2 adds " x2".
    GUIResources::ApplyMonsterInfo("Imp_Fire", 4, nullptr, m_Text, 2);
    EXPECT_EQ(m_Text->GetText(), "4★ " + name + " x2");
    // An unknown monster leaves the tile as it was.
    GUIResources::ApplyMonsterInfo("No_Such_Monster", 4, nullptr, m_Text, 1);
    // The expected text is the one written by the call before, so these two calls must stay in
    // this order.
    EXPECT_EQ(m_Text->GetText(), "4★ " + name + " x2");
}

TEST_F(ResourceTile, ARewardItemShowsWhatItGives)
{
    ItemRunes runes;
    runes.m_RuneType = 4;
    runes.m_Count = 2;
    GUIResources::ApplyItemInfo(runes, nullptr, m_Text);
    EXPECT_EQ(m_Text->GetText(), Game::LocalizeHelper::LocalizeString("Rune") + " \"" +
                                     Game::LocalizeHelper::GetRuneNameLocalization(4) + "\" x2");

    ItemEvent event;
    // The event's name is itself the localization key; the caption is its translation, with no
    // count.
    event.m_EventName = "DoubleMagic";
    GUIResources::ApplyItemInfo(event, nullptr, m_Text);
    EXPECT_EQ(m_Text->GetText(), Game::LocalizeHelper::LocalizeString("DoubleMagic"));

    DungeonMonster monster;
    monster.m_Name = "Imp_Fire";
    monster.m_Grade = 3;
    GUIResources::ApplyItemInfo(monster, nullptr, m_Text);
    EXPECT_EQ(m_Text->GetText(), "3★ " + Game::LocalizeHelper::GetLocalizedMonsterName("Imp_Fire"));

    // A plain item shows nothing of its own.
    GUIResources::ApplyItemInfo(Item{}, nullptr, m_Text);
    // The text still holds the caption of the DungeonMonster above. Moving the plain item to
    // another place changes what must be expected here.
    EXPECT_EQ(m_Text->GetText(), "3★ " + Game::LocalizeHelper::GetLocalizedMonsterName("Imp_Fire"));
}

TEST_F(ResourceTile, APooledTileComparesAPriceWithThePlayersPurse)
{
    // The pool hands out a general info object, and the cast recovers the typed one that carries
    // m_Component. It yields null for another type, which the ASSERT below catches before the tile
    // is used.
    auto info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIResources>>(
        PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::QuestReward,
                                               &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIResources>, nullptr,
                                               this, m_Canvas));
    ASSERT_TRUE(info && info->m_Component);
    GUIResources* tile = info->m_Component;
    // The bus and the host are declared before the player, so they are destroyed after it.
    Game::Main::EventManager bus;
    IPlayerHost host;
    PlayerInfo player(bus, host);
    // The new player holds fewer than 1,000 gems, so the price takes the warning colour.
    tile->SetResources(ResourceType::Gems, 1000, &player, true);
    EXPECT_EQ(tile->Amount()->GetText(), "1,000");
    EXPECT_EQ(tile->Amount()->Color(), GUIColors::NOT_ENOUGHT_RESOURCES);
    // Without a player there is no purse to compare with, and the colour must go back to the
    // default rather than keep the warning from the call before.
    tile->SetResources(ResourceType::Gems, 1000, nullptr, true);
    EXPECT_EQ(tile->Amount()->Color(), GUIColors::DEFAULT);

    // Event points wear the point icon of the scores event on show; other kinds keep their own.
    auto points = std::make_shared<Engine::Sprite>();
    // This sprite is static and shared by all tiles; it is cleared again below so that later tests
    // don't inherit it.
    WinOneEvent::m_EventIconSprite = points;
    tile->SetResources(ResourceType::Gems, 5, nullptr, false);
    EXPECT_NE(tile->Image()->GetSprite(), points);
    tile->SetResources(ResourceType::EventPoint, 30, nullptr, false);
    EXPECT_EQ(tile->Image()->GetSprite(), points);
    WinOneEvent::m_EventIconSprite.reset();
    // The tile goes back under the same user that took it, after the last use of the raw pointer.
    info->ReturnPrefab(this);
}

} // namespace
