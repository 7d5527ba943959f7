/*
 * Fills two scroll columns from the dungeon definitions and keeps them in step with what the
 * player may enter. Showing the window rebuilds the left list, which picks a starting button;
 * picking one, by code or by click, collects its levels and refills the right side with level
 * bars, or with the drop panel for the story. Widgets come from a pool through FitList and go back
 * through HideScrollElement. The selection and the two last-available markers are plain pointers
 * into those widgets, so they have to be reset when the lists change.
 */
#include "ui/dungeons/WinDungeons.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/events/GameEventInfo.h"
#include "ui/dungeons/DungeonStars.h"
#include "ui/dungeons/GUIDungDropInfo.h"
#include "ui/dungeons/GUIDungeonLevelBar.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUISmallMessage.h"
#include "ui/widgets/GUIDungeonButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinDungeons);

namespace
{

/// The title key of each kind of dungeon.
std::string TitleKey(DungeonType type)
{
    // Indexed by the enum's numeric value, so the order must follow DungeonType; a value past the
    // end gives an empty key.
    static constexpr const char* KEYS[] = {"Story", "Dungeon", "Zuzu"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(KEYS) ? KEYS[index] : "";
}

// Gives null for an empty info, an info without an initializer slot, or a widget of another class,
// so callers can use it as a type test as well.
template <class T>
T* WidgetOf(const std::shared_ptr<PrefabInfo>& info)
{
    auto* widget = info ? dynamic_cast<PrefabInfoWithInitializer*>(info.get()) : nullptr;
    return widget ? dynamic_cast<T*>(widget->m_Initializer) : nullptr;
}

} // namespace

void WinDungeons::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_LeftListScroll", m_LeftListScroll);
    v.Ref("m_RightListScroll", m_RightListScroll);
    v.Ref("m_DropInfo", m_DropInfo);
}

void WinDungeons::InInitWindow()
{
    if (m_DropInfo)
        m_DropInfo->Init(this);
}

void WinDungeons::InShow()
{
    // SetLType has to come before showing: the list and the title both read m_LType here, and
    // setting it later redraws nothing by itself.
    UpdateDungeons(true);
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString(TitleKey(m_LType)));
}

void WinDungeons::Localize()
{
    for (GUIDungeonLevelBar* bar : LevelBars())
        bar->Localize();
    for (GUIDungeonButton* button : DungeonButtons())
        button->Localize();
    if (m_DropInfo)
        m_DropInfo->Localize();
    // A hidden window skips the title because InShow writes it on the next opening.
    if (m_Header && Shown())
        m_Header->SetText(Game::LocalizeHelper::LocalizeString(TitleKey(m_LType)));
}

void WinDungeons::UpdateDungeons(bool clear)
{
    // The old highlight is removed while its button is still in the list; without clear it stays
    // until a new button is picked.
    if (clear)
        SelectDungeon(nullptr);
    m_MaxAvailableDung = nullptr;
    m_MaxAvailableDungLevel = nullptr;
    m_AllDungs.clear();
    m_Dungeons.clear();
    PlayerInfo* player = GetPlayerInfo();
    for (const auto& dungeon : DungeonsManager::GetAllDungeonsByType(m_LType))
    {
        const Game::Events::GameEventInfo* opening = nullptr;
        // A dungeon tied to an event is listed only while that event is running, and never without
        // a player. One without an event name is always listed, with a null event.
        if (!dungeon->m_EventName.empty())
        {
            // Definitions are kept alive for the run, so the window may hold on to this one.
            opening = player ? player->GetEventDefinition(dungeon->m_EventName).get() : nullptr;
            if (!opening || !opening->IsGoingOn())
                continue;
        }
        m_Dungeons.push_back(dungeon.get());
        m_AllDungs[dungeon->m_DungeonName] = DungInfo{dungeon.get(), opening};
    }
    CreateLeftButtons();
}

// Widgets already in the list stay where they are, so only the difference in length costs
// anything. Callers must still write the content of all of them, since a kept widget shows its
// previous data.
void WinDungeons::FitList(Widgets& list, std::size_t count, PrefabManagerUI::GUIPrefabs kind,
                          Engine::RectTransform* parent, float pitch)
{
    while (list.size() > count)
        HideScrollElement(list.size() - 1, list);
    while (list.size() < count)
    {
        auto info = PrefabManagerUI::GetInstantiatedPrefab(kind, &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
                                                           parent ? &parent->GetNode() : nullptr);
        auto* widget = dynamic_cast<PrefabManagerUI::PrefabInfoUI*>(info.get());
        if (!widget)
        {
            // The list stays shorter than count here, which is why callers loop over the widgets
            // and not over the data.
            Engine::Log::Error("No pooled widget {}", Game::Utils::ToStringCached(kind));
            return;
        }
        // The list's size is the new widget's index, and the extra half pitch places it mid-slot:
        // at a pitch of 70, the first three sit at y -35, -105 and -175.
        if (widget->m_RectTransform)
            widget->m_RectTransform->SetAnchoredPosition({0.0f, -(static_cast<float>(list.size()) + 0.5f) * pitch});
        // Only newly taken buttons subscribe; those kept from an earlier fill have already done
        // so. Level bars fail the cast and get no handler here.
        if (auto* button = WidgetOf<GUIDungeonButton>(info))
            button->m_OnBtnClickClbck.Add(this, &WinDungeons::DungeonWasSelected);
        list.push_back(std::move(info));
    }
}

void WinDungeons::CreateLeftButtons()
{
    FitList(m_VisibleDungeons, m_Dungeons.size(), PrefabManagerUI::GUIPrefabs::DungeonButton, m_LeftListScroll.Get(),
            c_DungBtnHeight);
    PlayerInfo* player = GetPlayerInfo();
    for (std::size_t i = 0; i < m_VisibleDungeons.size(); ++i)
    {
        GUIDungeonButton* button = WidgetOf<GUIDungeonButton>(m_VisibleDungeons[i]);
        if (!button)
            continue;
        const Dungeon& dungeon = *m_Dungeons[i];
        button->SetInfo(dungeon, static_cast<int>(i));
        button->Localize();
        const bool available = player && player->IsDungeonAvailable(dungeon);
        button->SetActive(available);
        // UpdateDungeons has entered each listed dungeon under this same name, so the lookup finds
        // an entry and adds none.
        button->SetDungeonEvent(m_AllDungs[dungeon.m_DungeonName].m_Event);
        button->UpdateButton();
        if (player && dungeon.m_DungeonType == DungeonType::Story)
            if (const std::optional<int> stars = CompletedDifficultiesInARow(*player, dungeon))
                button->SetStars(*stars);
        // Overwritten on each pass, so the last open dungeon in list order remains.
        if (available)
            m_MaxAvailableDung = button;
    }
    // The story opens on the player's planet, the other kinds on their first dungeon. A list that shows nothing
    // must not keep the previous dungeon's level bars, which would still launch.
    const int selected = m_LType == DungeonType::Story && player ? player->GetPlayerPlanet() - 1 : 0;
    // Planets count from 1: planet 3 selects index 2. Planet 0 gives -1 and, like an empty list,
    // falls through to the clearing below.
    if (selected >= 0 && selected < static_cast<int>(m_VisibleDungeons.size()))
    {
        DungeonWasSelected(WidgetOf<GUIDungeonButton>(m_VisibleDungeons[static_cast<std::size_t>(selected)]));
        return;
    }
    SelectDungeon(nullptr);
    m_Levels.clear();
    ClearScrollElements(m_VisibleDungLevels);
    ShowDropInfo(false);
}

// Serves both as the click handler and as the way CreateLeftButtons makes its first choice. A
// closed dungeon only brings up a message and leaves the selection and the right side as they
// were.
void WinDungeons::DungeonWasSelected(GUIButtonBase* base)
{
    auto* button = dynamic_cast<GUIDungeonButton*>(base);
    if (!button || !button->GetDungeon())
        return;
    if (!button->IsAvailable())
    {
        if (GUIMan* manager = m_MyManager())
            manager->ShowLocalizedMessage("CompletePrevStory");
        return;
    }
    // The selection has to move before CreateRightButtons runs, because the story branch there
    // reads the dungeon from the selected button.
    SelectDungeon(button);
    const std::string& name = button->GetDungeon()->m_DungeonName;
    const auto found = m_AllDungs.find(name);
    if (found == m_AllDungs.end())
    {
        Engine::Log::Error("No Dungeon Found: {}", name);
        return;
    }
    // CreateRightButtons sets this only for an open level, so a stale bar would remain if the new
    // dungeon has none.
    m_MaxAvailableDungLevel = nullptr;
    const Dungeon& dungeon = *found->second.m_Dungeon;
    const auto& difficulties = dungeon.m_DungeonDiffuculty;
    PlayerInfo* player = GetPlayerInfo();
    m_Levels.clear();
    // The first level of the second difficulty decides whether the whole dungeon is listed. Until
    // it opens, only the first difficulty's levels appear; with fewer than two difficulties the
    // combined list is used at once.
    const bool hardOpen = difficulties.size() >= 2 && !difficulties[1]->m_Levels.empty() && player &&
                          player->IsLevelAvailable(difficulties[1]->m_Levels.front());
    if (difficulties.size() < 2 || hardOpen)
    {
        if (dungeon.m_AllLevelsTogether)
            m_Levels = *dungeon.m_AllLevelsTogether;
    }
    else
    {
        // This branch needs at least two difficulties, so front() exists. The stored pointers
        // refer to the difficulty's own elements, which must stay in place while the bars use
        // them.
        for (DungeonLevel& level : difficulties.front()->m_Levels)
            m_Levels.push_back(&level);
    }
    CreateRightButtons();
}

void WinDungeons::SelectDungeon(GUIDungeonButton* button)
{
    // Picking the selected button again changes nothing, so its highlight is not requested twice.
    // Passing null just removes the current highlight.
    if (button == m_SelDungButton)
        return;
    if (m_SelDungButton)
        m_SelDungButton->Deselect();
    m_SelDungButton = button;
    if (button)
        button->Select(PrefabManagerUI::GUIPrefabs::DungeonBarSelection);
}

void WinDungeons::ShowDropInfo(bool show)
{
    if (m_DropInfo)
        m_DropInfo->GetNode().SetActive(show);
}

// Either level bars or the drop panel occupy the right side; each branch removes the other's
// content before showing its own.
void WinDungeons::CreateRightButtons()
{
    if (!ShowLikeStory(m_LType))
    {
        ShowDropInfo(false);
        FitList(m_VisibleDungLevels, m_Levels.size(), PrefabManagerUI::GUIPrefabs::DungeonLevelBar,
                m_RightListScroll.Get(), c_DungLvlBtnHeight);
        PlayerInfo* player = GetPlayerInfo();
        for (std::size_t i = 0; i < m_VisibleDungLevels.size(); ++i)
        {
            GUIDungeonLevelBar* bar = WidgetOf<GUIDungeonLevelBar>(m_VisibleDungLevels[i]);
            if (!bar || !m_Levels[i])
                continue;
            bar->SetInfo(*m_Levels[i], this, static_cast<int>(i));
            bar->Localize();
            const bool available = player && player->IsLevelAvailable(*m_Levels[i]);
            bar->SetActive(available);
            // As with the dungeons, the last open level wins.
            if (available)
                m_MaxAvailableDungLevel = bar;
        }
        return;
    }
    if (!m_SelDungButton || !m_SelDungButton->GetDungeon())
        return;
    ClearScrollElements(m_VisibleDungLevels);
    if (m_DropInfo)
        m_DropInfo->SetDropInfo(*m_SelDungButton->GetDungeon());
    ShowDropInfo(true);
}

void WinDungeons::HideScrollElement(std::size_t index, Widgets& list)
{
    if (index >= list.size())
        return;
    // This copy keeps the info alive after the erase, so it can still be handed back once the list
    // no longer contains it.
    std::shared_ptr<PrefabInfo> info = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    // The button may be reused elsewhere after its return, so the selection must not go on
    // pointing at it.
    if (WidgetOf<GUIDungeonButton>(info) == m_SelDungButton && m_SelDungButton)
        m_SelDungButton = nullptr;
    if (info && !info->WasDestroyed())
        info->ReturnPrefab(this);
}

void WinDungeons::ClearScrollElements(Widgets& list)
{
    // Removing from the end spares shifting the remaining entries.
    while (!list.empty())
        HideScrollElement(list.size() - 1, list);
}

void WinDungeons::BossesAreLocked()
{
    GUIMan* manager = m_MyManager();
    if (GUISmallMessage* toast = manager ? manager->SmallMessage() : nullptr)
        toast->ShowErrorMessage(Game::FormatText(Game::LocalizeHelper::LocalizeString("LevelCond"),
                                                 {BasicParams::Tutorial().m_MinLevelForBosses}));
}

GUIDungeonButton* WinDungeons::GetDungeonStory(const std::string& name) const
{
    for (GUIDungeonButton* button : DungeonButtons())
        if (button->GetDungeon() && button->GetDungeon()->m_DungeonName == name)
            return button;
    return nullptr;
}

// Searches only the bars on display, so a level of an unselected dungeon gives null, as does any
// level in story mode. The result is the bar's Battle button, not the bar.
GUIButtonBase* WinDungeons::GetDungeonLevel(const std::string& name) const
{
    for (GUIDungeonLevelBar* bar : LevelBars())
        if (bar->GetLevel() && bar->GetLevel()->m_LevelName == name)
            return bar->m_BtnBattle.Get();
    return nullptr;
}

// Entries without a matching widget are left out, so positions in the result need not equal
// positions in m_VisibleDungeons.
std::vector<GUIDungeonButton*> WinDungeons::DungeonButtons() const
{
    std::vector<GUIDungeonButton*> buttons;
    for (const auto& info : m_VisibleDungeons)
        if (auto* button = WidgetOf<GUIDungeonButton>(info))
            buttons.push_back(button);
    return buttons;
}

std::vector<GUIDungeonLevelBar*> WinDungeons::LevelBars() const
{
    std::vector<GUIDungeonLevelBar*> bars;
    for (const auto& info : m_VisibleDungLevels)
        if (auto* bar = WidgetOf<GUIDungeonLevelBar>(info))
            bars.push_back(bar);
    return bars;
}

} // namespace RUI
