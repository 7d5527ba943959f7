#pragma once

#include "foundation/assets/PrefabManager.h"
#include "ui/framework/GUIWindow.h"

#include <functional>
#include <string>
#include <vector>

class MonsterOnTheField;

namespace RUI
{

class GUIMessageBox;
class IRunesTutorial;

/// The story dialog: the story characters speak one line at a time, with the speaker's name above it and a queue
/// of further lines that the player taps through. It also carries the gesture hint shown while the player must
/// draw a super attack, and the line hooks of the runes tutorial. Its routines run on the animation host and go
/// on while its own node is off.
///
/// Two close callbacks are kept apart: the conversation's (m_CloseCallback) runs inside InHide, during the
/// manager's transition, so it cannot open a window; the window base's runs after the transition and can.
class WinStoryMessage final : public GUIWindow
{
public:
    using Callback = std::function<void()>;
    using CharacterName = PrefabManager::CharacterName;

    static constexpr const char* DailyBonusPhrase = "tut_zuzu4_3";
    static constexpr const char* RunePhrase2 = "tut_runes_2";
    static constexpr const char* RunePhrase3 = "tut_runes_3";
    static constexpr const char* RunePhrase4 = "tut_runes_4";
    static constexpr const char* Vize = "Vize";
    /// Seconds of real time before a tap counts.
    static constexpr double MinShowTime = 1.0;
    static constexpr float LineChangeSeconds = 0.5f;

    /// Starts a new conversation. The animation id is taken and not acted on.
    void PrepareStoryMessage(CharacterName character, const std::string& storyText, int animId, Callback callback);
    void AddAdditionalMessage(const std::string& storyText, int animId, CharacterName character);
    /// The gesture hint: no backdrop, box at the top, no next button; only a cast super attack closes it.
    void PrepareGestureTutorial(const std::string& storyText);
    void MonsterSuperAttackWasCasted(MonsterOnTheField* monster);
    void SetToDefaultState();
    void WindowWasClosed() { m_WaitingForWindowToClose = false; }
    void ShowRunesAdditionalText();
    void ShowRunesAdditionalTextAfterPowerUp();
    void ContinueGame();

    const std::string& CurrentMessage() const { return m_CurrentMessage; }
    const std::vector<std::string>& NextMessages() const { return m_NextMessages; }
    bool IsChangingLine() const { return m_Amating; }
    bool CanCloseWindow() const { return m_CanCloseWindow; }
    bool IsWaitingForWindow() const { return m_WaitingForWindowToClose; }
    bool HasConversationCallback() const { return static_cast<bool>(m_CloseCallback); }
    /// Rises with every conversation prepared, so that a waiting talk player can tell it was replaced.
    int ConversationSerial() const { return m_ConversationSerial; }
    GUIMessageBox* MessageBox() const { return m_MessageBox.Get(); }

    static void SetRunesTutorial(IRunesTutorial* tutorial);

    void ExitClick(GUIButtonBase* btn) override;
    void InInitWindow() override;
    void InShow() override;
    void InHide() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinStoryMessage"; }

private:
    void ApplyNewText(const std::string& text);
    void PrepareNewCharacter(CharacterName character);
    void ShowSpeechBox(bool show);
    void SubscribeToSuperAttack(bool subscribe);
    double RealNow() const;

    static Engine::Routine HideAndShowMessage(Engine::Handle<WinStoryMessage> self);
    static Engine::Routine CheckForActions(Engine::Handle<WinStoryMessage> self, std::string nextName);
    static Engine::Routine WaitForHookWindow(Engine::Handle<WinStoryMessage> self);
    static Engine::Routine CloseWithDelay(Engine::Handle<WinStoryMessage> self);
    static Engine::Routine ShowRunesFollowUp(Engine::Handle<WinStoryMessage> self, std::string key, bool continueGame);

    Engine::Handle<GUIMessageBox> m_MessageBox;
    Engine::Handle<Engine::Node> m_Background;
    Engine::Handle<Engine::Node> m_GestureImage;
    Engine::Handle<Engine::Node> m_FingerImage;
    Callback m_CloseCallback;
    bool m_CanCloseWindow = true;
    std::string m_CurrentMessage;
    std::vector<std::string> m_NextMessages;
    std::vector<CharacterName> m_NextCharacter;
    bool m_Amating = false;
    bool m_WaitingForWindowToClose = false;
    double m_ShowTime = 0.0;
    bool m_GestureSubscribed = false;
    int m_ConversationSerial = 0;
};

} // namespace RUI
