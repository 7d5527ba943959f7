/*
 * Runs the events window: a week strip, a scrolling list of events and a clock. Setup completes
 * the strip by copying its first cell; each show then writes the date, marks today and calls
 * FillWeek, which sends weekly dungeon openings to the strip and other running or coming events to
 * the list. The list's buttons are kept in m_List and reused between shows, while today's marker
 * is returned on hiding. A countdown in InUpdateObject refreshes the clock and the buttons' times
 * together.
 */
#include "ui/events/WinAllEvents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/StringBuffer.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/monsters/MonsterTypes.h"
#include "presentation/icons/IconTables.h"
#include "ui/events/GUIEventButton.h"
#include "ui/events/GUIWeekDay.h"

#include <chrono>
#include <fmt/format.h>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinAllEvents);

namespace
{

/// The element whose dungeon the weekly event opens, or -1: those events mark the week strip, not the list.
int ElementOfEvent(const std::string& name)
{
    for (int i = 0; i < ELEMENT_COUNT; ++i)
        if (name == Game::Utils::Strings::StringBuffer::GetUnlockBossFromEnum(static_cast<ElementType>(i)))
            return i;
    return -1;
}

/// Sunday 0 ... Saturday 6, as the device calendar counts.
int DayOfWeek(VeskTime::DateTime time)
{
    return static_cast<int>(std::chrono::weekday(std::chrono::floor<std::chrono::days>(time)).c_encoding());
}

// Null info, a widget without an initializer and an initializer of another type all give null, so
// one test by the caller covers them.
template <class T>
T* WidgetOf(const std::shared_ptr<PrefabInfo>& info)
{
    auto* widget = info ? dynamic_cast<PrefabInfoWithInitializer*>(info.get()) : nullptr;
    return widget ? dynamic_cast<T*>(widget->m_Initializer) : nullptr;
}

} // namespace

void WinAllEvents::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_Date", m_Date);
    v.Ref("m_Time", m_Time);
    v.Ref("m_Schedule", m_Schedule);
    v.Refs("m_WeekDays", m_WeekDays);
    v.Ref("m_Scroll", m_Scroll);
}

// The layout must place the first cell, as it is the pattern for the others; without it the strip
// stays as it is. Localize names only cells that exist, so the copies have to be made before it
// runs.
void WinAllEvents::InInitWindow()
{
    if (m_WeekDays.empty() || !m_WeekDays[0])
        return;
    Engine::Node& first = m_WeekDays[0]->GetNode();
    for (std::size_t i = 1; i < m_WeekDays.size(); ++i)
    {
        // Cells that the layout did place are kept, and only the gaps are filled.
        if (m_WeekDays[i])
            continue;
        Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
        copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Names count from one: the cell at index 1 becomes "Day2".
        copy->SetName("Day" + std::to_string(i + 1));
        m_WeekDays[i] = copy->GetComponent<GUIWeekDay>();
    }
}

void WinAllEvents::Localize()
{
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("All_Events"));
    if (m_Schedule)
        m_Schedule->SetText(Game::LocalizeHelper::LocalizeString("DUNG_SCHEDULE"));
    // Text keys count from one as well. Cell 0 takes "wd_1", and as DayOfWeek gives 0 for Sunday,
    // that text has to be Sunday's.
    for (std::size_t i = 0; i < m_WeekDays.size(); ++i)
        if (GUIWeekDay* day = m_WeekDays[i].Get(); day && day->m_DayName)
            day->m_DayName->SetText(Game::LocalizeHelper::LocalizeString("wd_" + std::to_string(i + 1)));
}

void WinAllEvents::InShow()
{
    m_TimeLeftToUpdate = FIRST_REFRESH;
    const VeskTime::DateTime now = VeskTime::GetTimeNow();
    if (m_Date)
    {
        const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
        // Month, day and the year's last two digits: 2031 % 100 shows as 31.
        m_Date->SetText(fmt::format("{:02}/{:02}/{:02}", static_cast<unsigned>(date.month()),
                                    static_cast<unsigned>(date.day()), static_cast<int>(date.year()) % 100));
    }
    // Called directly so that the clock is right at once and does not show the last visit's time
    // until the first refresh.
    UpdateTimers();
    m_TodayCell = DayOfWeek(now);
    // A marker that is still held is kept, so a repeated show does not stack a second one. A strip
    // too short for today's cell gets none.
    if (!m_CurrentDay && m_TodayCell < static_cast<int>(m_WeekDays.size()) && m_WeekDays[m_TodayCell])
        m_CurrentDay = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::WeekDayBorder,
                                                              &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
                                                              &m_WeekDays[m_TodayCell]->GetNode());
    FillWeek();
}

void WinAllEvents::FillWeek()
{
    using namespace Game::Events;
    // All element icons are hidden first, so a day whose event is gone or disabled loses its mark.
    for (const auto& day : m_WeekDays)
        if (day && day->m_ElementImage)
            day->m_ElementImage->GetNode().SetActive(false);
    PlayerInfo* player = GetPlayerInfo();
    const GameEventsManager* catalogue = player ? player->GetEventsCatalogue() : nullptr;
    const VeskTime::DateTime now = VeskTime::GetTimeNow();
    std::vector<const GameEventInfo*> listed;
    for (const auto& ev : catalogue && catalogue->GetEvents() ? *catalogue->GetEvents() : GameEventsManager::Events{})
    {
        // A disabled event never runs: it is neither coming nor marked on the week.
        if (!ev || !ev->Enable)
            continue;
        const auto* complex = dynamic_cast<const ComplexEventInfo*>(ev.get());
        // The daily calendar is listed only while it runs, never as a coming event.
        if (complex && complex->m_ComplexEventType == ComplexEventType::DailyBonus && !ev->IsGoingOn())
            continue;
        const auto* weekly = dynamic_cast<const WeeklyEventTiming*>(ev->Timing.get());
        // A matching name alone is not enough: the event must also open a dungeon and have weekly
        // timing. Otherwise it is treated like any other and may enter the list.
        if (const int element = ElementOfEvent(ev->EventName);
            ev->GetGameEventType() == GameEventType::OpenedDungeon && weekly && element >= 0)
        {
            // The event's weekday counts from one, so 3 marks cell 2. A day outside the strip, or
            // a cell without an image, drops the event from the list too.
            const int cell = weekly->m_WeekDay - 1;
            if (cell < 0 || cell >= static_cast<int>(m_WeekDays.size()) || !m_WeekDays[cell] ||
                !m_WeekDays[cell]->m_ElementImage)
                continue;
            Engine::UiImage* icon = m_WeekDays[cell]->m_ElementImage.Get();
            if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
                icon->SetSprite(icons->GetElementIcon(static_cast<ElementType>(element)));
            icon->GetNode().SetActive(true);
            continue;
        }
        // A running event needs no timing to be listed. One that is over fails both tests, since
        // its start lies before now.
        if (ev->IsGoingOn() || (ev->Timing && ev->Timing->GetEventStartTime() >= now))
            listed.push_back(ev.get());
    }
    const bool active = player && player->AreEventsActive();
    // With events inactive for the player the list is emptied, while the strip keeps the marks set
    // above.
    FitButtons(active ? listed.size() : 0);
    float y = 0.0f;
    // Runs over m_List and not over listed, because FitButtons may stop short. It never leaves
    // more buttons than asked for, so k is a valid index in both.
    for (std::size_t k = 0; k < m_List.size(); ++k)
    {
        auto* widget = dynamic_cast<PrefabManagerUI::PrefabInfoUI*>(m_List[k].get());
        GUIEventButton* button = WidgetOf<GUIEventButton>(m_List[k]);
        if (!button || !widget || !widget->m_RectTransform)
            continue;
        button->Init(*listed[k], this);
        // Buttons are stacked downwards by their own heights: three of 100 stand at 0, -100 and
        // -200, and the content becomes 300 high.
        widget->m_RectTransform->SetAnchoredPosition({0.0f, -y});
        y += widget->m_RectTransform->SizeDelta().y;
    }
    // The scroll's content grows with the list, so that every button can be scrolled to.
    if (m_Scroll)
        m_Scroll->SetSizeDelta({m_Scroll->SizeDelta().x, y});
}

// Adds or returns only the difference, from the end, so the buttons that stay keep their places
// and are simply filled again by FillWeek.
void WinAllEvents::FitButtons(std::size_t count)
{
    while (m_List.size() > count)
    {
        std::shared_ptr<PrefabInfo> info = m_List.back();
        m_List.pop_back();
        if (info && !info->WasDestroyed())
            info->ReturnPrefab(this);
    }
    while (m_List.size() < count)
    {
        auto info = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::EventButton,
                                                           &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
                                                           m_Scroll ? &m_Scroll->GetNode() : nullptr);
        // Gives up instead of trying again, as a prefab that yields no event button would keep
        // this loop running forever.
        if (!WidgetOf<GUIEventButton>(info))
            return;
        m_List.push_back(std::move(info));
    }
}

void WinAllEvents::UpdateTimers()
{
    if (!m_Time)
        return;
    const auto now = VeskTime::GetTimeNow();
    // Taking off the start of the day leaves the time since midnight, which hh_mm_ss splits into
    // its parts.
    const std::chrono::hh_mm_ss clock(now - std::chrono::floor<std::chrono::days>(now));
    m_Time->SetText(
        fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count()));
}

void WinAllEvents::InUpdateObject(float deltaTime)
{
    m_TimeLeftToUpdate -= deltaTime;
    if (m_TimeLeftToUpdate > 0.0f)
        return;
    // Set to the full interval whatever the overshoot, so a long frame causes one refresh and not
    // several.
    m_TimeLeftToUpdate = REFRESH_INTERVAL;
    UpdateTimers();
    for (GUIEventButton* button : EventButtons())
        button->UpdateTimerText();
}

void WinAllEvents::InHide()
{
    // Released so that the next show creates the marker on the cell of the day it then is. One
    // that was already destroyed is only forgotten.
    if (auto marker = std::move(m_CurrentDay); marker && !marker->WasDestroyed())
        marker->ReturnPrefab(this);
    m_CurrentDay.reset();
}

// Built anew at each call; entries whose widget is no event button are left out.
std::vector<GUIEventButton*> WinAllEvents::EventButtons() const
{
    std::vector<GUIEventButton*> buttons;
    for (const auto& info : m_List)
        if (auto* button = WidgetOf<GUIEventButton>(info))
            buttons.push_back(button);
    return buttons;
}

} // namespace RUI
