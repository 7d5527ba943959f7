/*
 * Shows the player's quests in three tabs, two as scrolling rows and the story quests as a map,
 * and keeps the badges that count completed quests awaiting a claim. A tab change refills m_Quests
 * from the player's book, sorts it and hands the scroll a row count; the scroll then calls back
 * for rows by index. Bus events update a visible row in place and mostly set m_NeedToResort, so
 * that the order is rebuilt at the next update. Badge counts are read from the book when a profile
 * loads and are adjusted by one per event afterwards.
 */
#include "ui/quests/GUIPageQuests.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/TaskBase.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUINotification.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/home/WinMain.h"
#include "ui/quests/GUIQuestBar.h"
#include "ui/quests/GUIStoryScroll.h"

#include <algorithm>
#include <limits>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageQuests);

using Game::LocalizeHelper;

namespace
{
// The tab's index selects its list, and Localize takes the tab captions from the same array, so
// one order serves both.
constexpr QuestListType TAB_LISTS[GUIPageQuests::TAB_COUNT] = {QuestListType::DailyQuests, QuestListType::StoryQuests,
                                                               QuestListType::Achievements};
/// Lists above this one are drawn by the story map.
constexpr int LAST_ROW_LIST = static_cast<int>(QuestListType::Achievements);
constexpr std::string_view TAB_BADGE = "QuestsBadge";
} // namespace

void GUIPageQuests::VisitFields(Engine::FieldVisitor& v)
{
    GUIPageWindow::VisitFields(v);
    v.Ref("m_ToggleSwitcher", m_ToggleSwitcher);
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_NewDayLabel", m_NewDayLabel);
    v.Ref("m_NewDayTimer", m_NewDayTimer);
    v.Ref("m_BottomBarNotification1", m_BottomBarNotification1);
    v.Ref("m_BottomBarNotification2", m_BottomBarNotification2);
    v.Refs("m_NotificationByType", m_NotificationByType);
    v.Ref("m_StoryScroll", m_StoryScroll);
}

// An index outside the three tabs falls back to the daily list.
QuestListType GUIPageQuests::GetQuestListType(int tab)
{
    return tab >= 0 && tab < TAB_COUNT ? TAB_LISTS[tab] : QuestListType::DailyQuests;
}

// A negative result puts a first. Completed quests waiting for their claim lead, unfinished ones
// follow by falling progress, and claimed ones come last. Claimed is tested before completed, so a
// quest that is both still sinks to the end. For two unfinished quests at 0.8 and 0.3 the result
// is -1.
int GUIPageQuests::CompareQuests(const QuestBase& a, const QuestBase& b)
{
    if (a.IsQuestClaimed())
        return b.IsQuestClaimed() ? 0 : 1;
    if (b.IsQuestClaimed())
        return -1;
    if (a.IsQuestCompleted())
        return b.IsQuestCompleted() ? 0 : -1;
    if (b.IsQuestCompleted())
        return 1;
    const float pa = a.GetProgress();
    const float pb = b.GetProgress();
    // No nonzero difference is below this limit, so only equal progress counts as a tie. A wider
    // tolerance could make ties that do not carry over from one pair to the next, which std::sort
    // does not allow.
    if (std::abs(pa - pb) < std::numeric_limits<float>::denorm_min())
        return 0;
    return pa > pb ? -1 : 1;
}

// Null while the page has no parent window or that window has no player, so callers check the
// result.
PlayerInfo* GUIPageQuests::Player() const
{
    return Parent() ? Parent()->GetPlayerInfo() : nullptr;
}

GUIMan* GUIPageQuests::Manager() const
{
    return Parent() ? Parent()->m_MyManager() : nullptr;
}

// Subscribes to the bus, gathers tabs and badges, finds the canvas to hide, and only then fills
// the page. PlayerWasLoaded comes last because it uses the counters, badges and scroll prepared
// above it.
void GUIPageQuests::InInitPage()
{
    Game::Main::EventManager* bus = Parent() ? Parent()->GetEventManager() : nullptr;
    if (bus)
    {
        bus->AddPlayerWasLoadedListener(this, &GUIPageQuests::PlayerWasLoaded);
        bus->AddQuestActivatedListener(this, &GUIPageQuests::NewQuestWasAdded);
        bus->AddQuestClaimedListener(this, &GUIPageQuests::QuestClaimed);
        bus->AddQuestCompletedListener(this, &GUIPageQuests::QuestCompleted);
        bus->AddQuestResettedListener(this, &GUIPageQuests::ResetQuest);
        bus->AddTaskProgressListener(this, &GUIPageQuests::TaskProgressUpdated);
    }
    m_AllToggles.clear();
    if (m_ToggleSwitcher)
    {
        m_ToggleSwitcher->m_OnToggleValueChangeClbck.Add(this, &GUIPageQuests::QuestListChange);
        // Only tabs whose prefab object can take text are kept, each once, in tab order; Localize
        // relies on that order.
        for (const auto& toggle : m_ToggleSwitcher->m_Toggles)
            if (auto* text = toggle ? dynamic_cast<ITextable*>(toggle->m_PrefabUIObject()) : nullptr)
                if (std::find(m_AllToggles.begin(), m_AllToggles.end(), text) == m_AllToggles.end())
                    m_AllToggles.push_back(text);
    }
    // One counter per badge slot, indexed by list type. A type beyond the slots has no counter,
    // and CountChanged ignores its events.
    m_NotificationsCountByType.assign(m_NotificationByType.size(), 0);
    // The badges on the main window's two Quests tabs lie outside the page's layout: found by their name.
    if (!m_BottomBarNotification1 && Parent())
    {
        // Which of the two badges is found first does not matter, since SetNotification writes the
        // same total to both.
        std::vector<GUINotification*> found;
        for (GUINotification* badge : Parent()->GetNode().GetComponentsInChildren<GUINotification>(true))
            if (badge->GetNode().Name() == TAB_BADGE)
                found.push_back(badge);
        if (!found.empty())
            m_BottomBarNotification1 = found.front();
        if (found.size() > 1)
            m_BottomBarNotification2 = found[1];
    }
    if (m_Scroll)
    {
        // The nearest canvas above the list, which also holds the caption and its value.
        m_ScrollCanvas = m_Scroll->GetNode().GetComponentInParent<Engine::Canvas>();
        m_Raycaster = m_ScrollCanvas ? m_ScrollCanvas->GetNode().GetComponent<Engine::GraphicRaycaster>() : nullptr;
    }
    if (m_StoryScroll)
        m_StoryScroll->InitStoryScroll(this);
    // Needs the canvas, raycaster and story map found above. It starts the page with the rows on
    // and the map off.
    SetScrollVisible(true);
    // A profile loaded before the page was made is not announced again.
    if (PlayerInfo* player = Player())
        PlayerWasLoaded(player);
}

// Rows and story map exclude each other: one call switches both. The raycaster goes off with the
// canvas so that hidden rows take no input.
void GUIPageQuests::SetScrollVisible(bool visible)
{
    if (m_ScrollCanvas)
        m_ScrollCanvas->SetEnabled(visible);
    if (m_Raycaster)
        m_Raycaster->SetEnabled(visible);
    if (m_StoryScroll)
        m_StoryScroll->SetVisible(!visible);
}

// A tab being switched off can also arrive here and is ignored; only the tab that is now on
// selects a list.
void GUIPageQuests::QuestListChange(ComplexToggle_New* toggle)
{
    if (!toggle || !toggle->IsOn())
        return;
    // Set before the list is filled, because SortQuests and UpdateLabel read the current type
    // rather than taking it as an argument.
    m_CurrQuestListType = GetQuestListType(toggle->Index());
    if (m_CurrQuestListType == QuestListType::StoryQuests)
    {
        SetScrollVisible(false);
        if (m_StoryScroll)
            m_StoryScroll->PrepareQuests(QuestListType::StoryQuests, Player());
        return;
    }
    SetScrollVisible(true);
    UpdateQuestList_New(m_CurrQuestListType);
}

// Rebuilds the rows from the player's book. m_Quests holds plain pointers to quests the book owns,
// so they are usable only while the book keeps those quests. Without a player the old list is left
// as it was.
void GUIPageQuests::UpdateQuestList_New(QuestListType type)
{
    PlayerInfo* player = Player();
    if (!player)
    {
        Engine::Log::Error("no player info yet for UpdateQuestList {}", Game::Utils::ToStringCached(type));
        return;
    }
    m_Quests.clear();
    for (const auto& [id, quest] : player->GetPlayerQuests().GetQuestsByType(type).m_ActiveQuests)
        if (quest)
            m_Quests.push_back(quest.get());
    // From here on NewQuestWasAdded may append; before the first fill a new quest needs no
    // handling, as this full read picks it up.
    m_Loaded = true;
    SortQuests();
    // The scroll asks for rows by their index in m_Quests, so sorting has to come first.
    if (m_Scroll)
        m_Scroll->InitScroll(this, c_MonsterWidth, c_MonsterHeight, static_cast<int>(m_Quests.size()), 0, 0);
    UpdateLabel();
}

// Also rewrites the counter, since claims change it together with the order. For example, 3
// claimed out of 10 reads "3/10". The daily list is left out because there the same text shows the
// countdown to the next day.
void GUIPageQuests::SortQuests()
{
    std::sort(m_Quests.begin(), m_Quests.end(),
              [](const QuestBase* a, const QuestBase* b) { return CompareQuests(*a, *b) < 0; });
    m_NeedToResort = false;
    PlayerInfo* player = Player();
    if (m_CurrQuestListType != QuestListType::DailyQuests && m_NewDayTimer && player)
    {
        const PlayerQuests& book = player->GetPlayerQuests();
        m_NewDayTimer->SetText(std::to_string(book.GetTotalAmountOfClaimedQuests(m_CurrQuestListType)) + "/" +
                               std::to_string(book.GetTotalAmountOfQuests(m_CurrQuestListType)));
    }
}

// Achievements and story quests share one caption; only the daily list has its own.
void GUIPageQuests::UpdateLabel()
{
    if (m_NewDayLabel)
        m_NewDayLabel->SetText(LocalizeHelper::LocalizeString(m_CurrQuestListType == QuestListType::DailyQuests
                                                                  ? "NewDayLabel"
                                                                  : "AchsCompleted") +
                               ":");
}

void GUIPageQuests::InUpdateObject(float deltaTime)
{
    if (m_Scroll)
        m_Scroll->UpdateObject(deltaTime);
    if (m_CurrQuestListType == QuestListType::DailyQuests)
    {
        const int seconds = static_cast<int>(VeskTime::GetTimeLeftToTheNextDay());
        // The text is rebuilt only when the whole number of seconds has changed, not every frame.
        if (seconds != m_LastTimeForQuestReset)
        {
            m_LastTimeForQuestReset = seconds;
            if (m_NewDayTimer)
                m_NewDayTimer->SetText(LocalizeHelper::GetTimeWithLetters(seconds, false));
        }
    }
    // Sorting waits until here so that several quest events between two updates cost one sort. The
    // scroll is given the new count as well, because a quest may have been added.
    if (m_NeedToResort)
    {
        SortQuests();
        if (m_Scroll)
            m_Scroll->RecalculateAllElements(static_cast<int>(m_Quests.size()));
    }
}

// Called by the scroll with two indices: dataIndex is the place in m_Quests, visIndex the place
// among the rows now shown. Null means no row could be made.
PrefabObjectUI* GUIPageQuests::ShowScrollElement(int dataIndex, int visIndex, VeskScroll& scroll)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(m_Quests.size()) || !scroll.Content())
        return nullptr;
    auto info = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::QuestBar,
                                                       &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIQuestBar>,
                                                       nullptr, this, &scroll.Content()->GetNode());
    // The prefab manager returns a general handle; the cast reaches the typed one that carries the
    // bar. If it fails, nothing has been added to the lists yet.
    auto* handle = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIQuestBar>*>(info.get());
    GUIQuestBar* bar = handle ? handle->m_Component : nullptr;
    if (!bar)
        return nullptr;
    PlayerInfo* player = Player();
    // The quest is assigned before the bar is drawn, and GetVisibleQuestBar later finds the row
    // through it.
    bar->SetQuestAndBook(m_Quests[static_cast<std::size_t>(dataIndex)], player ? &player->GetPlayerQuests() : nullptr);
    bar->FullyUpdateQuest(Manager());
    // Uses the place in the whole list, not on screen, so scrolling does not change which colour
    // index a quest gets.
    bar->SetColor(dataIndex);
    bar->Localize();
    // A row scrolled in at the top has visIndex 0 and pushes the others down. With three rows
    // shown, an index of 7 is clamped to 3 and appends.
    const auto at = static_cast<std::size_t>(std::clamp(visIndex, 0, static_cast<int>(m_VisibleQuestBars.size())));
    m_VisibleQuestBars.insert(m_VisibleQuestBars.begin() + static_cast<std::ptrdiff_t>(at), bar);
    // Keeps m_Handles parallel to m_VisibleQuestBars: the same place in both belongs to the same
    // row, and HideScrollElement erases by that shared index.
    m_Handles.insert(m_Handles.begin() + static_cast<std::ptrdiff_t>(at), info);
    return bar;
}

// The index counts the visible rows, not the quests. The bar's pointer is taken out first, since
// both list entries are erased before the prefab is returned.
void GUIPageQuests::HideScrollElement(int index, VeskScroll& /*scroll*/)
{
    if (index < 0 || index >= static_cast<int>(m_VisibleQuestBars.size()))
        return;
    GUIQuestBar* bar = m_VisibleQuestBars[static_cast<std::size_t>(index)];
    m_VisibleQuestBars.erase(m_VisibleQuestBars.begin() + index);
    m_Handles.erase(m_Handles.begin() + index);
    bar->ReturnPrefab(this);
}

void GUIPageQuests::ClearScrollElements(VeskScroll& /*scroll*/)
{
    for (GUIQuestBar* bar : m_VisibleQuestBars)
        bar->ReturnPrefab(this);
    m_VisibleQuestBars.clear();
    m_Handles.clear();
}

float GUIPageQuests::GetScale()
{
    return Parent() ? Parent()->GetScale() : 1.0f;
}

GUIQuestBar* GUIPageQuests::GetVisibleQuestBar(const QuestBase* quest) const
{
    // Ids are unique only within a list: the row is found by the quest object it shows.
    for (GUIQuestBar* bar : m_VisibleQuestBars)
        if (bar->Quest() == quest)
            return bar;
    return nullptr;
}

// Quests of a list that is not on screen are skipped; switching to their tab reads them afresh.
// Story quests go to the map, others update their row at once and move at the next resort.
void GUIPageQuests::UpdateQuest(QuestBase* quest)
{
    if (!quest || quest->m_QuestType != m_CurrQuestListType)
        return;
    if (static_cast<int>(quest->m_QuestType) > LAST_ROW_LIST)
    {
        if (m_StoryScroll)
            m_StoryScroll->UpdateQuestState(*quest);
        return;
    }
    // Set even when the quest has no visible row, since its new state may bring it into view.
    m_NeedToResort = true;
    if (GUIQuestBar* bar = GetVisibleQuestBar(quest))
        bar->UpdateQuestState(*quest, Manager());
}

int GUIPageQuests::CountOf(QuestListType type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < m_NotificationsCountByType.size() ? m_NotificationsCountByType[index] : 0;
}

// Completion adds one and a claim takes one away, so a badge shows what is ready to be claimed.
// With two completed daily quests, claiming one takes the daily badge from 2 to 1 and lowers the
// overall total by one.
void GUIPageQuests::CountChanged(QuestBase* quest, int delta)
{
    if (!quest)
        return;
    const auto type = static_cast<std::size_t>(quest->m_QuestType);
    if (type >= m_NotificationsCountByType.size())
        return;
    // Ignores lists that are not on screen, while the counting below goes on for them, so the
    // badges of the other tabs stay current.
    UpdateQuest(quest);
    m_NotificationsCountByType[type] += delta;
    m_TotalQuestsCount += delta;
    if (GUINotification* badge = m_NotificationByType[type].Get())
        badge->SetNotificationsCount(m_NotificationsCountByType[type]);
    SetNotification();
    if (quest->m_QuestType == m_CurrQuestListType)
        m_NeedToResort = true;
}

void GUIPageQuests::QuestCompleted(QuestBase* quest, PlayerInfo* /*player*/)
{
    CountChanged(quest, 1);
}

void GUIPageQuests::QuestClaimed(QuestBase* quest, PlayerInfo* /*player*/)
{
    CountChanged(quest, -1);
}

void GUIPageQuests::NewQuestWasAdded(QuestBase* quest, PlayerInfo* /*player*/)
{
    if (!m_Loaded || !quest || quest->m_QuestType != m_CurrQuestListType)
        return;
    if (static_cast<int>(quest->m_QuestType) > LAST_ROW_LIST)
    {
        if (m_StoryScroll)
            m_StoryScroll->UpdateQuestState(*quest);
        return;
    }
    // A quest already listed is not added twice. A new one goes to the end and gets its proper
    // place from the resort.
    if (std::find(m_Quests.begin(), m_Quests.end(), quest) == m_Quests.end())
        m_Quests.push_back(quest);
    m_NeedToResort = true;
}

void GUIPageQuests::ResetQuest(QuestBase* quest, PlayerInfo* /*player*/)
{
    // A quest without a visible row needs nothing here, because ShowScrollElement draws a row in
    // full when it scrolls in.
    if (GUIQuestBar* bar = GetVisibleQuestBar(quest))
        bar->FullyUpdateQuest(Manager());
}

void GUIPageQuests::TaskProgressUpdated(TaskBase* task, PlayerInfo* /*player*/)
{
    if (!task || !task->m_ParentQuest)
        return;
    // Progress refreshes just the text of the parent quest's row, a smaller step than the full
    // redraw after a reset.
    if (GUIQuestBar* bar = GetVisibleQuestBar(task->m_ParentQuest))
        bar->UpdateQuestText(*task->m_ParentQuest);
}

// Recounts from the book instead of adjusting, so counts from a previously loaded profile do not
// carry over.
void GUIPageQuests::PlayerWasLoaded(PlayerInfo* player)
{
    UpdateQuestList_New(m_CurrQuestListType);
    m_TotalQuestsCount = 0;
    if (!player)
        return;
    for (std::size_t i = 0; i < m_NotificationByType.size() && i < m_NotificationsCountByType.size(); ++i)
    {
        GUINotification* badge = m_NotificationByType[i].Get();
        if (!badge)
            continue;
        // The badge's slot number is the list type itself. Two completed daily quests and one
        // achievement, each with a badge, bring the total to 3.
        const int count = player->GetPlayerQuests().GetTotalAmountOfCompletedQuests(static_cast<QuestListType>(i));
        m_NotificationsCountByType[i] = count;
        badge->SetNotificationsCount(count);
        m_TotalQuestsCount += count;
    }
    SetNotification();
}

void GUIPageQuests::SetNotification()
{
    for (GUINotification* badge : {m_BottomBarNotification1.Get(), m_BottomBarNotification2.Get()})
        if (badge)
            badge->SetNotificationsCount(m_TotalQuestsCount);
}

// Runs the switcher's first show once; later visits leave the tab the player had chosen.
void GUIPageQuests::InShow()
{
    if (!m_FirstTime)
        return;
    m_FirstTime = false;
    if (m_ToggleSwitcher)
        m_ToggleSwitcher->Show(0);
}

void GUIPageQuests::Localize()
{
    // The rows' quest lines, the tabs, the caption and the story map all follow the language.
    for (GUIQuestBar* bar : m_VisibleQuestBars)
        bar->Localize();
    // Pairs tabs with lists by position and stops at the shorter of the two, so extra or missing
    // toggles do no harm.
    for (std::size_t i = 0; i < m_AllToggles.size() && i < TAB_COUNT; ++i)
        m_AllToggles[i]->SetText(LocalizeHelper::LocalizeEnum(Game::Utils::ToStringCached(TAB_LISTS[i])));
    UpdateLabel();
    // Writes the last known countdown in the new language now, as InUpdateObject would wait for
    // the next change of seconds.
    if (m_CurrQuestListType == QuestListType::DailyQuests && m_NewDayTimer)
        m_NewDayTimer->SetText(LocalizeHelper::GetTimeWithLetters(m_LastTimeForQuestReset, false));
    if (m_StoryScroll)
        m_StoryScroll->Localize();
}

} // namespace RUI
