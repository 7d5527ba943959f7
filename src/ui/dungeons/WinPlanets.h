#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/GUIWindow.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIMonsterButton;

/// The map of the story: one planet button per story planet in a zigzag column, each with its number and name, a
/// lock while closed, the stars of its cleared difficulties and the ship on the player's planet. An open planet
/// shows its drop panel over the map. The 3D world is hidden behind it; the screen fades through black on opening.
class WinPlanets : public GUIWindow
{
public:
    static constexpr float BlackAppearDuration = 0.3f;
    static constexpr float BlackDisappearDuration = 0.3f;
    static constexpr float LaunchCameraWait = 1.0f;

    /// The layout gives the first two; the rest are copied from them at start, alternating between the columns.
    std::vector<Engine::Handle<GUIMonsterButton>> m_PlanetButtons;
    /// The planet pictures, used in turn; hidden images that only lend their sprites.
    std::vector<Engine::Handle<Engine::UiImage>> m_PlanetSprites;
    Engine::Handle<Engine::RectTransform> m_ShipTrm;
    Engine::Handle<Engine::UiImage> m_BlackImage;
    Engine::Handle<Engine::Node> m_WindowStuff;
    Engine::Handle<Engine::Text> m_Title;

    void Handle_M_OnBtnClickClbck(GUIButtonBase* button);
    void SendWindowCloseEvent();
    bool IsAppearing() const { return m_Appearance.IsRunning(); }

    void InInitWindow() override;
    void InShow() override;
    void InHide() override;
    void ExitClick(GUIButtonBase* button) override;
    void BackClick(GUIButtonBase* button) override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinPlanets"; }

private:
    Engine::Routine AnimateAppearance();
    void Fill();
    void SetBlackAlpha(float alpha);

    const glm::vec4 m_ColorBlack{0.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 m_ColorInvisible{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::RoutineHandle m_Appearance;
};

} // namespace RUI
