/*
 * Runs a loader over real HTTP against a content server inside the test and checks what is
 * fetched, announced and cached. A test first puts a versions list and the list files on the
 * server; Start then loads the local set, and Pump steps client and loader until the downloads
 * end. A list is asked for when the server's versions list gives it a higher number than the local
 * one. The results are read back from the server's request log, the recorded events and the cache
 * files.
 */
#include "ContentServer.h"
#include "GameDataFixture.h"
#include "engine/net/HttpClient.h"
#include "gamedata/loader/HttpContentTransport.h"

namespace GameDataTest
{
namespace
{
using Game::Network::ListMeta;
using Game::Network::Loader;

class LoaderDownloadTest : public LoaderFixture
{
protected:
    /// The built-in versions with some entries changed, as the server's versions list.
    JsonValue ServerVersions(const std::map<std::string, int>& lists, const std::map<std::string, int>& locals = {},
                             const char* newest = "1.1.4", const char* minimum = "1.0.0")
    {
        // Starting from the built-in list keeps the entries a test does not name at their local
        // version, so they are not fetched.
        JsonValue versions = BuiltIn("VersionsList");
        for (const auto& [name, version] : lists)
            versions["Lists"][name] = version;
        for (const auto& [code, version] : locals)
            versions["Locals"][code] = version;
        // A null newest version drops the whole "general" block, and the minimum is then ignored.
        if (newest)
            versions["general"] = {{"Android", newest}, {"minAndroid", minimum}};
        else
            versions.erase("general");
        return versions;
    }
    void ServeVersions(const JsonValue& versions) { m_Server.SetList("main/versions", {200, versions.dump()}); }

    // The local set is already in place on return, while downloads move on only in Pump, so a test
    // can look at the old lists in between.
    std::unique_ptr<Loader> Start()
    {
        auto config = Config(m_Server.Address());
        config.m_Transport = std::make_shared<Game::Network::HttpContentTransport>(m_Http);
        auto loader = MakeLoader(std::move(config));
        loader->LoadAll();
        return loader;
    }
    /// Steps the loader and the client as frames would, until no download runs.
    void Pump(Loader& loader)
    {
        // The deadline turns a download that hangs into a failure instead of a test that never
        // ends.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loader.IsBusy() && std::chrono::steady_clock::now() < end)
        {
            // The client goes first, so that the loader can take up in the same step whatever has
            // just arrived.
            m_Http.Poll();
            loader.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves this helper only; the calling test runs on and its later
        // expectations may fail as well.
        ASSERT_FALSE(loader.IsBusy()) << "downloads did not end";
    }
    /// The announcements after the local set's ten.
    std::vector<ListType> Downloaded() const
    {
        auto types = m_Events.Types();
        // The cut fits starts that announce ten local lists. A start from the cache announces
        // nine, so its first download would be cut off too. The min keeps the erase within the
        // vector when fewer were announced.
        types.erase(types.begin(), types.begin() + std::min<std::size_t>(10, types.size()));
        return types;
    }

    ContentServer m_Server;
    // Declared after the server, so the client is destroyed before it.
    Engine::HttpClient m_Http;
};

TEST_F(LoaderDownloadTest, OnlyNewerListsAreFetchedOneAtATimeAndCached)
{
    // Shop jumps straight to 3, and shop_v3 is the one Shop file asked for: versions in between
    // are not fetched.
    ServeVersions(ServerVersions({{"Monsters", 2}, {"Shop", 3}}, {{"EN", 2}}));
    m_Server.SetList("monsters/monsters_v2", {200, R"({"name": "monsters v2"})"});
    m_Server.SetList("Localization_EN_v2", {200, R"({"hello": "Hello again"})"});
    m_Server.SetList("shop/shop_v3", {200, R"({"name": "shop v3"})", 50});
    auto loader = Start();
    Pump(*loader);

    // The exact comparison also shows that the lists left at their local version were not asked
    // for.
    EXPECT_EQ(m_Server.Asked(), (std::vector<std::string>{"main/versions.json", "monsters/monsters_v2.json",
                                                          "Localization_EN_v2.json", "shop/shop_v3.json"}));
    EXPECT_EQ(m_Server.MaxInFlight(), 1);
    EXPECT_EQ(m_Server.Queries().front(), "1.1.4");
    EXPECT_EQ(m_Server.CacheControl(), "max-age=0, no-cache, no-store");
    // The client reports 1.1.4 and the server's newest is 1.1.4, hence Actual.
    EXPECT_EQ(Loader::State(), VersionState::Actual);
    EXPECT_EQ(m_Events.m_VersionChecks, (std::vector<VersionState>{VersionState::Actual}));
    EXPECT_EQ(Downloaded(),
              (std::vector<ListType>{ListType::Versions, ListType::Monsters, ListType::Local, ListType::Shop}));
    EXPECT_EQ(m_Events.m_AllLoaded, 2); // the local set, then once every list is current
    EXPECT_EQ(NameOf(loader->GetList(ListType::Shop)), "shop v3");
    EXPECT_TRUE(loader->HasAllLoaded(true));

    EXPECT_EQ(Cached("MonstersList"), JsonValue::parse(R"({"name": "monsters v2"})"));
    EXPECT_EQ(Cached("Localization_EN"), JsonValue::parse(R"({"hello": "Hello again"})"));
    // The cached numbers must move along with the files, because the next start compares them with
    // the server's.
    const JsonValue cachedVersions = Cached("VersionsList");
    EXPECT_EQ(cachedVersions["Lists"]["Monsters"], 2);
    EXPECT_EQ(cachedVersions["Lists"]["Shop"], 3);
    EXPECT_EQ(cachedVersions["Locals"]["EN"], 2);

    // The next start finds its cache current and fetches nothing but the versions list.
    m_Server.ClearLog();
    // The second loader is built and loaded before the assignment destroys the first, which has no
    // download left by then.
    loader = Start();
    // Read before Pump, so this text can only come from the cache.
    EXPECT_EQ(NameOf(loader->GetList(ListType::Monsters)), "monsters v2");
    Pump(*loader);
    EXPECT_EQ(m_Server.Asked(), (std::vector<std::string>{"main/versions.json"}));
}

TEST_F(LoaderDownloadTest, AFailingOrBrokenListLeavesTheOldOneAndIsFetchedAtTheNextStart)
{
    ServeVersions(ServerVersions({{"Monsters", 2}, {"Grades", 2}, {"Shop", 2}}));
    m_Server.SetList("monsters/monsters_v2", {500, R"({"error": "the server broke"})"});
    // Well-formed JSON with status 200, so neither the transport nor the parser has a reason to
    // refuse it.
    m_Server.SetList("grades/grades_v2", {200, R"({"nothing": "that reads as the list"})"});
    m_Server.SetList("shop/shop_v2", {200, R"({"name": "shop v2"})"});
    auto loader = Start();
    // Taken before Pump, to compare later that the very same object is still installed.
    const ListObject builtInMonsters = loader->GetList(ListType::Monsters);
    Pump(*loader);

    EXPECT_EQ(Downloaded(), (std::vector<ListType>{ListType::Versions, ListType::Shop}));
    EXPECT_EQ(loader->GetList(ListType::Monsters).As<FixtureList>(), builtInMonsters.As<FixtureList>());
    EXPECT_EQ(NameOf(loader->GetList(ListType::Grades)), "grades built-in");
    // The progress stays at Loading after a failure although the loader is no longer busy, so
    // Loading does not prove that a request is running.
    EXPECT_EQ(loader->Meta(ListType::Monsters).GetProgress(), ListMeta::LoadingProgress::Loading);
    EXPECT_EQ(m_Events.m_AllLoaded, 1); // no all-lists announcement after a failed list
    EXPECT_EQ(Cached("MonstersList"), BuiltIn("MonstersList"));
    EXPECT_EQ(Cached("GradesList"), BuiltIn("GradesList"));
    // Numbers advance list by list: Monsters failed and stays at 1, Shop arrived and becomes 2.
    // That difference makes the next start ask for Monsters again.
    EXPECT_EQ(Cached("VersionsList")["Lists"]["Monsters"], 1);
    EXPECT_EQ(Cached("VersionsList")["Lists"]["Shop"], 2);

    m_Server.ClearLog();
    m_Server.SetList("monsters/monsters_v2", {200, R"({"name": "monsters v2"})"});
    loader = Start();
    Pump(*loader);
    // Grades is asked for again because its reply was refused; Shop is not, since its cached 2
    // equals the server's 2.
    EXPECT_EQ(m_Server.Asked(),
              (std::vector<std::string>{"main/versions.json", "monsters/monsters_v2.json", "grades/grades_v2.json"}));
    EXPECT_EQ(NameOf(loader->GetList(ListType::Monsters)), "monsters v2");
}

TEST_F(LoaderDownloadTest, TheClientVersionDecidesWhetherListsAreFetched)
{
    struct Case
    {
        const char* newest;
        const char* minimum;
        VersionState state;
        // The update announcements expected, in order: true when this client may still run, false
        // when it may not, empty when no update is announced.
        std::vector<bool> updates;
        bool fetchesLists;
    };
    // The client is 1.1.4 throughout. It is below 1.1.5 in the first case, and between 1.1.0 and
    // 1.2.0 in the second. The last three cases share the state Compatible, yet only one of them
    // fetches, so the state alone does not tell whether lists are updated.
    const Case cases[] = {
        {"1.2.0", "1.1.5", VersionState::NotCompatible, {false}, false}, // below the minimum
        {"1.2.0", "1.1.0", VersionState::Compatible, {true}, true},      // an update exists; this one may run
        {"1.1.3", "1.0.0", VersionState::Compatible, {}, false},         // newer than the server's
        {nullptr, nullptr, VersionState::Compatible, {}, false},         // no "general": reads as 0.0.0
    };
    for (const auto& c : cases)
    {
        const std::string newest = c.newest ? c.newest : "0.0.0";
        SCOPED_TRACE(newest);
        m_Server.ClearLog();
        // Each case needs an empty cache; a versions list saved by the 1.2.0 case would otherwise
        // show up in the last check of the next one.
        std::filesystem::remove_all(m_Cache);
        std::filesystem::create_directories(m_Cache);
        ServeVersions(ServerVersions({{"Monsters", 2}}, {}, c.newest, c.minimum));
        m_Server.SetList("monsters/monsters_v2", {200, R"({"name": "monsters v2"})"});
        auto loader = Start();
        Pump(*loader);
        EXPECT_EQ(Loader::State(), c.state);
        EXPECT_EQ(Loader::Version().value_or(""), newest);
        EXPECT_EQ(m_Events.m_UpdatesAvailable, c.updates);
        // Two requests are the versions list and Monsters; one is the versions list alone.
        EXPECT_EQ(m_Server.Asked().size(), c.fetchesLists ? 2u : 1u);
        // Unless lists are fetched, the cached versions list stays the built-in one.
        EXPECT_EQ(Cached("VersionsList")["general"]["Android"], c.fetchesLists ? newest : "1.1.4");
    }
}

TEST_F(LoaderDownloadTest, AnUnreadableVersionsListEndsTheUpdate)
{
    // The text parses as JSON, but "Lists" is a string where a table is needed, so the failure
    // comes from reading the content.
    m_Server.SetList("main/versions", {200, R"({"Lists": "no table"})"});
    auto loader = Start();
    Pump(*loader);
    EXPECT_EQ(Loader::State(), VersionState::None);
    EXPECT_EQ(m_Server.Asked().size(), 1u);
    EXPECT_EQ(Cached("VersionsList"), BuiltIn("VersionsList"));
}

} // namespace
} // namespace GameDataTest
