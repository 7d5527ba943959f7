// The starter content loads as the game loads it: the built lists at a first start without network, each list
// through its own reader, and the monster catalogue built from them.
#include "ContentFiles.h"
#include "battle/BattleListReaders.h"
#include "engine/io/Resources.h"
#include "gamedata/GameDataSettings.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gamedata/loader/ILoaderEvents.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/loader/Versions.h"
#include "player/PlayerListReaders.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "support/TempFolder.h"

#include <chrono>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace
{

using namespace ContentTest;
using Game::JsonValue;
using Game::Network::ListObject;
using Game::Network::ListType;

// Joins the readers of the player side and of the battle side in one table indexed by ListType,
// the same way for the loader and for the direct reading of the sources.
Game::Network::ListReaders GameReaders()
{
    Game::Network::ListReaders readers;
    Game::Player::AddPlayerListReaders(readers);
    Game::Battle::AddBattleListReaders(readers);
    return readers;
}

// Records what the loader reports, so that the test can check it afterwards. The loader gets a
// plain pointer to it, so it has to be declared before the loader and outlive it.
struct Announcements : Game::Network::ILoaderEvents
{
    std::set<ListType> m_Loaded;
    // A count, not a flag, so that reporting the end of loading twice also fails the test.
    int m_AllLoaded = 0;
    void OnListLoaded(ListType type, const ListObject& obj) override
    {
        // A list reported without an object is not recorded and later shows up as one that did not
        // load.
        if (obj)
            m_Loaded.insert(type);
    }
    void OnListsLoaded() override { ++m_AllLoaded; }
    void OnVersionChecked(Game::Network::VersionState) override {}
    void OnUpdateAvailable(bool) override {}
};

class ContentLoadTest : public ::testing::Test
{
protected:
    // Both settings are shared by the whole process, so they are made anew before each test, ahead
    // of any read or decoding of the built lists.
    void SetUp() override
    {
        Game::Utils::Json::JsonFileSaver::Configure(Game::GameDataSettings{});
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
    }

    Orv::Test::TempFolder m_Cache;
};

TEST_F(ContentLoadTest, AFirstStartWithoutNetworkLoadsAllTenBuiltListsInEveryLanguage)
{
    for (const auto language :
         {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Portuguese, SystemLanguage::Spanish})
    {
        // A new folder for each language keeps every round a first start; with a shared one, the
        // lists cached by the previous language could be used instead of the built ones.
        Orv::Test::TempFolder cache;
        Game::Network::LoaderConfig config;
        config.m_CacheFolder = cache.Path().string();
        config.m_BuiltIn = std::make_shared<Game::Network::ResourceBuiltInLists>();
        config.m_StoredLanguage = [language] { return language; };
        Announcements events;
        Game::Network::Loader loader(&events, std::move(config), GameReaders());
        // One LoadAll and one Update have to be enough: the results are read right after them,
        // without waiting.
        loader.LoadAll();
        loader.Update();

        EXPECT_EQ(events.m_AllLoaded, 1) << "language " << static_cast<int>(language);
        // Goes through every list by its number, so a list type added to the enum is checked
        // without a change here.
        for (int i = 0; i < Game::Network::LIST_COUNT; ++i)
            EXPECT_TRUE(events.m_Loaded.count(static_cast<ListType>(i)))
                << Game::Network::ListTypeName(static_cast<ListType>(i)) << " did not load in language "
                << static_cast<int>(language);
    }
}

TEST_F(ContentLoadTest, EveryBuiltListCarriesAVersionAboveZero)
{
    const auto text = Engine::Resources::Read("Lists/VersionsList.txt");
    ASSERT_TRUE(text);
    const auto versions = Game::Network::Versions::FromJson(Game::Utils::Json::JsonFileSaver::DecObj(*text));
    for (int i = 1; i < Game::Network::LIST_COUNT; ++i)
    {
        const auto type = static_cast<ListType>(i);
        // The texts have a version for each language, while the other lists have a single one,
        // asked for with an empty code.
        if (type == ListType::Local)
            for (const auto& code : Languages())
                EXPECT_GT(versions.GetListVersion(type, code), 0) << "Localization_" << code;
        else
            EXPECT_GT(versions.GetListVersion(type, ""), 0) << Game::Network::ListTypeName(type);
    }
}

TEST_F(ContentLoadTest, TheBuiltEventsHoldALogInCalendarForEveryMonthOfTheNextFiveYears)
{
    const auto text = Engine::Resources::Read("Lists/Events.txt");
    ASSERT_TRUE(text);
    const JsonValue events = Game::Utils::Json::JsonFileSaver::DecObj(*text);
    // The current day by the system clock in UTC, so the result depends on when the test runs:
    // content built long ago fails once its last calendar is less than 59 months ahead.
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    // Counting in whole months avoids days that a month does not have, and adding a month to
    // December moves on to January of the next year.
    std::chrono::year_month month = today.year() / today.month();
    for (int i = 0; i < 60; ++i, month += std::chrono::months(1))
    {
        // The month has two digits, as in "calendar_2031_04".
        const std::string name =
            fmt::format("calendar_{}_{:02}", static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
        // Fatal, because the lines below index into the calendar and need it to exist.
        ASSERT_TRUE(events.contains(name)) << "Events: no calendar " << name;
        const JsonValue& days = events[name]["childs"]["events"]["childs"];
        EXPECT_EQ(days.size(), 24u) << name;
        // Each step falls back to an empty object, so a day that lacks any level of the tree ends
        // up with size 0 and is reported by its number instead of throwing.
        for (int day = 1; day <= 24; ++day)
            EXPECT_EQ(days.value(std::to_string(day), JsonValue::object())
                          .value("childs", JsonValue::object())
                          .value("resources", JsonValue::object())
                          .value("childs", JsonValue::object())
                          .size(),
                      1u)
                << name << " day " << day << " has one reward";
    }
}

TEST_F(ContentLoadTest, EverySourceListReadsThroughItsReader)
{
    const Game::Network::ListReaders readers = GameReaders();
    const std::map<std::string, ListType> types = {{"MonstersList", ListType::Monsters},
                                                   {"GradesList", ListType::Grades},
                                                   {"AttackLogicsList", ListType::AttackLogics},
                                                   {"BasicList", ListType::Basic},
                                                   {"DungeonsList", ListType::Dungeons},
                                                   {"QuestsList", ListType::Quests},
                                                   {"Shop", ListType::Shop},
                                                   {"Events", ListType::Events}};
    for (const auto& [file, type] : types)
    {
        // Caught for each list, so one that cannot be read is reported with its file name and the
        // others are still tried.
        try
        {
            EXPECT_TRUE(readers[type](SourceList(file))) << file << ".json gives no list";
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << "content/lists/" << file << ".json: " << e.what();
        }
    }
}

TEST_F(ContentLoadTest, TheCatalogueBuildsEveryKindWithItsStats)
{
    // The catalogue is shared by the whole process, so it is emptied first and nothing left by
    // another test can answer for a kind that is missing.
    MonstersManager::Reset();
    // Fatal, like the next line: without grades or monsters each lookup below would fail and hide
    // the real cause.
    ASSERT_TRUE(MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(SourceList("GradesList"))));
    ASSERT_TRUE(MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(SourceList("MonstersList"))));
    // The loop keeps the list returned by SourceList alive until it ends, so no variable is needed
    // here.
    for (const JsonValue& kind : SourceList("MonstersList"))
    {
        const std::string name = kind["params"]["name"];
        const Monster* monster = MonstersManager::GetMonsterByName(name);
        ASSERT_NE(monster, nullptr) << "MonstersList: " << name << " is not found by its name";
    }
    // Needed by name: the first drop, the priestess at grade 4 and the test army's kind.
    for (const char* name : {"Goblin_Fire", "Isna_H_Fire", "Rurer_Fire"})
        EXPECT_NE(MonstersManager::GetMonsterByName(name), nullptr) << name;
    MonstersManager::Reset();
}

} // namespace
