#pragma once

#include "foundation/util/VeskErrors.h"
#include "social/overlay/WinBase.h"

#include <string>

namespace Engine
{
class Node;
}

namespace VeskNet
{

class CustomInputField;

/// The first window of the overlay: signs the player up with an e-mail address, or in with its password; the
/// game then connects the chat, and the overlay moves on when the chat enters the global room.
class WelcomeWindow final : public WinBase
{
public:
    enum class Phase
    {
        EnterEmail = 0,
        EnterPassword = 1,
        NewAccountCreated = 2,
        Connecting = 3,
    };
    /// How long an answer may take before the window gives up on it as a connection error.
    static constexpr double ANSWER_TIMEOUT = 20.0;

    void Init(WinType type) override;
    void SetPhase(Phase phase);
    Phase GetPhase() const { return m_Phase; }

    void M_LoginInput_M_OnDoneClbck(CustomInputField& field);
    void M_PasswordInput_M_OnDoneClbck(CustomInputField& field);
    void RegistrationServiceResponse(VeskErrors error);
    void AuthServiceResponse(VeskErrors error);
    void PasswordPrevBtnClicked() { SetPhase(Phase::EnterEmail); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WelcomeWindow"; }

protected:
    void Update() override;

private:
    /// Shows the loader and returns the ticket of the answer now awaited.
    int AwaitAnswer();
    /// Takes the answer of that ticket; false for a late one.
    bool TakeAnswer(int ticket);

    Engine::Handle<CustomInputField> m_LoginInput;
    Engine::Handle<CustomInputField> m_PasswordInput;
    Engine::Handle<Engine::Button> m_LoginNextButton;
    Engine::Handle<Engine::Button> m_PasswordNextButton;
    Engine::Handle<Engine::Button> m_PasswordPrevButton;
    Engine::Handle<Engine::Text> m_WelcomeEmailPasswordText;
    Engine::Handle<Engine::Text> m_WelcomeEmailCreatedText;
    Engine::Handle<Engine::Button> m_NewAccountCreatedButton;
    Engine::Handle<Engine::Node> m_ConfirmationWasSentObj;
    Phase m_Phase = Phase::EnterEmail;
    std::string m_Email;
    int m_Ticket = 0;
    bool m_Waiting = false;
    double m_WaitingSince = 0.0;
};

} // namespace VeskNet
