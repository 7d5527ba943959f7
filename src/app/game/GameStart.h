#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <memory>

namespace Engine
{
class SceneLoader;
}

class IconTablesFile;

namespace Game
{
class GameManager;
class GamePlanet;
} // namespace Game
namespace RUI
{
class GUIMan;
}

namespace RUI
{
class RunesTutorial;
}

namespace App
{

class HubScreens;
class IScriptedTutorial;
class OverlayHost;
class PlatformServices;
struct Settings;

/// The game's own start: the first scene, the hub with its save store and lists, the window manager with the
/// splash, message box, story dialog, locker, toast, main window and battle display, and the adapter that joins
/// them. It lives as long as the run and undoes the hosts it installed.
class GameStart
{
public:
    /// The state folder takes the analytics record beside the log.
    GameStart(Engine::SceneLoader& loader, const std::filesystem::path& dataFolder,
              const std::filesystem::path& stateFolder, const Settings& settings);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    Game::GameManager& Hub() const { return *m_Hub; }
    /// Whether a profile that has not finished the tutorial is guided through it (on by default).
    void SetTutorialOffered(bool offered);
    /// A profile that needs the tutorial plays this script in place of the short tutorial.
    void ReplaceTutorial(std::shared_ptr<IScriptedTutorial> script);
    /// Null once the scene that holds it is gone.
    RUI::GUIMan* Windows() const { return m_Windows.Get(); }

private:
    std::unique_ptr<IconTablesFile> m_Icons;
    Engine::Handle<Game::GameManager> m_Hub;
    Engine::Handle<Game::GamePlanet> m_Planet;
    Engine::Handle<RUI::GUIMan> m_Windows;
    std::unique_ptr<PlatformServices> m_Services;
    std::unique_ptr<HubScreens> m_Screens;
    std::unique_ptr<RUI::RunesTutorial> m_RunesTutorial;
    std::unique_ptr<OverlayHost> m_OverlayHost;
};

} // namespace App
