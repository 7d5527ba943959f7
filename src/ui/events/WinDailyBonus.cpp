/*
 * Fills a calendar of daily gifts from the player's running daily bonus event, on cells cloned
 * from one laid-out cell. A claim reaches the window over the event bus, sets m_AnimateLastDay and
 * queues the window; the fill on showing then spends that flag on the newest claimed day. The same
 * fill runs again when the language changes while the window is up. The bus subscription lasts
 * from initialization to destruction, so claims are heard while the window is closed.
 */
#include "ui/events/WinDailyBonus.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/events/DailyBonusEvent.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvents.h"
#include "ui/framework/GUIMan.h"
#include "ui/widgets/GUIDayElement.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinDailyBonus);

void WinDailyBonus::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Refs("m_DayElements", m_DayElements);
    v.Ref("m_ResetText", m_ResetText);
}

void WinDailyBonus::InInitWindow()
{
    // The list's size is set before this runs and only its empty slots are filled, so a cell the
    // layout already supplies is kept. Slot 1 gets the copy named Day2.
    if (!m_DayElements.empty() && m_DayElements[0])
    {
        Engine::Node& first = m_DayElements[0]->GetNode();
        for (std::size_t i = 1; i < m_DayElements.size(); ++i)
        {
            if (m_DayElements[i])
                continue;
            Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
            copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
            copy->SetName("Day" + std::to_string(i + 1));
            m_DayElements[i] = copy->GetComponent<GUIDayElement>();
        }
    }
    // The flag is set only once a bus was there to subscribe to, so a repeated initialization
    // cannot add the listener twice.
    if (Game::Main::EventManager* bus = GetEventManager(); bus && !m_Subscribed)
    {
        bus->AddPlayerDailyEventRewardClaimedListener(this, &WinDailyBonus::PlayerDailyEventRewardClaimed);
        m_Subscribed = true;
    }
}

void WinDailyBonus::OnDestroy()
{
    // The listener was registered with a bare this pointer, so it has to be removed before the
    // window goes away.
    if (Game::Main::EventManager* bus = m_Subscribed ? GetEventManager() : nullptr)
        bus->RemovePlayerDailyEventRewardClaimedListener(this, &WinDailyBonus::PlayerDailyEventRewardClaimed);
    GUIWindow::OnDestroy();
}

void WinDailyBonus::Localize()
{
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("DailyBonus"));
    const std::string day = Game::LocalizeHelper::LocalizeString("Day");
    for (std::size_t i = 0; i < m_DayElements.size(); ++i)
        if (GUIDayElement* cell = m_DayElements[i].Get(); cell && cell->DayName())
            cell->DayName()->SetText(Game::FormatText("{0} {1}", {day, static_cast<int>(i) + 1}));
    // The reset line is a format of the language too.
    if (Shown())
        Fill();
}

void WinDailyBonus::PlayerDailyEventRewardClaimed(PlayerInfo* info,
                                                  const std::shared_ptr<Game::Events::PlayerEvent>& /*ev*/)
{
    // Set ahead of the tutorial check: a claim made during the tutorial does not queue the window,
    // yet still animates at the next showing.
    m_AnimateLastDay = true;
    if (info && info->DoINeedTutorial())
        return;
    if (GUIMan* manager = m_MyManager())
        manager->AddDelayedWindow(this);
}

void WinDailyBonus::InShow()
{
    // Opened from the events list the window below is closed, which would leave taps through to the home page.
    if (Engine::Node* background = RaycastBackground())
        background->SetActive(true);
    Fill();
}

void WinDailyBonus::Fill()
{
    using namespace Game::Events;
    PlayerInfo* player = GetPlayerInfo();
    const PlayerEvents* events = player ? player->GetPlayerActiveEvents() : nullptr;
    const DailyBonusEvent* calendar = events ? events->GetDailyBonusEvent() : nullptr;
    const GameEventInfo* definition = calendar ? calendar->Info().get() : nullptr;
    // A missing player, event list, calendar or definition all end here, and the cells keep what
    // they showed before.
    if (!calendar || !definition)
    {
        Engine::Log::Error("NO Daily Bonus Event");
        return;
    }
    const std::size_t days = definition->Events ? definition->Events->size() : 0;
    const int claimed = calendar->GetClaimed();
    for (std::size_t i = 0; i < days && i < m_DayElements.size(); ++i)
    {
        GUIDayElement* cell = m_DayElements[i].Get();
        const GameEventInfo* child = (*definition->Events)[i].get();
        if (!cell || !child)
            continue;
        // The kind of the child event decides which gift the cell gets; a child of another kind is
        // logged and its cell left untouched, marks included.
        if (const auto* items = dynamic_cast<const OnLoginItemsEventInfo*>(child))
            cell->SetPrice(items->Items);
        else if (const auto* resources = dynamic_cast<const OnLoginResourcesEventInfo*>(child))
            cell->SetPrice(resources->Resources);
        else
        {
            Engine::Log::Error("WRONG DAILY REWARD {} . {}", i + 1,
                               Game::Utils::ToStringCached(child->GetGameEventType()));
            continue;
        }
        // The claimed value is a count, while i starts at 0. With 3 claimed, cells 0 and 1 are
        // completed, cell 2 gets the green mark and cell 3 onwards stay open. Clearing the flag
        // here keeps a later refill, such as one from Localize, from playing the animation again.
        if (static_cast<int>(i) + 1 == claimed)
        {
            cell->SetGreenMark(m_AnimateLastDay, this);
            m_AnimateLastDay = false;
        }
        else
            cell->SetCompleted(static_cast<int>(i) < claimed, false);
    }
    if (m_ResetText && definition->Timing)
    {
        // The day under way counts as a whole one: with a day and a half left the division gives 1
        // and the line says 2.
        const long long seconds = (definition->Timing->GetEventEndTime() - VeskTime::GetTimeNow()).count();
        m_ResetText->SetText(Game::FormatText(Game::LocalizeHelper::LocalizeString("DailyBonusReset"),
                                              {seconds / VeskTime::SecsInDay + 1}));
    }
}

} // namespace RUI
