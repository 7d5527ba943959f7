/*
 * Keeps a set of pages in step with one tab bar: the switcher reports a chosen tab to PageChange,
 * which shows that page, hides the others and passes its type on through m_PageChangeClbck. A
 * page's index in m_Pages doubles as its tab index. The container takes its place behind the tabs
 * only with the first Show, which subscribes it to the switcher. Concealing is a layer on top: it
 * turns drawing off while switching goes on underneath.
 */
#include "ui/home/GUIPageContainer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIElementSwitcher.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/home/IHomeHost.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageContainer);

void GUIPageContainer::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Switcher", m_Switcher);
    v.Refs("m_Pages", m_Pages);
    v.Value("m_DefaultPageIndex", m_DefaultPageIndex);
    v.Ref("m_Canvas", m_Canvas);
    v.Ref("m_CanvasGroup", m_CanvasGroup);
}

std::vector<ISwitchElement*> GUIPageContainer::Elements() const
{
    std::vector<ISwitchElement*> elements;
    // An empty handle goes in as null instead of being skipped, so that element indices keep
    // matching m_Pages.
    for (const auto& page : m_Pages)
        elements.push_back(page.Get());
    return elements;
}

void GUIPageContainer::ClampDefaultPage()
{
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high. With three pages a stored 7 becomes 2.
    m_DefaultPageIndex = std::clamp(m_DefaultPageIndex, 0, std::max(0, static_cast<int>(m_Pages.size()) - 1));
}

void GUIPageContainer::Show(int /*unused*/)
{
    if (!m_Switcher)
        return;
    const std::vector<ISwitchElement*> elements = Elements();
    if (m_Init)
    {
        m_Init = false;
        m_Switcher->m_OnElemSetCurrClbck.Add(this, &GUIPageContainer::PageChange);
        m_Switcher->SubscribeToPages(elements);
        ClampDefaultPage();
    }
    GetNode().SetActive(true);
    // The pages are shared by both layouts' containers: the shown one takes them into its own area.
    Engine::Node& area = m_Switcher->m_Content ? m_Switcher->m_Content->GetNode() : GetNode();
    for (const auto& page : m_Pages)
    {
        // When the switcher has no content area the container's own node is used. A page that is
        // itself the area is skipped, as a node cannot be its own parent.
        if (!page || &page->GetNode() == &area)
            continue;
        page->GetNode().SetParent(&area, false);
        if (Engine::RectTransform* rect = page->GetRectTransform())
        {
            // Corner anchors with zero offsets stretch the page over the whole area, whatever
            // rectangle it had under its former parent.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
    }
    // m_LastPage is -1 until PageChange has accepted a page, so the default counts only before
    // that: last 2 and default 0 reopen page 2.
    int current = m_LastPage >= 0 ? m_LastPage : m_DefaultPageIndex;
    current = std::clamp(current, 0, std::max(0, static_cast<int>(m_Pages.size()) - 1));
    m_Switcher->Show(elements, current, m_DefaultPageIndex);
}

void GUIPageContainer::Hide()
{
    if (m_Switcher)
        m_Switcher->Reset();
    GetNode().SetActive(false);
}

void GUIPageContainer::SwitchToPage(int index)
{
    if (m_Switcher)
        m_Switcher->SetCurrentElement(index);
}

void GUIPageContainer::PageChange(int index)
{
    // Tested before the range check, so the tab works in a container with fewer than five pages
    // too. The branch returns before m_LastPage is written, so the social tab is never remembered
    // as the page to come back to.
    if (index == SOCIAL_TAB)
    {
        // The social tab of the five-page bar opens the web app and leaves the page shown before on screen.
        if (IHomeHost* host = IHomeHost::Current())
            host->OpenSocial();
        if (m_LastPage >= 0 && m_LastPage != SOCIAL_TAB)
            SwitchToPage(m_LastPage);
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_Pages.size()))
        return;
    m_LastPage = index;
    for (int i = 0; i < static_cast<int>(m_Pages.size()); ++i)
    {
        GUIPageWindow* page = m_Pages[static_cast<std::size_t>(i)].Get();
        if (!page)
            continue;
        if (i == index)
        {
            // Show turns the page's canvas on, so a concealed container has to turn it off again.
            // The page still counts as Shown, which is how Reveal finds it later.
            page->Show();
            if (m_Concealed)
                page->SetVisible(false);
        }
        else
            page->Hide();
    }
    // Raised after the loop, so listeners find the old page already hidden. An empty slot raises
    // nothing.
    if (GUIPageWindow* page = m_Pages[static_cast<std::size_t>(index)].Get())
        m_PageChangeClbck.Raise(page->PType());
}

ComplexToggle_New* GUIPageContainer::GetToogleForPage(PageType page) const
{
    const auto toggles = GetToggles();
    const auto i = static_cast<std::size_t>(page);
    return i < toggles.size() ? toggles[i].Get() : nullptr;
}

std::span<const Engine::Handle<ComplexToggle_New>> GUIPageContainer::GetToggles() const
{
    if (!m_Switcher)
        return {};
    return m_Switcher->GetToggles();
}

bool GUIPageContainer::isVisible() const
{
    return GetNode().ActiveSelf() && GetNode().ActiveInHierarchy();
}

void GUIPageContainer::UpdateObject(float deltaTime)
{
    if (!isVisible())
        return;
    if (m_Switcher)
        m_Switcher->UpdateObject(deltaTime);
    // Calls the hook directly, because visibility has just been tested and the page's UpdateObject
    // would test it again.
    for (const auto& page : m_Pages)
        if (page && page->isVisible())
            page->InUpdateObject(deltaTime);
}

void GUIPageContainer::Localize()
{
    // Hidden pages are included; otherwise a page opened after a change of language would show old
    // texts.
    for (const auto& page : m_Pages)
        if (page)
            page->Localize();
}

// Concealed pages stay hidden whatever is switched meanwhile, by tabs or by a change of layout.
void GUIPageContainer::Reveal()
{
    m_Concealed = false;
    if (m_Canvas && m_CanvasGroup)
    {
        m_Canvas->SetEnabled(true);
        m_CanvasGroup->SetInteractable(true);
    }
    // Only the page marked Shown returns. SetVisible is used instead of Show because the page was
    // never hidden logically, so InShow must not run again.
    for (const auto& page : m_Pages)
        if (page && page->Shown())
            page->SetVisible(true);
}

void GUIPageContainer::Conceal()
{
    // PageChange reads this flag, so a page chosen from now on is marked Shown but not drawn.
    m_Concealed = true;
    if (m_Canvas && m_CanvasGroup)
    {
        m_Canvas->SetEnabled(false);
        m_CanvasGroup->SetInteractable(false);
    }
    for (const auto& page : m_Pages)
        if (page)
            page->SetVisible(false);
}

void GUIPageContainer::RevealSwitcher()
{
    if (m_Switcher)
        m_Switcher->Reveal();
}

void GUIPageContainer::ConcealSwitcher()
{
    if (m_Switcher)
        m_Switcher->Conceal();
}

} // namespace RUI
