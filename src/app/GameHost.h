#pragma once

#include "app/Options.h"
#include "app/Settings.h"
#include "engine/io/DataFolders.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine
{
class FolderLock;
class FrameRenderer;
class KeyStore;
class SceneLoader;
class Window;
} // namespace Engine

namespace App
{

class GameStart;

/// A start-up fault the player must be told of in one sentence (a second game, a bad settings file).
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Runs a program's start and play; a start-up fault the player must be told of (no display, a second game, a bad
/// settings, save or content file) is printed as its one sentence and gives exit code 1.
int RunReportingStartupFaults(const std::function<int()>& run);

/// What both programs set up before the first frame, in order: folders and their lock, settings, the log file,
/// the game-data key, network, resources, preferences, audio, the window and the content. It owns them for the run.
class GameHost
{
public:
    /// The window opens at 5:3, at most 1500 x 900 and fitting the display, unless options give a size.
    static constexpr int DEFAULT_WIDTH = 1500;
    static constexpr int DEFAULT_HEIGHT = 900;

    /// Throws StartupError, or Engine::DisplayError when no window can be made.
    GameHost(const Options& options, bool headless);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    const Engine::DataFolders& Folders() const { return m_Folders; }
    const Settings& GetSettings() const { return m_Settings; }
    Engine::Window& GetWindow() { return *m_Window; }
    Engine::FrameRenderer& Renderer() { return *m_Renderer; }
    Engine::SceneLoader& Loader() { return *m_Loader; }
    /// The running game; null when the options named another scene.
    GameStart* Game() const { return m_Game.get(); }

    /// Puts the window's events, drawing, preferences, HTTP and audio into the world's frame; again after a reset.
    void AttachToWorld();
    /// Starts the game on its first scene, or shows the scene the options named.
    void LoadFirstScene();

    /// build/<preset>/content beside the programs' bin/ folder.
    static std::filesystem::path ContentRoot();

private:
    void InstallAtlases();
    /// Java is started later, by its first use; a headless host (the test driver) has it off by default.
    void ConfigureJava(bool headless) const;

    bool m_Headless;
    std::string m_Scene;
    std::string m_Link;
    Engine::DataFolders m_Folders;
    std::unique_ptr<Engine::FolderLock> m_Lock;
    /// Seals the account secrets among the preferences.
    std::unique_ptr<Engine::KeyStore> m_KeyStore;
    Settings m_Settings;
    std::unique_ptr<Engine::Window> m_Window;
    std::unique_ptr<Engine::FrameRenderer> m_Renderer;
    std::unique_ptr<Engine::SceneLoader> m_Loader;
    std::unique_ptr<GameStart> m_Game;
};

} // namespace App
