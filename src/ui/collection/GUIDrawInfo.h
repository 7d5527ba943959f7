#pragma once

#include "engine/core/Component.h"
#include "foundation/util/VeskErrors.h"

#include <string>

class PlayerInfo;

namespace RUI
{

/// The developer overlay of the profile's monsters: one button per instance id, labelled with name, grade and
/// level, that puts that monster into the team slot typed into the field beside them. Drawn with Dear ImGui by
/// whoever hosts a developer frame; no player path shows it.
class GUIDrawInfo : public Engine::Component
{
public:
    static constexpr float BUTTON_WIDTH = 120.0f;
    static constexpr float BUTTON_HEIGHT = 56.0f;

    PlayerInfo* m_Player = nullptr;
    /// The slot field's text, parsed at each press.
    std::string m_TestSlot = "0";

    /// Draws the overlay into the current ImGui frame; nothing without one or without a player.
    void DrawGUI();
    /// The press of the button of that instance id.
    VeskErrors Press(int instanceId);

    const char* TypeName() const override { return "GUIDrawInfo"; }
};

} // namespace RUI
