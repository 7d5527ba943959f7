/*
 * Guides the player to press one button and completes on that button's click event. Activate
 * passes two gates, the availability callback and then the delay, before ActivateClick adds the
 * click listener, makes the hand and locks the screen around the button. Until then Update polls
 * the gates; afterwards it keeps the hole on the button. The run-time variants look their button
 * up by rune or name through GetButton, repeat the lookup while the step runs, and watch the
 * button's destruction so that no listener or hand stays behind on it.
 */
#include "ui/tutorial/GUIStepClickBtn.h"

#include "ui/dungeons/WinDungeons.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/runes/GUIRuneIcon.h"
#include "ui/runes/GUIRunesView.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/widgets/GUIDungeonButton.h"

namespace RUI
{

namespace
{
/// Delays up to this are not waited.
constexpr float SHORT_DELAY = 0.1f;
// A longer delay sets m_Delayed, but Activate still skips it up to SHORT_DELAY: 0.05 points at
// once, while 0.5 is counted down.
constexpr float DELAY_THRESHOLD = 0.01f;
} // namespace

GUIStepClickBtn::GUIStepClickBtn(GUIButtonBase* btn) : m_Button(btn) {}

GUIStepClickBtn::GUIStepClickBtn(GUIButtonBase* btn, AvailabilityCallback callback, float delay)
    : m_Button(btn), m_Delay(delay), m_AvailabilityCallback(std::move(callback)), m_Waiting(true),
      m_Delayed(delay > DELAY_THRESHOLD)
{
}

GUIStepClickBtn::~GUIStepClickBtn()
{
    // The click listener refers to this step, so it has to be removed before the step goes.
    SetButton(nullptr);
}

void GUIStepClickBtn::StopListening()
{
    // A null handle means the button is gone, and there is nothing left to remove the listener
    // from.
    if (m_Listening)
        if (GUIButtonBase* old = m_Button.Get())
            old->m_OnBtnClickClbck.Remove(this, &GUIStepClickBtn::OnButtonClicked);
    m_Listening = false;
}

void GUIStepClickBtn::SetButton(GUIButtonBase* btn)
{
    // Has to come before the assignment, because StopListening finds the old button through
    // m_Button.
    StopListening();
    m_Button = btn;
}

void GUIStepClickBtn::ForgetButton()
{
    RemoveTapHelper();
    SetButton(nullptr);
}

void GUIStepClickBtn::Activate()
{
    if (m_AvailabilityCallback && !m_AvailabilityCallback())
        return;
    m_Waiting = false;
    if (m_Delayed)
    {
        // With a delay of 0.5 the first call returns here. Update counts the delay down to zero or
        // below and calls again, and this time the test fails and the step goes on to point at the
        // button.
        if (m_Delay > SHORT_DELAY)
            return;
        m_Delayed = false;
    }
    ActivateClick();
}

void GUIStepClickBtn::ActivateClick()
{
    if (GUIButtonBase* button = m_Button.Get())
    {
        // ActivateClick may run again for the same button; the flag keeps the listener from being
        // added twice.
        if (!m_Listening)
            button->m_OnBtnClickClbck.Add(this, &GUIStepClickBtn::OnButtonClicked);
        m_Listening = true;
        MakeTapHelper();
    }
    // Without a button the screen stays locked with a hole that passes nothing.
    if (GUIInvisibleLocker* locker = Locker())
        locker->InitLocker(m_Button.Get());
}

void GUIStepClickBtn::Update(float deltaTime)
{
    if (m_Waiting)
    {
        if (m_AvailabilityCallback && m_AvailabilityCallback())
            Activate();
    }
    else if (!m_Delayed)
    {
        if (GUIButtonBase* button = m_Button.Get())
            FollowWithHole(button->m_RectTransform());
    }
    else
    {
        m_Delay -= deltaTime;
        // Activate tests the availability callback again. If it no longer holds, m_Delay stays at
        // or below zero and the call is repeated on each update until it does.
        if (m_Delay <= 0.0f)
            Activate();
    }
}

void GUIStepClickBtn::OnButtonClicked(GUIButtonBase* /*btn*/)
{
    StopListening();
    m_Complete = true;
}

void GUIStepClickBtn::ButtonWasDestroyed(PrefabInfoInitializer* /*init*/)
{
    ForgetButton();
}

// Rune power-up

GUIRunePowerUp::GUIRunePowerUp(GUIButtonBase* btn, WinRuneUpgrade* winRuneUpgrade)
    : GUIStepClickBtn(btn), m_WinRuneUpgrade(winRuneUpgrade)
{
}

void GUIRunePowerUp::Activate()
{
    // When the resources do not suffice or the window is gone, the step completes without a press,
    // so the list is not stuck on a power-up that cannot be made.
    if (m_WinRuneUpgrade && m_WinRuneUpgrade->IsResourcesEnough())
        GUIStepClickBtn::Activate();
    else
        m_Complete = true;
}

// Buttons found at run time

GUIStepButtonAtRuntime::~GUIStepButtonAtRuntime()
{
    // The destroy callback captures this step, so it has to be taken off the watched button.
    Adopt(nullptr);
}

void GUIStepButtonAtRuntime::Adopt(GUIButtonBase* btn)
{
    if (GUIButtonBase* old = m_Watched.Get())
        old->m_DestroyCallback.Remove(this);
    m_Watched = btn;
    if (btn)
        btn->m_DestroyCallback.Add(this,
                                   [this](PrefabInfoInitializer* init)
                                   {
                                       // Cleared first, so that a later Adopt does not try to
                                       // remove a callback from the button being destroyed.
                                       m_Watched = nullptr;
                                       ButtonWasDestroyed(init);
                                   });
}

void GUIStepButtonAtRuntime::Activate()
{
    // The lookup comes first, since both the destroy watch and the base activation work on
    // m_Button. It is repeated whenever Update calls Activate again after a wait or delay.
    SetButton(GetButton());
    Adopt(m_Button.Get());
    GUIStepClickBtn::Activate();
}

void GUIStepButtonAtRuntime::Update(float deltaTime)
{
    GUIStepClickBtn::Update(deltaTime);
    if (m_Complete || !IsPointing())
        return;
    // Looked up every frame: a pooled control may show another entry now without having gone back to its pool.
    GUIButtonBase* found = GetButton();
    if (found == m_Button.Get())
        return;
    // Takes the hand and the click listener off the old button before the new one is set; Adopt
    // then moves the destroy watch, or just drops it when nothing was found.
    ForgetButton();
    Adopt(found);
    if (!found)
        return;
    SetButton(found);
    // Calls ActivateClick and not Activate, so a replaced button does not go through the
    // availability check and the delay again.
    ActivateClick();
}

GUIStepRune::GUIStepRune(GUIRunesView* winRunes, std::shared_ptr<Game::Main::Rune> rune)
    : m_RunesView(winRunes), m_Rune(std::move(rune))
{
}

GUIButtonBase* GUIStepRune::GetButton()
{
    // Null while the view has no icon for the rune; Update asks again on later frames.
    GUIRuneIcon* icon = m_RunesView ? m_RunesView->GetRuneBtn(m_Rune) : nullptr;
    return icon ? icon->Button() : nullptr;
}

GUIStepDung::GUIStepDung(WinDungeons* winDung) : m_WinDung(winDung) {}

GUIStepDungStory::GUIStepDungStory(WinDungeons* winDung, std::string storyName)
    : GUIStepDung(winDung), m_StoryName(std::move(storyName))
{
}

GUIStepDungStoryLevel::GUIStepDungStoryLevel(WinDungeons* winDung, std::string levelName)
    : GUIStepDung(winDung), m_LevelName(std::move(levelName))
{
}

GUIButtonBase* GUIStepDungStory::GetButton()
{
    return m_WinDung ? m_WinDung->GetDungeonStory(m_StoryName) : nullptr;
}

GUIButtonBase* GUIStepDungStoryLevel::GetButton()
{
    return m_WinDung ? m_WinDung->GetDungeonLevel(m_LevelName) : nullptr;
}

} // namespace RUI
