/*
 * Brings the program up in the GameHost constructor and takes it down in the destructor. Each step
 * relies on earlier ones: the folders hold the lock and the settings file, the settings configure
 * the log, network, Java and audio, and the content root serves the atlases, theme and scenes.
 * Much of what is configured is shared by the whole process, such as the log, preferences, HTTP
 * client and audio, so the host also closes or detaches those at its end. LoadFirstScene comes
 * after construction, and RunReportingStartupFaults turns the known start-up exceptions into a
 * message and an exit code.
 */
#include "app/GameHost.h"

#include "app/game/GameStart.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"
#include "engine/scene/SceneFileError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/system/KeyStore.h"
#include "engine/system/Preferences.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/GameDataSettings.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gameflow/GameManager.h"
#include "platform/android/jni/JavaRuntime.h"
#include "platform/gamecenter/GPG.h"
#include "services/ServicesSettings.h"
#include "services/saves/GameSaver.h"
#include "social/chat/ChatSettings.h"

#include <cstdio>
#include <fmt/format.h>
#include <system_error>

namespace App
{

namespace
{

// The log goes into the state folder, the preferences into the config folder and the keys into the
// data folder. The theme and atlas paths are relative to the content root.
constexpr const char* LOG_FILE = "orvandel.log";
constexpr const char* PREFERENCES_FILE = "preferences.json";
constexpr const char* KEY_FILE = "keys";
constexpr const char* THEME_FILE = "ui/theme.xml";
constexpr const char* ATLAS_FOLDER = "atlases";

// An empty key or vector setting leaves the default of GameDataSettings in place, and only a
// filled one is parsed as hex.
Game::GameDataSettings ToGameData(const Settings& settings)
{
    Game::GameDataSettings data;
    if (!settings.listKey.empty())
        data.m_Key = Game::GameDataSettings::ParseHex(settings.listKey, "listKey");
    if (!settings.listIv.empty())
        data.m_Iv = Game::GameDataSettings::ParseHex(settings.listIv, "listIv");
    data.m_ContentServer = settings.contentServer;
    return data;
}

} // namespace

// The program's path loses two parts, its name and its folder: /x/debug/bin/game gives
// /x/debug/content. If the link cannot be read, content under the current directory is used
// instead of throwing.
std::filesystem::path GameHost::ContentRoot()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path() / "content";
    return exe.parent_path().parent_path() / "content";
}

GameHost::GameHost(const Options& options, bool headless)
    : m_Headless(headless), m_Scene(options.scene), m_Link(options.link)
{
    // A data folder given in the options replaces the environment's folders as a whole, which lets
    // separate runs keep their files and locks apart.
    m_Folders = options.dataDir.empty() ? Engine::DataFolders::FromEnvironment()
                                        : Engine::DataFolders::UnderRoot(options.dataDir);
    if (auto status = m_Folders.Create(); !status)
        throw StartupError(fmt::format("The game's folders cannot be made: {}", status.error));
    // The lock lies in the state folder, so the folders must be made first. It is taken before the
    // settings are read and the log is opened, so a second game on the same folders stops before
    // it touches that log.
    std::string lockError;
    m_Lock = Engine::FolderLock::Acquire(m_Folders.state, lockError);
    if (!m_Lock)
        throw StartupError(lockError);

    const std::filesystem::path settingsFile =
        options.configFile.empty() ? m_Folders.config / Settings::FILE_NAME : std::filesystem::path(options.configFile);
    // A file named on the command line must be there; the default one may be missing (every default).
    if (!options.configFile.empty() && !Engine::Files::Exists(settingsFile))
        throw StartupError(fmt::format("The settings file {} does not exist.", settingsFile.string()));
    try
    {
        m_Settings = Settings::Load(settingsFile);
    }
    catch (const SettingsError& e)
    {
        // Rethrown as StartupError because RunReportingStartupFaults has no handler for
        // SettingsError.
        throw StartupError(e.what());
    }
    // The log's size and file limits come from the settings, so it cannot open sooner. Faults
    // before this point reach the player only through the exception.
    Engine::Log::OpenFile((m_Folders.state / LOG_FILE).string(), static_cast<std::size_t>(m_Settings.logMaxBytes),
                          static_cast<std::size_t>(m_Settings.logFiles));
    Engine::Log::Info("Orvandel starts; files in {}, {} and {}", m_Folders.data.string(), m_Folders.config.string(),
                      m_Folders.state.string());

    ConfigureJava(headless);

    // Before any encrypted file is read.
    Game::Utils::Json::JsonFileSaver::Configure(ToGameData(m_Settings));
    Engine::Reachability::Set(m_Settings.networkReachable);
    Game::Network::ServicesSettings::Set(
        {m_Settings.gameApi, m_Settings.gameAuth, m_Settings.socialApi, m_Settings.socialAuth, m_Settings.sumCheck});
    Game::Network::Chat::ChatSettings chat;
    chat.m_Domain = m_Settings.chatDomain;
    chat.m_Host = m_Settings.chatHost;
    chat.m_Port = m_Settings.chatPort;
    chat.m_CaFile = m_Settings.chatCertificateFile;
    Game::Network::Chat::ChatSettings::Set(chat);
    if (!m_Settings.certificateFile.empty())
        Engine::HttpClient::Main().SetCertificateFile(m_Settings.certificateFile);

    // Must come before InstallAtlases and the scene loader, which both take their paths from this
    // root.
    Engine::Resources::SetRoot(ContentRoot());
    if (auto status = Engine::Preferences::Main().Open(m_Folders.config / PREFERENCES_FILE); !status)
        Engine::Log::Warning("Preferences start empty: {}", status.error);
    // Without its key store the account's login and tokens would last only for this run.
    std::string keyError;
    m_KeyStore = Engine::KeyStore::FromFile(m_Folders.data / KEY_FILE, keyError);
    if (!m_KeyStore)
        Engine::Log::Warning("Account secrets are kept for this run only: {}", keyError);
    // The helper gets a bare pointer, null when no store could be opened, while m_KeyStore keeps
    // ownership. The destructor therefore hands it null before the store is destroyed.
    Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), m_KeyStore.get());
    Engine::Audio::Start();
    Engine::Audio::SetGlobalVolume(m_Settings.volume);

    Engine::WindowOptions window;
    window.headless = headless;
    const glm::ivec2 size = options.size.value_or(glm::ivec2(DEFAULT_WIDTH, DEFAULT_HEIGHT));
    window.width = size.x;
    window.height = size.y;
    // An asked size is taken as it stands; the default shrinks to fit the display.
    window.fitDisplay = !options.size.has_value();
    // The renderer is built on the window, so the window comes first. The member order in the
    // class destroys them the other way round.
    m_Window = std::make_unique<Engine::Window>(window);
    m_Renderer = std::make_unique<Engine::FrameRenderer>(*m_Window);

    // Fills the sprite registry and sets the name look-up before the loader reads its first file,
    // the theme.
    InstallAtlases();
    m_Loader = std::make_unique<Engine::SceneLoader>(Engine::Resources::Root());
    m_Loader->LoadTheme(THEME_FILE);
    AttachToWorld();
}

void GameHost::ConfigureJava(bool headless) const
{
    // Started by its first use, the game-services check of the start: not at all when switched off.
    AndroidNative::JavaRuntimeOptions java;
    // An explicit setting wins either way. When it is unset, a windowed host has Java on and a
    // headless one has it off.
    java.enabled = m_Settings.java.value_or(!headless);
    java.library = m_Settings.javaRuntime;
    java.jars = {AndroidNative::JavaRuntime::DefaultJar()};
    // The activity's files folder is the data folder, where the save lies with or without Java.
    java.properties = {{"orvandel.files", m_Folders.data.string()},
                       {"orvandel.state", m_Folders.state.string()},
                       {"orvandel.notify.command", m_Settings.notifyCommand},
                       {"orvandel.open.command", m_Settings.openCommand}};
    AndroidNative::JavaRuntime::Configure(std::move(java));
    Game::Android::LeaderboardManager::TEST1_ID = m_Settings.leaderboardTest1;
    Game::Android::LeaderboardManager::HEROES_ID = m_Settings.leaderboardHeroes;
}

GameHost::~GameHost()
{
    // The game goes first, while the loader and settings it was given still exist. Any preference
    // it changes while closing is then still caught by the save on the next line.
    m_Game.reset();
    Engine::Preferences::Main().Save();
    Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr); // the key store goes with the host
    Engine::HttpClient::Main().AbortAll();
    Engine::Audio::Shutdown();
    Engine::Log::Info("Orvandel stops");
    // The members are destroyed only after this body, the folder lock among them, so another game
    // cannot take the folders while this one is still saving or logging.
    Engine::Log::CloseFile();
}

void GameHost::AttachToWorld()
{
    // These attachments belong to the current world, so this has to be called again after
    // World::Reset.
    Engine::World& world = Engine::World::Get();
    Engine::Preferences::Main().AttachTo(world);
    Engine::HttpClient::Main().AttachTo(world);
    Engine::Audio::AttachTo(world);
    // The playtest driver feeds input itself and draws only for a shot.
    if (m_Headless)
        return;
    // The system captures the bare window pointer, not the host. The world must therefore not step
    // again once the host is gone, unless it has been reset.
    Engine::Window* window = m_Window.get();
    world.AddSystem(Engine::FramePhase::Input, [window] { Engine::WindowEvents::Pump(*window); });
    m_Renderer->AttachToWorld();
}

void GameHost::LoadFirstScene()
{
    // A named scene is shown without a game: m_Game stays null, Game() returns null and the launch
    // link is not used.
    if (!m_Scene.empty())
        m_Loader->LoadScene(m_Scene);
    else
    {
        m_Game = std::make_unique<GameStart>(*m_Loader, m_Folders.data, m_Folders.state, m_Settings);
        // Before the hub starts, so that the link counts before the profile loads.
        m_Game->Hub().SetLaunchLink(m_Link);
    }
}

void GameHost::InstallAtlases()
{
    const std::filesystem::path folder = Engine::Resources::Root() / ATLAS_FOLDER;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the reason is logged after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (entry.path().extension() != ".json")
            continue;
        std::string why;
        // Atlases are loaded by folder and bare name, so buttons.json is asked for as buttons. One
        // that fails is logged and the rest still load.
        auto atlas = Engine::SpriteAtlas::LoadFiles(folder.string(), entry.path().stem().string(), why);
        if (atlas)
            Engine::SpriteRegistry::Add(std::move(atlas));
        else
            Engine::Log::Error("Sprite atlas {} not installed: {}", entry.path().string(), why);
    }
    if (error)
        Engine::Log::Error("No sprite atlases in {}: {}", folder.string(), error.message());
    // The look-up asks the registry at each call, so it is set even when no atlas was found.
    Engine::SceneLoader::SetSpriteLookup([](const std::string& name) { return Engine::SpriteRegistry::Find(name); });
}

// Passes on the exit code of run when nothing is thrown. Exceptions of other types are not caught
// and leave this function. The messages go to stderr because a fault can come before the log is
// open. A host created inside run is already destroyed when its message is printed.
int RunReportingStartupFaults(const std::function<int()>& run)
{
    try
    {
        return run();
    }
    catch (const Engine::DisplayError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
    }
    catch (const StartupError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
    }
    catch (const Game::Utils::Saves::SaveFileError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
    }
    catch (const Engine::SceneFileError& e)
    {
        // Only this fault gets an introduction, while the others print their own text as the whole
        // message.
        std::fprintf(stderr, "The game's content is damaged: %s\n", e.what());
    }
    return 1;
}

} // namespace App
