/*
 * Checks which lists a start installs, the cached or the built-in ones, and what it announces and
 * writes to the cache. LoadAll makes that choice before it returns; Update then carries on the
 * fetch of the versions list, which fails here for want of a host. Tests that need a filled cache
 * run FirstStart, change files in the cache or content folder, and load again with a new loader.
 * The order of the announcements shows where the lists came from.
 */
#include "GameDataFixture.h"

namespace GameDataTest
{
namespace
{
using Game::Network::ListKeyError;
using Game::Network::ListMeta;

// Relies on the list types being numbered from 0 without gaps. From 0 gives the ten types, from 1
// the nine without the versions list.
std::vector<ListType> TypesFrom(int first)
{
    std::vector<ListType> types;
    for (int i = first; i < Game::Network::LIST_COUNT; ++i)
        types.push_back(static_cast<ListType>(i));
    return types;
}

// Joins what was announced from the cache with the built-in set announced after it, so a type may
// appear twice.
std::vector<ListType> Concat(std::vector<ListType> a, const std::vector<ListType>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LoaderStartupTest : public LoaderFixture
{
protected:
    // Fills the empty cache from the built-in set; the Update lets the versions fetch fail and end
    // before the loader goes.
    void FirstStart()
    {
        auto loader = MakeLoader(Config());
        loader->LoadAll();
        loader->Update();
    }
};

TEST_F(LoaderStartupTest, WithoutCacheOrHostAllTenAreAnnouncedAndCachedEncrypted)
{
    auto loader = MakeLoader(Config());
    loader->LoadAll();
    EXPECT_EQ(m_Events.Types(), TypesFrom(0));
    EXPECT_EQ(m_Events.m_AllLoaded, 1);
    EXPECT_EQ(NameOf(loader->GetList(ListType::Monsters)), "monsters built-in");

    for (const char* file : LIST_FILES)
    {
        const std::string raw = ReadFile(m_Cache / file);
        // The lists are JSON objects, so a brace would betray plain text; the next check shows
        // that the file still decrypts to the same content.
        EXPECT_EQ(raw.find('{'), std::string::npos) << file << " is stored in the clear";
        EXPECT_EQ(Cached(file), BuiltIn(file)) << file;
    }
    for (const auto& code : LanguageCodes()) // every language, not only the current one
        EXPECT_EQ(Cached("Localization_" + code), BuiltIn("Localization_" + code));

    // Without a host the versions fetch fails at the next step and changes nothing.
    loader->Update();
    EXPECT_FALSE(loader->IsBusy());
    // Still the ten from LoadAll: the failed fetch announced nothing.
    EXPECT_EQ(m_Events.m_Loaded.size(), 10u);
    EXPECT_EQ(Game::Network::Loader::State(), VersionState::None);
}

TEST_F(LoaderStartupTest, TheNextStartReadsTheCache)
{
    FirstStart();
    // The changed name tells the cached list from the built-in one, while the version numbers stay
    // equal and the cache remains valid.
    SetCached("MonstersList", {{"name", "monsters cached"}});
    auto loader = MakeLoader(Config());
    loader->LoadAll();
    // The cached versions list takes its slot silently; the nine lists are announced from the cache.
    EXPECT_EQ(m_Events.Types(), TypesFrom(1));
    EXPECT_EQ(m_Events.m_AllLoaded, 1);
    EXPECT_EQ(NameOf(loader->GetList(ListType::Monsters)), "monsters cached");
}

// The three parts build on each other: each fallback rewrites the cache, and the next part starts
// from that.
TEST_F(LoaderStartupTest, ADamagedOrOlderCacheGivesWayToTheBuiltInSet)
{
    FirstStart();
    WriteFile(m_Cache / "GradesList", "this is no cipher text");
    auto loader = MakeLoader(Config());
    loader->LoadAll();
    // Monsters came from the cache before the damaged Grades; then the whole built-in set.
    EXPECT_EQ(m_Events.Types(), Concat({ListType::Monsters}, TypesFrom(0)));
    // The fallback also repairs the damaged file.
    EXPECT_EQ(Cached("GradesList"), BuiltIn("GradesList"));

    SetCached("MonstersList", {{"name", "monsters cached"}});
    JsonValue versions = BuiltIn("VersionsList");
    // The built-in set now has Monsters at 2 against 1 in the cache. One older number discards the
    // whole cache, and before any list is announced: no cached Monsters comes ahead of the ten,
    // unlike above.
    versions["Lists"]["Monsters"] = 2;
    SetBuiltIn("VersionsList", versions);
    loader = MakeLoader(Config());
    loader->LoadAll();
    EXPECT_EQ(m_Events.Types(), TypesFrom(0));
    EXPECT_EQ(NameOf(loader->GetList(ListType::Monsters)), "monsters built-in");
    EXPECT_EQ(Cached("VersionsList")["Lists"]["Monsters"], 2);
    EXPECT_EQ(loader->GetListVersion(ListType::Monsters), 2);

    // A missing file: the lists before it come from the cache, then all ten from the built-in set.
    std::filesystem::remove(m_Cache / "Shop");
    loader = MakeLoader(Config());
    loader->LoadAll();
    std::vector<ListType> beforeShop = TypesFrom(1);
    // Keeps types 1 to 7, the lists that come before Shop.
    beforeShop.resize(7);
    EXPECT_EQ(m_Events.Types(), Concat(beforeShop, TypesFrom(0)));
}

TEST_F(LoaderStartupTest, AKeyThatDoesNotOpenTheBuiltInListsStopsBeforeAnyFileIsTouched)
{
    Game::GameDataSettings other;
    // Changing one byte is enough to make a key that does not open the lists.
    other.m_Key[3] ^= 0x22;
    // The key is static and outlives this loader, so the second half of the test has to set the
    // default again.
    Game::Utils::Json::JsonFileSaver::Configure(other);
    auto loader = MakeLoader(Config());
    try
    {
        loader->LoadAll();
        FAIL() << "no error";
    }
    catch (const ListKeyError& e)
    {
        // The message names the list that could not be opened.
        EXPECT_NE(std::string(e.what()).find("Lists/VersionsList"), std::string::npos);
    }
    // The error comes before the first write, so a wrong key cannot replace a good cache.
    EXPECT_TRUE(std::filesystem::is_empty(m_Cache));
    EXPECT_TRUE(m_Events.m_Loaded.empty());

    // With the right key, one damaged built-in list is no key error: the set is incomplete.
    Game::Utils::Json::JsonFileSaver::Configure(Game::GameDataSettings{});
    WriteFile(m_Content / "Lists" / "VersionsList.txt", "damaged");
    loader = MakeLoader(Config());
    EXPECT_NO_THROW(loader->LoadAll());
    EXPECT_TRUE(m_Events.m_Loaded.empty());
}

TEST_F(LoaderStartupTest, ACacheThatCannotBeWrittenIsLoggedAndTheListsStayInUse)
{
    std::filesystem::remove_all(m_Cache);
    // A plain file under the folder's name makes writes below it fail whatever rights the user
    // has.
    WriteFile(m_Cache, "a file where the cache folder should be");
    LogCapture log;
    auto loader = MakeLoader(Config());
    loader->LoadAll();
    EXPECT_EQ(m_Events.Types(), TypesFrom(0));
    EXPECT_EQ(m_Events.m_AllLoaded, 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cannot write the list cache file"));
}

TEST_F(LoaderStartupTest, AnIncompleteBuiltInSetWithoutCacheInstallsNothing)
{
    // One missing list is enough: the other nine are present, yet none is installed.
    std::filesystem::remove(m_Content / "Lists" / "Shop.txt");
    LogCapture log;
    auto loader = MakeLoader(Config());
    loader->LoadAll();
    EXPECT_TRUE(m_Events.m_Loaded.empty());
    EXPECT_EQ(m_Events.m_AllLoaded, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "CheckLocal: not all dics in resources"));
    EXPECT_EQ(loader->Meta(ListType::Monsters).GetProgress(), ListMeta::LoadingProgress::Nan);
}

TEST_F(LoaderStartupTest, NamesAndAddresses)
{
    // Set before the loader is made, as the language code and the Local file name follow from it.
    m_StoredLanguage = SystemLanguage::Portuguese;
    auto loader = MakeLoader(Config("https://content.example"));
    EXPECT_EQ(loader->GetLocal(), "PT");
    EXPECT_EQ(loader->GetFilePath(ListType::Local), "Localization_PT");
    EXPECT_EQ(loader->GetFilePathFromResources(ListType::Shop), "Lists/Shop");
    EXPECT_EQ(loader->GetDownloadURL(ListType::Versions),
              "https://content.example/public/upload/dictionary/release/main/versions.json?v=1.1.4");
    // Without LoadAll there is no versions list, so the version is 0 and the address says v0. The
    // v parameter is the client version, not the list's.
    EXPECT_EQ(loader->GetDownloadURL(ListType::Monsters),
              "https://content.example/public/upload/dictionary/release/monsters/monsters_v0.json?v=1.1.4");
    EXPECT_EQ(loader->GetListVersion(ListType::Monsters), 0);
}

TEST_F(LoaderStartupTest, ToolOperationsReadTheSourceFolderOfTheBuiltInLists)
{
    auto config = Config();
    config.m_ResourcesFolder = (m_Content / "Lists").string();
    auto loader = MakeLoader(config);
    EXPECT_EQ(loader->GetFilePathFromResourcesToSave(ListType::Shop), config.m_ResourcesFolder + "/Shop.txt");
    EXPECT_TRUE(loader->HasAllInResources());
    EXPECT_TRUE(loader->CheckDicInResources(ListType::Shop));
    EXPECT_TRUE(loader->LoadFromResources(ListType::Shop).has_value());
    EXPECT_TRUE(loader->CheckLocalInResources("EN"));
    EXPECT_FALSE(loader->CheckLocalInResources("XX"));
    // CheckDics looks at the cache, unlike the checks above, and so turns true once FirstStart has
    // filled it.
    EXPECT_FALSE(loader->CheckDics()) << "nothing is cached yet";
    FirstStart();
    EXPECT_TRUE(MakeLoader(config)->CheckDics());

    // The same loader is asked again and now says no, so its earlier answers were not remembered.
    std::filesystem::remove(m_Content / "Lists" / "Shop.txt");
    LogCapture log;
    EXPECT_FALSE(loader->HasAllInResources());
    EXPECT_FALSE(loader->CheckDicInResources(ListType::Shop));
}

} // namespace
} // namespace GameDataTest
