#pragma once

#include "gameflow/GameManager.h"

namespace Game
{

/// The hub of the test scene: a flat battlefield, the test armies stored by the developer panel, no profile and no
/// screens. The battle runs in TestMode once a panel toggle starts it.
class GameManagerForTests : public GameManager
{
public:
    const char* TypeName() const override { return "GameManagerForTests"; }
    void InitGame() override;
    /// The battle's developer panel, in the engine's immediate-mode pass; nothing before the battle exists.
    void DrawGUI();
};

} // namespace Game
