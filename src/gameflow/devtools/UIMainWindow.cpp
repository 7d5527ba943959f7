/*
 * Draws a small battle panel and passes its clicks to the current hub, which is looked up anew on
 * each click, so that a missing hub makes a click do nothing. Update waits for a hub with a
 * battle, copies its casting state and speed once, and then rests. The checkbox fields belong to
 * the panel and are not read back from the hub afterwards.
 */
#include "gameflow/devtools/UIMainWindow.h"

#include "battle/manager/BattleManager.h"
#include "gameflow/GameManager.h"

#include <fmt/format.h>
#include <imgui.h>

namespace Game
{

void UIMainWindow::Update()
{
    if (m_Wired)
        return;
    const GameManager* hub = GameManager::GetGameManager();
    if (!hub || !hub->GetBattleManager())
        return;
    // ChangeAutoSpells can only toggle, so the checkbox has to start equal to the battle's state
    // or it would show the opposite from then on.
    m_CastSpells = hub->GetBattleManager()->IsAutoPlay();
    // The hub starts at the speed stored by an earlier run, which the button shows before its first click.
    m_SpeedText = fmt::format("x{}", hub->GetCurrentSpeed());
    m_Wired = true;
}

void UIMainWindow::NextStepClick()
{
    GameManager* hub = GameManager::GetGameManager();
    if (!hub)
        return;
    hub->MakeNextStep();
    // The label takes the speed that ChangeSpeed returns, after the step has been made.
    m_SpeedText = fmt::format("x{}", hub->ChangeSpeed());
}

void UIMainWindow::ResetMatch()
{
    if (GameManager* hub = GameManager::GetGameManager())
        hub->ResetMatch();
}

void UIMainWindow::ChangeAutoBattle(bool value)
{
    if (GameManager* hub = GameManager::GetGameManager())
        hub->SetAutoBattle(value);
}

void UIMainWindow::ChangeAutoBattle2(bool value)
{
    if (GameManager* hub = GameManager::GetGameManager())
        hub->SetAutoBattle2(value);
}

void UIMainWindow::ChangeAutoSpells(bool /*value*/)
{
    if (GameManager* hub = GameManager::GetGameManager())
        hub->ChangeAutoPlay();
}

void UIMainWindow::DrawGUI()
{
    if (!ImGui::GetCurrentContext())
        return;
    // Bottom right, clear of the developer panel's rows and species page.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The pivot of (1, 1) pins the window's bottom right corner: on a 1280 by 720 display it sits
    // at (1270, 710), and the window grows up and left.
    ImGui::SetNextWindowPos(ImVec2(screen.x - 10.0f, screen.y - 10.0f), ImGuiCond_Always, ImVec2(1.0f, 1.0f));
    ImGui::Begin("Battle", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    if (ImGui::Button(m_SpeedText.c_str(), ImVec2(80, 0)))
        NextStepClick();
    ImGui::SameLine();
    if (ImGui::Button("Reset", ImVec2(80, 0)))
        ResetMatch();
    if (ImGui::Checkbox("Step by step", &m_AutoBattle))
        ChangeAutoBattle(m_AutoBattle);
    if (ImGui::Checkbox("Real time", &m_AutoBattle2))
        ChangeAutoBattle2(m_AutoBattle2);
    // Before wiring, a click would be lost when Update copies the battle's state over the
    // checkbox.
    ImGui::BeginDisabled(!m_Wired);
    if (ImGui::Checkbox("Auto cast", &m_CastSpells))
        ChangeAutoSpells(m_CastSpells);
    ImGui::EndDisabled();
    ImGui::End();
}

} // namespace Game
