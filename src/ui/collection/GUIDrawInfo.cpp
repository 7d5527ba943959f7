/*
 * Draws a full-screen, undecorated ImGui window with a slot field and a grid of buttons, one for
 * each entry the player supplies. A button passes its instance id and the slot text on to the
 * player through Press.
 */
#include "ui/collection/GUIDrawInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "player/PlayerInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <imgui.h>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDrawInfo);

VeskErrors GUIDrawInfo::Press(int instanceId)
{
    // The slot goes on as text; without a player the answer is NoSuchMonster.
    return m_Player ? m_Player->DrawInfoPressed(instanceId, m_TestSlot) : VeskErrors::NoSuchMonster;
}

void GUIDrawInfo::DrawGUI()
{
    if (!ImGui::GetCurrentContext() || !m_Player)
        return;
    constexpr ImGuiWindowFlags FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("Owned monsters", nullptr, FLAGS);
    std::array<char, 8> slot{};
    // Copies at most 7 characters; the zeroed eighth keeps the text terminated.
    std::strncpy(slot.data(), m_TestSlot.c_str(), slot.size() - 1);
    ImGui::SetNextItemWidth(BUTTON_WIDTH);
    if (ImGui::InputText("testSlot", slot.data(), slot.size()))
        m_TestSlot = slot.data();
    // The buttons fill rows across the screen under the slot field.
    const int perRow = std::max(1, static_cast<int>(screen.x / BUTTON_WIDTH));
    int index = 0;
    for (const PlayerInfo::DrawInfoButton& button : m_Player->DrawInfo())
    {
        // The first button of a row skips SameLine and so starts a new line. A screen 1280 wide
        // gives 1280 / 120 = 10 to a row.
        if (index % perRow != 0)
            ImGui::SameLine();
        // The instance id keeps buttons with equal labels apart for ImGui.
        ImGui::PushID(button.m_InstanceId);
        if (ImGui::Button(button.m_Label.c_str(), ImVec2(BUTTON_WIDTH, BUTTON_HEIGHT)))
            Press(button.m_InstanceId);
        ImGui::PopID();
        ++index;
    }
    ImGui::End();
}

} // namespace RUI
