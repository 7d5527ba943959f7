#pragma once

#include "engine/core/Object.h"
#include "workshop/WorkshopScene.h"

#include <filesystem>
#include <memory>

namespace Engine
{
class SceneLoader;
}
namespace Game
{
class GameManagerForTests;
class HexGridFlat;
class UIMainWindow;
} // namespace Game

namespace Workshop
{

/// The test scene: the hub on a flat field with the stored test armies, the battle's developer panel (a slot, then
/// a species) and the control panel (speed, reset, the two battle modes, automatic casting).
class BattleWorkshop : public WorkshopScene
{
public:
    BattleWorkshop(Engine::SceneLoader& loader, const std::filesystem::path& dataFolder);
    ~BattleWorkshop() override;
    void DrawPanels() override;

private:
    Engine::Handle<Game::GameManagerForTests> m_Hub;
    Engine::Handle<Game::UIMainWindow> m_Panel;
    /// The ground the teams stand on: a flat field of grass cells.
    std::unique_ptr<Game::HexGridFlat> m_Ground;
    bool m_CameraPlaced = false;
};

} // namespace Workshop
