/*
 * Carries a window from set-up through showing, fitting and closing. The window is switched on and
 * off through its canvas while its node stays active, so "visible" (the node) and "canvas visible"
 * (drawn) are separate states. The manager pointer arrives in InitWindow or InitFromOutside, and
 * fitting to mode and screen waits until there is a manager and a first OnShow. The final
 * interface methods hold the guards and call the virtual In... hooks, which derived windows
 * override. A change of reference resolution arms a watch on the window's rect, which UpdateObject
 * polls.
 */
#include "ui/framework/GUIWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasSwitch.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IGuiHost.h"

#include <cmath>

namespace RUI
{

namespace
{

bool Approximately(float a, float b)
{
    // The tolerance is absolute for small values and relative for large ones: against 0 it is
    // 0.00001, at 1920 about 0.019.
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

ORV_REGISTER_COMPONENT(GUIWindow);

void GUIWindow::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_RaycastBackground", m_RaycastBackground);
    v.Ref("m_BtnExit", m_BtnExit);
    v.Ref("m_BtnBack", m_BtnBack);
    v.Ref("m_BtnBackground", m_BtnBackground);
}

void GUIWindow::Awake()
{
    SubscribeToEscapeButtons();
    m_Canvas = GetComponent<Engine::Canvas>();
    m_GraphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
    m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    m_CanvasScaler = GetComponent<Engine::CanvasScaler>();
    if (Engine::RectTransform* rect = m_RectTransform())
    {
        // A window that measures as empty is put on watch, so the first differing rect seen by
        // UpdateObject raises WindowRectWasChanged.
        const Engine::RectTransform::Rect r = rect->GetRect();
        if (Approximately(r.width, 0.0f) || Approximately(r.height, 0.0f) ||
            Approximately(GetTransform().LocalScale().x, 0.0f))
            SetCheckWindowRect(true);
    }
    // The hook runs last, so an override finds the components cached and the buttons wired.
    InAwake();
}

void GUIWindow::OnEnable()
{
    InOnEnable();
}

void GUIWindow::SubscribeToEscapeButtons()
{
    // Each route calls the override in force, so a window decides what its buttons do.
    if (GUIButtonBase* b = m_BtnExit.Get())
        b->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase* btn) { ExitClick(btn); });
    if (GUIButtonBase* b = m_BtnBack.Get())
        b->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase* btn) { BackClick(btn); });
    if (GUIButtonBase* b = m_BtnBackground.Get())
        b->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase* btn) { BackgroundClick(btn); });
}

GUIButtonBase* GUIWindow::ExitButton() const
{
    return m_BtnExit.Get();
}
GUIButtonBase* GUIWindow::BackButton() const
{
    return m_BtnBack.Get();
}
GUIButtonBase* GUIWindow::BackgroundButton() const
{
    return m_BtnBackground.Get();
}

Engine::RectTransform* GUIWindow::m_RectTransform() const
{
    return GetComponent<Engine::RectTransform>();
}

IGuiHost* GUIWindow::GetGameManager() const
{
    return m_Manager ? m_Manager->GetGameManager() : nullptr;
}

PlayerInfo* GUIWindow::GetPlayerInfo() const
{
    return m_Manager ? m_Manager->GetPlayerInfo() : nullptr;
}

Game::Main::EventManager* GUIWindow::GetEventManager() const
{
    return m_Manager ? m_Manager->GetEventManager() : nullptr;
}

void GUIWindow::UpdateObject(float deltaTime)
{
    // This asks for the node, not the canvas: a window whose canvas is off goes on updating while
    // its node is active.
    if (!isVisible())
        return;
    CheckWindowRect();
    InUpdateObject(deltaTime);
}

void GUIWindow::FitToGameMode(GUIGameMode guiGameMode)
{
    if (guiGameMode == m_CurrGUIGameMode || !isVisible())
        return;
    // The mode is stored only past the guard, so a window skipped while inactive is still fitted
    // by a later call with that mode.
    m_CurrGUIGameMode = guiGameMode;
    InFitToGameMode(guiGameMode);
}

void GUIWindow::FitToScaleChange(int currScrWidth, int currScrHeight)
{
    if (!isVisible())
        return;
    InFitToScaleChange(currScrWidth, currScrHeight);
    // The scale is computed after the hook, because the hook may change the reference resolution.
    CalcScale();
}

void GUIWindow::OnShow()
{
    if (m_Shown)
        return;
    // This mark must be set before the fitting call below, which does nothing without it.
    m_isShownFirstTime = true;
    m_Shown = true;
    TryHandleGameModeAndScale();
    InShow();
}

void GUIWindow::OnHide()
{
    // The hide counts only once the canvas is off; called while the window is still drawn, this
    // does nothing and m_Shown stays true.
    if (!m_Shown || isCanvasVisible())
        return;
    m_Shown = false;
    InHide();
}

bool GUIWindow::isVisible() const
{
    return GetNode().ActiveInHierarchy();
}

void GUIWindow::InitWindow(GUIMan* manager)
{
    // The node goes on and the canvas off, the resting state of a closed window.
    GetNode().SetActive(true);
    SetWindowActive(false);
    m_Manager = manager;
    InInitWindow();
    // This fits only a window that has been shown before; for a new one the fitting waits for its
    // first OnShow.
    TryHandleGameModeAndScale();
}

void GUIWindow::InitFromOutside(GUIMan* manager)
{
    m_Manager = manager;
    InInitWindow();
}

void GUIWindow::TryHandleGameModeAndScale()
{
    if (!m_Manager || !m_isShownFirstTime)
        return;
    FitToGameMode(GUIMan::m_GUIGameMode());
    FitToScaleChange(GUIMan::m_CurrScreenWidth, GUIMan::m_CurrScreenHeight);
}

void GUIWindow::Open(bool /*animate*/, const std::function<void(GUIWindow*)>& openDone)
{
    SetWindowActive(true);
    if (openDone)
        openDone(this);
}

void GUIWindow::PrepareForNextToOpen(PrepareType prepareType, bool /*animate*/,
                                     const std::function<void(GUIWindow*)>& prepareDone, GUIWindow* nextWindow)
{
    switch (prepareType)
    {
    case PrepareType::VisAndInter:
    case PrepareType::VisAndLocked:
        // VisAndLocked turns on the next window's raycast background and VisAndInter turns it off;
        // in both cases this window stays on beneath.
        if (nextWindow && nextWindow->m_RaycastBackground)
            nextWindow->m_RaycastBackground->SetActive(prepareType == PrepareType::VisAndLocked);
        SetWindowActive(true);
        break;
    case PrepareType::Hidden:
    case PrepareType::Closed:
        // UpdateObject may go on running for a switched-off window, so a pending rect watch is
        // dropped here rather than firing while it is hidden.
        SetCheckWindowRect(false);
        SetWindowActive(false);
        break;
    case PrepareType::None:
        break;
    }
    if (prepareDone)
        prepareDone(this);
}

// The manager closes the window before the callbacks run, so they may open something else on top
// of the finished close. Without a manager only the callbacks run.
void GUIWindow::CloseWindow()
{
    if (m_Manager)
        m_Manager->CloseWindow(this, PrepareType::Closed, true, true);
    CloseWindowCallback();
}

void GUIWindow::CloseWindowCallback()
{
    // Taken out before running, so that a callback added meanwhile waits for the next close.
    std::vector<Callback> callbacks = std::move(m_CloseWindowCallback);
    // A moved-from vector has an unspecified content; clearing it guarantees that it starts empty.
    m_CloseWindowCallback.clear();
    for (auto& callback : callbacks)
        if (callback)
            callback();
}

void GUIWindow::AddCloseCallback(Callback callback)
{
    if (callback)
        m_CloseWindowCallback.push_back(std::move(callback));
}

bool GUIWindow::isCanvasVisible() const
{
    return m_Canvas && m_Canvas->Enabled();
}

float GUIWindow::GetScale()
{
    CalcScale();
    return m_Scale;
}

void GUIWindow::CalcScale()
{
    const Engine::RectTransform* rect = m_RectTransform();
    const float w = rect ? rect->GetRect().width : 0.0f;
    const float screenH = static_cast<float>(Engine::Screen::Height());
    const float screenW = static_cast<float>(Engine::Screen::Width());
    // The canvas height is derived from its width and the screen's shape. A canvas 1280 wide on a
    // 1920x1080 screen gives 720, hence a scale of 1080 / 720 = 1.5. A missing rect or a zero size
    // gives 0 instead of a division by zero.
    const float h = screenW > 0.0f ? w * screenH / screenW : 0.0f;
    m_Scale = h > 0.0f ? screenH / h : 0.0f;
}

void GUIWindow::SetReferenceResoltuion(float x, float y)
{
    if (!m_CanvasScaler)
        return;
    const glm::vec2 current = m_CanvasScaler->ReferenceResolution();
    // An unchanged resolution returns before the watch is armed, since no new rect is to be
    // expected.
    if (Approximately(current.x, x) && Approximately(current.y, y))
        return;
    // The watch must be armed before the change: it records the present rect as the one to compare
    // with, and afterwards it could record the new one and miss the change.
    SetCheckWindowRect(true);
    m_CanvasScaler->SetReferenceResolution({x, y});
}

void GUIWindow::SetReferenceResoltuionForTest(float width)
{
    const float height = m_CanvasScaler ? m_CanvasScaler->ReferenceResolution().y : 0.0f;
    SetReferenceResoltuion(width, height);
}

void GUIWindow::InFitToGameMode(GUIGameMode /*guiGameMode*/)
{
    // The manager's current mode decides, not the argument.
    SetReferenceResoltuion(static_cast<float>(GUIMan::GetRefWidthForCurrMode()),
                           static_cast<float>(GUIMan::GetRefHeightForCurrMode()));
}

void GUIWindow::InFitToScaleChange(int /*currScrWidth*/, int /*currScrHeight*/)
{
    const float a = GUIMan::GetRefAspectForCurrMode();
    const float s = GUIMan::GetScreenAspect();
    const float h = static_cast<float>(GUIMan::GetRefHeightForCurrMode());
    if (a < s)
    {
        // A wider screen than the reference: the width grows so that the height keeps its meaning.
        const float currentHeight = m_CanvasScaler ? m_CanvasScaler->ReferenceResolution().y : h;
        // With a reference height of 720 and a screen aspect of 2.0 the width becomes 1440. A
        // screen no wider than the reference takes the plain reference size below.
        SetReferenceResoltuion(s * h, currentHeight);
        return;
    }
    SetReferenceResoltuion(static_cast<float>(GUIMan::GetRefWidthForCurrMode()), h);
}

void GUIWindow::SetCheckWindowRect(bool check)
{
    m_CheckWindowRect = check;
    // Disarming leaves the recorded values as they are; they are not read until the next arming
    // overwrites them.
    if (!check)
        return;
    m_WinScale = GetTransform().LocalScale().x;
    const Engine::RectTransform* rect = m_RectTransform();
    const Engine::RectTransform::Rect r = rect ? rect->GetRect() : Engine::RectTransform::Rect{};
    m_WinWidth = r.width;
    m_WinHeight = r.height;
}

void GUIWindow::CheckWindowRect()
{
    if (!m_CheckWindowRect)
        return;
    const Engine::RectTransform* rect = m_RectTransform();
    const Engine::RectTransform::Rect r = rect ? rect->GetRect() : Engine::RectTransform::Rect{};
    if (Approximately(m_WinScale, GetTransform().LocalScale().x) && Approximately(m_WinWidth, r.width) &&
        Approximately(m_WinHeight, r.height))
        return;
    // The watch fires once. It is cleared before the hook, so a hook that changes the resolution
    // can arm it again without losing that.
    m_CheckWindowRect = false;
    WindowRectWasChanged();
}

void GUIWindow::ExitClick(GUIButtonBase* /*btn*/)
{
    CloseWindow();
}

void GUIWindow::BackClick(GUIButtonBase* /*btn*/)
{
    CloseWindow();
}

void GUIWindow::BackgroundClick(GUIButtonBase* /*btn*/)
{
    CloseWindow();
}

void GUIWindow::EscapePressed()
{
    // Back wins over exit when both are bound. With neither, BackClick gets a null button, so
    // overrides must not rely on the argument.
    if (GUIButtonBase* back = m_BtnBack.Get())
        BackClick(back);
    else if (GUIButtonBase* exit = m_BtnExit.Get())
        ExitClick(exit);
    else
        BackClick(nullptr);
}

void GUIWindow::SetWindowActive(bool active)
{
    // The three components are those cached in Awake; until it has run, these pointers are null.
    SwitchCanvas(m_Canvas, m_GraphicRaycaster, m_CanvasGroup, active);
}

void GUIWindow::SetData(const std::any& /*meta*/, bool delayed)
{
    // Each call overwrites the mark, so an override that reads the meta data must also call this
    // base version to keep IsDelayedCall right.
    m_DelayedCall = delayed;
}

} // namespace RUI
