/*
 * Shows a conversation one line at a time and also serves as the gesture hint for a super attack.
 * PrepareStoryMessage sets the first line and empties the queue, AddAdditionalMessage fills it,
 * and each tap reaches ExitClick, which starts a routine to show the next line or close the
 * window. Certain line keys open another window first, and the routine then waits on
 * m_WaitingForWindowToClose until that window reports back. The routines hold the dialog by handle
 * and test it after a wait, since it may be gone by then.
 */
#include "ui/tutorial/WinStoryMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIMessageBox.h"
#include "ui/framework/IGuiHost.h"
#include "ui/tutorial/IRunesTutorial.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinStoryMessage);

namespace
{
// Shared by all dialogs and not owned here. While it is null, the rune lines play as ordinary
// dialog lines.
IRunesTutorial* g_RunesTutorial = nullptr;
}

void WinStoryMessage::SetRunesTutorial(IRunesTutorial* tutorial)
{
    g_RunesTutorial = tutorial;
}

void WinStoryMessage::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_MessageBox", m_MessageBox);
    v.Ref("m_Background", m_Background);
    v.Ref("m_GestureImage", m_GestureImage);
    v.Ref("m_FingerImage", m_FingerImage);
}

// Prefers the host's clock and falls back to the engine's. ExitClick subtracts a stored reading
// from a new one, so both should come from the same source.
double WinStoryMessage::RealNow() const
{
    if (IGuiHost* host = GetGameManager())
        return host->LastRealTime();
    return Engine::Time::RealtimeSinceStartup();
}

void WinStoryMessage::InInitWindow()
{
    SetToDefaultState();
}

// Undoes what PrepareGestureTutorial changes in the layout: backdrop, box position and next
// button. It leaves m_CanCloseWindow alone; PrepareStoryMessage sets that back to true.
void WinStoryMessage::SetToDefaultState()
{
    if (m_Background)
        m_Background->SetActive(true);
    if (m_MessageBox)
    {
        m_MessageBox->ShowNextButton(true);
        m_MessageBox->SetMessagePosition(WinPosition::Center);
    }
    if (m_GestureImage)
        m_GestureImage->SetActive(false);
    if (m_FingerImage)
        m_FingerImage->SetActive(false);
}

void WinStoryMessage::ApplyNewText(const std::string& text)
{
    // Keeps the key and not the translated text, because CloseWithDelay compares it with the rune
    // phrases.
    m_CurrentMessage = text;
    if (m_MessageBox)
        m_MessageBox->SetHeroMessage(Game::LocalizeHelper::LocalizeString(text));
}

void WinStoryMessage::PrepareNewCharacter(CharacterName character)
{
    if (m_MessageBox)
        m_MessageBox->SetHeroName(Game::LocalizeHelper::LocalizeString(Game::Utils::ToStringCached(character)));
}

void WinStoryMessage::ShowSpeechBox(bool show)
{
    if (m_MessageBox)
        m_MessageBox->GetNode().SetActive(show);
}

// Has to come before AddAdditionalMessage, since it clears the queue. A callback still left from
// an earlier conversation is logged and replaced without being run.
void WinStoryMessage::PrepareStoryMessage(CharacterName character, const std::string& storyText, int /*animId*/,
                                          Callback callback)
{
    ApplyNewText(storyText);
    if (m_CloseCallback)
        Engine::Log::Error("Previous callback wasn't cleared -> probably a mistake");
    m_CloseCallback = std::move(callback);
    ++m_ConversationSerial;
    PrepareNewCharacter(character);
    if (IGuiHost* host = GetGameManager())
    {
        host->SetPageCamera(PageType::Game, true);
        host->PlayMessageSound();
    }
    m_NextMessages.clear();
    m_NextCharacter.clear();
    m_CanCloseWindow = true;
}

// The two lists are filled together, so that entry n of one is the speaker of entry n of the
// other.
void WinStoryMessage::AddAdditionalMessage(const std::string& storyText, int /*animId*/, CharacterName character)
{
    m_NextMessages.push_back(storyText);
    m_NextCharacter.push_back(character);
}

void WinStoryMessage::PrepareGestureTutorial(const std::string& storyText)
{
    if (m_MessageBox)
    {
        m_MessageBox->SetHeroName(Game::LocalizeHelper::LocalizeString(Vize));
        m_MessageBox->SetMessagePosition(WinPosition::Top);
        m_MessageBox->ShowNextButton(false);
    }
    if (m_Background)
        m_Background->SetActive(false);
    ApplyNewText(storyText);
    // With an empty queue, neither branch of ExitClick applies now, so a tap does nothing and the
    // cast has to close the hint.
    m_CanCloseWindow = false;
    SubscribeToSuperAttack(true);
}

void WinStoryMessage::SubscribeToSuperAttack(bool subscribe)
{
    // Subscribed once at most: a second gesture hint must not leave a listener that closes a later dialog.
    Game::Main::EventManager* bus = GetEventManager();
    if (!bus || subscribe == m_GestureSubscribed)
        return;
    if (subscribe)
        bus->AddMonsterSuperAttackWasCastedListener(this, &WinStoryMessage::MonsterSuperAttackWasCasted);
    else
        bus->RemoveMonsterSuperAttackWasCastedListener(this, &WinStoryMessage::MonsterSuperAttackWasCasted);
    m_GestureSubscribed = subscribe;
}

// The layout is restored before closing, so the next conversation does not open without backdrop
// and next button.
void WinStoryMessage::MonsterSuperAttackWasCasted(MonsterOnTheField* /*monster*/)
{
    SubscribeToSuperAttack(false);
    SetToDefaultState();
    CloseWindow();
}

void WinStoryMessage::ExitClick(GUIButtonBase* /*btn*/)
{
    // Taps are dropped while a line is changing, so two routines cannot work on the queue at once.
    // The time runs from InShow and not from each line: for a dialog shown at 10.0, a tap at 10.6
    // is ignored and one at 11.0 counts.
    if (m_Amating || RealNow() - m_ShowTime < MinShowTime)
        return;
    const Engine::Handle<WinStoryMessage> self(this);
    if (m_NextMessages.empty() && m_CanCloseWindow)
        RoutineHost::Start(CloseWithDelay(self));
    else if (!m_NextMessages.empty())
        RoutineHost::Start(HideAndShowMessage(self));
}

void WinStoryMessage::InShow()
{
    m_ShowTime = RealNow();
}

void WinStoryMessage::InHide()
{
    if (IGuiHost* host = GetGameManager())
        host->SetPageCamera(PageType::Game, false);
    // Taken out first: the callback may start the next conversation with a callback of its own.
    if (Callback callback = std::move(m_CloseCallback))
    {
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        // Otherwise PrepareStoryMessage, called from the callback, could take it for one that was
        // never cleared.
        m_CloseCallback = nullptr;
        callback();
    }
}

// Changes to the next queued line: hide the box, pause, run the window tied to that line if it has
// one, then show text and speaker. m_Amating stays true throughout and blocks taps.
Engine::Routine WinStoryMessage::HideAndShowMessage(Engine::Handle<WinStoryMessage> self)
{
    self->m_Amating = true;
    self->ShowSpeechBox(false);
    co_await Engine::WaitSeconds(LineChangeSeconds);
    if (!self)
        co_return;
    // The line is only looked at here and stays queued until its window is done, so the queue does
    // not look empty in the meantime.
    const std::string next = self->m_NextMessages.empty() ? std::string() : self->m_NextMessages.front();
    co_await CheckForActions(self, next);
    if (!self)
        co_return;
    // A new conversation may have emptied the queue meanwhile; then the line on screen stays.
    if (!self->m_NextMessages.empty())
    {
        self->ApplyNewText(self->m_NextMessages.front());
        self->m_NextMessages.erase(self->m_NextMessages.begin());
    }
    self->ShowSpeechBox(true);
    if (!self->m_NextCharacter.empty())
    {
        self->PrepareNewCharacter(self->m_NextCharacter.front());
        self->m_NextCharacter.erase(self->m_NextCharacter.begin());
    }
    if (IGuiHost* host = self->GetGameManager())
        host->PlayMessageSound();
    self->m_Amating = false;
}

// Looks at the line about to appear, so the daily bonus or rune step comes before the words. The
// key is taken by value because a coroutine can outlive its caller's string.
Engine::Routine WinStoryMessage::CheckForActions(Engine::Handle<WinStoryMessage> self, std::string nextName)
{
    const bool dailyBonus = nextName == DailyBonusPhrase;
    const bool giveRune = nextName == RunePhrase2;
    const bool engrave = nextName == RunePhrase3;
    if (!dailyBonus && !giveRune && !engrave)
        co_return;
    // Set before the window is opened: if done ran at once and the flag were set afterwards, the
    // wait below would not end.
    self->m_WaitingForWindowToClose = true;
    auto done = [self]
    {
        if (self)
            self->WindowWasClosed();
    };
    if (dailyBonus)
    {
        GUIMan* manager = self->m_MyManager();
        // With no daily bonus window to close, the flag is cleared right here, so the wait is over
        // at its first check.
        if (!manager || !manager->GetWindowByType(WinType::DailyBonus))
            self->WindowWasClosed();
        else
            manager->ShowDailyBonus(done, PrepareType::VisAndLocked);
    }
    else
    {
        // The dialog is off during the rune step and comes back after the wait. The daily bonus
        // branch leaves it on, hence the condition at the end.
        self->GetNode().SetActive(false);
        if (!g_RunesTutorial)
            self->WindowWasClosed();
        else if (giveRune)
            g_RunesTutorial->StartTutorialGiveRune(self->GetPlayerInfo(), done);
        else
            g_RunesTutorial->StartTutorialEngrave(self->GetPlayerInfo(), done);
    }
    co_await WaitForHookWindow(self);
    if (self && (giveRune || engrave))
        self->GetNode().SetActive(true);
}

Engine::Routine WinStoryMessage::WaitForHookWindow(Engine::Handle<WinStoryMessage> self)
{
    while (self && self->m_WaitingForWindowToClose)
        co_await Engine::EndOfFrame();
    co_await Engine::WaitSeconds(LineChangeSeconds);
}

// Runs when the last line is tapped away. If that line is RunePhrase2 or RunePhrase3, the next
// rune step starts and the dialog is not closed here; the step's callback brings the follow-up
// line.
Engine::Routine WinStoryMessage::CloseWithDelay(Engine::Handle<WinStoryMessage> self)
{
    const std::string current = self->m_CurrentMessage;
    if (g_RunesTutorial && current == RunePhrase2)
    {
        g_RunesTutorial->StartTutorialEngrave(self->GetPlayerInfo(),
                                              [self]
                                              {
                                                  if (self)
                                                      self->ShowRunesAdditionalText();
                                              });
        co_return;
    }
    if (g_RunesTutorial && current == RunePhrase3)
    {
        g_RunesTutorial->StartTutorialPowerUp(self->GetPlayerInfo(),
                                              [self]
                                              {
                                                  if (self)
                                                      self->ShowRunesAdditionalTextAfterPowerUp();
                                              });
        co_return;
    }
    if (self->m_WaitingForWindowToClose)
        co_await WaitForHookWindow(self);
    // Calls the base version by name. A plain ExitClick would reach this class's override, which
    // would start CloseWithDelay again instead of closing.
    if (self)
        self->GUIWindow::ExitClick(nullptr);
}

// Follows the engraving step. The line gets no callback, because tapping away RunePhrase3 makes
// CloseWithDelay start the power-up step.
void WinStoryMessage::ShowRunesAdditionalText()
{
    RoutineHost::Start(ShowRunesFollowUp(Engine::Handle<WinStoryMessage>(this), RunePhrase3, false));
}

// Follows the power-up step with the last rune line, whose callback is ContinueGame.
void WinStoryMessage::ShowRunesAdditionalTextAfterPowerUp()
{
    RoutineHost::Start(ShowRunesFollowUp(Engine::Handle<WinStoryMessage>(this), RunePhrase4, true));
}

// The key is a by-value parameter: the callers pass a literal, and a reference to the temporary
// string made from it would dangle after the first wait.
Engine::Routine WinStoryMessage::ShowRunesFollowUp(Engine::Handle<WinStoryMessage> self, std::string key,
                                                   bool continueGame)
{
    co_await Engine::WaitSeconds(LineChangeSeconds);
    // The rune windows the steps left open lie above the dialog: Vize speaks over the monsters page.
    if (self && self->m_MyManager())
        self->m_MyManager()->CloseAllWindowsButMain();
    while (self && self->m_MyManager())
    {
        Callback callback;
        if (continueGame)
            callback = [self]
            {
                if (self)
                    self->ContinueGame();
            };
        // The manager may refuse the line, so it is offered again each frame until it is taken or
        // the dialog or its manager is gone.
        if (self->m_MyManager()->ShowStoryMessage(key, callback, 2, CharacterName::Vize))
            co_return;
        co_await Engine::EndOfFrame();
    }
}

// Ends the rune steps first, then hands the game back to the host; either one may be absent.
void WinStoryMessage::ContinueGame()
{
    if (g_RunesTutorial)
        g_RunesTutorial->TutorialEnded();
    if (IGuiHost* host = GetGameManager())
        host->StartTutorialPractice();
}

} // namespace RUI
