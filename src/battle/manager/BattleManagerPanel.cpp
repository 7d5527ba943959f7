// The test scene's developer panel: a page with both teams' slots and a page with every species to put on one.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>
#include <imgui.h>
#include <string>

namespace
{

/// One button at a screen position; the label's "##" tail keeps ids apart when names repeat.
bool PanelButton(const std::string& label, float x, float y, float width, int id)
{
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::PushID(id);
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(width, BattleManager::PANEL_BUTTON_HEIGHT));
    ImGui::PopID();
    return pressed;
}

/// The buttons' common width: wide enough for the longest species name, so that no label is cut off.
template <class Species>
float PanelButtonWidth(const Species& species)
{
    float widest = 0.0f;
    for (const Monster* kind : species)
        if (kind)
            widest = std::max(widest, ImGui::CalcTextSize(kind->GetName().c_str()).x);
    return std::max(BattleManager::PANEL_BUTTON_WIDTH, widest + 2.0f * ImGui::GetStyle().FramePadding.x + 8.0f);
}

} // namespace

void BattleManager::DrawGUI()
{
    if (!ImGui::GetCurrentContext())
        return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    constexpr ImGuiWindowFlags FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("Test armies", nullptr, FLAGS);
    const float w = PanelButtonWidth(GetTestSpecies());
    const float h = PANEL_BUTTON_HEIGHT;
    int id = 0;
    if (m_TestMode == TestMode::BattleList)
    {
        // Team 0's row lies on the bottom edge, team 1's above it, and "Randomize" above both.
        int pickedTeam = -1;
        int pickedSlot = -1;
        for (int team = 0; team < 2; ++team)
        {
            const float y = screen.y - h * static_cast<float>(team + 1);
            const Team& slots = GetFullTeam(team);
            for (std::size_t slot = 0; slot < slots.size(); ++slot)
            {
                const MonsterOnTheField* monster = slots[slot];
                const MyMonster* shown = monster ? monster->GetMyMonster() : nullptr;
                const std::string label = shown ? shown->GetName() : std::string("NONE");
                if (PanelButton(label, w * static_cast<float>(slot), y, w, id++))
                {
                    pickedTeam = team;
                    pickedSlot = static_cast<int>(slot);
                }
            }
        }
        if (PanelButton("Randomize", 0, screen.y - 3 * h, w, id++))
            RandomizeTestArmies();
        else if (pickedTeam >= 0)
            SelectMonsterFromTeam(pickedTeam, pickedSlot);
    }
    else
    {
        std::string chosen;
        if (PanelButton("NONE", 0, h, w, id++))
            chosen = "NONE";
        float x = 0;
        float y = 2 * h;
        for (const Monster* species : GetTestSpecies())
        {
            if (x > 0 && x + w > screen.x)
            {
                x = 0;
                y += h;
            }
            if (PanelButton(species->GetName(), x, y, w, id++))
                chosen = species->GetName();
            x += w;
        }
        // Chosen after the loop: a choice changes the team, never the list being drawn.
        if (!chosen.empty())
            ChooseMonster(chosen);
    }
    ImGui::End();
    ImGui::PopStyleVar();
}
