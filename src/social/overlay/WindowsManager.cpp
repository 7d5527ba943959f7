/*
 * Switches between the overlay's windows and fits them to the screen. OpenWindow hides the active
 * window, remembers its type and shows the next; OpenPreviousWindow walks back along those types,
 * while the loader is switched apart from both. Update picks the reference resolution by the
 * screen's shape and lays the column over the chat area set by the showing screen. Init must come
 * first: it prepares the windows, records the laid-out column and installs the outside show and
 * hide hook.
 */
#include "social/overlay/WindowsManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/MainWindow.h"
#include "social/overlay/VeskNetExternalEvents.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(WindowsManager);

namespace
{
Engine::Handle<WindowsManager> g_Manager;
}

void WindowsManager::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Value("m_VisibleAtStart", m_VisibleAtStart);
    v.Ref("m_InviteBtn", m_InviteBtn);
    v.Ref("m_Column", m_Column);
    v.Refs("m_AllWindows", m_AllWindows);
}

void WindowsManager::Init(WinType type)
{
    WinBase::Init(type);
    g_Manager = this;
    // Recorded before Update can move the column, as FitColumn returns to these values when there
    // is no chat area.
    if (const Engine::RectTransform* column = m_Column.Get())
        m_LaidOutColumn = {column->AnchorMin(), column->AnchorMax(), column->Pivot(), column->SizeDelta(),
                           column->AnchoredPosition()};
    // The base Init has just hidden the overlay. The forced switch skips the hooks, as no window
    // is active yet.
    SetVisibleForced(m_VisibleAtStart);
    // A window's index becomes its type, so the list must follow the order of OverlayWinType: 0
    // Welcome, 1 Main, 2 Loader and so on. An empty slot is passed over but still counts.
    for (std::size_t i = 0; i < m_AllWindows.size(); ++i)
        if (WinBase* window = m_AllWindows[i].Get())
            window->Init(static_cast<WinType>(i));
    // The hook is held outside and may be called after this manager is gone; the handle then makes
    // it answer false.
    VeskNetExternalEvents::SetSetVisibleListener([handle = Engine::Handle<WindowsManager>(this)](bool visible)
                                                 { return handle.Get() ? handle.Get()->SetVisible(visible) : false; });
    if (Engine::Button* invite = m_InviteBtn.Get())
        invite->OnClick.Add(this, [this] { InviteClicked(); });
}

void WindowsManager::OnDestroy()
{
    // A manager that has been replaced must not remove the hook of its successor.
    if (g_Manager.Get() == this)
        VeskNetExternalEvents::SetSetVisibleListener(nullptr);
}

void WindowsManager::Update()
{
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if (width <= 0 || height <= 0)
        return;
    // 1920 by 1080 is wide, as 1920 exceeds 1404; 1280 by 1024 is not, as 1280 falls short of
    // 1331.2, and gets the narrow reference.
    const bool wide = static_cast<float>(width) > 1.3f * static_cast<float>(height);
    if (auto* scaler = GetNode().GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution(wide ? glm::vec2(1500.0f, 900.0f) : glm::vec2(500.0f, 900.0f));
    FitColumn();
}

void WindowsManager::FitColumn()
{
    Engine::RectTransform* column = m_Column.Get();
    Engine::RectTransform* parent = column ? column->ParentRect() : nullptr;
    if (!parent)
        return;
    const Engine::RectTransform* area = VeskNetExternalEvents::GetChatArea();
    if (!area || !area->GetNode().ActiveInHierarchy())
    {
        SetColumn(m_LaidOutColumn);
        return;
    }
    // Both canvases cover the screen: the area's corners, brought into the parent's space, give the column.
    glm::vec3 corners[4];
    area->GetWorldCorners(corners);
    const Engine::Transform& space = parent->GetNode().GetTransform();
    // Corners 0 and 2 are diagonal opposites, enough to describe the whole rectangle.
    const glm::vec2 low(space.InverseTransformPoint(corners[0]));
    const glm::vec2 high(space.InverseTransformPoint(corners[2]));
    const Engine::RectTransform::Rect frame = parent->GetRect();
    const glm::vec2 centre(frame.x + 0.5f * frame.width, frame.y + 0.5f * frame.height);
    // Anchors and pivot sit in the middle, so the position is counted from the parent's centre,
    // which is not its origin when its pivot is elsewhere. With the centre at (0, 0), corners
    // (100, -400) and (600, 400) give a size of 500 by 800 at (350, 0).
    SetColumn({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, high - low, 0.5f * (low + high) - centre});
}

// Needs a column; FitColumn has checked for one before either call.
void WindowsManager::SetColumn(const ColumnRect& rect)
{
    Engine::RectTransform* column = m_Column.Get();
    const ColumnRect now{column->AnchorMin(), column->AnchorMax(), column->Pivot(), column->SizeDelta(),
                         column->AnchoredPosition()};
    // Only a change moves it, so that an unchanged column does not lay out its windows again every frame.
    if (now == rect)
        return;
    column->SetAnchors(rect.m_AnchorMin, rect.m_AnchorMax);
    column->SetPivot(rect.m_Pivot);
    column->SetSizeDelta(rect.m_SizeDelta);
    column->SetAnchoredPosition(rect.m_Position);
}

bool WindowsManager::SetVisible(bool visible)
{
    if (!WinBase::SetVisible(visible))
        return false;
    // The active window's own flag stays set while the overlay is hidden, so its SetVisible would
    // see no change on the way back. Its hooks are therefore called directly.
    if (WinBase* active = m_ActiveWindow.Get())
    {
        if (visible)
            active->OnShow();
        else
            active->OnHide();
    }
    return true;
}

void WindowsManager::OpenWindow(WinType winType)
{
    WinBase* next = GetWinByType(winType);
    if (WinBase* active = m_ActiveWindow.Get())
    {
        // Opening the active window again adds nothing to the history, so "back" does not lead to
        // the same window.
        if (active->GetWinType() == winType)
            return;
        m_PreviousWindows.push_back(active->GetWinType());
        // The oldest entry is dropped, so the way back is limited to the last MaxWindowsCount
        // windows.
        if (m_PreviousWindows.size() > MaxWindowsCount)
            m_PreviousWindows.erase(m_PreviousWindows.begin());
        active->SetVisible(false);
        m_ActiveWindow.Reset();
    }
    // A type without a window leaves none active; the window just hidden can still be reached
    // through the history.
    m_ActiveWindow = next;
    if (next)
        next->SetVisible(true);
}

// The window being left is not remembered, so there is no way forward again. After Welcome, Main
// and Profile, the first call shows Main, the second Welcome, and a third changes nothing.
void WindowsManager::OpenPreviousWindow()
{
    if (m_PreviousWindows.empty())
        return;
    if (WinBase* active = m_ActiveWindow.Get())
        active->SetVisible(false);
    const WinType previous = m_PreviousWindows.back();
    m_PreviousWindows.pop_back();
    m_ActiveWindow = GetWinByType(previous);
    if (WinBase* window = m_ActiveWindow.Get())
        window->SetVisible(true);
}

WinBase* WindowsManager::GetWinByType(WinType winType) const
{
    const auto index = static_cast<std::size_t>(winType);
    // Count and other values past the list give null, and a negative one wraps to a huge index and
    // does too.
    return index < m_AllWindows.size() ? m_AllWindows[index].Get() : nullptr;
}

ChatWindow* WindowsManager::GetGlobalChatWindow() const
{
    // The cast also gives null for an empty slot or a window of another class; a global room
    // joined then gets a record without a window.
    auto* main = dynamic_cast<MainWindow*>(GetWinByType(WinType::Main));
    return main ? main->GetGlobalChat() : nullptr;
}

void WindowsManager::SetLoaderVisible(bool visible)
{
    // Goes around OpenWindow, so the loader neither replaces the active window nor enters the
    // history. Repeating the same value does nothing.
    if (WinBase* loader = GetWinByType(WinType::Loader))
        loader->SetVisible(visible);
}

bool WindowsManager::IsManagerVisible()
{
    const WindowsManager* manager = g_Manager.Get();
    return manager && manager->IsVisible();
}

WindowsManager* WindowsManager::GetManager()
{
    return g_Manager.Get();
}

void WindowsManager::InviteClicked()
{
    if (IOverlayHost* host = IOverlayHost::Current())
        host->OpenFriendsWindow();
}

} // namespace VeskNet
