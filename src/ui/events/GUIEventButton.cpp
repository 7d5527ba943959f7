/*
 * Fills one reusable button from a game event and routes its tap. Init does the work: it picks the
 * running or coming look, the texts and the action, and OnClicked later follows only the stored
 * action. The daily calendar shows a fixed count of days, while other events show a countdown that
 * the owning window refreshes through UpdateTimerText. The parent window is also the way to the
 * player and to the GUI manager, so a button without one opens nothing.
 */
#include "ui/events/GUIEventButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/events/DailyBonusEvent.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvents.h"
#include "presentation/icons/IconTables.h"
#include "ui/events/WinAllEvents.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIEventButton);

namespace
{

const glm::vec4 RUNNING_TINT{0.30f, 0.76f, 0.42f, 1.0f};
const glm::vec4 COMING_TINT{0.26f, 0.50f, 0.92f, 1.0f};

// The array is indexed by the enum's value, so its order must follow EventState: Preparing is 3
// and gives the text key "est_Preparing". A new state needs an entry here too.
const char* StateName(GUIEventButton::EventState state)
{
    static constexpr const char* NAMES[] = {"InProgress", "Complete", "EndingSoon", "Preparing"};
    return NAMES[static_cast<int>(state)];
}

bool IsComplexOfKind(const Game::Events::GameEventInfo& ev, Game::Events::ComplexEventType kind)
{
    const auto* complex = dynamic_cast<const Game::Events::ComplexEventInfo*>(&ev);
    return complex && complex->m_ComplexEventType == kind;
}

} // namespace

void GUIEventButton::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_EventName", m_EventName);
    v.Ref("m_TimeLeftHeader", m_TimeLeftHeader);
    v.Ref("m_TimeLeftText", m_TimeLeftText);
    v.Ref("m_Button", m_Button);
}

// The handler is attached here and not in Init, because Init runs again whenever the button is
// refilled and would add a further handler each time.
void GUIEventButton::Awake()
{
    PrefabObjectUI::Awake();
    if (m_Button)
        m_Button->m_OnBtnClickClbck.Add(this, &GUIEventButton::OnClicked);
}

void GUIEventButton::Init(const Game::Events::GameEventInfo& ev, WinAllEvents* parent)
{
    using namespace Game::Events;
    m_Parent = parent;
    // Only the address is kept, so the event has to outlive its stay on this button, until the
    // next Init or ClearForBuffer.
    m_EventInfo = &ev;
    m_EventTextDescription.clear();
    m_Action = Action::None;
    const bool running = ev.IsGoingOn();
    const EventState state = running ? EventState::InProgress : EventState::Preparing;
    // A running event counts down to its end and a coming one to its start, which matches the
    // "TimeLeft" or "StartsIn" header chosen below.
    if (ev.Timing)
        m_Timer = running ? ev.Timing->GetEventEndTime() : ev.Timing->GetEventStartTime();
    if (m_Button)
    {
        if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance(); icons && m_Button->m_Background)
        {
            // One button face in two tints: green for a running event, blue for a coming one.
            m_Button->m_Background->SetSprite(icons->GetGestureSprite(running ? "BtnGreen" : "BtnBlue"));
            m_Button->m_Background->SetColor(running ? RUNNING_TINT : COMING_TINT);
        }
        m_Button->SetLocalizedText(std::string("est_") + StateName(state));
    }
    if (IsComplexOfKind(ev, ComplexEventType::DailyBonus))
    {
        if (m_EventName)
            m_EventName->SetText(Game::LocalizeHelper::LocalizeString(DailyBonus));
        PlayerInfo* player = parent ? parent->GetPlayerInfo() : nullptr;
        const PlayerEvents* events = player ? player->GetPlayerActiveEvents() : nullptr;
        const DailyBonusEvent* calendar = events ? events->GetDailyBonusEvent() : nullptr;
        // CALENDAR_DAYS is joined into the pattern first, giving "{0}/24", and the claimed days
        // fill the rest: 7 claimed shows "7/24". Without a calendar the text is emptied, which
        // clears what a former event left.
        if (m_TimeLeftText)
            m_TimeLeftText->SetText(
                calendar ? Game::FormatText("{0}/" + std::to_string(CALENDAR_DAYS), {calendar->GetClaimed()}) : "");
        m_Action = Action::DailyQuest;
        // Marks the text as fixed, so that UpdateTimerText does not write a countdown over the day
        // count.
        m_DefaultText = true;
    }
    else
    {
        if (m_EventName)
            m_EventName->SetText(Game::LocalizeHelper::LocalizeString(ev.EventName));
        if (m_TimeLeftHeader)
            m_TimeLeftHeader->SetText(Game::LocalizeHelper::LocalizeString(running ? "TimeLeft" : "StartsIn"));
        if (IsComplexOfKind(ev, ComplexEventType::ScoresEvent))
            m_Action = Action::OneEvent;
        else
        {
            // The description's key is the event's name with "_d", so "harvest" looks for
            // "harvest_d". If no such text exists the action stays None and a tap does nothing.
            m_EventTextDescription = ev.EventName + "_d";
            if (Game::LocalizeHelper::HasKey(m_EventTextDescription))
                m_Action = Action::TextDescription;
        }
        m_DefaultText = false;
    }
    // Set in both directions, since a reused button may have had its header hidden by the
    // calendar.
    if (m_TimeLeftHeader)
        m_TimeLeftHeader->GetNode().SetActive(!m_DefaultText);
    // Must come after m_Timer and m_DefaultText are set, as it reads both; it spares a new button
    // the wait for the window's next refresh.
    UpdateTimerText();
}

void GUIEventButton::UpdateTimerText()
{
    if (!m_DefaultText && m_TimeLeftText)
        m_TimeLeftText->SetText(PrefabManager::GetTimeLeftLabel(m_Timer, false));
}

void GUIEventButton::OnClicked(GUIButtonBase* /*button*/)
{
    switch (m_Action)
    {
    case Action::DailyQuest:
        DailyQuest();
        break;
    case Action::OneEvent:
        ShowOneEventWindow();
        break;
    case Action::TextDescription:
        ShowEventTextDesc();
        break;
    case Action::None:
        break;
    }
}

void GUIEventButton::DailyQuest()
{
    if (GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr)
        manager->OpenWindow(WinType::DailyBonus, PrepareType::Closed, true, false, nullptr);
}

void GUIEventButton::ShowOneEventWindow()
{
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    auto* window = manager ? dynamic_cast<IOneEventWindow*>(manager->GetWindowByType(WinType::OneEvent)) : nullptr;
    if (window)
        window->OpenWithEvent(dynamic_cast<const Game::Events::ScoresEventInfo*>(m_EventInfo), PrepareType::Closed);
}

void GUIEventButton::ShowEventTextDesc()
{
    if (GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr)
        manager->ShowLocalizedMessage(m_EventTextDescription);
}

// Drops the pointers before the button waits for reuse, so it holds on to neither the window nor
// the event. The null parent also turns the three open methods into no-ops.
void GUIEventButton::ClearForBuffer()
{
    PrefabObjectUI::ClearForBuffer();
    m_Parent = nullptr;
    m_EventInfo = nullptr;
    m_Action = Action::None;
}

} // namespace RUI
