/*
 * Keeps a tab bar and a set of pages in step. Show subscribes to the bar, lets the subclass lay
 * out the pages and then selects one; with two or more tabs the selection goes through the bar,
 * and its change callback leads to MakeCurrent, which stores the index, moves the layout and
 * raises the signal. With fewer tabs MakeCurrent is called directly. PagedSwitcher stretches each
 * page over its parent, while ScrollSwitcher places them in a row and repeats the layout whenever
 * its scroll reports a change.
 */
#include "ui/framework/GUIElementSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ComplexScroll.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIToggleSwitcher.h"

#include <algorithm>
#include <cmath>

ORV_REGISTER_COMPONENT_AS(RUI::PagedSwitcher, "PagedSwitcher");
ORV_REGISTER_COMPONENT_AS(RUI::ScrollSwitcher, "ScrollSwitcher");

namespace RUI
{

Engine::RectTransform* GUIElementSwitcher::m_RectTransform()
{
    // Looked up on first use, and again if the cached handle has become empty.
    if (!m_Rect)
        m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.Get();
}

void GUIElementSwitcher::Awake()
{
    Init();
}

void GUIElementSwitcher::Init()
{
    // Awake and Show both come here, in either order. The flag keeps the second call from
    // subscribing again, which would handle each tab change twice.
    if (!m_InitToggles)
        return;
    m_InitToggles = false;
    if (GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
        bar->m_OnToggleValueChangeClbck.Add(this, &GUIElementSwitcher::ToggleValueChanged);
}

void GUIElementSwitcher::ToggleValueChanged(ComplexToggle_New* toggle)
{
    // Tabs that report being switched off are ignored, so going from tab 0 to tab 1 makes only
    // page 1 current.
    if (toggle && toggle->IsOn())
        MakeCurrent(toggle->Index());
}

void GUIElementSwitcher::MakeCurrent(int index)
{
    // The index is stored and the layout moved before the signal is raised, so listeners already
    // see the new page in place.
    m_CurrElement = index;
    ElementAssigned(index);
    m_OnElemSetCurrClbck.Raise(m_CurrElement);
}

void GUIElementSwitcher::Show(std::span<ISwitchElement* const> elements, int currentElement, int defaultElement)
{
    // The pages have to be in the list before one is selected, because ElementAssigned looks the
    // index up there.
    Init();
    PopulateElements(elements);
    if (GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
    {
        // A single tab offers no choice, so its bar is hidden. SetCurrentElement uses the same
        // limit of two.
        if (bar->ToggleCount() < 2)
            bar->ForceHide();
        else
            bar->Show();
    }
    m_DefaultElement = defaultElement;
    SetCurrentElement(currentElement);
}

void GUIElementSwitcher::SetCurrentElement(int current)
{
    GUIToggleSwitcher* bar = m_ToggleSwitcher.Get();
    // Without at least two tabs the requested index is ignored: asking for page 2 with one tab
    // still makes page 0 current.
    if (bar && bar->ToggleCount() >= 2)
        bar->SwitchTo(current);
    else
        MakeCurrent(0);
}

void GUIElementSwitcher::SubscribeToPages(std::span<ISwitchElement* const> elements)
{
    // A page may outlive the switcher: its notice then reaches nobody.
    const Engine::Handle<GUIElementSwitcher> self(this);
    for (ISwitchElement* element : elements)
        if (element)
            element->AddElementSwitchOffListener(this,
                                                 [self](int index)
                                                 {
                                                     if (GUIElementSwitcher* switcher = self.Get())
                                                         switcher->ElementWentOff(index);
                                                 });
}

void GUIElementSwitcher::ElementWentOff(int)
{
    // A page's exit button also reaches the switcher of the layout that is not shown; that one must not move.
    if (!isVisible())
        return;
    SetCurrentElement(c_MainPage);
}

std::span<const Engine::Handle<ComplexToggle_New>> GUIElementSwitcher::GetToggles() const
{
    // The span looks into the bar's own list, so it must not be kept past a change to that list or
    // the end of the bar. Without a bar it is empty.
    if (const GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
        return bar->m_Toggles;
    return {};
}

bool GUIElementSwitcher::isVisible() const
{
    return GetNode().ActiveSelf() && GetNode().ActiveInHierarchy();
}

void GUIElementSwitcher::UpdateObject(float deltaTime)
{
    // A switcher that is hidden, by itself or through a parent, gets no updates.
    if (isVisible())
        InUpdateObject(deltaTime);
}

void GUIElementSwitcher::Reset()
{
    if (GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
        bar->Reset();
}

void GUIElementSwitcher::Reveal()
{
    if (GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
        bar->Reveal();
}

void GUIElementSwitcher::Conceal()
{
    if (GUIToggleSwitcher* bar = m_ToggleSwitcher.Get())
        bar->Conceal();
}

void GUIElementSwitcher::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_ToggleSwitcher", m_ToggleSwitcher);
    visitor.Ref("m_Content", m_Content);
    visitor.Value("m_ContentTopOffset", m_ContentTopOffset);
    visitor.Value("m_ContentBottomOffset", m_ContentBottomOffset);
    visitor.Ref("m_Canvas", m_Canvas);
    visitor.Ref("m_CanvasGroup", m_CanvasGroup);
}

namespace
{
/// The pages' rectangles into the list; false (and an error the first time) without pages.
bool CollectElements(std::span<ISwitchElement* const> elements, bool hadList,
                     std::vector<Engine::Handle<Engine::RectTransform>>& list)
{
    // An empty input leaves the earlier pages in place. The error is logged only while no fill has
    // succeeded yet.
    if (elements.empty())
    {
        if (!hadList)
            Engine::Log::Error("no incoming elements for element switcher ");
        return false;
    }
    list.clear();
    // A null page keeps its place as an empty handle, so positions still match tab indexes: in {A,
    // null, C}, C stays page 2.
    for (ISwitchElement* element : elements)
        list.emplace_back(element ? element->GetRectTransform() : nullptr);
    return true;
}
} // namespace

void PagedSwitcher::PopulateElements(std::span<ISwitchElement* const> elements)
{
    if (!CollectElements(elements, m_HasElements, m_Elements))
        return;
    m_HasElements = true;
    for (auto& element : m_Elements)
    {
        Engine::RectTransform* rect = element.Get();
        if (!rect)
            continue;
        if (m_Content)
            rect->GetNode().SetParent(&m_Content->GetNode(), false);
        // With anchors in opposite corners and zero offsets the page takes its parent's size and
        // follows it when that changes.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

void ScrollSwitcher::Init()
{
    GUIElementSwitcher::Init();
    // The scroll has a flag of its own, apart from the base's: if m_Scroll was not set at the
    // first Init, a later one can still subscribe, but never twice.
    if (m_ScrollSubscribed || !m_Scroll)
        return;
    m_ScrollSubscribed = true;
    m_Scroll->m_OnScrollRectChangeClbck.Add(this, &ScrollSwitcher::ScrollChange);
}

void ScrollSwitcher::PopulateElements(std::span<ISwitchElement* const> elements)
{
    if (!CollectElements(elements, m_HasElements, m_Elements))
        return;
    m_HasElements = true;
    CalcScroll();
}

void ScrollSwitcher::ScrollChange(ComplexScroll*)
{
    // Page positions depend on the switcher's width, so they are computed again before the view is
    // lined up with the current page.
    CalcScroll();
    ElementAssigned(m_CurrElement);
}

void ScrollSwitcher::CalcScroll()
{
    Engine::RectTransform* own = m_RectTransform();
    if (!m_HasElements || !own)
        return;
    const float w = own->Size().x;
    for (std::size_t i = 0; i < m_Elements.size(); ++i)
    {
        Engine::RectTransform* rect = m_Elements[i].Get();
        if (!rect)
            continue;
        if (m_Content)
            rect->GetNode().SetParent(&m_Content->GetNode(), false);
        // Each page is as wide as the switcher and as tall as the parent. At a width of 300, page
        // 2 starts at x = 600 and ends at 900.
        const float x = w * static_cast<float>(i);
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect->SetOffsetMin({x, 0.0f});
        rect->SetOffsetMax({x + w, 0.0f});
    }
    if (!m_Scroll)
        return;
    Engine::RectTransform* content = m_Scroll->Content();
    Engine::RectTransform* view = m_Scroll->m_RectTransform();
    if (!content || !view)
        return;
    // Three pages of 300 give a length of 900. In a view 300 wide the right offset is 600, which
    // makes the content 900 wide when its anchors span the view.
    const float length = std::trunc(w * static_cast<float>(m_Elements.size()));
    content->SetOffsetMin({0.0f, m_ContentBottomOffset});
    content->SetOffsetMax({length - view->Size().x, -m_ContentTopOffset});
}

void ScrollSwitcher::ElementAssigned(int index)
{
    // An index outside the list does not scroll, though MakeCurrent has stored it and still
    // reports it.
    if (index < 0 || index >= ElementCount() || !m_Scroll)
        return;
    Engine::RectTransform* element = m_Elements[static_cast<std::size_t>(index)].Get();
    Engine::RectTransform* content = m_Scroll->Content();
    Engine::RectTransform* own = m_RectTransform();
    if (!element || !content || !own)
        return;
    const float w = own->Size().x;
    // The distance the content can travel. With three pages of 300 it is 900 - 300 = 600; page 1,
    // with its pivot in the middle, sits at 450, so its position is (450 - 150) / 600 = 0.5, and
    // page 2 at 750 gives 1.
    const float span = content->Size().x - w;
    // One page fills the view: there is nowhere to scroll.
    const float position =
        span > 0.0f ? std::clamp((element->AnchoredPosition().x - w * 0.5f) / span, 0.0f, 1.0f) : 0.0f;
    m_Scroll->SetNormalizedPosition(0, position);
}

void ScrollSwitcher::InUpdateObject(float deltaTime)
{
    if (m_Scroll)
        m_Scroll->UpdateObject(deltaTime);
}

void ScrollSwitcher::VisitFields(Engine::FieldVisitor& visitor)
{
    GUIElementSwitcher::VisitFields(visitor);
    visitor.Ref("m_Scroll", m_Scroll);
}

} // namespace RUI
