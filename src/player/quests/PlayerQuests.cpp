/*
 * Holds the player's active quests in one list per type: loads and saves their progress, offers
 * new ones, pays claimed ones and resets the dailies. Quests come from the catalogue in
 * QuestsManager, and unlock events lead back into TryToGiveNewQuest. Changes that add or reset
 * quests run under a SettleGuard, and when the last guard of a list closes, ListSettled tells the
 * tasks that the list is whole. SetData comes before GetSaveData in a session, since saving writes
 * what the lists hold.
 */
#include "player/quests/PlayerQuests.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumHelper.h"
#include "player/PlayerInfo.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsManager.h"
#include "player/quests/TaskBase.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Game::JsonValue;

namespace
{

/// A quest id key: decimal digits with an optional sign, nothing else.
bool ParseId(const std::string& text, int& id)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The end has to be the end of the text, so "12" reads but "12x" does not. A number too large
    // for int comes back as an error and is refused too.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

/// The saved progress of one quest; false when the value is no array of whole numbers.
bool ParseProgress(const JsonValue& value, std::vector<int>& progress)
{
    if (!value.is_array())
        return false;
    for (const JsonValue& entry : value)
    {
        if (!entry.is_number_integer())
            return false;
        const auto number = entry.get<std::int64_t>();
        // Checked while still 64 bits wide: 3000000000 is refused here, where a plain cast to int
        // would change its value.
        if (number < INT32_MIN || number > INT32_MAX)
            return false;
        progress.push_back(static_cast<int>(number));
    }
    return true;
}

} // namespace

// Marks a list as being changed for as long as the guard lives. Guards may nest: the count goes 1,
// 2, 1, 0, and only the step to 0 calls ListSettled, so a batch is judged once at its end.
class PlayerQuests::SettleGuard
{
public:
    SettleGuard(PlayerQuests& owner, QuestListType type) : m_Owner(owner), m_Type(type)
    {
        ++m_Owner.m_Settling[QuestListIndex(type)];
    }
    ~SettleGuard()
    {
        // The count is already 0 when ListSettled runs, so IsSettling reads false for the tasks it
        // calls.
        if (--m_Owner.m_Settling[QuestListIndex(m_Type)] == 0)
            m_Owner.ListSettled(m_Type);
    }
    // A copy would lower the count a second time for a single increment.
    SettleGuard(const SettleGuard&) = delete;
    SettleGuard& operator=(const SettleGuard&) = delete;

private:
    PlayerQuests& m_Owner;
    QuestListType m_Type;
};

PlayerQuests::PlayerQuests(PlayerInfo& player) : m_PlayerInfo(player)
{
    // Each list learns its own type, which GetSaveData needs to write its name.
    for (int i = 0; i < QUEST_LIST_COUNT; ++i)
        m_AllQuests[static_cast<size_t>(i)].m_Type = static_cast<QuestListType>(i);
    m_PlayerInfo.GetEventManager().AddQuestUnlockListener(this, &PlayerQuests::TryToGiveNewQuest);
}

PlayerQuests::~PlayerQuests()
{
    // The event manager was given this object's address, so the listener must go before the object
    // does.
    m_PlayerInfo.GetEventManager().RemoveQuestUnlockListener(this, &PlayerQuests::TryToGiveNewQuest);
}

// Without a block the player simply gets the first offers. A block that is no object is logged and
// treated the same way.
void PlayerQuests::SetData(const JsonValue* block)
{
    if (block && !block->is_null() && !block->is_object())
    {
        Engine::Log::Error("The saved quests are no object; they are read as none");
        block = nullptr;
    }
    if (block && !block->is_null() && !QuestsManager::IsInstalled())
    {
        Engine::Log::Error("No quest list is installed; the saved quests are kept as they are");
        // Without a catalogue no saved id could be resolved, so the block is kept whole and
        // GetSaveData hands it back, which saves the progress from being lost. Nothing is offered
        // in this case.
        m_KeptBlock = std::make_shared<const JsonValue>(*block);
        return;
    }
    if (block && block->is_object())
        for (const auto& [name, quests] : block->items())
        {
            const auto type = Game::Utils::EnumHelper::ParseEnum<QuestListType>(name);
            if (quests.is_object())
                LoadList(type == QuestListType::Count ? QuestListType::Quests : type, quests);
            else
                Engine::Log::Error("The saved quest list {} is no object", name);
        }
    // Offers come after loading, so that saved quests are already in their lists and are not given
    // afresh. EventsQuests is left out of this round.
    for (QuestListType type :
         {QuestListType::Quests, QuestListType::DailyQuests, QuestListType::Achievements, QuestListType::StoryQuests})
        OfferNewQuests(type);
}

void PlayerQuests::LoadList(QuestListType type, const JsonValue& quests)
{
    // Every quest of the entry is in the list before any resumes, so a task that judges the list sees it whole.
    SettleGuard settling(*this, type);
    AllQuests& list = GetQuestsByType(type);
    // Resuming walks this separate vector, not the list, so a quest may change the list while it
    // continues.
    std::vector<std::pair<std::shared_ptr<QuestBase>, std::vector<int>>> added;
    for (const auto& [key, value] : quests.items())
    {
        int id = 0;
        std::vector<int> progress;
        if (!ParseId(key, id) || !ParseProgress(value, progress))
        {
            Engine::Log::Error("A saved quest does not read: {} {}", key, value.dump());
            continue;
        }
        std::shared_ptr<QuestBase> quest = QuestsManager::GetQuestShared(type, id);
        // An id the catalogue does not resolve is skipped without a log, and the next save no
        // longer contains it.
        if (!quest)
            continue;
        list.m_ActiveQuests.Insert(id, quest);
        added.emplace_back(std::move(quest), std::move(progress));
    }
    for (const auto& [quest, progress] : added)
        quest->ContinueQuest(progress);
}

std::shared_ptr<const JsonValue> PlayerQuests::GetSaveData() const
{
    if (m_KeptBlock)
        return m_KeptBlock;
    auto block = std::make_shared<JsonValue>(JsonValue::object());
    for (const AllQuests& list : m_AllQuests)
    {
        JsonValue quests = JsonValue::object();
        // Writes one number per task, in task order: quest 12 with two tasks at 3 and 0 becomes
        // "12": [3, 0]. The order of a quest's tasks is therefore part of the saved format.
        for (const auto& [id, quest] : list.m_ActiveQuests)
        {
            JsonValue progress = JsonValue::array();
            for (const auto& task : quest->m_Tasks)
                progress.push_back(task->GetProgress());
            quests[std::to_string(id)] = std::move(progress);
        }
        (*block)[Game::Utils::ToStringCached(list.m_Type)] = std::move(quests);
    }
    return block;
}

PlayerQuests::AllQuests& PlayerQuests::GetQuestsByType(QuestListType type)
{
    return m_AllQuests[QuestListIndex(type)];
}

const PlayerQuests::AllQuests& PlayerQuests::GetQuestsByType(QuestListType type) const
{
    return m_AllQuests[QuestListIndex(type)];
}

int PlayerQuests::GetTotalAmountOfQuests(QuestListType type) const
{
    return GetQuestsByType(type).m_ActiveQuests.Count();
}

int PlayerQuests::GetTotalAmountOfCompletedQuests(QuestListType type) const
{
    int count = 0;
    for (const auto& [id, quest] : GetQuestsByType(type).m_ActiveQuests)
        count += quest->IsQuestCompleted() ? 1 : 0;
    return count;
}

int PlayerQuests::GetTotalAmountOfClaimedQuests(QuestListType type) const
{
    int count = 0;
    for (const auto& [id, quest] : GetQuestsByType(type).m_ActiveQuests)
        count += quest->IsQuestClaimed() ? 1 : 0;
    return count;
}

int PlayerQuests::GetTotalAmountOfCompletedOrClaimedQuests(QuestListType type) const
{
    // Counts each quest once as long as none reads as completed and claimed together.
    return GetTotalAmountOfCompletedQuests(type) + GetTotalAmountOfClaimedQuests(type);
}

bool PlayerQuests::HasQuest(QuestListType type, int questId) const
{
    return GetQuestsByType(type).m_ActiveQuests.Contains(questId);
}

bool PlayerQuests::HasQuestCompleted(QuestListType type, int questId) const
{
    const QuestBase* quest = GetQuestsByType(type).m_ActiveQuests.Find(questId);
    return quest && quest->IsQuestCompleted();
}

bool PlayerQuests::HasQuestClaimed(QuestListType type, int questId) const
{
    const QuestBase* quest = GetQuestsByType(type).m_ActiveQuests.Find(questId);
    return quest && quest->IsQuestClaimed();
}

// Lists are searched in enum order, so when two lists share an id the earlier one wins. The list
// still owns the quest that is returned.
QuestBase* PlayerQuests::GetQuest(int questId) const
{
    for (const AllQuests& list : m_AllQuests)
        if (QuestBase* quest = list.m_ActiveQuests.Find(questId))
            return quest;
    return nullptr;
}

void PlayerQuests::TryToGiveNewQuest(QuestBase* quest, PlayerInfo* info)
{
    if (!quest)
        return;
    AllQuests& list = GetQuestsByType(quest->m_QuestType);
    // A quest already in its list is ignored, so repeated unlock events do not restart it.
    if (list.m_ActiveQuests.Contains(quest->m_QuestId) || !quest->CanGiveToPlayer(*this))
        return;
    // The list needs shared ownership, which exists only if a shared pointer already holds the
    // quest.
    std::shared_ptr<QuestBase> shared = quest->weak_from_this().lock();
    if (!shared)
    {
        Engine::Log::Error("Quest {} is no catalogue quest and is not given", quest->m_QuestId);
        return;
    }
    {
        // The quest is in the list before it launches, so its tasks can find it there. The block
        // ends the guard before the activation event goes out.
        SettleGuard settling(*this, quest->m_QuestType);
        list.m_ActiveQuests.Insert(quest->m_QuestId, shared);
        quest->LaunchQuest();
    }
    m_PlayerInfo.GetEventManager().QuestActivated(quest, info);
}

void PlayerQuests::ClaimQuest(QuestBase* quest)
{
    if (quest)
        ClaimQuest(quest->m_QuestType, quest->m_QuestId);
}

void PlayerQuests::ClaimQuest(QuestListType type, int questId)
{
    QuestBase* quest = GetQuestsByType(type).m_ActiveQuests.Find(questId);
    if (!quest)
    {
        Engine::Log::Error("No such quest to claim");
        return;
    }
    if (!quest->IsQuestCompleted())
        return;
    // A quest without tasks reads as completed for good: claiming it would pay on every call.
    if (quest->m_Tasks.empty())
    {
        Engine::Log::Error("Quest {} has no tasks and pays nothing", questId);
        return;
    }
    // Claiming comes before the payout, so that a listener set off by the payout sees the quest as
    // claimed. The event comes last, when the rewards are in place.
    quest->ClaimQuest();
    m_PlayerInfo.GiveResources(quest->m_Reward);
    m_PlayerInfo.GiveItems(&quest->m_Items);
    m_PlayerInfo.GetEventManager().QuestClaimed(quest, &m_PlayerInfo);
}

void PlayerQuests::RemoveQuest(int questId)
{
    Engine::Log::Warning("RemoveQuest: {}", questId);
    // Only the quests of timed events end this way; a quest of another list with the same id is not theirs.
    std::shared_ptr<QuestBase> quest = GetQuestsByType(QuestListType::EventsQuests).m_ActiveQuests.Erase(questId);
    // The erased pointer keeps the quest alive here while its tasks stop listening; otherwise they
    // would go on receiving events.
    if (quest)
        for (const auto& task : quest->m_Tasks)
            task->Unsubscribe(quest->m_EventManager);
}

void PlayerQuests::UpdateDailyQuests()
{
    {
        SettleGuard settling(*this, QuestListType::DailyQuests);
        // Resets work on a copy of the entries, because a reset may change the list being walked.
        const std::vector<QuestMap::Entry> dailies =
            GetQuestsByType(QuestListType::DailyQuests).m_ActiveQuests.Entries();
        for (const auto& [id, quest] : dailies)
            quest->TryToResetQuest(&m_PlayerInfo.GetEventManager());
    }
    // Offered after the reset guard has closed, so new dailies are chosen from lists whose resets
    // have settled.
    OfferNewQuests(QuestListType::DailyQuests);
}

bool PlayerQuests::IsSettling(QuestListType type) const
{
    return m_Settling[QuestListIndex(type)] > 0;
}

void PlayerQuests::OfferNewQuests(QuestListType type)
{
    // One guard spans the whole batch, so tasks judge the list after the last offer and not after
    // each one.
    SettleGuard settling(*this, type);
    QuestsManager::TryToGiveNewQuests(GetQuestsByType(type), *this);
}

void PlayerQuests::ListSettled(QuestListType type)
{
    // Works on a copy, since a task's reaction may add or remove quests. The inner loop goes by
    // index and rereads the size, which stays valid if the task vector changes.
    const std::vector<QuestMap::Entry> quests = GetQuestsByType(type).m_ActiveQuests.Entries();
    for (const auto& [id, quest] : quests)
        for (size_t i = 0; i < quest->m_Tasks.size(); ++i)
            quest->m_Tasks[i]->ListSettled();
}
