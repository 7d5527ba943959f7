/*
 * Shows one scores event with its points, daily quests, reward tiers and countdown. OpenWithEvent
 * looks up the player's running event, stores it with its definition and asks the manager to open
 * the window; InShow then subscribes to the bus and fills the window from the stored pair. Quest
 * and tier rows are borrowed from a prefab pool and go back on hiding or ahead of the next fill.
 * While the window is shown, a claimed quest redraws its row and a change of day closes the
 * window.
 */
#include "ui/events/WinOneEvent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvents.h"
#include "player/events/ScoresEvent.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsManager.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIMan.h"
#include "ui/quests/GUIQuestBar.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinOneEvent);

// One sprite for the whole class, holding the icon of the event filled last. Fill sets it before
// the tiers are placed, because PlaceRewards puts it on each row.
std::shared_ptr<Engine::Sprite> WinOneEvent::m_EventIconSprite;

namespace
{

// Used when the event definition names no points icon of its own.
constexpr const char* DEFAULT_POINT_ICON = "EventPoint";
/// The event pictures' atlas.
constexpr const char* IMAGES_FOLDER = "images/";

// Reads the typed component out of a pooled prefab's record; a null record or one made for another
// component type gives null.
template <class T>
T* RowOf(const std::shared_ptr<PrefabInfo>& info)
{
    auto* handle = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<T>*>(info.get());
    return handle ? handle->m_Component : nullptr;
}

// Records of another type are skipped, so the result can be shorter than the input.
template <class T>
std::vector<T*> RowsOf(const std::vector<std::shared_ptr<PrefabInfo>>& infos)
{
    std::vector<T*> rows;
    for (const auto& info : infos)
        if (T* row = RowOf<T>(info))
            rows.push_back(row);
    return rows;
}

/// A pooled row under parent, kept in rows; null when the pool has none of that kind.
template <class T>
T* TakeRow(PrefabManagerUI::GUIPrefabs kind, WinOneEvent& owner, Engine::RectTransform* parent,
           std::vector<std::shared_ptr<PrefabInfo>>& rows)
{
    // Checked before the pool is asked, so no row is taken that would have nowhere to hang.
    if (!parent)
        return nullptr;
    auto info = PrefabManagerUI::GetInstantiatedPrefab(kind, &PrefabManagerUI::GetPrefabInfoUIWithComponent<T>, nullptr,
                                                       &owner, &parent->GetNode());
    T* row = RowOf<T>(info);
    // The component pointer was read out before the move and stays valid, as the record lives on
    // in rows.
    if (row)
        rows.push_back(std::move(info));
    return row;
}

/// Hangs row k from the top of its parent, one row height apart; answers the row height.
float PlaceRow(Engine::RectTransform* rect, int k)
{
    if (!rect)
        return 0.0f;
    // The half step puts the middle of a row, not its edge, at the computed point: with rows 100
    // high, row 0 sits at -50 and row 1 at -150.
    const float height = rect->SizeDelta().y;
    rect->SetAnchoredPosition({0.0f, -(static_cast<float>(k) + 0.5f) * height});
    return height;
}

void SetHeight(Engine::RectTransform* rect, float height)
{
    if (rect)
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

} // namespace

void WinOneEvent::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_TimeLeft", m_TimeLeft);
    v.Ref("m_Story", m_Story);
    v.Ref("m_TimeLeftLabel", m_TimeLeftLabel);
    v.Ref("m_TasksHeader", m_TasksHeader);
    v.Ref("m_EarnedTodayHeader", m_EarnedTodayHeader);
    v.Ref("m_EarnedTotalHeader", m_EarnedTotalHeader);
    v.Ref("m_EarnedTodayText", m_EarnedTodayText);
    v.Ref("m_EarnedTotalText", m_EarnedTotalText);
    v.Ref("m_RewardsHeader", m_RewardsHeader);
    v.Ref("m_MainImage", m_MainImage);
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_DailyQuestsTrm", m_DailyQuestsTrm);
    v.Ref("m_ScoresAndRewardsTrm", m_ScoresAndRewardsTrm);
    v.Ref("m_RewardsImage", m_RewardsImage);
    v.Ref("m_RewardsTrm", m_RewardsTrm);
    v.Ref("m_IconForFlyingResources", m_IconForFlyingResources);
    v.Refs("m_EvetIcons", m_EvetIcons);
}

bool WinOneEvent::OpenWithEvent(const Game::Events::ScoresEventInfo* eventInfo, PrepareType windowAction)
{
    using namespace Game::Events;
    GUIMan* manager = m_MyManager();
    PlayerInfo* player = GetPlayerInfo();
    if (!eventInfo || !manager || !player)
        return false;
    // The window is filled only in InShow, so one that is already up must close before it can take
    // another event. If the lookup below then fails, it stays closed.
    if (Shown())
        manager->CloseWindow(this, PrepareType::Closed, false, false);

    // The first event with the same name ends the search, even when it is not a ScoresEvent; the
    // cast then gives null and the event counts as not found.
    std::shared_ptr<ScoresEvent> running;
    if (const PlayerEvents* events = player->GetPlayerActiveEvents())
        for (const auto& ev : events->Events)
            if (ev && ev->EventName() == eventInfo->EventName)
            {
                running = std::dynamic_pointer_cast<ScoresEvent>(ev);
                break;
            }
    if (!running)
    {
        Engine::Log::Error("Event with name {} wasn't found in Players Event", eventInfo->EventName);
        return false;
    }
    // Filled as it shows: a closing still under way gives its rows back first.
    m_EventInfo = eventInfo;
    // The shared pointer keeps the running event alive for the window. The definition came in as a
    // bare pointer, so its owner must keep it alive for as long as the window may be filled from
    // it.
    m_Event = std::move(running);
    // Opened from the events list the window below is closed and leaves the backdrop as the strip's opening left
    // it, switched off: taps would go through to the home page.
    if (windowAction == PrepareType::Closed || windowAction == PrepareType::Hidden)
        if (Engine::Node* background = RaycastBackground())
            background->SetActive(true);
    return manager->OpenWindow(this, windowAction, false, true);
}

void WinOneEvent::Fill(const Game::Events::ScoresEventInfo& info, const std::shared_ptr<Game::Events::ScoresEvent>& ev,
                       PlayerInfo& player)
{
    using Game::LocalizeHelper;
    // Rows still held from an earlier fill go back first, or the new ones would be added on top of
    // them.
    GiveRowsBack();
    const ResourceIconDataBase* icons = ResourceIconDataBase::Instance();
    m_EventIconSprite = icons ? icons->GetIcon(info.m_ScoresIconName.value_or(DEFAULT_POINT_ICON)) : nullptr;
    for (const auto& icon : m_EvetIcons)
        if (icon)
            icon->SetSprite(m_EventIconSprite);

    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString(info.EventName));
    // The story's key is the event name with a suffix: an event named Fair takes its story from
    // Fair_d.
    if (m_Story)
        m_Story->SetText(LocalizeHelper::LocalizeString(info.EventName + "_d"));
    ShowImage(info.m_ImageName);
    if (m_EarnedTodayText)
        m_EarnedTodayText->SetText(Game::FormatText("{0}/{1}", {ev->GetTodayPoints(), info.DailyPointsMax}));
    if (m_EarnedTotalText)
        m_EarnedTotalText->SetText(std::to_string(ev->GetTotalPoints()));

    // The order matters: PlaceQuests moves the block with the scores and rewards, and PlaceRewards
    // reads that block's position to size the scroll content.
    PlaceQuests(info, player);
    PlaceRewards(info, ev);

    // An event without timing counts as ending now. The end time has to be set before
    // UpdateTimers, which writes the countdown from it.
    m_EventEndTime = info.Timing ? info.Timing->GetEventEndTime() : VeskTime::GetTimeNow();
    UpdateTimers();
}

void WinOneEvent::PlaceQuests(const Game::Events::ScoresEventInfo& info, PlayerInfo& player)
{
    using namespace Game::Events;
    // Counts the rows placed, not the children visited, so a skipped child leaves no gap: a quest,
    // another kind of child and a quest give rows 0 and 1, numbered 1 and 2.
    int k = 0;
    float height = 0.0f;
    for (const auto& child : info.Events ? *info.Events : GameEventInfo::Children{})
    {
        const auto* points = dynamic_cast<const PointsRewardedQuestEventInfo*>(child.get());
        if (!points)
            continue;
        QuestBase* quest = QuestsManager::GetQuest(QuestListType::EventsQuests, points->QuestId);
        if (!quest)
        {
            Engine::Log::Error("The scores event {} names the quest {}, which the quest list lacks", info.EventName,
                               points->QuestId);
            continue;
        }
        GUIQuestBar* row =
            TakeRow<GUIQuestBar>(PrefabManagerUI::GUIPrefabs::QuestBar, *this, m_DailyQuestsTrm.Get(), m_DailyQuests);
        // Without a row the loop ends, and the rows placed so far still set the height below.
        if (!row)
            break;
        row->SetQuest(quest, &player.GetPlayerQuests(), k + 1, m_MyManager());
        row->Localize();
        height = PlaceRow(row->m_RectTransform(), k);
        ++k;
    }
    // The tiers follow directly below the quests.
    const float quests = height * static_cast<float>(k);
    // The height of the last placed row stands for all of them: three rows of 80 make 240, and the
    // tiers start 240 below the top position of the quests. With no quests the product is 0 and
    // the tiers take the quests' own position.
    SetHeight(m_DailyQuestsTrm.Get(), quests);
    if (m_DailyQuestsTrm && m_ScoresAndRewardsTrm)
        m_ScoresAndRewardsTrm->SetAnchoredPosition(m_DailyQuestsTrm->AnchoredPosition() - glm::vec2(0.0f, quests));
}

void WinOneEvent::PlaceRewards(const Game::Events::ScoresEventInfo& info,
                               const std::shared_ptr<Game::Events::ScoresEvent>& ev)
{
    using State = GUIQuestBar::QuestState;
    const std::vector<bool>& progress = ev->GetProgress();
    float height = 0.0f;
    int placed = 0;
    for (std::size_t j = 0; j < info.Rewards.size(); ++j)
    {
        GUIEventBar* row = TakeRow<GUIEventBar>(PrefabManagerUI::GUIPrefabs::EventRewardBar, *this, m_RewardsTrm.Get(),
                                                m_EventRewards);
        if (!row)
            break;
        const auto& reward = info.Rewards[j];
        // A tier that the claimed flags do not reach yet counts as not claimed.
        const bool claimed = j < progress.size() && progress[j];
        // A claimed tier stays claimed whatever the points say. Among the others, a total of 100
        // completes a tier that needs 100, while one that needs 200 stays active.
        const State state = claimed                                      ? State::Claimed
                            : ev->GetTotalPoints() < reward.NeededPoints ? State::Active
                                                                         : State::Completed;
        // The index j goes along as the tier's number, the same index that reads its claimed flag
        // from the progress list.
        row->PrepareReward(m_MyManager(), ev, reward.NeededPoints, reward.Resources, reward.Items, static_cast<int>(j),
                           state);
        if (Engine::UiImage* icon = row->MainIcon())
            icon->SetSprite(m_EventIconSprite);
        height = PlaceRow(row->m_RectTransform(), static_cast<int>(j));
        ++placed;
    }
    // The background must be sized before the scroll content, whose height reads it back.
    // Positions below the top are negative, so subtracting one adds to the height: a block 150
    // high at -300 with a background of 400 gives 850, plus BOTTOM_PADDING.
    SetHeight(m_RewardsImage.Get(), height * static_cast<float>(placed) + REWARDS_FRAME);
    // The content reaches from its top to the bottom of the tiers' background.
    if (m_Scroll && m_ScoresAndRewardsTrm && m_RewardsImage)
        SetHeight(m_Scroll.Get(), m_ScoresAndRewardsTrm->SizeDelta().y - m_ScoresAndRewardsTrm->AnchoredPosition().y +
                                      m_RewardsImage->SizeDelta().y + BOTTOM_PADDING);
}

void WinOneEvent::ShowImage(const std::string& imageName)
{
    // Reopening an event with the same picture keeps the sprite already set and saves the lookup
    // in the registry.
    if (imageName == m_CurrentImageName)
        return;
    m_CurrentImageName = imageName;
    if (m_MainImage)
        m_MainImage->SetSprite(Engine::SpriteRegistry::Find(IMAGES_FOLDER + imageName));
}

void WinOneEvent::UpdateTimers()
{
    // The interval restarts here rather than in InUpdateObject, so the call from Fill also begins
    // a full UpdateDelay.
    m_NextUpdateTime = UpdateDelay;
    if (m_TimeLeft)
        m_TimeLeft->SetText(PrefabManager::GetTimeLeftLabel(m_EventEndTime, false));
}

void WinOneEvent::InUpdateObject(float deltaTime)
{
    m_NextUpdateTime -= deltaTime;
    if (m_NextUpdateTime <= 0.0f)
        UpdateTimers();
}

void WinOneEvent::Localize()
{
    using Game::LocalizeHelper;
    // The table holds addresses of the handles, so each is tested at the moment of use and an
    // unset one is skipped. Only fixed captions are listed; the event's name and story are
    // localized in Fill.
    const std::pair<Engine::Handle<Engine::Text>*, const char*> captions[] = {
        {&m_TasksHeader, "CompleteTasks"}, {&m_RewardsHeader, "ClaimRewards"}, {&m_EarnedTodayHeader, "EarnedToday"},
        {&m_EarnedTotalHeader, "Total"},   {&m_TimeLeftLabel, "TimeLeft"},
    };
    for (const auto& [text, key] : captions)
        if (*text)
            (*text)->SetText(LocalizeHelper::LocalizeString(key));
}

void WinOneEvent::InShow()
{
    Listen(true);
    // Shown without a stored event, the window still listens to the bus but has no rows to redraw.
    if (PlayerInfo* player = GetPlayerInfo(); player && m_EventInfo && m_Event)
        Fill(*m_EventInfo, m_Event, *player);
}

void WinOneEvent::InHide()
{
    Listen(false);
    GiveRowsBack();
}

void WinOneEvent::OnDestroy()
{
    // Covers a window destroyed while it is still listening; after a normal hide this call does
    // nothing.
    Listen(false);
    GUIWindow::OnDestroy();
}

void WinOneEvent::Listen(bool on)
{
    Game::Main::EventManager* bus = GetEventManager();
    // Repeated calls with the same value change nothing, so each listener is added and removed
    // once. Without a bus the flag keeps its value, and a later call can still do the work.
    if (!bus || on == m_Listening)
        return;
    m_Listening = on;
    if (on)
    {
        bus->AddQuestClaimedListener(this, &WinOneEvent::QuestClaimed);
        bus->AddDayChangedListener(this, &WinOneEvent::OnDayChanged);
    }
    else
    {
        bus->RemoveQuestClaimedListener(this, &WinOneEvent::QuestClaimed);
        bus->RemoveDayChangedListener(this, &WinOneEvent::OnDayChanged);
    }
}

void WinOneEvent::QuestClaimed(QuestBase* quest, PlayerInfo* /*player*/)
{
    // PlaceQuests takes its quests from the EventsQuests list alone, so a claim from another list
    // cannot concern a row here.
    if (!quest || quest->m_QuestType != QuestListType::EventsQuests)
        return;
    // Ids are unique only within a list: the row that shows this very quest redraws.
    for (GUIQuestBar* row : QuestRows())
        if (row->Quest() == quest)
            row->UpdateQuestState(*quest, m_MyManager());
}

void WinOneEvent::OnDayChanged(int /*day*/)
{
    // Today's points and the rows are read once, in Fill. Closing makes the next opening read them
    // again for the new day.
    CloseWindow();
}

void WinOneEvent::GiveRowsBack()
{
    for (auto* rows : {&m_DailyQuests, &m_EventRewards})
    {
        // A row whose instance is already destroyed cannot go back to the pool and is only
        // forgotten. Both lists end up empty, so a second call has nothing to return.
        for (const auto& info : *rows)
            if (info && !info->WasDestroyed())
                info->ReturnPrefab(this);
        rows->clear();
    }
}

// Built anew on each call, in the order the rows were placed. The pointers are borrowed: after
// GiveRowsBack the rows no longer belong to this window, so callers should not keep them.
std::vector<GUIQuestBar*> WinOneEvent::QuestRows() const
{
    return RowsOf<GUIQuestBar>(m_DailyQuests);
}

std::vector<GUIEventBar*> WinOneEvent::RewardRows() const
{
    return RowsOf<GUIEventBar>(m_EventRewards);
}

} // namespace RUI
