/*
 * Runs the sign-up and sign-in dialogue as a small state machine, in which the phase decides what
 * parts are on. A submitted address goes to the host for registration, and a duplicate-record
 * answer turns the dialogue to the password. Both requests share one wait: AwaitAnswer raises the
 * loader and numbers the request, TakeAnswer admits the answer with the current number, and Update
 * ends a wait that lasts too long. A successful sign-in stops at the Connecting phase, and the
 * window is then replaced from outside.
 */
#include "social/overlay/WelcomeWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/util/EmailValidator.h"
#include "gamedata/localization/TextFormat.h"
#include "social/overlay/CustomInputField.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/WindowsManager.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(WelcomeWindow);

namespace
{

// Switches the part's whole node. A part missing from the layout is skipped, so SetPhase needs no
// checks of its own.
void Show(Engine::Component* part, bool on)
{
    if (part)
        part->GetNode().SetActive(on);
}

void SetLoader(bool on)
{
    if (WindowsManager* manager = WindowsManager::GetManager())
        manager->SetLoaderVisible(on);
}

} // namespace

void WelcomeWindow::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Ref("m_LoginInput", m_LoginInput);
    v.Ref("m_PasswordInput", m_PasswordInput);
    v.Ref("m_LoginNextButton", m_LoginNextButton);
    v.Ref("m_PasswordNextButton", m_PasswordNextButton);
    v.Ref("m_PasswordPrevButton", m_PasswordPrevButton);
    v.Ref("m_WelcomeEmailPasswordText", m_WelcomeEmailPasswordText);
    v.Ref("m_WelcomeEmailCreatedText", m_WelcomeEmailCreatedText);
    v.Ref("m_NewAccountCreatedButton", m_NewAccountCreatedButton);
    v.Ref("m_ConfirmationWasSentObj", m_ConfirmationWasSentObj);
}

// Meant to run once per window: the field callbacks are appended, so a second call would register
// each handler twice.
void WelcomeWindow::Init(WinType type)
{
    WinBase::Init(type);
    SetPhase(Phase::EnterEmail);
    if (CustomInputField* login = m_LoginInput.Get())
        login->m_OnDoneClbck.push_back([this](CustomInputField& field) { M_LoginInput_M_OnDoneClbck(field); });
    if (CustomInputField* password = m_PasswordInput.Get())
        password->m_OnDoneClbck.push_back([this](CustomInputField& field) { M_PasswordInput_M_OnDoneClbck(field); });
    if (Engine::Button* back = m_PasswordPrevButton.Get())
        back->OnClick.Add(this, [this] { PasswordPrevBtnClicked(); });
    // The "next" buttons submit their fields, as Enter does.
    const std::pair<Engine::Button*, CustomInputField*> nexts[] = {{m_LoginNextButton.Get(), m_LoginInput.Get()},
                                                                   {m_PasswordNextButton.Get(), m_PasswordInput.Get()}};
    // A button without its field, or a field without its button, gets no click handler.
    for (auto [button, field] : nexts)
        if (button && field)
            button->OnClick.Add(this,
                                [handle = Engine::Handle<CustomInputField>(field)]
                                {
                                    // The field is looked up at the click, as it may be gone by
                                    // then. OnDone leads to the handlers registered above, so a
                                    // click and Enter take the same path.
                                    if (CustomInputField* f = handle.Get(); f && !f->GetText().empty())
                                        f->OnDone();
                                });
}

// Sets the inputs, buttons and texts from the phase alone, whatever phase came before, so going
// back from the password needs no undoing.
void WelcomeWindow::SetPhase(Phase phase)
{
    m_Phase = phase;
    Show(m_LoginInput.Get(), phase == Phase::EnterEmail);
    Show(m_LoginNextButton.Get(), phase == Phase::EnterEmail);
    Show(m_PasswordInput.Get(), phase == Phase::EnterPassword);
    Show(m_PasswordNextButton.Get(), phase == Phase::EnterPassword);
    Show(m_PasswordPrevButton.Get(), phase == Phase::EnterPassword);
    Show(m_WelcomeEmailPasswordText.Get(), phase == Phase::EnterPassword);
    // The two closing phases share one text part and differ in its wording; in the entry phases it
    // is hidden.
    const bool message = phase == Phase::NewAccountCreated || phase == Phase::Connecting;
    Show(m_WelcomeEmailCreatedText.Get(), message);
    Show(m_NewAccountCreatedButton.Get(), phase == Phase::NewAccountCreated);
    if (phase == Phase::EnterPassword && m_WelcomeEmailPasswordText)
        m_WelcomeEmailPasswordText->SetText(Game::FormatText("Greetings {0},\nPlease enter your password.", {m_Email}));
    if (m_WelcomeEmailCreatedText)
    {
        // The text contains an address typed by the player, which should appear as typed and not
        // be read as markup.
        m_WelcomeEmailCreatedText->SetRichText(false);
        if (phase == Phase::NewAccountCreated)
            m_WelcomeEmailCreatedText->SetText(
                Game::FormatText("New account {0}\nwas Succesfully created!", {m_Email}));
        else if (phase == Phase::Connecting)
            m_WelcomeEmailCreatedText->SetText(
                Game::FormatText("Welcome back {0}\nI'm conneting to the server now!", {m_Email}));
    }
    // The entry phases leave the note as it was; the two closing phases switch it.
    if (Engine::Node* note = m_ConfirmationWasSentObj.Get())
    {
        if (phase == Phase::NewAccountCreated)
            note->SetActive(true);
        else if (phase == Phase::Connecting)
            note->SetActive(false);
    }
}

// Callers check m_Waiting first, since there is room for one wait at a time. The number rises with
// every request: if request 1 times out and request 2 is sent, a late answer to 1 no longer
// matches.
int WelcomeWindow::AwaitAnswer()
{
    SetLoader(true);
    m_Waiting = true;
    m_WaitingSince = Engine::Time::RealtimeSinceStartup();
    return ++m_Ticket;
}

bool WelcomeWindow::TakeAnswer(int ticket)
{
    // The number alone is not enough: after a timeout m_Ticket still equals the old request's
    // number until the next one is sent, and m_Waiting is what turns that answer away.
    if (!m_Waiting || ticket != m_Ticket)
        return false;
    m_Waiting = false;
    SetLoader(false);
    return true;
}

void WelcomeWindow::M_LoginInput_M_OnDoneClbck(CustomInputField& field)
{
    // Kept beyond this step, because SignIn and the texts of the later phases use it.
    m_Email = field.GetText();
    IOverlayHost* host = IOverlayHost::Current();
    if (m_Email.empty() || !host || m_Waiting)
        return;
    if (!Game::Utils::EmailValidator::Validate(m_Email, true, true))
    {
        host->ShowError(VeskErrors::InvalidEmail);
        return;
    }
    // The wait is set up before the request goes out, so an answer given inside the call itself is
    // accepted too. The callback holds a handle because the window may be gone when the answer
    // comes.
    const int ticket = AwaitAnswer();
    host->RegisterEmail(m_Email,
                        [handle = Engine::Handle<WelcomeWindow>(this), ticket](VeskErrors error)
                        {
                            if (WelcomeWindow* window = handle.Get(); window && window->TakeAnswer(ticket))
                                window->RegistrationServiceResponse(error);
                        });
}

// DuplicateRecord means that the address already has an account, so it is a step forward and not
// an error. Other errors leave the phase alone, and the player can submit again.
void WelcomeWindow::RegistrationServiceResponse(VeskErrors error)
{
    if (error == VeskErrors::NoError)
        SetPhase(Phase::NewAccountCreated);
    else if (error == VeskErrors::DuplicateRecord)
        SetPhase(Phase::EnterPassword);
    else if (IOverlayHost* host = IOverlayHost::Current())
        host->ShowError(error);
}

void WelcomeWindow::M_PasswordInput_M_OnDoneClbck(CustomInputField& field)
{
    IOverlayHost* host = IOverlayHost::Current();
    if (field.GetText().empty() || !host || m_Waiting)
        return;
    const int ticket = AwaitAnswer();
    // The password is passed straight from the field and not kept in the window, unlike the
    // address.
    host->SignIn(m_Email, field.GetText(),
                 [handle = Engine::Handle<WelcomeWindow>(this), ticket](VeskErrors error)
                 {
                     if (WelcomeWindow* window = handle.Get(); window && window->TakeAnswer(ticket))
                         window->AuthServiceResponse(error);
                 });
}

// After a failure the phase is unchanged, so the password field stays up for another try.
void WelcomeWindow::AuthServiceResponse(VeskErrors error)
{
    if (error == VeskErrors::NoError)
        SetPhase(Phase::Connecting);
    else if (IOverlayHost* host = IOverlayHost::Current())
        host->ShowError(error);
}

// Clearing m_Waiting also retires the ticket, so the late answer has no effect after the error is
// shown. A request sent at 100.0 is still awaited at 120.0 and given up on the first update after
// that.
void WelcomeWindow::Update()
{
    // An answer that never comes (an unreadable reply ends a call without one) must not leave the loader up.
    if (m_Waiting && Engine::Time::RealtimeSinceStartup() - m_WaitingSince > ANSWER_TIMEOUT)
    {
        m_Waiting = false;
        SetLoader(false);
        if (IOverlayHost* host = IOverlayHost::Current())
            host->ShowError(VeskErrors::ConnectionError);
    }
}

} // namespace VeskNet
