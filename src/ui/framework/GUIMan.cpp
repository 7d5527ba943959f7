/*
 * Runs the windows of the interface: it connects them to the game host, keeps the open ones in a
 * stack with the top one last, and lets queued windows in one at a time. Start passes the manager
 * to the current host, whose GUIWasLoaded calls Init, and no key is handled before Init is done.
 * Opening and closing share one path, OpenWindow, since closing a window means opening the one
 * beneath it. UpdateObject drives the stack, the tutorial and the queue, while Update only handles
 * keys.
 */
#include "ui/framework/GUIMan.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventManager.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUISmallMessage.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/IMainWindow.h"
#include "ui/tutorial/GUITutorial.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMan);

namespace
{
// Not owned: whoever sets the host has to replace or clear it before the host is destroyed.
IGuiHost* g_Host = nullptr;
}

IGuiHost* IGuiHost::Current()
{
    return g_Host;
}

void IGuiHost::SetCurrent(IGuiHost* host)
{
    g_Host = host;
}

void IGuiHost::GUIWasLoaded(GUIMan& manager)
{
    manager.Init(*this);
}

std::string_view WinTypeName(WinType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table, negative ones included since the cast makes them huge, gets the
    // table's last name.
    return index < std::size(WIN_TYPE_NAMES) ? WIN_TYPE_NAMES[index] : WIN_TYPE_NAMES[std::size(WIN_TYPE_NAMES) - 1];
}

void GUIMan::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_AllWindows", m_AllWindows);
    v.Ref("m_EmptyWindow", m_EmptyWindow);
    v.Ref("m_SmallMessage", m_SmallMessage);
}

void GUIMan::SetWindow(WinType type, GUIWindow* window)
{
    // The window of type value n lives in slot n - 1. Value 3 goes to slot 2, and a shorter list
    // first grows to three entries, the gaps staying empty.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || type >= WinType::Count)
        return;
    if (m_AllWindows.size() <= static_cast<std::size_t>(index))
        m_AllWindows.resize(static_cast<std::size_t>(index) + 1);
    m_AllWindows[static_cast<std::size_t>(index)] = window;
}

void GUIMan::SetSmallMessage(GUISmallMessage* toast)
{
    m_SmallMessage = toast;
}

void GUIMan::ResetShared()
{
    s_GUIGameMode = GUIGameMode::None;
    m_CurrScreenWidth = 0;
    m_CurrScreenHeight = 0;
}

void GUIMan::Start()
{
    // Without a host Init never runs here, so m_Initialised stays false and Update ignores the
    // keyboard.
    IGuiHost* host = IGuiHost::Current();
    if (!host)
    {
        Engine::Log::Error("no GM to start initialization");
        return;
    }
    host->GUIWasLoaded(*this);
}

void GUIMan::OnDestroy()
{
    // Its steps leave the bus while the bus is still there.
    m_GUITutorial.reset();
    // The bus must not keep a listener on a destroyed manager. Clearing the host also makes
    // GetEventManager and GetPlayerInfo return null from here on.
    if (m_GameMan)
    {
        if (Game::Main::EventManager* bus = m_GameMan->GetEventManager())
            bus->RemoveGameModeChangeListener(this, &GUIMan::GameModeChange);
        m_GameMan = nullptr;
    }
}

void GUIMan::Init(IGuiHost& gameMan)
{
    m_GameMan = &gameMan;
    if (!m_GUITutorial)
        m_GUITutorial = std::make_unique<GUITutorial>(*this);
    if (Game::Main::EventManager* bus = m_GameMan->GetEventManager())
        bus->AddGameModeChangeListener(this, &GUIMan::GameModeChange);
    UpdateGameOrientation();
    InitWindows();
    // The windows have received the manager by now, and this call sets m_WinMain, which
    // GetMainWindow reads below.
    ShowMain();
    LocalizeEverything();
    if (IMainWindow* main = GetMainWindow())
        main->WindowsWereInitialised();
    m_Initialised = true;
}

void GUIMan::InitWindows()
{
    for (auto& window : m_AllWindows)
        if (window)
            window->InitWindow(this);
    // An overlay that is also in the list was initialised by the loop above and must not be
    // initialised twice.
    if (m_EmptyWindow && std::find(m_AllWindows.begin(), m_AllWindows.end(), m_EmptyWindow) == m_AllWindows.end())
    {
        m_EmptyWindow->InitWindow(this);
        // The overlay of the flying rewards is never stacked, so nothing else would ever switch it on.
        m_EmptyWindow->SetWindowActive(true);
    }
}

void GUIMan::ShowMain()
{
    // The main window is whichever sits in the first slot. If that is empty, OpenWindow refuses
    // the null and the stack stays as it was.
    GUIWindow* main = m_AllWindows.empty() ? nullptr : m_AllWindows.front().Get();
    for (auto& window : m_AllWindows)
        if (window && window.Get() != main)
            window->SetWindowActive(false);
    m_WinMain = main;
    OpenWindow(main, PrepareType::None, false, false);
}

IMainWindow* GUIMan::GetMainWindow() const
{
    // Null also when the main window does not implement the interface, so callers have to check.
    return dynamic_cast<IMainWindow*>(m_WinMain.Get());
}

Game::Main::EventManager* GUIMan::GetEventManager() const
{
    return m_GameMan ? m_GameMan->GetEventManager() : nullptr;
}

PlayerInfo* GUIMan::GetPlayerInfo() const
{
    return m_GameMan ? m_GameMan->GetPlayerInfo() : nullptr;
}

GUIWindow* GUIMan::GetWindowByType(WinType winType) const
{
    const int index = static_cast<int>(winType) - 1;
    // Once ShowMain has chosen a main window, it is returned from there rather than from the list.
    if (winType == WinType::Main && m_WinMain)
        return m_WinMain.Get();
    if (index < 0 || index >= static_cast<int>(m_AllWindows.size()))
    {
        Engine::Log::Error("Didnt find win in the list{}", WinTypeName(winType));
        return nullptr;
    }
    return m_AllWindows[static_cast<std::size_t>(index)].Get();
}

GUIWindow* GUIMan::Locker() const
{
    // GetWindowByType would log an error for a list without this slot, and Update asks on every
    // frame.
    const auto index = static_cast<std::size_t>(WinType::WinLocker) - 1;
    return index < m_AllWindows.size() ? m_AllWindows[index].Get() : nullptr;
}

std::vector<GUIWindow*> GUIMan::CommonWindows() const
{
    // Entries whose window was destroyed are skipped, so positions here can differ from those in
    // m_CommonWindows.
    std::vector<GUIWindow*> windows;
    for (const auto& window : m_CommonWindows)
        if (window)
            windows.push_back(window.Get());
    return windows;
}

GUIWindow* GUIMan::GetCurrentCommonWindow() const
{
    for (auto it = m_CommonWindows.rbegin(); it != m_CommonWindows.rend(); ++it)
        if (*it)
            return it->Get();
    return nullptr;
}

GUIWindow* GUIMan::GetParentOfCommonWindow(const GUIWindow* window) const
{
    // The parent is the nearest living window beneath: in [Main, A, B] the parent of B is A, and
    // Main has none.
    const std::vector<GUIWindow*> windows = CommonWindows();
    auto it = std::find(windows.begin(), windows.end(), window);
    if (!window || it == windows.end() || it == windows.begin())
        return nullptr;
    return *(it - 1);
}

bool GUIMan::isCommonWindowInStack(const GUIWindow* window) const
{
    return window && std::find(m_CommonWindows.begin(), m_CommonWindows.end(), window) != m_CommonWindows.end();
}

void GUIMan::AddCommonWindowToStack(GUIWindow* window)
{
    if (!window)
        return;
    // Removed first, so a window is in the stack at most once. Adding A to [A, B, C] gives [B, C,
    // A].
    std::erase(m_CommonWindows, window);
    m_CommonWindows.emplace_back(window);
}

void GUIMan::RemoveCommonWindowFromStack(GUIWindow* window)
{
    if (isCommonWindowInStack(window))
        LeaveStack(window);
}

void GUIMan::LeaveStack(GUIWindow* window)
{
    std::erase(m_CommonWindows, window);
    // However a queued window leaves (closed, closed over, swept by CloseAllWindowsButMain), the queue must hear
    // of it, or it would wait for good.
    if (window->IsDelayedCall())
    {
        // The mark goes together with the count, so CloseWindow, which tests the mark afterwards,
        // does not subtract a second time.
        window->ClearDelayedCall();
        m_OpenedDelayedWindowsCount = std::max(0, m_OpenedDelayedWindowsCount - 1);
    }
}

bool GUIMan::MoveWindowOnTopOfStack(GUIWindow* window)
{
    if (!window)
        return false;
    if (!isCommonWindowInStack(window))
    {
        Engine::Log::Error("No WINDOW in stack");
        return false;
    }
    AddCommonWindowToStack(window);
    return true;
}

bool GUIMan::OpenWindow(GUIWindow* windowToOpen, PrepareType currPrepareType, bool animateCurr, bool animateNext)
{
    // The member is set for the length of one opening. A window that tries to open another from
    // its prepare, open, show or hide step during that time is refused with false.
    if (m_NextCommonWindowToOpen || !windowToOpen)
        return false;
    m_NextCommonWindowToOpen = windowToOpen;
    if (GUIWindow* current = GetCurrentCommonWindow())
    {
        // Only a window prepared as Closed leaves the stack. With the other types it stays beneath
        // the new one and can be returned to.
        if (currPrepareType == PrepareType::Closed)
            LeaveStack(current);
        current->PrepareForNextToOpen(
            currPrepareType, animateCurr, [](GUIWindow* prepared) { prepared->OnHide(); }, windowToOpen);
    }
    AddCommonWindowToStack(windowToOpen);
    windowToOpen->Open(animateNext, [](GUIWindow* opened) { opened->OnShow(); });
    m_NextCommonWindowToOpen = nullptr;
    return true;
}

bool GUIMan::OpenWindow(WinType windowType, PrepareType currPrepareType, bool animateCurr, bool animateNext,
                        Callback closeClb)
{
    // None means going back to the parent. From [Main, A, B] with Closed, B leaves and A is opened
    // again, which gives [Main, A]; a lone window has no parent, so nothing happens.
    GUIWindow* window =
        windowType == WinType::None ? GetParentOfCommonWindow(GetCurrentCommonWindow()) : GetWindowByType(windowType);
    // Registered before the guard is asked: a refused opening keeps its close callback.
    if (window)
        window->AddCloseCallback(std::move(closeClb));
    return OpenWindow(window, currPrepareType, animateCurr, animateNext);
}

void GUIMan::CloseWindow(GUIWindow* window, PrepareType currPrepareType, bool animateCurr, bool animateNext)
{
    // The window is brought to the top first, because None always works on the top one. Closing A
    // in [Main, A, B] with Closed makes it [Main, B, A], then opens B and leaves [Main, B].
    if (MoveWindowOnTopOfStack(window))
        OpenWindow(WinType::None, currPrepareType, animateCurr, animateNext, nullptr);
    // Still marked here if it was not in the stack, or was prepared with a type other than Closed
    // and so never went through LeaveStack.
    if (window && window->IsDelayedCall())
    {
        window->ClearDelayedCall();
        m_OpenedDelayedWindowsCount = std::max(0, m_OpenedDelayedWindowsCount - 1);
    }
}

void GUIMan::CloseAllWindowsButMain()
{
    // Counted before the loop, since each round takes one window off. Four windows need three
    // rounds, and the one at the bottom remains.
    const int n = static_cast<int>(CommonWindows().size()) - 1;
    for (int i = 0; i < n; ++i)
        OpenWindow(WinType::None, PrepareType::Closed, false, false, nullptr);
    if (s_GUIGameMode == GUIGameMode::Horizontal)
        if (IMainWindow* main = GetMainWindow())
            main->SwitchFirstHorizontalContainer(1);
}

void GUIMan::SwitchPage(PageType pageType)
{
    // Tested before anything is closed: outside vertical mode a request for the Game page leaves
    // the open windows alone.
    if (pageType == PageType::Game && s_GUIGameMode != GUIGameMode::Vertical)
        return;
    CloseAllWindowsButMain();
    if (IMainWindow* main = GetMainWindow())
        main->SwitchPage(pageType);
}

void GUIMan::AddDelayedWindow(GUIWindow* window, std::any metaData)
{
    // Only queued here. UpdateDelayedWindows opens the entries in order of arrival and hands over
    // the data then.
    m_EventWindows.push_back({Engine::Handle<GUIWindow>(window), std::move(metaData)});
}

void GUIMan::UpdateObject(float deltaTime)
{
    CheckScreenSizeChange(deltaTime);
    UpdateWindows(deltaTime);
    if (m_GUITutorial)
        m_GUITutorial->UpdateObject(deltaTime);
    // Comes after the windows' update, so a queued window opened here gets its first update from
    // UpdateWindows on the next frame.
    UpdateDelayedWindows(deltaTime);
}

void GUIMan::UpdateWindows(float deltaTime)
{
    // A window may open or close others while it updates, so the stack is copied first; into a list kept between
    // frames (a nested call gets an empty one of its own), and as handles, since a closed window may be gone.
    std::vector<Engine::Handle<GUIWindow>> windows;
    windows.swap(m_WindowsToUpdate);
    windows.assign(m_CommonWindows.begin(), m_CommonWindows.end());
    for (const auto& window : windows)
        if (window)
            window->UpdateObject(deltaTime);
    windows.clear();
    m_WindowsToUpdate.swap(windows);
}

void GUIMan::UpdateDelayedWindows(float deltaTime)
{
    // The timer stands still while the queue is empty or a queued window is still open.
    if (m_EventWindows.empty() || m_OpenedDelayedWindowsCount != 0)
        return;
    m_TimeToCheckDelayedWindows -= deltaTime;
    if (m_TimeToCheckDelayedWindows > 0.0f)
        return;
    // Restarted before the checks below, so an attempt that opens nothing also waits a full
    // interval before the next.
    m_TimeToCheckDelayedWindows = c_DelayedWindowsInterval;
    WindowInfo& head = m_EventWindows.front();
    GUIWindow* window = head.m_Window.Get();
    if (!window)
    {
        // A window that no longer exists would hold the queue back for good.
        m_EventWindows.erase(m_EventWindows.begin());
        return;
    }
    // The entry stays at the head and is tried again later, which keeps the order of the queue.
    if (window->isCanvasVisible() || !m_GameMan || !m_GameMan->CanShowEventMessages())
        return;
    if (!OpenWindow(window, PrepareType::VisAndLocked, true, true))
        return;
    // The data is moved out first, because head refers into the vector and is no longer valid
    // after the erase.
    std::any meta = std::move(head.m_Meta);
    m_EventWindows.erase(m_EventWindows.begin());
    window->SetData(meta, true);
    // Holds the rest of the queue back until LeaveStack or CloseWindow takes it down again.
    ++m_OpenedDelayedWindowsCount;
}

void GUIMan::Update()
{
    if (!m_Initialised)
        return;
    // While the locker is on, the screen belongs to the tutorial step or the loading: no key reaches a window.
    if (GUIWindow* locker = Locker(); locker && locker->isCanvasVisible())
        return;
    if (Engine::Input::GetKeyDown(Engine::Key::Escape))
        if (GUIWindow* top = GetCurrentCommonWindow())
            top->EscapePressed();
    // The top window is asked for anew: if Escape has just closed one, Enter in the same frame
    // reaches the window that came up.
    if (Engine::Input::GetKeyDown(Engine::Key::Return) || Engine::Input::GetKeyDown(Engine::Key::KeypadEnter))
        if (GUIWindow* top = GetCurrentCommonWindow())
            top->EnterPressed();
}

void GUIMan::GameModeChange(GameMode mode)
{
    if (mode != GameMode::PrepareForDungeon && mode != GameMode::PrepareForArena)
        return;
    // Clearing the stack first puts the battle window directly over the bottom one, so going back
    // from it does not reveal an older window.
    CloseAllWindowsButMain();
    OpenWindow(WinType::Battle, PrepareType::Hidden, false, false, nullptr);
}

void GUIMan::LocalizeEverything()
{
    for (auto& window : m_AllWindows)
        if (window)
            window->Localize();
}

GUITutorial* GUIMan::GetGUITutorial() const
{
    return dynamic_cast<GUITutorial*>(m_GUITutorial.get());
}

void GUIMan::MakeHintForButton(GUIButtonBase* btn)
{
    // Only one hint exists at a time, and m_TapHelper doubles as the flag for it. Further requests
    // are refused until RemoveTapHelper clears it.
    if (m_TapHelper)
    {
        Engine::Log::Error("Hint is already taken");
        return;
    }
    Engine::RectTransform* rect = btn ? btn->m_RectTransform() : nullptr;
    if (!rect)
        return;
    auto info = PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::TapHelper, &PrefabManagerUI::GetPrefabInfoUI, nullptr, this, &rect->GetNode());
    m_TapHelper = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUI>(info);
    if (!m_TapHelper)
        return;
    if (m_TapHelper->m_RectTransform)
        m_TapHelper->m_RectTransform->SetAnchoredPosition({0.0f, 0.0f});
    // Subscribed only once the hint exists, so a failed request leaves no handler on the button.
    btn->m_OnBtnClickClbck.Add(this, &GUIMan::RemoveTapHelper);
}

void GUIMan::RemoveTapHelper(GUIButtonBase* btn)
{
    // The handler takes itself off, so later clicks on this button cannot remove a hint that
    // belongs to another.
    if (btn)
        btn->m_OnBtnClickClbck.Remove(this, &GUIMan::RemoveTapHelper);
    // The hand may already be gone with a button that was destroyed.
    if (m_TapHelper && !m_TapHelper->WasDestroyed())
        m_TapHelper->ReturnPrefab(this);
    m_TapHelper.reset();
}

void GUIMan::TestWindow(float width)
{
    if (GUIWindow* top = GetCurrentCommonWindow())
        top->SetReferenceResoltuionForTest(width);
}

void GUIMan::ShowCommonStack() const
{
    // Listed from the bottom to the top, living windows only, so index 0 is the lowest.
    const std::vector<GUIWindow*> windows = CommonWindows();
    for (std::size_t i = 0; i < windows.size(); ++i)
        Engine::Log::Error("i= {}/ {}", i, windows[i]->GetNode().Name());
}

} // namespace RUI
