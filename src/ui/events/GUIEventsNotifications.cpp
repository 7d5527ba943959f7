/*
 * Keeps two sets of pooled buttons in step with the game: named notices in m_AllObjects and
 * running events in m_ScoresEvents. Init subscribes to the event bus and then catches up with what
 * is already known, after which the listeners add, remove or mark buttons. Adding is guarded
 * against duplicates, because the same notice or event can arrive by more than one path. Clicks
 * find their event by searching the map for the button, and UpdateNotifications, called with the
 * frame's time, rewrites the remaining times at a fixed interval. Removing returns the widget to
 * the prefab manager before its entry is erased.
 */
#include "ui/events/GUIEventsNotifications.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvent.h"
#include "player/events/PlayerEvents.h"
#include "player/events/ScoresEvent.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsManager.h"
#include "presentation/icons/EventIcons.h"
#include "presentation/icons/IconTables.h"
#include "services/orvandel/OrvandelResponses.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/ScreenWindows.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIEventsNotifications);

namespace
{

using Game::Events::PlayerEvent;

// A null info, a widget of another kind, one without a game object and one without a TextButton
// all give null, so callers need to test only the result.
TextButton* ButtonOf(const std::shared_ptr<PrefabInfo>& info)
{
    auto* widget = dynamic_cast<PrefabInfoGameObject*>(info.get());
    return widget && widget->m_GameObject ? widget->m_GameObject->GetComponent<TextButton>() : nullptr;
}

// Judges by the event's static description. AddRunningEvent also tests the player's event object
// itself, which is a separate type.
bool IsScoresEventInfo(const Game::Events::GameEventInfo& info)
{
    const auto* complex = dynamic_cast<const Game::Events::ComplexEventInfo*>(&info);
    return complex && complex->m_ComplexEventType == Game::Events::ComplexEventType::ScoresEvent;
}

// Shortens the key for the log lines of the two social network handlers. The key must have at
// least three characters, or substr throws.
std::string ErrorName(VeskErrors error)
{
    // The text key is "er_" and the code's name.
    return Game::Utils::ErrorKey(error).substr(3);
}

bool IsEventsQuest(const QuestBase* quest)
{
    return quest && quest->m_QuestType == QuestListType::EventsQuests;
}

} // namespace

void GUIEventsNotifications::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_GridTrm", m_GridTrm);
    v.Ref("m_GridTrmRight", m_GridTrmRight);
}

// Subscribing comes first and catching up second: the bus reports only later changes, so the
// version state and a loaded player are read directly. A null manager leaves the strip without
// listeners and without a player.
void GUIEventsNotifications::Init(GUIMan* man)
{
    m_GUIManager = man;
    if (Game::Main::EventManager* bus = man ? man->GetEventManager() : nullptr)
    {
        bus->AddUpdateAvailableListener(this, &GUIEventsNotifications::OnNewUpdateAvailable);
        bus->AddPlayerWasLoadedListener(this, &GUIEventsNotifications::PlayerWasInitialized);
        bus->AddPlayerLevelUpListener(this, &GUIEventsNotifications::OnPlayerLeveledUp);
        bus->AddSocialNetworkConnectedListener(this, &GUIEventsNotifications::SocialNetworkConnected);
        bus->AddSocialNetworkDisonnectedListener(this, &GUIEventsNotifications::SocialNetworkDisconnected);
        bus->AddPlayerGameEventStartedListener(this, &GUIEventsNotifications::PlayerGameEventStarted);
        bus->AddPlayerGameEventEndedListener(this, &GUIEventsNotifications::PlayerGameEventEnded);
        bus->AddQuestCompletedListener(this, &GUIEventsNotifications::QuestCompleted);
        bus->AddQuestClaimedListener(this, &GUIEventsNotifications::QuestClaimed);
        bus->AddDayChangedListener(this, &GUIEventsNotifications::OnDayChanged);
    }
    // Compatible is also the state of a client newer than the server: offer only a version that is newer.
    using Game::Network::Loader;
    const auto state = Loader::State();
    // In other version states no update is offered, whatever IsServerNewer says.
    if ((state == Game::Network::VersionState::Compatible || state == Game::Network::VersionState::NotCompatible) &&
        Loader::IsServerNewer())
        AddUpdateEvent();
    // A profile loaded before the home page was made is not announced again.
    if (PlayerInfo* player = man ? man->GetPlayerInfo() : nullptr)
        PlayerWasInitialized(player);
}

// Switches the node of the whole strip, so at level 0 notices and event buttons vanish together;
// from level 1 they show.
void GUIEventsNotifications::CheckPlayerLevel(int level)
{
    GetNode().SetActive(level > 0);
}

// The string serves both as the key in the map and as the sprite name of the icon. Null means that
// the notice already exists or could not be made; callers then stop, which also keeps them from
// attaching a second click handler to an existing button.
TextButton* GUIEventsNotifications::AddStringEvent(const std::string& str)
{
    if (m_AllObjects.contains(str))
        return nullptr;
    auto info =
        PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::BtnNotif, &PrefabManagerUI::GetPrefabInfoUI,
                                               nullptr, this, m_GridTrm ? &m_GridTrm->GetNode() : nullptr);
    TextButton* button = ButtonOf(info);
    if (!button)
        return nullptr;
    if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
        button->SetIcon(icons->GetGestureSprite(str));
    // Recorded only once a usable button is known, so a name whose button could not be made can be
    // tried again later.
    m_AllObjects.emplace(str, std::move(info));
    return button;
}

// An unknown name is ignored, so callers may remove a notice without asking whether it is shown.
void GUIEventsNotifications::RemoveStringEvent(const std::string& str)
{
    const auto it = m_AllObjects.find(str);
    if (it == m_AllObjects.end())
        return;
    // A widget that was already destroyed must not go back to the pool; its entry is still erased,
    // which lets the notice be added anew.
    if (it->second && !it->second->WasDestroyed())
        it->second->ReturnPrefab(this);
    m_AllObjects.erase(it);
}

TextButton* GUIEventsNotifications::GetNotice(const std::string& str) const
{
    const auto it = m_AllObjects.find(str);
    return it == m_AllObjects.end() ? nullptr : ButtonOf(it->second);
}

void GUIEventsNotifications::AddUpdateEvent()
{
    TextButton* button = AddStringEvent(UpdateName);
    if (!button)
        return;
    button->m_OnBtnClickClbck.Add(this, &GUIEventsNotifications::OnUpdateClicked);
    if (button->m_Header)
    {
        // The registration notice hides the header of the same prefab, so it is turned on here
        // explicitly. Version "1.4" shows as "v1.4".
        button->m_Header->GetNode().SetActive(true);
        button->m_Header->SetText(Game::FormatText("v{0}", {Game::Network::Loader::Version().value_or("")}));
    }
}

void GUIEventsNotifications::RemoveUpdateEvent()
{
    RemoveStringEvent(UpdateName);
}

void GUIEventsNotifications::OnUpdateClicked(GUIButtonBase* /*button*/)
{
    if (!m_GUIManager)
        return;
    // The version is put into the translated text here, which is why the question goes out through
    // the call for text that is already localized.
    const std::string text = Game::FormatText(Game::LocalizeHelper::LocalizeString("Update_d"),
                                              {Game::Network::Loader::Version().value_or("")});
    // The answer captures the manager and not this component, so it does not depend on the strip
    // still being there; the manager must outlive the question.
    m_GUIManager->ShowQuestionAlreadyLocalized(
        text, [man = m_GUIManager] { man->GoToMarket(); }, nullptr);
}

void GUIEventsNotifications::AddRegistrationEvent()
{
    TextButton* button = AddStringEvent(RegistrationName);
    if (!button)
        return;
    button->m_OnBtnClickClbck.Add(this, &GUIEventsNotifications::OnRegistrationClicked);
    if (button->m_Header)
        button->m_Header->GetNode().SetActive(false);
}

void GUIEventsNotifications::RemoveRegistrationEvent()
{
    RemoveStringEvent(RegistrationName);
}

void GUIEventsNotifications::OnRegistrationClicked(GUIButtonBase* /*button*/)
{
    if (m_GUIManager)
        m_GUIManager->SwitchPage(PageType::Social);
}

void GUIEventsNotifications::OnNewUpdateAvailable(bool /*compatible*/)
{
    Engine::Log::Error("OnNewUpdateAvailable");
    AddUpdateEvent();
}

// Runs from the bus and also directly from Init, so it may meet a player whose notices and events
// are already shown; the duplicate checks in AddStringEvent and AddRunningEvent cover that.
void GUIEventsNotifications::PlayerWasInitialized(PlayerInfo* playerInfo)
{
    if (!playerInfo)
        return;
    // Without a bound e-mail, a player of level 4 or more gets the notice at once. At level 3 a
    // separate level-up listener is added that waits for level 4.
    if (!playerInfo->IsSocialNetworkConnected(SocialNetwork::email))
    {
        if (playerInfo->GetPlayerLevel() >= MinLevelForRegistration)
            AddRegistrationEvent();
        else if (m_GUIManager && m_GUIManager->GetEventManager())
            m_GUIManager->GetEventManager()->AddPlayerLevelUpListener(this, &GUIEventsNotifications::PlayerLeveledUp);
    }
    if (const Game::Events::PlayerEvents* events = playerInfo->GetPlayerActiveEvents())
        for (const auto& ev : events->Events)
            AddRunningEvent(ev);
    CheckPlayerLevel(playerInfo->GetPlayerLevel());
}

// The temporary listener, apart from OnPlayerLeveledUp, which stays subscribed and only controls
// whether the strip is visible. Below the minimum level it returns and keeps waiting.
void GUIEventsNotifications::PlayerLeveledUp(PlayerInfo* pInfo, int /*deltaLevel*/, int /*time*/)
{
    if (!pInfo || pInfo->GetPlayerLevel() < MinLevelForRegistration)
        return;
    // Unsubscribes before looking at the account, so the waiting ends at the required level even
    // if no notice is needed.
    if (m_GUIManager && m_GUIManager->GetEventManager())
        m_GUIManager->GetEventManager()->RemoveLevelUpListener(this, &GUIEventsNotifications::PlayerLeveledUp);
    // An account bound since loading needs no notice.
    if (!pInfo->IsSocialNetworkConnected(SocialNetwork::email))
        AddRegistrationEvent();
}

void GUIEventsNotifications::OnPlayerLeveledUp(PlayerInfo* pInfo, int /*deltaLevel*/, int /*time*/)
{
    if (pInfo)
        CheckPlayerLevel(pInfo->GetPlayerLevel());
}

// Only a successful answer for the e-mail network removes the notice; binding another network
// leaves it in place. An error is logged and changes nothing.
void GUIEventsNotifications::SocialNetworkConnected(PlayerInfo* /*playerInfo*/, const Response& response)
{
    if (!response)
        return;
    if (!Game::Utils::IsOk(response->Error))
    {
        Engine::Log::Error("SocialNetworkConnected: {}", ErrorName(response->Error));
        return;
    }
    if (response->Network == SocialNetwork::email)
        RemoveRegistrationEvent();
}

// The reverse of connecting: once the e-mail is unbound the notice returns, and AddStringEvent
// ignores the call if it is still shown.
void GUIEventsNotifications::SocialNetworkDisconnected(PlayerInfo* /*playerInfo*/, const Response& response)
{
    if (!response)
        return;
    if (!Game::Utils::IsOk(response->Error))
    {
        Engine::Log::Error("SocialNetworkDisconnected: {}", ErrorName(response->Error));
        return;
    }
    if (response->Network == SocialNetwork::email)
        AddRegistrationEvent();
}

void GUIEventsNotifications::PlayerGameEventStarted(PlayerInfo* /*info*/, const std::shared_ptr<PlayerEvent>& ev)
{
    AddRunningEvent(ev);
}

void GUIEventsNotifications::PlayerGameEventEnded(PlayerInfo* /*info*/, const std::shared_ptr<PlayerEvent>& ev)
{
    RemoveRunningEvent(ev);
}

// One completed quest among the event's children is enough. Children of other kinds are passed
// over, and an event without info or children gives false.
bool GUIEventsNotifications::HasCompletedQuest(const PlayerEvent& ev) const
{
    if (!ev.Info() || !ev.Info()->Events)
        return false;
    for (const auto& child : *ev.Info()->Events)
    {
        const auto* quest = dynamic_cast<const Game::Events::PointsRewardedQuestEventInfo*>(child.get());
        // A quest that the catalogue lacks counts as not completed.
        const QuestBase* found = quest ? QuestsManager::GetQuest(QuestListType::EventsQuests, quest->QuestId) : nullptr;
        if (found && found->IsQuestCompleted())
            return true;
    }
    return false;
}

// An event gets a button if it names an icon or is a scores event; the rest are skipped silently.
// The map's key is the raw pointer, and the entry's shared pointer keeps that event alive, so the
// key stays valid while the button is listed.
void GUIEventsNotifications::AddRunningEvent(const std::shared_ptr<PlayerEvent>& scoresEvent)
{
    if (!scoresEvent || !scoresEvent->Info())
        return;
    const Game::Events::GameEventInfo& info = *scoresEvent->Info();
    if (!info.m_IconName && !IsScoresEventInfo(info))
        return;
    if (m_ScoresEvents.contains(scoresEvent.get()))
    {
        Engine::Log::Error("Event was Already added {}", scoresEvent->EventName());
        return;
    }
    auto widget = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::BtnEventNotif,
                                                         &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
                                                         m_GridTrmRight ? &m_GridTrmRight->GetNode() : nullptr);
    TextButton* button = ButtonOf(widget);
    if (!button)
        return;
    // The entry has to exist before MarkEventAsComplete at the end, because that method finds the
    // button through this map.
    m_ScoresEvents.emplace(scoresEvent.get(), std::make_pair(scoresEvent, widget));
    // A pooled button comes back with its last event's time, icon scale and mark: reset all three.
    if (button->m_Header)
        button->m_Header->SetText("");
    if (Engine::UiImage* icon = button->m_Icon.Get())
    {
        icon->SetSprite(info.GetIconSprite(EventIcons{}));
        // Scale one is the fallback for an icon without a sprite or without a width.
        icon->GetNode().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (const auto& sprite = icon->GetSprite())
        {
            // The native size is set first so that the scale below works from the sprite's own
            // dimensions.
            icon->SetNativeSize();
            // An icon without a width keeps its natural size.
            if (sprite->size.x > 0.0f)
            {
                // With ICON_WIDTH 90, a sprite 180 wide gets scale 0.5 and one 45 wide gets 2. The
                // same factor is used for the height, which keeps the proportions.
                const float scale = ICON_WIDTH / sprite->size.x;
                icon->GetNode().GetTransform().SetLocalScale({scale, scale, 1.0f});
            }
        }
    }
    // Tests the player's event object, which decides both the click handler and whether quests are
    // looked at for the mark.
    const bool scores = dynamic_cast<const Game::Events::ScoresEvent*>(scoresEvent.get()) != nullptr;
    button->m_OnBtnClickClbck.Add(this, scores ? &GUIEventsNotifications::OnScoresEventClicked
                                               : &GUIEventsNotifications::OnNormalEventClicked);
    // Called with false as well, since that is what switches off a mark left on a reused button.
    MarkEventAsComplete(scoresEvent.get(), scores && HasCompletedQuest(*scoresEvent));
}

// A null event and an unlisted one end in the same branch: both are logged and nothing changes.
void GUIEventsNotifications::RemoveRunningEvent(const std::shared_ptr<PlayerEvent>& scoresEvent)
{
    const auto it = scoresEvent ? m_ScoresEvents.find(scoresEvent.get()) : m_ScoresEvents.end();
    if (it == m_ScoresEvents.end())
    {
        Engine::Log::Error("No event to be removed {}", scoresEvent ? scoresEvent->EventName() : std::string());
        return;
    }
    if (const auto& widget = it->second.second; widget && !widget->WasDestroyed())
        widget->ReturnPrefab(this);
    // Erased last, because widget above is a reference into this entry. This also releases the
    // strip's hold on the event.
    m_ScoresEvents.erase(it);
}

TextButton* GUIEventsNotifications::GetEventButton(const PlayerEvent* ev) const
{
    const auto it = m_ScoresEvents.find(ev);
    return it == m_ScoresEvents.end() ? nullptr : ButtonOf(it->second.second);
}

// The mark is the button's background image, switched on or off. A null or unlisted event finds no
// button and is ignored, so the quest handlers can pass on what they get.
void GUIEventsNotifications::MarkEventAsComplete(const PlayerEvent* scoresEvent, bool completed)
{
    if (TextButton* button = GetEventButton(scoresEvent); button && button->m_Background)
        button->m_Background->SetEnabled(completed);
}

// A completed quest sets the mark at once; the count in others does not matter here, unlike in
// QuestClaimed.
void GUIEventsNotifications::QuestCompleted(QuestBase* quest, PlayerInfo* info)
{
    if (!IsEventsQuest(quest) || !info)
        return;
    int others = 0;
    MarkEventAsComplete(info->GetEventByQuest(*quest, others), true);
}

void GUIEventsNotifications::QuestClaimed(QuestBase* quest, PlayerInfo* info)
{
    if (!IsEventsQuest(quest) || !info)
        return;
    int others = 0;
    const Game::Events::ScoresEvent* ev = info->GetEventByQuest(*quest, others);
    // The mark goes only when the call leaves others at zero: with others at 2 it stays after this
    // claim.
    if (ev && others == 0)
        MarkEventAsComplete(ev, false);
}

// Clears the mark on every listed event; a later QuestCompleted can set it again. Only the buttons
// change, so walking the map meanwhile is fine.
void GUIEventsNotifications::OnDayChanged(int /*day*/)
{
    for (const auto& [ev, entry] : m_ScoresEvents)
        MarkEventAsComplete(ev, false);
}

// A linear search that compares button addresses. The handlers receive only the button, so this is
// how they get back to the event; null means the button is not in the map.
const PlayerEvent* GUIEventsNotifications::EventOfButton(const GUIButtonBase* button) const
{
    for (const auto& [ev, entry] : m_ScoresEvents)
        if (ButtonOf(entry.second) == button)
            return ev;
    return nullptr;
}

void GUIEventsNotifications::OnScoresEventClicked(GUIButtonBase* button)
{
    if (!m_GUIManager)
        return;
    // Availability is asked at the click, since events may have been switched off after the button
    // was made.
    PlayerInfo* player = m_GUIManager->GetPlayerInfo();
    if (!player || !player->AreEventsActive())
    {
        m_GUIManager->ShowError(VeskErrors::EventsAreNotAvailable);
        return;
    }
    const PlayerEvent* ev = EventOfButton(button);
    // A missing window, or one without the IOneEventWindow interface, becomes null, and the click
    // then does nothing.
    auto* window = dynamic_cast<IOneEventWindow*>(m_GUIManager->GetWindowByType(WinType::OneEvent));
    if (ev && window)
        window->OpenWithEvent(dynamic_cast<const Game::Events::ScoresEventInfo*>(ev->Info().get()),
                              PrepareType::VisAndInter);
}

void GUIEventsNotifications::OnNormalEventClicked(GUIButtonBase* button)
{
    const PlayerEvent* ev = EventOfButton(button);
    if (!ev || !ev->Info() || !m_GUIManager)
        return;
    const auto& info = *ev->Info();
    // The event's own description key wins; without one the key is built from the name, so
    // "harvest" gives "harvest_d".
    m_GUIManager->ShowLocalizedMessage(info.m_Description ? *info.m_Description : info.EventName + "_d");
}

// The countdown starts at 1, so the first times appear after about a second, and then every 60. At
// steps of 0.5 the second call reaches 0 and refreshes. Time beyond zero is dropped, not carried
// into the next interval.
void GUIEventsNotifications::UpdateNotifications(float deltaTime)
{
    m_TimeLeftToUpdate -= deltaTime;
    if (m_TimeLeftToUpdate > 0.0f)
        return;
    m_TimeLeftToUpdate = REFRESH_INTERVAL;
    RefreshTimes();
}

// Fills the headers that AddRunningEvent leaves empty. An event without timing has no end to count
// to, so its header is left alone.
void GUIEventsNotifications::RefreshTimes()
{
    for (const auto& [ev, entry] : m_ScoresEvents)
    {
        TextButton* button = ButtonOf(entry.second);
        const auto& timing = ev->Info() ? ev->Info()->Timing : nullptr;
        if (button && button->m_Header && timing)
            button->m_Header->SetText(PrefabManager::GetTimeLeftLabel(timing->GetEventEndTime(), true));
    }
}

} // namespace RUI
