#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game
{

/// The test scene's control panel: the speed button (which also makes the idle "next step"), match reset, the two
/// automatic battle modes and automatic casting. It drives whatever hub and battle exist; until the battle exists
/// it waits, and then it takes the battle's casting state without toggling it.
class UIMainWindow : public Engine::Component
{
public:
    const char* TypeName() const override { return "UIMainWindow"; }

    void Update() override;
    /// The panel in the engine's immediate-mode pass.
    void DrawGUI();

    void NextStepClick();
    void ResetMatch();
    void ChangeAutoBattle(bool value);
    void ChangeAutoBattle2(bool value);
    /// Toggles automatic casting whatever the value says.
    void ChangeAutoSpells(bool value);

    bool IsWired() const { return m_Wired; }
    const std::string& SpeedText() const { return m_SpeedText; }
    bool m_AutoBattle = false;
    bool m_AutoBattle2 = false;
    bool m_CastSpells = false;

private:
    std::string m_SpeedText = "x1.5";
    /// The casting toggle follows the battle from the frame the battle exists.
    bool m_Wired = false;
};

} // namespace Game
