// orvandel-workshop: the developer scenes in a window with Dear ImGui panels.
//   orvandel-workshop battle             the test scene of the battle with its panels
//   orvandel-workshop landscape [FILE]   the landscape editor on the planet

#include "app/GameHost.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneLoader.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "workshop/BattleWorkshop.h"
#include "workshop/ImGuiLayer.h"
#include "workshop/LandscapeWorkshop.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <filesystem>
#include <iostream>

namespace
{

constexpr const char* BUILT_IN_LANDSCAPE = "planet/Landscape.json";

// Any name but "battle" gives the landscape editor, which is enough because the parser lets only
// the two subcommands through. Without a file name the landscape comes from the resources, so the
// resource root must be set before the call. Throws when the text cannot be read.
std::unique_ptr<Workshop::WorkshopScene> MakeScene(const std::string& which, const std::string& landscapeFile,
                                                   const std::filesystem::path& data,
                                                   const std::filesystem::path& exportFolder,
                                                   Engine::SceneLoader& loader)
{
    if (which == "battle")
        return std::make_unique<Workshop::BattleWorkshop>(loader, data);
    std::string error;
    const std::optional<std::string> text = landscapeFile.empty() ? Engine::Resources::Read(BUILT_IN_LANDSCAPE, &error)
                                                                  : Engine::Files::Read(landscapeFile, &error);
    if (!text)
        throw std::runtime_error("The landscape cannot be read: " + error);
    return std::make_unique<Workshop::LandscapeWorkshop>(*text, exportFolder);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("The developer scenes of the game in a window.");
    // Exactly one subcommand must be given; the front() after the parse relies on it.
    app.require_subcommand(1);
    std::string dataDir = (std::filesystem::temp_directory_path() / "orvandel-workshop").string();
    std::string shot = "workshop-shot.png";
    int width = 1280;
    int height = 800;
    // These four options belong to the app and not to a subcommand, so they stand before its name,
    // as in --width 640 battle, while --export follows landscape.
    app.add_option("--data", dataDir, "the workshop's own data folder, kept between runs (never the player's)");
    app.add_option("--shot", shot, "where F12 writes a picture of the window");
    // The range includes both ends: 320 is accepted, 319 ends in a parse error before a window
    // exists.
    app.add_option("--width", width, "window width")->check(CLI::Range(320, 8192));
    app.add_option("--height", height, "window height")->check(CLI::Range(240, 8192));
    app.add_subcommand("battle", "the battle's test scene with its panels");
    CLI::App* landscape = app.add_subcommand("landscape", "the landscape editor on the planet");
    std::string landscapeFile;
    std::string exportFolder = "landscape-export";
    landscape->add_option("FILE", landscapeFile, "a landscape file; the built-in landscape when left out");
    landscape->add_option("--export", exportFolder, "the folder the export writes its Resources folder into");
    // The macro returns from main on a parse error and also after --help, so the code below sees
    // only a complete command line.
    CLI11_PARSE(app, argc, argv);
    const std::string which = app.get_subcommands().front()->get_name();

    const std::filesystem::path data = dataDir;
    const std::filesystem::path content = App::GameHost::ContentRoot();
    // The Lists folder stands for the whole content build. The check comes before the data folder
    // is created, so a refused start leaves no folder behind.
    if (!std::filesystem::is_directory(content / "Lists"))
    {
        std::cerr << "No built content in " << content.string() << "; build the target orvandel-content first.\n";
        return 1;
    }
    try
    {
        // The folder must exist before the log and the preferences are opened in it.
        std::filesystem::create_directories(data);
        Engine::Log::OpenFile((data / "workshop.log").string());
        Engine::Resources::SetRoot(content);
        // The test armies and the panels' settings are stored here, never among the player's preferences.
        Engine::Preferences::Main().Open(data / "preferences.json");
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);

        Engine::WindowOptions options;
        options.title = "Orvandel workshop: " + which;
        options.width = width;
        options.height = height;
        options.fitDisplay = false;
        // Locals are destroyed in reverse order, so on an exception the scene goes first and the
        // window last.
        Engine::Window window(options);
        Engine::FrameRenderer renderer(window);
        Engine::SceneLoader loader(Engine::Resources::Root());
        Workshop::ImGuiLayer panels(window);
        auto scene = MakeScene(which, landscapeFile, data, exportFolder, loader);

        bool open = true;
        while (open)
        {
            // The size is read anew each frame, so a resized window is known before events and
            // panels use it.
            const glm::ivec2 size = window.Size();
            Engine::Screen::SetSize(size.x, size.y);
            bool takeShot = false;
            // A false result still lets this frame run to its end; the loop stops at the next
            // test.
            open = panels.PumpEvents(
                [&](const SDL_Event& event)
                {
                    // F12 only sets a flag, since this frame is not drawn yet; the scene receives
                    // the key as well.
                    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12)
                        takeShot = true;
                    scene->OnEvent(event);
                });
            panels.NewFrame();
            scene->DrawPanels();
            // The step follows the events and panels and precedes the drawing, so their changes to
            // the world can show in the same frame. The panels are rendered last, to lie over the
            // scene.
            Engine::World::Get().Step();
            renderer.RenderFrame();
            panels.Render();
            if (takeShot)
            {
                // Taken after the panels are rendered, so that they are in the picture, and before
                // the frame is presented. A failed write is reported and the loop goes on.
                const bool written = window.ReadPixels().WritePng(shot);
                std::cerr << (written ? "Picture written to " : "The picture cannot be written to ") << shot << "\n";
            }
            window.Present();
        }
        // The world takes its last step while the scene still exists; then the scene goes, then
        // the world, all while the window and renderer stand. Saving comes last, so preferences
        // set during the shutdown are kept too.
        Engine::World::Get().Quit();
        Engine::World::Get().Step();
        scene.reset();
        Engine::World::Reset();
        Engine::Preferences::Main().Save();
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
