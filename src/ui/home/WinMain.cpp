/*
 * Builds the main window's page list and keeps two layouts, wide and narrow, over the same page
 * objects. InInitWindow gathers the pages and tabs once. InFitToGameMode then points
 * m_ShownContainers and m_HiddenContainers at one of the two container sets, and showing and
 * updating go through the shown set. Page switches are translated from a page type to a container
 * and a local index, which differ between the layouts. Calls that must survive a resize, such as
 * concealing or localizing, go to both sets. Container and widget references may be null and are
 * checked before use.
 */
#include "ui/home/WinMain.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/collection/HeroModelStage.h"
#include "ui/collection/ScreenLocker.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/RotationFrame.h"
#include "ui/framework/TextToggle.h"
#include "ui/home/GUIPageContainer.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/home/GUIPlayerInfo.h"
#include "ui/home/IHomeHost.h"
#include "ui/runes/WinRunes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinMain);

namespace
{
// Indexed by page type and used as localization keys, so the order must stay that of the flat page
// list.
constexpr std::array<std::string_view, WinMain::PAGE_COUNT> PAGE_NAMES = {"Store", "Monsters", "Game", "Quests",
                                                                          "Social"};
// The wide layout's containers: store and monsters, then home, then quests and social.
constexpr std::size_t LEFT_CONTAINER = 0;
constexpr std::size_t RIGHT_CONTAINER = 2;
// Turns a page type into a place inside the right container: Quests, 3, becomes 0 and Social, 4,
// becomes 1.
constexpr int RIGHT_CONTAINER_FIRST_PAGE = 3;

// Takes a pointer because the shown and hidden sets are null until the first InFitToGameMode; a
// null set is simply an empty walk. Null handles inside a set are skipped too.
template <class F>
void ForEach(const std::vector<Engine::Handle<GUIPageContainer>>* set, F&& f)
{
    if (!set)
        return;
    for (const auto& container : *set)
        if (container)
            f(*container);
}
} // namespace

void WinMain::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.SpriteValue("m_IcoStore", m_IcoStore);
    v.SpriteValue("m_IcoMonster", m_IcoMonster);
    v.SpriteValue("m_IcoGame", m_IcoGame);
    v.SpriteValue("m_IcoQuests", m_IcoQuests);
    v.SpriteValue("m_IcoSocial", m_IcoSocial);
    v.Refs("m_HorizContainers", m_HorizContainers);
    v.Refs("m_VertContainers", m_VertContainers);
    v.Ref("m_Profile", m_Profile);
    v.Ref("m_VerticalModeBackImage", m_VerticalModeBackImage);
    v.Ref("m_ScreenLocker", m_ScreenLocker);
    v.Ref("m_ModelFrame", m_ModelFrame);
    v.Ref("m_MainFrame", m_MainFrame);
}

// The index wraps after five, so 5 gives the store icon again. The default branch serves page 4.
std::shared_ptr<Engine::Sprite> WinMain::IconOf(int page) const
{
    switch (page % PAGE_COUNT)
    {
    case 0:
        return m_IcoStore;
    case 1:
        return m_IcoMonster;
    case 2:
        return m_IcoGame;
    case 3:
        return m_IcoQuests;
    default:
        return m_IcoSocial;
    }
}

// Flattens the wide layout's pages into m_AllPages, container by container, then gives that same
// list to the narrow containers. A page's position in the list is used as its PageType elsewhere,
// so reordering the wide containers or their pages changes what each type means. A page met twice
// keeps its first place.
void WinMain::BuildPages()
{
    m_AllPages.clear();
    for (const auto& container : m_HorizContainers)
        if (container)
            for (const auto& page : container->m_Pages)
                if (page && std::ranges::find(m_AllPages, page.Get()) == m_AllPages.end())
                    m_AllPages.push_back(page.Get());
    for (const auto& container : m_VertContainers)
    {
        if (!container)
            continue;
        // The narrow container receives the full list here, so its default page is clamped only
        // after its page count has changed.
        container->m_Pages.assign(m_AllPages.begin(), m_AllPages.end());
        container->ClampDefaultPage();
    }
}

// Appends to the given list in container order, then tab order. Tabs whose prefab object is not a
// TextToggle are passed over, and one shared by two containers is entered once.
void WinMain::CollectToggles(const std::vector<Engine::Handle<GUIPageContainer>>& set,
                             std::vector<TextToggle*>& toggles)
{
    for (const auto& container : set)
    {
        if (!container)
            continue;
        for (const auto& toggle : container->GetToggles())
        {
            auto* text = toggle ? dynamic_cast<TextToggle*>(toggle->m_PrefabUIObject()) : nullptr;
            if (text && std::ranges::find(toggles, text) == toggles.end())
                toggles.push_back(text);
        }
    }
}

// The order matters: BuildPages fills m_AllPages, which the InitPage loop and the page lookup in
// WireRotationFrames both read. Both layouts are wired at once, so a later change of layout only
// has to swap the sets.
void WinMain::InInitWindow()
{
    BuildPages();
    for (auto* set : {&m_HorizContainers, &m_VertContainers})
        for (const auto& container : *set)
            if (container)
                container->m_PageChangeClbck.Add(this, &WinMain::PageChange);
    CollectToggles(m_HorizContainers, m_HorizontalToggles);
    CollectToggles(m_VertContainers, m_VerticalToggles);
    // A missing sprite leaves the toggle's own icons untouched.
    for (auto* toggles : {&m_HorizontalToggles, &m_VerticalToggles})
        for (std::size_t i = 0; i < toggles->size(); ++i)
            if (std::shared_ptr<Engine::Sprite> icon = IconOf(static_cast<int>(i)))
                (*toggles)[i]->SetIcons(std::move(icon), nullptr, i % PAGE_COUNT == 0);
    // The position in the flat list becomes the page's type, so Store is 0 and Social is 4 when
    // all five pages are present.
    for (std::size_t i = 0; i < m_AllPages.size(); ++i)
        m_AllPages[i]->InitPage(this, static_cast<PageType>(i));
    if (m_Profile)
    {
        m_Profile->InitGUIPlayerInfo(this);
        m_Profile->Show(true);
    }
    WireRotationFrames();
}

// The model frame turns the monster on show: the screens' camera rig's model mover when the scene has that rig,
// else the turntable of the hero bar's own stage. The main frame turns the rig's main rotation, when there is one.
void WinMain::WireRotationFrames()
{
    CameraTrackerUI* rig = CameraTrackerUI::m_Instance.Get();
    auto transformOf = [](const Engine::Handle<Engine::Node>& node)
    { return node ? &node->GetTransform() : static_cast<Engine::Transform*>(nullptr); };
    if (m_ModelFrame)
    {
        Engine::Transform* mover = rig ? transformOf(rig->m_CameraMoverForModel) : nullptr;
        // Reached when there is no rig and also when the rig has no model mover. The monsters
        // page, its hero bar and the stage may each be absent, in which case the frame is given
        // null.
        if (!mover)
            if (auto* page = GetPageByType<GUIPageMonsters>(); page && page->HeroBar() && page->HeroBar()->m_ModelStage)
                mover = page->HeroBar()->m_ModelStage->Mover();
        m_ModelFrame->SetRotatingTransform(mover);
    }
    if (m_MainFrame)
        m_MainFrame->SetRotatingTransform(rig ? transformOf(rig->m_MainTransformForRotation) : nullptr);
}

// Picks the container set for the mode; a mode that is neither vertical nor horizontal keeps the
// previous choice.
void WinMain::InFitToGameMode(GUIGameMode mode)
{
    GUIWindow::InFitToGameMode(mode);
    if (mode == GUIGameMode::Vertical)
    {
        m_ShownContainers = &m_VertContainers;
        m_HiddenContainers = &m_HorizContainers;
    }
    else if (mode == GUIGameMode::Horizontal)
    {
        m_ShownContainers = &m_HorizContainers;
        m_HiddenContainers = &m_VertContainers;
    }
    // Both sets refer to the same page objects, so the outgoing set hides first. In the opposite
    // order it would act on pages that the incoming set had just shown.
    ForEach(m_HiddenContainers, [](GUIPageContainer& c) { c.Hide(); });
    ForEach(m_ShownContainers, [](GUIPageContainer& c) { c.ShowElements(0); });
}

// Before the first InFitToGameMode no set is chosen and this does nothing; that call shows the
// elements itself.
void WinMain::InShow()
{
    ForEach(m_ShownContainers, [](GUIPageContainer& c) { c.ShowElements(0); });
}

void WinMain::InUpdateObject(float deltaTime)
{
    ForEach(m_ShownContainers, [deltaTime](GUIPageContainer& c) { c.UpdateObject(deltaTime); });
}

// Both layouts are translated, including the hidden one, so a resize after a language change does
// not bring up old captions.
void WinMain::Localize()
{
    for (auto* toggles : {&m_HorizontalToggles, &m_VerticalToggles})
        for (std::size_t i = 0; i < toggles->size(); ++i)
            (*toggles)[i]->SetText(Game::LocalizeHelper::LocalizeEnum(PAGE_NAMES[i % PAGE_COUNT]));
    for (auto* set : {&m_HorizContainers, &m_VertContainers})
        ForEach(set, [](GUIPageContainer& c) { c.Localize(); });
    if (m_Profile)
        m_Profile->Localize();
}

// Goes by whether the first narrow container's node is active, not by m_ShownContainers. In the
// narrow layout the page type is the tab index. In the wide layout Quests becomes place 0 and
// Social place 1 of the right container, while Game falls through without effect because the home
// page has its own container.
void WinMain::SwitchPage(PageType page)
{
    const int index = static_cast<int>(page);
    GUIPageContainer* vertical = m_VertContainers.empty() ? nullptr : m_VertContainers.front().Get();
    if (vertical && vertical->GetNode().ActiveSelf())
    {
        vertical->SwitchToPage(index);
        return;
    }
    if (page == PageType::Store || page == PageType::Monsters)
        SwitchFirstHorizontalContainer(index);
    else if ((page == PageType::Quests || page == PageType::Social) && m_HorizContainers.size() > RIGHT_CONTAINER &&
             m_HorizContainers[RIGHT_CONTAINER])
        m_HorizContainers[RIGHT_CONTAINER]->SwitchToPage(index - RIGHT_CONTAINER_FIRST_PAGE);
}

// The index is local to the left container, where it equals the page type: 0 is Store and 1 is
// Monsters.
void WinMain::SwitchFirstHorizontalContainer(int pageIndex)
{
    if (m_HorizContainers.size() > LEFT_CONTAINER && m_HorizContainers[LEFT_CONTAINER])
        m_HorizContainers[LEFT_CONTAINER]->SwitchToPage(pageIndex);
}

// Concealing and revealing reach both layouts, so that a resize while the pages are concealed changes nothing.
void WinMain::Reveal()
{
    ForEach(&m_HorizContainers, [](GUIPageContainer& c) { c.Reveal(); });
    ForEach(&m_VertContainers, [](GUIPageContainer& c) { c.Reveal(); });
}

void WinMain::Conceal()
{
    ForEach(&m_HorizContainers, [](GUIPageContainer& c) { c.Conceal(); });
    ForEach(&m_VertContainers, [](GUIPageContainer& c) { c.Conceal(); });
}

// Works on the player bar and the containers' switchers, through calls separate from those of
// Reveal and Conceal, so the two pairs must each be matched by their own counterpart.
void WinMain::RevealElements()
{
    if (m_Profile)
        m_Profile->Show(true);
    ForEach(&m_HorizContainers, [](GUIPageContainer& c) { c.RevealSwitcher(); });
    ForEach(&m_VertContainers, [](GUIPageContainer& c) { c.RevealSwitcher(); });
}

void WinMain::ConcealElements()
{
    if (m_Profile)
        m_Profile->Show(false);
    ForEach(&m_HorizContainers, [](GUIPageContainer& c) { c.ConcealSwitcher(); });
    ForEach(&m_VertContainers, [](GUIPageContainer& c) { c.ConcealSwitcher(); });
}

// Mirrors the mapping of SwitchPage, but chooses the layout by m_ShownContainers. Until a layout
// has been fitted that pointer is null, and the answer comes from the narrow set.
ComplexToggle_New* WinMain::GetToggleForPage(PageType page) const
{
    const int index = static_cast<int>(page);
    // Bounds are checked for both container and tab, so a layout with fewer of either yields null.
    // For example, Social in the wide layout asks for container 2, tab 1.
    auto toggleOf = [](const std::vector<Engine::Handle<GUIPageContainer>>& set, std::size_t container, int i)
    {
        if (container >= set.size() || !set[container])
            return static_cast<ComplexToggle_New*>(nullptr);
        const auto toggles = set[container]->GetToggles();
        return i >= 0 && static_cast<std::size_t>(i) < toggles.size() ? toggles[static_cast<std::size_t>(i)].Get()
                                                                      : nullptr;
    };
    if (m_ShownContainers != &m_HorizContainers)
        return toggleOf(m_VertContainers, 0, index);
    if (page == PageType::Store || page == PageType::Monsters)
        return toggleOf(m_HorizContainers, LEFT_CONTAINER, index);
    if (page == PageType::Quests || page == PageType::Social)
        return toggleOf(m_HorizContainers, RIGHT_CONTAINER, index - RIGHT_CONTAINER_FIRST_PAGE);
    // The home page stands alone in the middle of the wide layout and has no tab.
    return nullptr;
}

// Without a locker it returns before switching, so the player stays on the current page. Otherwise
// the home page is brought up first and the locker gets its manager before the selection starts.
void WinMain::OfferSlotsToPlaceMonster(MyMonster& monster, PlayerInfo& player)
{
    if (!m_ScreenLocker)
        return;
    SwitchPage(PageType::Game);
    m_ScreenLocker->SetManager(m_MyManager());
    m_ScreenLocker->SelectHeroLocation(monster, player);
}

// Runs as a separate step from InInitWindow because it needs another window from the manager. If
// the page, its hero bar or the rune window is absent, no link is made.
void WinMain::WindowsWereInitialised()
{
    // The rune window acts on the monster the monsters page's hero bar shows.
    GUIMan* manager = m_MyManager();
    auto* page = GetPageByType<GUIPageMonsters>();
    if (!manager || !page || !page->HeroBar())
        return;
    if (auto* runes = dynamic_cast<WinRunes*>(manager->GetWindowByType(WinType::Rune)))
        runes->SetHeroBar(page->HeroBar());
}

Engine::RectTransform* WinMain::GetSlotTransform(int slot)
{
    return m_Profile ? m_Profile->GetSlotTransform(slot) : nullptr;
}

// The size check covers calls before BuildPages and layouts with fewer than three pages.
bool WinMain::HomePageVisible() const
{
    const auto game = static_cast<std::size_t>(PageType::Game);
    return game < m_AllPages.size() && m_AllPages[game]->isVisible();
}

// In the narrow layout the first press on Quests, for example, leads back to the home page and the
// next one asks the question. The wide layout asks at once.
void WinMain::EscapePressed()
{
    if (GUIMan::m_GUIGameMode() == GUIGameMode::Vertical && !HomePageVisible())
    {
        SwitchPage(PageType::Game);
        return;
    }
    // On a desktop the question leads to saving and quitting; the hub does both.
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "ConfirmQuit",
            []
            {
                // The host is looked up when the player confirms, not when the question opens, so
                // a host replaced or cleared in between is respected.
                if (IHomeHost* host = IHomeHost::Current())
                    host->SaveAndQuit();
            },
            nullptr);
}

// Several pages can be active side by side in the wide layout, and each of them receives the key.
void WinMain::EnterPressed()
{
    for (GUIPageWindow* page : m_AllPages)
        if (page->GetNode().ActiveInHierarchy())
            page->EnterPressed();
}

// The base class applies the requested state first; the forced hide then switches off only the
// canvas. Flipping the flag does not itself touch the canvas, so it takes effect at the next call.
void WinMain::SetWindowActive(bool active)
{
    GUIWindow::SetWindowActive(active);
    if (s_ForceHideWindow)
        if (auto* canvas = GetComponent<Engine::Canvas>())
            canvas->SetEnabled(false);
}

} // namespace RUI
