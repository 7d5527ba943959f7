/*
 * Shows and hides a window through its canvas and raycaster while its node stays active.
 * SetVisible compares with the window's own flag, switches both components and then runs the hook,
 * and the exit and menu buttons hand over to the window manager. Init has to come first, because
 * it finds the components that the switching works on.
 */
#include "social/overlay/WinBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "social/overlay/OverlayLabel.h"
#include "social/overlay/WindowsManager.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(WinBase);

void WinBase::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_MenuBtn", m_MenuBtn);
    v.Ref("m_ExitBtn", m_ExitBtn);
    v.Ref("m_Header", m_Header);
}

void WinBase::Init(WinType type)
{
    m_WinType = type;
    m_Canvas = GetNode().GetComponent<Engine::Canvas>();
    m_GraphicRaycaster = GetNode().GetComponent<Engine::GraphicRaycaster>();
    // The flag starts out true in the class; without this the first SetVisible(true) would count
    // as no change and skip OnShow.
    m_Visible = false;
    // Off before the node goes active, so that a window does not flash up during setup.
    SwitchCanvas(false);
    GetNode().SetActive(true);
    if (Engine::Button* exit = m_ExitBtn.Get())
        exit->OnClick.Add(this, [this] { ExitClicked(); });
    if (Engine::Button* menu = m_MenuBtn.Get())
        menu->OnClick.Add(this, [this] { MainMenuClicked(); });
}

// A window opened while the overlay is hidden has its own flag set and still gives false here, as
// it does without a manager.
bool WinBase::IsVisible() const
{
    const WindowsManager* manager = WindowsManager::GetManager();
    return m_Visible && manager && manager->IsVisible();
}

bool WinBase::SetVisible(bool visible)
{
    if (visible == m_Visible)
        return false;
    // The state changes before the hook runs, so OnShow and OnHide already see the new value.
    SetVisibleForced(visible);
    if (visible)
        OnShow();
    else
        OnHide();
    return true;
}

void WinBase::SetVisibleForced(bool visible)
{
    m_Visible = visible;
    SwitchCanvas(visible);
}

void WinBase::OnShow()
{
    // The texts follow the language chosen since the last show.
    for (OverlayLabel* label : GetNode().GetComponentsInChildren<OverlayLabel>(true))
        label->Localize();
}

void WinBase::SwitchCanvas(bool on)
{
    if (Engine::Canvas* canvas = m_Canvas.Get())
        canvas->SetEnabled(on);
    if (Engine::GraphicRaycaster* raycaster = m_GraphicRaycaster.Get())
        raycaster->SetEnabled(on);
}

void WinBase::ExitClicked()
{
    if (WindowsManager* manager = WindowsManager::GetManager())
        manager->OpenPreviousWindow();
}

void WinBase::MainMenuClicked()
{
    if (WindowsManager* manager = WindowsManager::GetManager())
        manager->OpenWindow(WinType::MainMenu);
}

} // namespace VeskNet
