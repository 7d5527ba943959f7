/*
 * Gives the main window's pages their common life cycle: InitPage looks up the canvas parts, then
 * Show and Hide switch them and run the InShow and InHide hooks. m_Shown records that the page is
 * the chosen one, while isVisible tells whether its canvas is on; a concealed page has the first
 * without the second. InitPage must come first, since isVisible stays false without a canvas.
 */
#include "ui/home/GUIPageWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasSwitch.h"
#include "ui/framework/GUIButtonBase.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageWindow);

void GUIPageWindow::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_BtnExit", m_BtnExit);
}

void GUIPageWindow::InitPage(WinMain* parent, PageType pType)
{
    m_Parent = parent;
    m_Canvas = GetComponent<Engine::Canvas>();
    m_GraphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
    m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    m_PType = pType;
    if (m_BtnExit)
        m_BtnExit->m_OnBtnClickClbck.Add(this, &GUIPageWindow::ExitClick);
    // Last, so that the hook can already use the parent, the type and the canvas.
    InInitPage();
}

void GUIPageWindow::Show()
{
    SetVisible(true);
    // A repeated Show turns the canvas on again but does not run the hook twice.
    if (!m_Shown)
    {
        m_Shown = true;
        InShow();
    }
}

void GUIPageWindow::Hide()
{
    if (m_Shown)
    {
        m_Shown = false;
        // Runs before the canvas goes off, so isVisible can still be true inside the hook.
        InHide();
    }
    SetVisible(false);
}

void GUIPageWindow::SetVisible(bool active)
{
    SwitchCanvas(m_Canvas, m_GraphicRaycaster, m_CanvasGroup, active);
}

bool GUIPageWindow::isVisible() const
{
    return m_Canvas && m_Canvas->Enabled();
}

void GUIPageWindow::ExitClick(GUIButtonBase* /*button*/)
{
    OnElementSwitchOff();
}

void GUIPageWindow::UpdateObject(float deltaTime)
{
    if (isVisible())
        InUpdateObject(deltaTime);
}

Engine::RectTransform* GUIPageWindow::GetRectTransform()
{
    return GetComponent<Engine::RectTransform>();
}

void GUIPageWindow::AddElementSwitchOffListener(const void* owner, SwitchOffListener listener)
{
    m_ElementOffCallback.emplace_back(owner, std::move(listener));
}

void GUIPageWindow::RemoveElementSwitchOffListener(const void* owner)
{
    // Removes every entry of the owner, however often it subscribed.
    std::erase_if(m_ElementOffCallback, [owner](const auto& entry) { return entry.first == owner; });
}

void GUIPageWindow::OnElementSwitchOff()
{
    // A listener may unsubscribe while it is told.
    for (const auto& [owner, listener] : std::vector(m_ElementOffCallback))
        listener(0);
}

} // namespace RUI
