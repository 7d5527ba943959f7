/*
 * LoaderFixture gives each test its own content and cache folders inside a ScratchFolder, fills
 * the content folder with encrypted copies of the plain JSON fixtures and points the engine's
 * resources at it. A test may then replace built-in or cached lists, take a Config, and pass it to
 * MakeLoader, which connects the loader to the EventRecorder and the fixture readers.
 * JsonFileSaver settings, the loader's version info, the resource root and the log sink are
 * process-wide, so SetUp sets the first three anew for every test.
 */
#pragma once

// Shared pieces of the game-data tests: a scratch folder, the fixture lists encrypted into a built-in folder,
// a recorder of the loader's announcements, a reader for the fixture lists, and a log capture.

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/loader/ILoaderEvents.h"
#include "gamedata/loader/ListReaders.h"
#include "gamedata/loader/Loader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace GameDataTest
{

namespace fs = std::filesystem;
using Game::JsonValue;
using Game::Network::ListObject;
using Game::Network::ListType;
using Game::Network::VersionState;

// Uses ORV_SOURCE_DIR as the source root; without it, tests must be started from that root.
inline std::string FixturePath(const std::string& name)
{
    const char* root = std::getenv("ORV_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/gamedata/fixtures/" + name;
}

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as empty
// text.
inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::random_device random;
        // Two random numbers in the name keep parallel test runs out of each other's folders.
        m_Path = fs::temp_directory_path() / ("orv-gamedata-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(m_Path);
    }
    ~ScratchFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
    }
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

/// Every log line while alive.
class LogCapture
{
public:
    LogCapture()
    {
        // The sink is shared by the whole process and refers to this object, so use one capture at
        // a time: the end of an inner one would also cut off the outer.
        Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view line) {
                // A string_view does not own its text, so the line is copied.
                m_Lines.push_back({level, std::string(line)});
            });
    }
    ~LogCapture() { Engine::Log::SetSink(nullptr); }
    bool Has(Engine::LogLevel level, std::string_view part) const
    {
        for (const auto& [l, text] : m_Lines)
            if (l == level && text.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::size_t Count() const { return m_Lines.size(); }

private:
    std::vector<std::pair<Engine::LogLevel, std::string>> m_Lines;
};

/// The fixture content lists: {"name": "..."}; a list without a name does not read.
struct FixtureList
{
    std::string m_Name;
};

inline ListObject ReadFixtureList(const JsonValue& value)
{
    // A missing "name" makes at() throw, which is how a test produces a list that cannot be read.
    return ListObject::Of(std::make_shared<const FixtureList>(FixtureList{value.at("name").get<std::string>()}));
}

inline Game::Network::ListReaders FixtureReaders()
{
    Game::Network::ListReaders readers;
    for (int i = 0; i < Game::Network::LIST_COUNT; ++i)
    {
        const auto type = static_cast<ListType>(i);
        // Versions and Local are left without a fixture reader.
        if (type != ListType::Versions && type != ListType::Local)
            readers[type] = &ReadFixtureList;
    }
    return readers;
}

/// The name in a fixture list's object, "" for none.
inline std::string NameOf(const ListObject& obj)
{
    const auto list = obj.As<FixtureList>();
    return list ? list->m_Name : "";
}

/// What the loader announced, in order.
class EventRecorder : public Game::Network::ILoaderEvents
{
public:
    struct Loaded
    {
        ListType type;
        ListObject obj;
    };
    std::vector<Loaded> m_Loaded;
    int m_AllLoaded = 0;
    std::vector<VersionState> m_VersionChecks;
    std::vector<bool> m_UpdatesAvailable;
    // Called after the event is recorded, so a test can act in the middle of loading and already
    // see the event in m_Loaded.
    std::function<void(ListType, const ListObject&)> m_OnLoaded;

    void OnListLoaded(ListType type, const ListObject& obj) override
    {
        m_Loaded.push_back({type, obj});
        if (m_OnLoaded)
            m_OnLoaded(type, obj);
    }
    void OnListsLoaded() override { ++m_AllLoaded; }
    void OnVersionChecked(VersionState state) override { m_VersionChecks.push_back(state); }
    void OnUpdateAvailable(bool compatible) override { m_UpdatesAvailable.push_back(compatible); }

    std::vector<ListType> Types() const
    {
        std::vector<ListType> types;
        for (const auto& l : m_Loaded)
            types.push_back(l.type);
        return types;
    }
    // Replaces the whole object, so m_OnLoaded is dropped along with the records.
    void Clear() { *this = EventRecorder(); }
};

inline const std::vector<std::string>& LanguageCodes()
{
    static const std::vector<std::string> codes = {"EN", "RU", "PT", "ES"};
    return codes;
}

/// The built-in lists and the device cache of one test, with helpers to make loaders over them.
class LoaderFixture : public ::testing::Test
{
protected:
    // File names without extension; SetUp adds one localization table for each language code.
    static constexpr const char* LIST_FILES[] = {"VersionsList",     "MonstersList", "GradesList",
                                                 "AttackLogicsList", "BasicList",    "DungeonsList",
                                                 "QuestsList",       "Shop",         "Events"};

    void SetUp() override
    {
        // Must come before the lists are written, since they are encrypted with these settings.
        Game::Utils::Json::JsonFileSaver::Configure(Game::GameDataSettings{});
        // Version info is static and would otherwise carry over from the previous test.
        Game::Network::Loader::SetVersionInfo(std::nullopt, VersionState::None);
        m_Content = m_Scratch.Path() / "content";
        m_Cache = m_Scratch.Path() / "cache";
        fs::create_directories(m_Cache);
        std::vector<std::string> files(std::begin(LIST_FILES), std::end(LIST_FILES));
        for (const auto& code : LanguageCodes())
            files.push_back("Localization_" + code);
        // Reads plain "lists/Shop.json", for example, and writes it encrypted as "Lists/Shop.txt".
        for (const auto& file : files)
            SetBuiltIn(file, JsonValue::parse(ReadFile(FixturePath("lists/" + file + ".json"))));
        Engine::Resources::SetRoot(m_Content);
    }

    /// Replaces a built-in list by this plain JSON, encrypted as the build does.
    void SetBuiltIn(const std::string& file, const JsonValue& value)
    {
        WriteFile(m_Content / "Lists" / (file + ".txt"), Game::Utils::Json::JsonFileSaver::EncObj(value));
    }
    JsonValue BuiltIn(const std::string& file) const
    {
        return Game::Utils::Json::JsonFileSaver::DecObj(ReadFile(m_Content / "Lists" / (file + ".txt")));
    }
    // Cache files lie directly in the cache folder, and the name is used as given, without an
    // added extension.
    void SetCached(const std::string& file, const JsonValue& value)
    {
        WriteFile(m_Cache / file, Game::Utils::Json::JsonFileSaver::EncObj(value));
    }
    /// The decrypted cache file; null when it is missing.
    JsonValue Cached(const std::string& file) const
    {
        if (!fs::exists(m_Cache / file))
            return nullptr;
        return Game::Utils::Json::JsonFileSaver::DecObj(ReadFile(m_Cache / file));
    }

    // With no argument the content server address is empty; download tests pass the address of
    // their server.
    Game::Network::LoaderConfig Config(const std::string& contentServer = {})
    {
        Game::Network::LoaderConfig config;
        config.m_CacheFolder = m_Cache.string();
        config.m_BuiltIn = std::make_shared<Game::Network::ResourceBuiltInLists>();
        config.m_ContentServer = contentServer;
        // Reads the member at each call, so a test can change the language after making the
        // loader. It also ties the config to the fixture's lifetime.
        config.m_StoredLanguage = [this] { return m_StoredLanguage; };
        return config;
    }
    std::unique_ptr<Game::Network::Loader> MakeLoader(Game::Network::LoaderConfig config)
    {
        // Clears earlier events and the m_OnLoaded hook, so set the hook after this call. A second
        // loader in the same test starts with an empty record.
        m_Events.Clear();
        // The loader gets a pointer to m_Events and so must not outlive the fixture.
        return std::make_unique<Game::Network::Loader>(&m_Events, std::move(config), FixtureReaders());
    }

    // Declared first and so destroyed last, after the other members.
    ScratchFolder m_Scratch;
    fs::path m_Content;
    fs::path m_Cache;
    EventRecorder m_Events;
    SystemLanguage m_StoredLanguage = SystemLanguage::English;
};

} // namespace GameDataTest
