/*
 * Drives one full-screen input blocker shared by the tutorial, loading and the arena wait. The
 * InitLocker overloads switch it on and set or clear the target, and ApplyTransform lays the hole
 * over the target's rectangle. A press on the hole goes through ButtonWasClicked, which switches
 * the blocker off and hands the press on once. Loading uses the same window and is told apart by
 * m_LoadingTime: while it is above zero, Update counts it down and RemoveLoading ends it.
 * InInitWindow has to run first, because it publishes the instance and finds the hole's rectangle.
 */
#include "ui/tutorial/GUIInvisibleLocker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/RectPlacement.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIInvisibleLocker);

namespace
{

/// World units per local unit of a rectangle, along x and y.
glm::vec2 WorldScale(const Engine::RectTransform& rect)
{
    // Corners 0 and 2 are diagonal opposites, so their difference is the world extent. A rectangle
    // 200 units wide that spans 100 world units gives 0.5; one without width or height gives 1,
    // which avoids a division by zero.
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    const Engine::RectTransform::Rect local = rect.GetRect();
    const float sx = local.width > 0.0f ? (corners[2].x - corners[0].x) / local.width : 1.0f;
    const float sy = local.height > 0.0f ? (corners[2].y - corners[0].y) / local.height : 1.0f;
    return {sx, sy};
}

} // namespace

void GUIInvisibleLocker::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    // The targets, the countdown and m_RectTrm are run-time state and are not visited;
    // InInitWindow derives m_RectTrm from m_Button.
    v.Ref("m_Button", m_Button);
    v.Ref("m_HoleMark", m_HoleMark);
    v.Ref("m_Loading", m_Loading);
    v.Ref("m_ArenaWaiting", m_ArenaWaiting);
    v.Ref("m_CancelBtn", m_CancelBtn);
    v.Ref("m_WaitingText", m_WaitingText);
}

void GUIInvisibleLocker::InInitWindow()
{
    s_Instance = this;
    if (m_Button)
    {
        m_Button->OnClick.Add(this, [this] { ButtonWasClicked(); });
        // Without m_Button this stays null, and then ApplyTransform and the steps' MakeTapHelper
        // do nothing.
        m_RectTrm = m_Button->GetComponent<Engine::RectTransform>();
    }
    ShowSpinner(false);
    UpdateHoleMark();
    if (m_CancelBtn)
        m_CancelBtn->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { CancelClicked(); });
    if (m_ArenaWaiting)
        m_ArenaWaiting->SetActive(false);
}

void GUIInvisibleLocker::Localize()
{
    if (m_WaitingText)
        m_WaitingText->SetText(Game::LocalizeHelper::LocalizeString("WaitingMatch"));
    if (m_CancelBtn)
        m_CancelBtn->SetLocalizedText("Cancel");
}

void GUIInvisibleLocker::InOnEnable()
{
    // The manager never stacks this window, so enabling it is what raises OnShow; OnDisable does
    // the same for OnHide.
    OnShow();
}

void GUIInvisibleLocker::OnDisable()
{
    OnHide();
}

void GUIInvisibleLocker::ShowSpinner(bool show)
{
    if (m_Loading)
        m_Loading->SetActive(show);
}

void GUIInvisibleLocker::UpdateHoleMark()
{
    if (m_HoleMark)
        m_HoleMark->SetActive(m_CallbackButton || m_CallbackToggle);
}

void GUIInvisibleLocker::InitLocker()
{
    m_CallbackButton.Reset();
    m_CallbackToggle.Reset();
    // Ends a countdown that may be running: Update would otherwise reach zero later and switch the
    // window off under the lock.
    m_LoadingTime = -1.0f;
    SetWindowActive(true);
    UpdateHoleMark();
}

void GUIInvisibleLocker::InitLocker(GUIButtonBase* btn)
{
    // RemoveLoading also switches the window off, so it has to come before SetWindowActive(true).
    if (m_LoadingTime > 0.0f)
        RemoveLoading();
    m_CallbackButton = btn;
    m_CallbackToggle.Reset();
    m_LoadingTime = -1.0f;
    SetWindowActive(true);
    UpdateHoleMark();
    // With null the hole keeps its last place, but ButtonWasClicked finds no target and ignores
    // the press.
    if (btn)
        ApplyTransform(btn->m_RectTransform());
}

void GUIInvisibleLocker::InitLocker(ComplexToggle_New* toggle)
{
    m_CallbackToggle = toggle;
    m_CallbackButton.Reset();
    m_LoadingTime = -1.0f;
    SetWindowActive(true);
    UpdateHoleMark();
    if (toggle)
        ApplyTransform(toggle->m_RTrsToAnimate.Get());
}

void GUIInvisibleLocker::ApplyTransform(Engine::RectTransform* rect)
{
    Engine::RectTransform* hole = m_RectTrm.Get();
    if (!rect || !hole)
        return;
    // The size is carried over in world units, so the hole fits its target even when their canvases scale
    // differently.
    const glm::vec2 targetScale = WorldScale(*rect);
    // The size is set in the units of the hole's parent, so that parent's scale is divided out: a
    // 100 by 50 target at scale 2, under a hole parent at scale 0.5, gives a hole of 400 by 200.
    const Engine::RectTransform* holeParent = hole->ParentRect();
    const glm::vec2 holeScale = holeParent ? WorldScale(*holeParent) : glm::vec2(1.0f);
    const glm::vec2 size = rect->Size() * targetScale / holeScale;
    hole->SetSizeDelta(size);
    hole->SetPivot(rect->Pivot());
    PlaceAtWorld(*hole, rect->GetTransform().Position());
}

void GUIInvisibleLocker::TurnOff()
{
    SetWindowActive(false);
}

void GUIInvisibleLocker::ButtonWasClicked()
{
    // A press without a target is swallowed and the lock stays on.
    if (!m_CallbackButton && !m_CallbackToggle)
        return;
    // Off before the target reacts: whatever the press starts sees an unlocked screen.
    SetWindowActive(false);
    // The hole passes one press: the targets are cleared before the press reaches them.
    const Engine::Handle<GUIButtonBase> button = m_CallbackButton;
    const Engine::Handle<ComplexToggle_New> toggle = m_CallbackToggle;
    m_CallbackButton.Reset();
    m_CallbackToggle.Reset();
    UpdateHoleMark();
    // The press reaches the target even when it is hidden or blocked: the step pointed at it.
    if (button)
        button->OnClick(button->m_Button.Get());
    if (toggle)
        toggle->FakeClick();
}

void GUIInvisibleLocker::InitLoading(float maxDuration)
{
    // Only a duration above zero counts down. With zero or less, Update and StopLoading both
    // ignore the loading, and RemoveLoading has to end it.
    m_LoadingTime = maxDuration;
    SetWindowActive(true);
    ShowSpinner(true);
}

void GUIInvisibleLocker::StopLoading()
{
    if (m_LoadingTime > 0.0f)
        RemoveLoading();
}

void GUIInvisibleLocker::RemoveLoading()
{
    ShowSpinner(false);
    m_LoadingTime = -1.0f;
    SetWindowActive(false);
}

void GUIInvisibleLocker::RemoveLoadingOnly()
{
    // The window stays on and a running countdown goes on, so input remains blocked until the time
    // is up or another call switches it off.
    ShowSpinner(false);
}

void GUIInvisibleLocker::SetWaitingArena(bool active)
{
    if (m_ArenaWaiting)
        m_ArenaWaiting->SetActive(active);
    if (active)
        InitLoading(ARENA_WAITING_SECONDS);
    else
        RemoveLoading();
}

TextButton* GUIInvisibleLocker::CancelButton() const
{
    return m_CancelBtn.Get();
}

void GUIInvisibleLocker::CancelClicked()
{
    if (IGuiHost* host = GetGameManager())
        host->CancelArena();
}

void GUIInvisibleLocker::Update()
{
    if (m_LoadingTime <= 0.0f)
        return;
    IGuiHost* host = GetGameManager();
    // The time left drops by the host's last frame time, or the engine's without a host. A loading
    // of 20 seconds at 0.25 seconds a frame ends on the 80th update.
    m_LoadingTime -= host ? host->LastDeltaTime() : Engine::Time::DeltaTime();
    if (m_LoadingTime <= 0.0f)
        RemoveLoading();
}

} // namespace RUI
