/*
 * Runs the monsters page: one scroll list that holds monsters or summon scrolls, depending on the
 * mode, beside the hero bar or the evolution panel. A mode change goes through SetNewMode, which
 * rebuilds the list when its kind of content changes; VeskScroll then asks for tiles by data index
 * and gives them back by visible index. The data lists m_MyMonsters and m_Scrolls are filled
 * before the scroll is started, and the two visible lists mirror the tiles on screen. Bus events
 * refresh single tiles where they can and rebuild the list where its order or length may differ.
 */
#include "ui/collection/GUIPageMonsters.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/MyMonster.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/collection/GUIScrollInfo.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUINotification.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/VeskScroll.h"
#include "ui/home/WinMain.h"
#include "ui/summon/EvolutionPage.h"

#include <algorithm>
#include <array>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageMonsters);

namespace
{
// Listed in PageMode order; ModeName and Localize both pick a name by position.
constexpr std::array<std::string_view, GUIPageMonsters::MODE_COUNT> MODE_NAMES = {"Page_General", "Page_Summon",
                                                                                  "Page_Evolution"};

// A value outside the range gets the nearest name and does not read past the table.
std::string_view ModeName(GUIPageMonsters::PageMode mode)
{
    return MODE_NAMES[static_cast<std::size_t>(std::clamp(static_cast<int>(mode), 0, GUIPageMonsters::MODE_COUNT - 1))];
}

// Takes a tile from the prefab manager for the given owner. The result is null if there is no
// prefab or its record holds another component type, so callers must test it. The release methods
// return tiles under the same owner.
template <class T>
T* TakeTile(GUIPrefabs kind, const AssetOwner& owner, Engine::Node* parent)
{
    auto info =
        std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<T>>(PrefabManagerUI::GetInstantiatedPrefab(
            kind, &PrefabManagerUI::GetPrefabInfoUIWithComponent<T>, nullptr, owner, parent));
    return info ? info->m_Component : nullptr;
}
} // namespace

void GUIPageMonsters::VisitFields(Engine::FieldVisitor& v)
{
    GUIPageWindow::VisitFields(v);
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_HeroBar", m_HeroBar);
    v.Ref("m_EvolutionPage", m_EvolutionPage);
    v.Ref("m_ToggleSwitcher", m_ToggleSwitcher);
    v.Ref("m_ElementsBtn", m_ElementsBtn);
    v.Refs("m_BottomBarNotification", m_BottomBarNotification);
}

PlayerInfo* GUIPageMonsters::Player() const
{
    return Parent() ? Parent()->GetPlayerInfo() : nullptr;
}

GUIMan* GUIPageMonsters::GetWindows()
{
    return Parent() ? Parent()->m_MyManager() : nullptr;
}

// Searches only the tiles on screen, by the summon's address. A summon scrolled out of view gives
// null.
GUIMonsterButton* GUIPageMonsters::FindSummonTile(const Summon& summon)
{
    for (GUIScrollInfo* tile : m_VisibleScrolls)
        if (tile->m_Summon == &summon)
            return tile;
    return nullptr;
}

void GUIPageMonsters::Awake()
{
    GUIPageWindow::Awake();
    OneTimeWiring();
}

// Called from Awake and again from InShow. The flag is cleared only once a switcher exists, so a
// call that comes too early leaves the work to the next one.
void GUIPageMonsters::OneTimeWiring()
{
    if (!m_Init || !m_ToggleSwitcher)
        return;
    m_Init = false;
    m_ToggleSwitcher->m_OnToggleValueChangeClbck.Add(this, &GUIPageMonsters::ModeChange);
}

void GUIPageMonsters::InInitPage()
{
    IGuiHost* host = IGuiHost::Current();
    Game::Main::EventManager* bus = host ? host->GetEventManager() : nullptr;
    // The flag is set only when a bus was found. A page initialised without one can therefore
    // subscribe on a later call, and one already subscribed does not do it twice.
    if (bus && !m_Subscribed)
    {
        m_Subscribed = true;
        bus->AddMonsterUpdateListener(this, &GUIPageMonsters::MonstersUpdated);
        bus->AddMyMonsterGradeChangedListener(this, &GUIPageMonsters::UpdateMyMonsterWithDelta);
        bus->AddMyMonsterLevelChangedListener(this, &GUIPageMonsters::UpdateMyMonsterWithDelta);
        bus->AddMyMonsterQualityChangedListener(this, &GUIPageMonsters::UpdateMyMonster);
        // Evolution and power-up share a handler because both end in a rebuilt monster list.
        bus->AddMonsterEvolvedListener(this, &GUIPageMonsters::MonsterEvolved);
        bus->AddMonsterPowerUpListener(this, &GUIPageMonsters::MonsterEvolved);
        bus->AddMyMonsterExpChangedListener(this, &GUIPageMonsters::UpdateMyMonsterExperience);
        bus->AddNewScrollMonsterWasSummonedListener(this, &GUIPageMonsters::NewScrollMonsterWasSummoned);
        bus->AddNewMonsterWasSummonedListener(this, &GUIPageMonsters::NewMonsterWasSummoned);
        bus->AddMyMonsterActivatedListener(this, &GUIPageMonsters::MyMonsterActiveStateChanged);
        bus->AddMyMonsterDeactivatedListener(this, &GUIPageMonsters::MyMonsterActiveStateChanged);
        bus->AddBoughtSlotsExpansionListener(this, &GUIPageMonsters::AdditionalSlotsWereBought);
        bus->AddResourcesChangedListener(this, &GUIPageMonsters::OnResourcesChanged);
        bus->AddPlayerWasLoadedListener(this, &GUIPageMonsters::PlayerWasLoaded);
    }
    if (m_HeroBar)
        m_HeroBar->Init(*this);
    if (EvolutionPage* panel = EvolutionPanel())
        panel->Init(*this);
    if (m_ToggleSwitcher)
        for (const auto& toggle : m_ToggleSwitcher->m_Toggles)
        {
            auto* text = toggle ? dynamic_cast<ITextable*>(toggle->m_PrefabUIObject()) : nullptr;
            // Repeated initialisation adds no duplicates, so a caption's position still matches
            // its mode name.
            if (text && std::ranges::find(m_AllToggles, text) == m_AllToggles.end())
                m_AllToggles.push_back(text);
        }
    if (m_ElementsBtn)
        m_ElementsBtn->m_OnBtnClickClbck.Add(this, &GUIPageMonsters::OnElementsClicked);
}

// Ignores the toggle that is going off. The data is set up for the new mode first, and the panels
// are switched afterwards.
void GUIPageMonsters::ModeChange(ComplexToggle_New* toggle)
{
    if (!toggle || !toggle->IsOn())
        return;
    SetNewMode(static_cast<PageMode>(std::clamp(toggle->Index(), 0, MODE_COUNT - 1)));
    ShowSubWindowsForMode(m_PageMode);
}

// The hero bar belongs to the general mode alone; summon and evolution share the other panel.
void GUIPageMonsters::ShowSubWindowsForMode(PageMode mode)
{
    if (m_HeroBar)
    {
        if (mode == PageMode::Page_General)
            m_HeroBar->Show();
        else
            m_HeroBar->Hide();
    }
    if (EvolutionPage* panel = EvolutionPanel())
        panel->Show(mode != PageMode::Page_General);
}

// Prepares list and panels for a mode. General and evolution both list monsters, so moving between
// them keeps the tiles and resets only the selections. Entering or leaving summon rebuilds the
// list. InShow also calls this with the current mode to refresh a page that is opened again.
void GUIPageMonsters::SetNewMode(PageMode newMode)
{
    const PageMode oldMode = m_PageMode;
    // The mode is stored before the list is rebuilt, because ShowScrollElement chooses the tile
    // type by it. It is kept even when there is no player yet.
    m_PageMode = newMode;
    PlayerInfo* player = Player();
    if (!player)
        return;
    EvolutionPage* panel = EvolutionPanel();
    switch (newMode)
    {
    case PageMode::Page_Summon:
        if (panel)
            panel->OpenSummonWindow(*player);
        UpdateScrolls(player);
        break;
    case PageMode::Page_General:
        if (oldMode == PageMode::Page_Summon)
            UpdateMonsters(player, true);
        else
        {
            if (panel)
                panel->ClearAnySelections(true);
            // The tiles are already on screen and no new ones may be requested, so the automatic
            // choice has to be started here.
            TrySelectAndShowAnyMonster();
        }
        break;
    case PageMode::Page_Evolution:
        if (panel)
            panel->OpenEvolutionWindow(*player);
        if (oldMode == PageMode::Page_Summon)
            UpdateMonsters(player, true);
        else
        {
            if (m_HeroBar)
                m_HeroBar->ClearSelectedMonster();
            if (panel)
                panel->ClearAnySelections(true);
        }
        break;
    }
    // The caption of the count follows the mode.
    UpdateSlotsLabel(player);
}

// Rebuilds the monster list. The flag is only passed on to the evolution panel; the hero bar's
// choice is cleared in either case.
void GUIPageMonsters::UpdateMonsters(PlayerInfo* player, bool clear)
{
    if (!player)
        return;
    // Selections go first, since the tiles and the order they refer to are about to change.
    if (m_HeroBar)
        m_HeroBar->ClearSelectedMonster();
    if (EvolutionPage* panel = EvolutionPanel())
        panel->ClearAnySelections(clear);
    // The list and m_MoreSlotsTile must be ready before InitScroll, because MakeMonsterTile reads
    // both.
    m_MyMonsters = player->GetSortedMonsters();
    m_MoreSlotsTile = static_cast<int>(m_MyMonsters.size()) > MORE_SLOTS_MIN_MONSTERS &&
                      BasicParams::CanPurchaseMoreExtensions(player->GetExtentionsBought());
    // With 12 monsters and the extra tile the scroll gets 13 elements: indices 0 to 11 are
    // monsters and 12 is the offer of more slots.
    if (m_Scroll)
        m_Scroll->InitScroll(this, c_MonsterWidth, c_MonsterHeight,
                             static_cast<int>(m_MyMonsters.size()) + (m_MoreSlotsTile ? 1 : 0), c_Border,
                             c_Displacement);
    UpdateSlotsLabel(player);
}

// Rebuilds the list of summons that this player may see in the store. m_Scrolls holds plain
// pointers; the summons remain owned by the balance data.
void GUIPageMonsters::UpdateScrolls(PlayerInfo* player)
{
    if (!player)
        return;
    if (m_HeroBar)
        m_HeroBar->ClearSelectedMonster();
    if (EvolutionPage* panel = EvolutionPanel())
        panel->ClearAnySelections(true);
    m_Scrolls.clear();
    for (const auto& summon : BasicParams::Meta().m_SummonClass.m_Summons)
        if (summon && summon->CanShowInStore(*player))
            m_Scrolls.push_back(summon.get());
    if (m_Scroll)
        m_Scroll->InitScroll(this, c_ScrollWidth, c_ScrollHeight, static_cast<int>(m_Scrolls.size()), c_Border,
                             c_Displacement);
}

// Makes the tile for one data index and files it in the visible list of the current mode. The
// scroll receives null if no tile could be made, and nothing is filed then.
PrefabObjectUI* GUIPageMonsters::ShowScrollElement(int dataIndex, int visIndex, VeskScroll& /*scroll*/)
{
    PrefabObjectUI* widget = nullptr;
    if (m_PageMode == PageMode::Page_Summon)
    {
        GUIScrollInfo* tile = MakeScrollTile(dataIndex);
        if (tile)
        {
            // The position is kept within the list: with 5 tiles, -1 goes to the front and 9 to
            // the end. The order matters because HideScrollElement later names a tile by its place
            // here.
            const auto at =
                std::clamp<std::size_t>(static_cast<std::size_t>(std::max(visIndex, 0)), 0, m_VisibleScrolls.size());
            m_VisibleScrolls.insert(m_VisibleScrolls.begin() + static_cast<std::ptrdiff_t>(at), tile);
        }
        widget = tile;
    }
    else
    {
        GUIMonsterButton* tile = MakeMonsterTile(dataIndex);
        if (tile)
        {
            const auto at =
                std::clamp<std::size_t>(static_cast<std::size_t>(std::max(visIndex, 0)), 0, m_VisibleMonsters.size());
            m_VisibleMonsters.insert(m_VisibleMonsters.begin() + static_cast<std::ptrdiff_t>(at), tile);
        }
        widget = tile;
    }
    // The first monster tile to appear in general mode becomes the choice if there is none yet.
    // The tile must already be in m_VisibleMonsters, where the search looks.
    TrySelectAndShowAnyMonster();
    return widget;
}

// Makes a monster tile, or the extra tile one place behind the last monster. Other indices give
// null.
GUIMonsterButton* GUIPageMonsters::MakeMonsterTile(int dataIndex)
{
    const int count = static_cast<int>(m_MyMonsters.size());
    Engine::Node* content = m_Scroll && m_Scroll->Content() ? &m_Scroll->Content()->GetNode() : nullptr;
    if (dataIndex >= 0 && dataIndex < count)
    {
        auto* tile = TakeTile<GUIMonsterButton>(GUIPrefabs::MonsterButton, this, content);
        if (!tile)
            return nullptr;
        tile->m_OnBtnClickClbck.Add(this, &GUIPageMonsters::SelectMonster);
        MyMonster* monster = m_MyMonsters[static_cast<std::size_t>(dataIndex)];
        tile->SetInfo(*monster);
        PlayerInfo* player = Player();
        // This shows team membership. The marker of the chosen monster is a separate matter,
        // handled by MarkTile.
        tile->SetSelected(player && player->IsMonsterActive(monster));
        MarkTile(*tile);
        return tile;
    }
    // This tile is given no monster, and SelectMonster takes a tile without one as a request for
    // more slots.
    if (dataIndex == count && m_MoreSlotsTile)
    {
        auto* tile = TakeTile<GUIMonsterButton>(GUIPrefabs::MonsterButtonAdd, this, content);
        if (tile)
            tile->m_OnBtnClickClbck.Add(this, &GUIPageMonsters::SelectMonster);
        return tile;
    }
    return nullptr;
}

// Restores the selection marker on a freshly made tile. The choice is stored by monster, so it
// outlives the tile that first showed it.
void GUIPageMonsters::MarkTile(GUIMonsterButton& tile)
{
    MyMonster* monster = tile.ShownMonster();
    if (!monster)
        return;
    if (m_PageMode == PageMode::Page_General)
    {
        if (m_HeroBar && m_HeroBar->GetMyMonsterSelected() == monster)
            m_HeroBar->SetSelectedButtonAfterUpdateScroll(tile);
        return;
    }
    if (m_PageMode == PageMode::Page_Evolution && m_EvolutionPage)
        m_EvolutionPage->MarkTile(tile);
}

// An index outside m_Scrolls is logged as an error here, and so is a missing player, because
// ShowSummon needs one.
GUIScrollInfo* GUIPageMonsters::MakeScrollTile(int dataIndex)
{
    PlayerInfo* player = Player();
    if (dataIndex < 0 || dataIndex >= static_cast<int>(m_Scrolls.size()) || !player)
    {
        Engine::Log::Error("Out of range");
        return nullptr;
    }
    Engine::Node* content = m_Scroll && m_Scroll->Content() ? &m_Scroll->Content()->GetNode() : nullptr;
    auto* tile = TakeTile<GUIScrollInfo>(GUIPrefabs::ScrollInfo, this, content);
    if (!tile)
        return nullptr;
    Summon* summon = m_Scrolls[static_cast<std::size_t>(dataIndex)];
    tile->ShowSummon(*summon, *player);
    if (EvolutionPage* panel = EvolutionPanel())
    {
        // The handler reads m_Summon when the click comes, so it reports what the tile shows then
        // and not what it showed when it was made.
        tile->m_OnBtnClickClbck.Add(this,
                                    [panel](GUIButtonBase* button)
                                    {
                                        auto* scroll = dynamic_cast<GUIScrollInfo*>(button);
                                        if (scroll && scroll->m_Summon)
                                            panel->SelectScroll(*scroll, *scroll->m_Summon);
                                    });
        panel->MarkSummonTile(*tile, *summon);
    }
    return tile;
}

void GUIPageMonsters::ReleaseMonsterTile(GUIMonsterButton* tile)
{
    if (!tile)
        return;
    // The hero bar keeps a plain pointer to the marked tile and must drop it before the tile goes
    // back to the prefab manager.
    if (m_HeroBar)
        m_HeroBar->SelectedButtonWasReleased(*tile);
    tile->ReturnPrefab(this);
}

void GUIPageMonsters::ReleaseScrollTile(GUIScrollInfo* tile)
{
    if (tile)
        tile->ReturnPrefab(this);
}

// The index is a position among the visible tiles, not a data index. With data items 10 to 14 on
// screen, index 0 is item 10.
void GUIPageMonsters::HideScrollElement(int index, VeskScroll& /*scroll*/)
{
    auto release = [index](auto& list, auto&& give)
    {
        if (index < 0 || index >= static_cast<int>(list.size()))
            return;
        auto* tile = list[static_cast<std::size_t>(index)];
        // The tile leaves the list before it is released, so searches made during the release no
        // longer find it.
        list.erase(list.begin() + index);
        give(tile);
    };
    if (m_PageMode == PageMode::Page_Summon)
        release(m_VisibleScrolls, [this](GUIScrollInfo* tile) { ReleaseScrollTile(tile); });
    else
        release(m_VisibleMonsters, [this](GUIMonsterButton* tile) { ReleaseMonsterTile(tile); });
}

// Empties both lists whatever the mode, since SetNewMode has stored the new mode while the tiles
// of the old one are still on screen.
void GUIPageMonsters::ClearScrollElements(VeskScroll& /*scroll*/)
{
    while (!m_VisibleMonsters.empty())
    {
        GUIMonsterButton* tile = m_VisibleMonsters.back();
        m_VisibleMonsters.pop_back();
        ReleaseMonsterTile(tile);
    }
    while (!m_VisibleScrolls.empty())
    {
        GUIScrollInfo* tile = m_VisibleScrolls.back();
        m_VisibleScrolls.pop_back();
        ReleaseScrollTile(tile);
    }
}

float GUIPageMonsters::GetScale()
{
    return Parent() ? Parent()->GetScale() : 1.0f;
}

// Chooses the first visible tile that has a monster, which passes over the extra tile. It does
// nothing outside general mode or while a monster is chosen, so it may be called for each new
// tile.
void GUIPageMonsters::TrySelectAndShowAnyMonster()
{
    if (m_PageMode != PageMode::Page_General || !m_HeroBar || m_HeroBar->IsAnyoneSelected())
        return;
    for (GUIMonsterButton* tile : m_VisibleMonsters)
        if (tile->ShownMonster())
        {
            m_HeroBar->SelectMonster(tile);
            return;
        }
}

// Handles clicks on monster tiles and sends them to the panel of the current mode. In summon mode
// a monster tile's click has no receiver.
void GUIPageMonsters::SelectMonster(GUIButtonBase* button)
{
    auto* tile = dynamic_cast<GUIMonsterButton*>(button);
    if (!tile)
        return;
    // Only the extra tile has no monster, so this click opens the purchase offer in either monster
    // mode.
    if (!tile->ShownMonster())
    {
        if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
            manager->OfferHeroSlotsPurchase();
        return;
    }
    if (m_PageMode == PageMode::Page_Evolution)
    {
        if (EvolutionPage* panel = EvolutionPanel())
            panel->SelectMonster(*tile);
    }
    else if (m_PageMode == PageMode::Page_General && m_HeroBar)
        m_HeroBar->SelectMonster(tile);
}

void GUIPageMonsters::OnElementsClicked(GUIButtonBase* /*button*/)
{
    IGuiHost* host = IGuiHost::Current();
    if (Game::Main::EventManager* bus = host ? host->GetEventManager() : nullptr)
        bus->OnOpenAllHeroes(Player());
    if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
        manager->OpenWindow(WinType::AllHeroes, PrepareType::VisAndLocked, true, true, nullptr);
}

// Writes the mode's caption and the occupancy, for example "caption : 12/30" for 12 monsters in 30
// slots. The number comes from the player and not from m_MyMonsters, which is not refreshed in
// summon mode.
void GUIPageMonsters::UpdateSlotsLabel(PlayerInfo* player)
{
    if (!player || !m_HeroBar || !m_HeroBar->m_MyMonstersCount)
        return;
    m_HeroBar->m_MyMonstersCount->SetText(Game::FormatText(
        "{0} : {1}/{2}", {Game::LocalizeHelper::LocalizeEnum(ModeName(m_PageMode)),
                          static_cast<int>(player->GetAllMonsters().size()), player->GetAvailableSlots()}));
}

// Adds up the amounts of the summons and writes the sum to each badge: amounts of 2 and 3 show 5.
void GUIPageMonsters::SetNotification()
{
    PlayerInfo* player = Player();
    if (!player)
        return;
    int count = 0;
    // Above this level the sum stays 0 but is still written, which removes a number left from
    // before.
    if (player->GetPlayerLevelForUI() <= NOTIFICATION_MAX_LEVEL)
        for (const auto& summon : BasicParams::Meta().m_SummonClass.m_Summons)
            if (summon)
                count += summon->GetAmountForNotification(*player);
    for (const auto& badge : m_BottomBarNotification)
        if (badge)
            badge->SetNotificationsCount(count);
}

// Finds a tile only while its monster is on screen; null means either no monster or one scrolled
// away.
GUIMonsterButton* GUIPageMonsters::GetMonsterButton(const MyMonster* monster) const
{
    if (!monster)
        return nullptr;
    for (GUIMonsterButton* tile : m_VisibleMonsters)
        if (tile->ShownMonster() == monster)
            return tile;
    return nullptr;
}

GUIMonsterButton* GUIPageMonsters::GetAnyMonsterButton() const
{
    for (GUIMonsterButton* tile : m_VisibleMonsters)
        if (tile->ShownMonster())
            return tile;
    return nullptr;
}

// Several monsters may share a name, and the first one in visible order is returned.
GUIMonsterButton* GUIPageMonsters::GetMonsterButtonByName(std::string_view name) const
{
    for (GUIMonsterButton* tile : m_VisibleMonsters)
        if (tile->ShownMonster() && tile->ShownMonster()->GetName() == name)
            return tile;
    return nullptr;
}

GUIScrollInfo* GUIPageMonsters::GetSummonScrollButton(ResourceType type) const
{
    for (GUIScrollInfo* tile : m_VisibleScrolls)
        if (tile->m_Summon && tile->m_Summon->m_Price.HasResourceType(type))
            return tile;
    return nullptr;
}

// Scrolls so that the element is centred as far as the ends of the list allow.
void GUIPageMonsters::ScrollIndexIntoView(int index)
{
    if (!m_Scroll || !m_Scroll->Content())
        return;
    const auto view = m_Scroll->m_RectTransform()->GetRect();
    const auto content = m_Scroll->Content()->GetRect();
    const glm::vec2 at = m_Scroll->PositionOf(index);
    // Movement still under way is stopped first so that it does not carry the list on from the new
    // position.
    m_Scroll->StopMovement();
    if (m_Scroll->Horizontal())
    {
        const float room = content.width - view.width;
        // With content 1000 wide, a view of 400 and the element at 500, the room is 600 and the
        // result (500 - 200) / 600 = 0.5. An element at 100 gives a negative value, held at 0.
        // Content that fits the view has no room and stays at 0.
        const float x = room > 0.0f ? std::clamp((at.x - view.width * 0.5f) / room, 0.0f, 1.0f) : 0.0f;
        m_Scroll->SetNormalizedPosition(0, x);
    }
    else
    {
        const float room = content.height - view.height;
        // Positions run downwards as negative numbers, hence the sign. An element at -350 with the
        // same sizes gives (350 - 200) / 600 = 0.25 from the top, which is passed on as 0.75
        // because the scroll counts from the bottom.
        const float y = room > 0.0f ? std::clamp((-at.y - view.height * 0.5f) / room, 0.0f, 1.0f) : 0.0f;
        m_Scroll->SetNormalizedPosition(1, 1.0f - y);
    }
}

bool GUIPageMonsters::ScrollMonsterIntoView(const MyMonster& monster)
{
    // m_MyMonsters keeps its content in summon mode while the scroll holds summons, so an index
    // found in it would point at the wrong element.
    if (m_PageMode == PageMode::Page_Summon)
        return false;
    const auto found = std::ranges::find(m_MyMonsters, &monster);
    if (found == m_MyMonsters.end())
        return false;
    ScrollIndexIntoView(static_cast<int>(found - m_MyMonsters.begin()));
    return true;
}

bool GUIPageMonsters::ScrollSummonIntoView(ResourceType type)
{
    // The same holds the other way round: m_Scrolls is still filled after summon mode is left.
    if (m_PageMode != PageMode::Page_Summon)
        return false;
    const auto found =
        std::ranges::find_if(m_Scrolls, [type](const Summon* summon) { return summon->m_Price.HasResourceType(type); });
    if (found == m_Scrolls.end())
        return false;
    ScrollIndexIntoView(static_cast<int>(found - m_Scrolls.begin()));
    return true;
}

// A null monster or one off screen finds no tile and needs no work, since its next tile is made
// from current values.
void GUIPageMonsters::UpdateMyMonster(MyMonster* monster)
{
    if (GUIMonsterButton* tile = GetMonsterButton(monster))
        tile->UpdateMonsterValue(*monster);
}

// The list is rebuilt but false goes to the evolution panel, unlike in the other calls of
// UpdateMonsters.
void GUIPageMonsters::MonsterEvolved(MyMonster* monster)
{
    if (monster)
        UpdateMonsters(monster->GetPlayerInfo(), false);
}

// The monster is not checked here; the hero bar ignores one that is not chosen.
void GUIPageMonsters::UpdateMyMonsterExperience(MyMonster* monster, int /*delta*/)
{
    if (m_HeroBar)
        m_HeroBar->UpdateExperienceProgress(monster);
}

void GUIPageMonsters::RefreshScrollCounts()
{
    if (PlayerInfo* player = Player())
        for (GUIScrollInfo* tile : m_VisibleScrolls)
            tile->UpdateCurrentResources(*player);
}

void GUIPageMonsters::NewScrollMonsterWasSummoned(const std::vector<MyMonster*>& /*monsters*/, Summon* summon)
{
    PlayerInfo* player = Player();
    if (!player)
        return;
    // The count beside the scrolls would otherwise tell the number from before the summon until the mode changes.
    UpdateSlotsLabel(player);
    for (GUIScrollInfo* tile : m_VisibleScrolls)
        if (tile->m_Summon == summon)
        {
            tile->UpdateCurrentResources(*player);
            return;
        }
}

// In summon mode nothing is done, because leaving that mode rebuilds the monster list anyway.
void GUIPageMonsters::NewMonsterWasSummoned(const std::vector<MyMonster*>& monsters)
{
    if (m_PageMode == PageMode::Page_Summon || monsters.empty() || !monsters.front())
        return;
    if (isVisible())
        UpdateMonsters(monsters.front()->GetPlayerInfo(), true);
    else
        m_UpdateMonstersScroll = true;
}

// Updates the team mark on the tile. The hero bar listens to the same events for its buttons.
void GUIPageMonsters::MyMonsterActiveStateChanged(MyMonster* monster)
{
    GUIMonsterButton* tile = GetMonsterButton(monster);
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (tile && player)
        tile->SetSelected(player->IsMonsterActive(monster));
}

// While more slots can still be bought the extra tile stays and the new total is enough. After the
// last purchase the list must be rebuilt without that tile.
void GUIPageMonsters::AdditionalSlotsWereBought(PlayerInfo* player)
{
    if (player && BasicParams::CanPurchaseMoreExtensions(player->GetExtentionsBought()))
        UpdateSlotsLabel(player);
    else
        UpdateMonsters(player, true);
}

// Resources other than scrolls affect neither the badges nor the scroll tiles.
void GUIPageMonsters::OnResourcesChanged(ResourceType type, PlayerInfo* /*player*/, int /*delta*/)
{
    if (!PlayerInfo::IsScroll(type))
        return;
    SetNotification();
    // A tile on screen shows the count of its kind; it follows every change, not only summons.
    RefreshScrollCounts();
}

void GUIPageMonsters::PlayerWasLoaded(PlayerInfo* /*player*/)
{
    SetNotification();
}

// The first showing opens the first mode through the switcher; later ones refresh the mode that
// was left open.
void GUIPageMonsters::InShow()
{
    OneTimeWiring();
    if (m_FirstTime)
    {
        m_FirstTime = false;
        if (m_ToggleSwitcher)
            m_ToggleSwitcher->Show(0);
        // A profile loaded before the page subscribed announced its monsters to nobody.
        if (m_MyMonsters.empty())
            UpdateMonsters(Player(), true);
    }
    else
        SetNewMode(m_PageMode);
    // The hero bar asks whether the page is shown, so its camera has to be checked again on each
    // showing and hiding.
    if (m_HeroBar)
        m_HeroBar->CheckForCamera();
    // The flag is cleared before the rebuild, so one notice leads to one rebuild.
    if (m_UpdateMonstersScroll)
    {
        m_UpdateMonstersScroll = false;
        UpdateMonsters(Player(), true);
    }
}

void GUIPageMonsters::InHide()
{
    if (m_HeroBar)
        m_HeroBar->CheckForCamera();
    if (m_Scroll)
        m_Scroll->StopMovement();
}

void GUIPageMonsters::InUpdateObject(float deltaTime)
{
    if (m_Scroll)
        m_Scroll->UpdateObject(deltaTime);
    if (m_HeroBar)
        m_HeroBar->UpdateHeroBar(deltaTime);
}

// The captions are written again from their keys, and the count label too, since it contains the
// mode's name.
void GUIPageMonsters::Localize()
{
    if (m_HeroBar)
        m_HeroBar->Localize();
    if (EvolutionPage* panel = EvolutionPanel())
        panel->Localize();
    for (std::size_t i = 0; i < m_AllToggles.size() && i < MODE_NAMES.size(); ++i)
        m_AllToggles[i]->SetText(Game::LocalizeHelper::LocalizeEnum(MODE_NAMES[i]));
    UpdateSlotsLabel(Player());
}

} // namespace RUI
