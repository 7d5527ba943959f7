/*
 * Sets up a flat, fogless battle in TestMode and makes its test army in the callback handed to the
 * prefab buffer; the callback holds a reference, so the battle must outlive it.
 */
#include "gameflow/devtools/GameManagerForTests.h"

#include "battle/manager/BattleManager.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/PrefabManager.h"

namespace Game
{

void GameManagerForTests::InitGame()
{
    Engine::RenderSettings::Get().fog = false;
    SetGameMode(GameMode::TestMode);
    BattleManager& battle = MakeBattleManager();
    battle.m_FlatSurface = true;
    PrefabManager::PreparePrefabBuffer([&battle] { battle.MakeTestArmy(); });
}

void GameManagerForTests::DrawGUI()
{
    if (BattleManager* battle = GetBattleManager())
        battle->DrawGUI();
}

} // namespace Game
