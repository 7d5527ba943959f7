/*
 * Implements the waiting, page-opening, tab-switching and monster-activation steps of a guided
 * list, and the pointing hand that steps share. The two steps that point at a toggle lock the
 * screen through the one locker, with its hole over the toggle and the hand inside the hole, and
 * their Update keeps the hole in place. They read completion from the page's visibility or the
 * toggle's value and not from the press itself, so reaching that state by another way completes
 * them too. The locker is common to all steps, so a step starts with whatever state the one before
 * left on it.
 */
#include "ui/tutorial/GUIStep.h"

#include "engine/ui/RectTransform.h"
#include "foundation/events/EventManager.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/home/WinMain.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

namespace RUI
{

GUIStep::~GUIStep()
{
    // Covers a step that is dropped while still active, without a Deactivate.
    RemoveTapHelper();
}

GUIInvisibleLocker* GUIStep::Locker()
{
    return GUIInvisibleLocker::m_Instance();
}

void GUIStep::MakeTapHelper()
{
    GUIInvisibleLocker* locker = Locker();
    Engine::RectTransform* hole = locker ? locker->GetTransform() : nullptr;
    // A second call keeps the hand already there, so a step may be activated repeatedly. Without a
    // locker or its hole there is no place for a hand and none is made.
    if (m_TapHelper || !hole)
        return;
    auto info = PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::TapHelper, &PrefabManagerUI::GetPrefabInfoUI, nullptr, this, &hole->GetNode());
    m_TapHelper = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUI>(info);
    if (m_TapHelper && m_TapHelper->m_RectTransform)
        m_TapHelper->m_RectTransform->SetAnchoredPosition({0.0f, 0.0f});
}

void GUIStep::RemoveTapHelper()
{
    // The hand may have gone with the locker at the end of the run.
    if (m_TapHelper && !m_TapHelper->WasDestroyed())
        m_TapHelper->ReturnPrefab(this);
    m_TapHelper.reset();
}

void FollowWithHole(Engine::RectTransform* rect)
{
    if (GUIInvisibleLocker* locker = GUIStep::Locker(); locker && rect)
        locker->UpdateTransform(rect);
}

// Waiting

void GUIStepWait::Activate()
{
    // When the wait is not a locked one, the locker is left as it was found.
    if (GUIInvisibleLocker* locker = Locker(); locker && m_Locked)
        locker->InitLocker();
}

// Opening a page

GUIStepOpenPage::GUIStepOpenPage(GUIPageWindow* page, PageType pageType) : m_Page(page), m_PageType(pageType)
{
    m_Toggle = CurrentToggle();
}

ComplexToggle_New* GUIStepOpenPage::CurrentToggle() const
{
    const GUIPageWindow* page = m_Page.Get();
    const WinMain* main = page ? page->Parent() : nullptr;
    return main ? main->GetToggleForPage(m_PageType) : nullptr;
}

bool GUIStepOpenPage::IsComplete()
{
    // A page that is gone counts as done, since it could never become visible and the list would
    // stop here.
    return !m_Page || m_Page->isVisible();
}

void GUIStepOpenPage::Activate()
{
    // The tab of the layout on screen: the list may have been built in the other one.
    m_Toggle = CurrentToggle();
    MakeTapHelper();
    if (GUIInvisibleLocker* locker = Locker())
        locker->InitLocker(m_Toggle.Get());
}

void GUIStepOpenPage::Deactivate()
{
    RemoveTapHelper();
    // A press through the hole has already switched the locker off, but the page may have become
    // visible without one, and then the lock would still be on.
    if (GUIInvisibleLocker* locker = Locker())
        locker->TurnOff();
}

void GUIStepOpenPage::Update(float /*deltaTime*/)
{
    if (m_Toggle)
        FollowWithHole(m_Toggle->m_RTrsToAnimate.Get());
}

// Switching a tab

GUIStepSwitchToggle::GUIStepSwitchToggle(ComplexToggle_New* btn, bool val) : m_Toggle(btn), m_Value(val) {}

bool GUIStepSwitchToggle::IsComplete()
{
    // A tab that is gone cannot be switched: the list goes on rather than lock the screen for good.
    return !m_Toggle || m_Toggle->IsOn() == m_Value;
}

void GUIStepSwitchToggle::Activate()
{
    MakeTapHelper();
    if (GUIInvisibleLocker* locker = Locker())
        locker->InitLocker(m_Toggle.Get());
}

void GUIStepSwitchToggle::Deactivate()
{
    RemoveTapHelper();
}

void GUIStepSwitchToggle::Update(float /*deltaTime*/)
{
    if (m_Toggle)
        FollowWithHole(m_Toggle->m_RTrsToAnimate.Get());
}

// Waiting for an activation

GUIStepActivateMonster::GUIStepActivateMonster(Game::Main::EventManager* eventManager) : m_EventManager(eventManager)
{
    if (m_EventManager)
        m_EventManager->AddMyMonsterActivatedListener(this, &GUIStepActivateMonster::MyMonsterWasActivated);
}

GUIStepActivateMonster::~GUIStepActivateMonster()
{
    // The event manager must not keep a listener that points to a dropped step.
    Unsubscribe();
}

void GUIStepActivateMonster::MyMonsterWasActivated(MyMonster* /*monster*/)
{
    Unsubscribe();
    m_Complete = true;
}

void GUIStepActivateMonster::Unsubscribe()
{
    // Clearing the pointer makes a second call do nothing, so the destructor may follow an
    // activation that has already unsubscribed. The manager is held as a plain pointer and has to
    // outlive the step for as long as it listens.
    if (m_EventManager)
        m_EventManager->RemoveMyMonsterActivatedListener(this, &GUIStepActivateMonster::MyMonsterWasActivated);
    m_EventManager = nullptr;
}

} // namespace RUI
