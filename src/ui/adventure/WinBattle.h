#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <string>
#include <vector>

namespace Engine
{
class Text;
}

namespace RUI
{

class GUIMonstersInBattle;
class GUIStageName;
class TextButton;
class TextToggle;

/// The heads-up display over every fight: settings, speed and automatic-play controls, the match clock, the stage
/// banner and the two boss bars. The device Back key does nothing here, so the fight never loses its controls.
class WinBattle final : public GUIWindow, public IBattleWindow
{
public:
    void InInitWindow() override;
    void InShow() override;
    void InHide() override;
    void Localize() override;
    void InUpdateObject(float deltaTime) override;
    void BackClick(GUIButtonBase* btn) override;

    void HideBossBar();
    void HideStageName();
    void ShowBattleButtons(bool tutorialActive);
    /// The toggle is on while automatic play is off.
    void SetAutoPlay();
    void SetSpeed(float speed);
    void UpdateBattle(float deltaTime);

    /// "x" and the factor in its shortest decimal form: x1.5, x2, x3.
    static std::string SpeedText(float speed);
    /// "{caption}: mm:ss" for a whole number of seconds.
    static std::string ClockText(const std::string& caption, int seconds);

    std::vector<BossBar> GetBossHPBars() override;
    void ShowNewLevel(const DungeonLevel& level, int wave) override;
    void ShowText(const std::string& text) override;

    TextButton* SettingsButton() const { return m_BtnSettings.Get(); }
    TextButton* SpeedButton() const { return m_BtnSpeed.Get(); }
    TextToggle* AutoBattleToggle() const { return m_TglAutoBattle.Get(); }
    Engine::Text* TimeLeft() const { return m_TimeLeft.Get(); }
    GUIStageName* StageName() const { return m_StageName.Get(); }
    GUIMonstersInBattle* MonstersInfo() const { return m_MonstersInfoInBattle.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinBattle"; }

private:
    void SettingsWasClicked();
    void SpeedWasClicked();
    void AutoPlayWasClicked(TextToggle* toggle);

    Engine::Handle<TextButton> m_BtnSettings;
    Engine::Handle<TextButton> m_BtnSpeed;
    Engine::Handle<TextToggle> m_TglAutoBattle;
    Engine::Handle<Engine::Text> m_TimeLeft;
    Engine::Handle<GUIStageName> m_StageName;
    Engine::Handle<GUIMonstersInBattle> m_MonstersInfoInBattle;
    std::vector<Engine::Handle<Engine::RectTransform>> m_BossHPBar;
    int m_LastTimeLeftTime = 0;
};

} // namespace RUI
