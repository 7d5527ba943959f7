/*
 * Follows a language choice from the bus through the loader to the texts on screen and the stored
 * preference. StartRun builds a bus and a loader and connects them to LocalizeHelper, Choose
 * raises the change on the bus, and Pump steps the downloads. When lists are loaded, a listener
 * hands the Local table to LocalizeHelper, which calls back into ShownTexts. LocalizeHelper keeps
 * static state, so it is reset around each test and each run.
 */
#include "ContentServer.h"
#include "GameDataFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Preferences.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/loader/HttpContentTransport.h"
#include "gamedata/localization/ILocalizeHost.h"
#include "gamedata/localization/LocalizeHelper.h"

namespace GameDataTest
{
namespace
{
using Game::LocalizeHelper;
using Game::LocalTable;
using Game::Network::Loader;
using Game::Utils::PlayerPrefsHelper;

/// The banners and battle labels, as the layers above would show them.
class ShownTexts : public Game::ILocalizeHost
{
public:
    std::string m_Banners;
    std::string m_BattleLabel;
    // Counts full rewrites; the first table of a run causes none, a later one does.
    int m_WindowRewrites = 0;

    void LocalizeBanners(std::string_view code) override { m_Banners = "Victory_" + std::string(code); }
    void LocalizeEverything() override { ++m_WindowRewrites; }
    // Reads the text back during the call, so the label is right only if the new table's texts are
    // ready before the host is told.
    void LocalizeBattleLabels() override { m_BattleLabel = LocalizeHelper::GetLocalizedActionFlag(1); }
};

/// The pieces of a run that take part in a language switch: the bus, the loader, the texts and the stored
/// preferences, wired as the hub wires them.
class LoaderLanguageTest : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        LocalizeHelper::Reset();
        OpenPreferences();
    }
    void TearDown() override { LocalizeHelper::Reset(); }

    void OpenPreferences()
    {
        // A fresh object on the same file sees only what was written to disk. Init has to follow,
        // because the object it was given before is destroyed by this assignment.
        m_Prefs = std::make_unique<Engine::Preferences>();
        m_Prefs->Open(m_Scratch.Path() / "prefs.json");
        PlayerPrefsHelper::Init(*m_Prefs, nullptr);
    }

    /// A new run on the same folders.
    void StartRun(const std::string& contentServer = {})
    {
        // The loader holds a plain pointer to the bus, so it has to go before the bus is replaced
        // below.
        m_Loader.reset();
        LocalizeHelper::Reset();
        m_Bus = std::make_unique<VeskNet::VeskNetEventsManager>();
        auto config = Config(contentServer);
        config.m_StoredLanguage = nullptr; // the preference table's
        // Without an address no transport is set, and a language download fails at once; the first
        // test relies on this to reach the fallback table.
        if (!contentServer.empty())
            config.m_Transport = std::make_shared<Game::Network::HttpContentTransport>(m_Http);
        m_Loader = std::make_unique<Loader>(m_Bus.get(), std::move(config), FixtureReaders());
        LocalizeHelper::SetHost(&m_Shown);
        // Host and listener must be in place before LoadAll, which announces the local set before
        // it returns. The lambda asks m_Loader when it is called, not when it is registered.
        m_Bus->AddListsLoadedListener(
            this,
            [this] { LocalizeHelper::Prepare(m_Bus.get(), m_Loader->GetList(ListType::Local).As<LocalTable>()); });
        m_Loader->LoadAll();
    }
    void Choose(SystemLanguage language) { m_Bus->OnLanguageChanged(nullptr, language); }
    void Pump()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // At least one step runs even if nothing is busy, since a fallback table is installed at
        // the step after a failed download.
        do
        {
            m_Http.Poll();
            m_Loader->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (m_Loader->IsBusy() && std::chrono::steady_clock::now() < end);
    }

    // Members are destroyed from last to first: the loader goes before the bus it points to, and
    // both go before the client.
    Engine::HttpClient m_Http;
    std::unique_ptr<Engine::Preferences> m_Prefs;
    std::unique_ptr<VeskNet::VeskNetEventsManager> m_Bus;
    std::unique_ptr<Loader> m_Loader;
    ShownTexts m_Shown;
};

TEST_F(LoaderLanguageTest, WithoutAHostAChosenLanguageChangesTheTextsAndSurvivesARestart)
{
    // Stored before the run starts, because the loader picks the language of its first table from
    // the preferences.
    PlayerPrefsHelper::SetLanguage(SystemLanguage::English);
    StartRun();
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Hello");
    EXPECT_EQ(m_Shown.m_Banners, "Victory_EN");
    EXPECT_EQ(m_Shown.m_BattleLabel, "Critical!");

    Choose(SystemLanguage::Russian);
    // The download fails inside the raise; the fallback table comes after it, at the next step.
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Hello");
    Pump();
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Привет");
    EXPECT_EQ(LocalizeHelper::GetLocalizedStage(2), "Этап 2");
    EXPECT_EQ(m_Shown.m_Banners, "Victory_RU");
    EXPECT_EQ(m_Shown.m_BattleLabel, "Крит!");
    // One rewrite for two tables: the English one was the first of the run and does not count.
    EXPECT_EQ(m_Shown.m_WindowRewrites, 1);
    EXPECT_TRUE(m_Loader->IsLoaded(ListType::Local));
    // The fallback table counts as a finished load, although its download failed.
    EXPECT_EQ(m_Loader->Meta(ListType::Local).GetProgress(),
              Game::Network::ListMeta::LoadingProgress::OkWithVersionCheck);

    // Reopened before the new run, so Russian can only come from the file.
    OpenPreferences(); // as a new process reads them
    StartRun();
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Привет");
    EXPECT_EQ(m_Shown.m_Banners, "Victory_RU");
}

TEST_F(LoaderLanguageTest, ALateTableForThePreviousLanguageChangesNothingOnScreen)
{
    ContentServer server;
    JsonValue versions = BuiltIn("VersionsList");
    // Russian and Spanish are newer on the server, but the start asks for neither, as they are not
    // the current language.
    versions["Locals"]["RU"] = 2;
    versions["Locals"]["ES"] = 2;
    server.SetList("main/versions", {200, versions.dump()});
    server.SetList("Localization_RU_v2", {200, R"({"hello": "Привет v2"})", 400});
    server.SetList("Localization_ES_v2", {200, R"({"hello": "Hola v2"})"});
    StartRun(server.Address());
    Pump();
    EXPECT_EQ(server.Asked(), (std::vector<std::string>{"main/versions.json"}));

    // No step runs between the two choices, so the Russian table cannot be installed before
    // Spanish is chosen.
    Choose(SystemLanguage::Russian);
    Choose(SystemLanguage::Spanish);
    Pump();
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Hola v2");
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::Spanish);
    // The Russian table is kept under its own name and version, for when Russian is chosen again.
    EXPECT_EQ(Cached("Localization_RU"), JsonValue::parse(R"({"hello": "Привет v2"})"));
    EXPECT_EQ(Cached("Localization_ES"), JsonValue::parse(R"({"hello": "Hola v2"})"));
    // A late table still counts as downloaded: its number rises from 1 to 2, while English, never
    // asked for, stays at 1.
    EXPECT_EQ(Cached("VersionsList")["Locals"]["RU"], 2);
    EXPECT_EQ(Cached("VersionsList")["Locals"]["ES"], 2);
    EXPECT_EQ(Cached("VersionsList")["Locals"]["EN"], 1);
}

} // namespace
} // namespace GameDataTest
