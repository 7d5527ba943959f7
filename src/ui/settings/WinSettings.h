#pragma once

#include "foundation/types/GameMode.h"
#include "foundation/util/VeskErrors.h"
#include "ui/framework/GUIWindow.h"

#include <array>
#include <string>

namespace Engine
{
class Text;
class Toggle;
} // namespace Engine

namespace RUI
{

struct BindConflict;
class GUIProgressBar;
class TextButton;

/// The settings window over the home page or a fight: the player id and version, the two volumes, the camera and
/// quality switches, and the buttons to the language, help and elements windows, log sending, the privacy page,
/// the tutorial note and Give up. Every option is applied and stored at once by its owner; the window keeps only
/// the send-logs cooldown. Promo code, save, forum and the game-services buttons are hidden, reset and quit are
/// greyed out: the handlers stay for a layout that binds them.
class WinSettings final : public GUIWindow
{
public:
    enum class SocialLinks : int
    {
        Forum = 0,
        GooglePlay = 1,
        GooglePlayLeaders = 2,
        Count = 3,
    };

    static constexpr float SEND_LOGS_COOLDOWN = 10.0f;
    static constexpr const char* VERSION_FORMAT = "PlayerID: {1}\nGame Version: {0}";
    static constexpr const char* FORUM_PATH = "index.php?/forum/49-orvandel/";

    void InInitWindow() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    void GameModeChanged(GameMode mode);

    void ChangeLanguage(GUIButtonBase* button);
    void OpenFAQ(GUIButtonBase* button);
    void ElementsWasClicked(GUIButtonBase* button);
    void GiveUpWasClicked(GUIButtonBase* button);
    void SendLogsClicked(GUIButtonBase* button);
    void PrivacyClicked(GUIButtonBase* button);
    void TutorialCompleted(GUIButtonBase* button);
    void OpenPromocode(GUIButtonBase* button);
    void SaveClicked(GUIButtonBase* button);
    void ResetWasClicked(GUIButtonBase* button);
    void QuitWasClicked(GUIButtonBase* button);
    void ForumClicked(GUIButtonBase* button);
    /// Not bound by the window: a layout may.
    void GPClicked(GUIButtonBase* button);
    void GPLeadersClicked(GUIButtonBase* button);
    void DiscrodClicked(GUIButtonBase* button);

    void OnSoundsVolumeChanged(float value);
    void OnMusicVolumeChanged(float value);
    void OnCameraAnimChanged(bool value);
    void OnHQChanged(bool value);

    void SetGooglePlayAuthorized(bool authorized);
    void OnBinded(VeskErrors error, const BindConflict& conflict);

    float SendLogsCooldown() const { return m_SendLogsCooldown; }
    TextButton* Button(const char* field) const;
    Engine::Text* VersionText() const { return m_VersionText.Get(); }
    GUIProgressBar* MusicVolume() const { return m_MusicVolume.Get(); }
    GUIProgressBar* SoundsVolume() const { return m_SoundsVolume.Get(); }
    Engine::Toggle* CameraToggle() const { return m_CameraToggle.Get(); }
    Engine::Toggle* HQToggle() const { return m_HQToggle.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinSettings"; }

private:
    void GiveUpConfirmed();
    void TutorialRequired();
    void UpdateGiveUp();
    void WriteSendLogsCaption();

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_VersionText;
    Engine::Handle<Engine::Text> m_MusicText;
    Engine::Handle<Engine::Text> m_SoundsText;
    Engine::Handle<Engine::Text> m_CameraToggleText;
    Engine::Handle<Engine::Text> m_HQToggleText;
    Engine::Handle<TextButton> m_LanguageBtn;
    Engine::Handle<TextButton> m_ResetBtn;
    Engine::Handle<TextButton> m_BtnPromocode;
    Engine::Handle<TextButton> m_FAQBtn;
    Engine::Handle<TextButton> m_QuitBtn;
    Engine::Handle<TextButton> m_SendLogsBtn;
    Engine::Handle<TextButton> m_GiveUpBtn;
    Engine::Handle<TextButton> m_ShowElements;
    Engine::Handle<TextButton> m_PrivacyPolicy;
    Engine::Handle<TextButton> m_SaveBtn;
    Engine::Handle<TextButton> m_TutorialBtn;
    std::vector<Engine::Handle<TextButton>> m_SocialBtns;
    Engine::Handle<GUIProgressBar> m_MusicVolume;
    Engine::Handle<GUIProgressBar> m_SoundsVolume;
    Engine::Handle<Engine::Toggle> m_CameraToggle;
    Engine::Handle<Engine::Toggle> m_HQToggle;
    float m_SendLogsCooldown = -1.0f;
    bool m_Subscribed = false;
};

} // namespace RUI
