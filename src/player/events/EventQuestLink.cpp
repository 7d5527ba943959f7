/*
 * Joins timed events to the quests of the EventsQuests list. Lookups go either to the player's own
 * active quests or to the catalogue in QuestsManager, and restarting tries the first before the
 * second. InstallQuestHooks works the other way round, giving quest tasks callbacks with which
 * they ask about events.
 */
#include "player/events/EventQuestLink.h"

#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/events/QuestEvents.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestsManager.h"
#include "player/quests/TasksDungeons.h"
#include "player/quests/TasksQuests.h"

#include <algorithm>

namespace Game::Events::QuestLink
{

QuestBase* GetActiveEventsQuest(PlayerInfo& player, int questId)
{
    return player.GetPlayerQuests().GetQuestsByType(QuestListType::EventsQuests).m_ActiveQuests.Find(questId);
}

bool IsEventsQuest(const QuestBase& quest, int questId)
{
    return quest.m_QuestType == QuestListType::EventsQuests && quest.m_QuestId == questId;
}

// A quest the player already has is reset in place. Otherwise the catalogue's quest is offered
// through TryToGiveNewQuest; an id unknown to both does nothing.
void RestartEventsQuest(PlayerInfo& player, int questId)
{
    if (QuestBase* quest = GetActiveEventsQuest(player, questId))
    {
        quest->ForseResetQuest(&player.GetEventManager());
        return;
    }
    if (QuestBase* quest = QuestsManager::GetQuest(QuestListType::EventsQuests, questId))
        player.GetPlayerQuests().TryToGiveNewQuest(quest, &player);
}

void RemoveEventsQuest(PlayerInfo& player, int questId)
{
    player.GetPlayerQuests().RemoveQuest(questId);
}

bool IsEventsQuestCompleted(int questId)
{
    const QuestBase* quest = QuestsManager::GetQuest(QuestListType::EventsQuests, questId);
    // An id the catalogue lacks reads as not completed.
    return quest && quest->IsQuestCompleted();
}

int GetQuestId(const QuestBase& quest)
{
    return quest.m_QuestId;
}

// The reference points into the quest and must not be kept longer than the quest.
const Price& GetReward(const QuestBase& quest)
{
    return quest.m_Reward;
}

// Must run before the tasks use these callbacks. A repeated call only assigns the same functions
// again.
void InstallQuestHooks()
{
    QuestsManager::TaskPoints::IsEventOfQuest = [](const PointsDependedQuestEvent& ev, const QuestBase& quest)
    { return IsEventsQuest(quest, ev.QuestId()); };
    QuestsManager::TaskCompleteStoryWithBooster::IsExperienceBoosted = [](const PlayerInfo& player)
    {
        return std::ranges::any_of(player.GetPlayerActiveEvents(GameEventType::Multiplier),
                                   [](const PlayerInfo::EventPtr& ev)
                                   {
                                       // The cast yields nullptr for a definition of another type,
                                       // which then counts as no booster.
                                       const auto* booster = dynamic_cast<const MultiplierEventInfo*>(ev->Info().get());
                                       return booster && booster->HasMultiplier(ResourceType::Experience);
                                   });
    };
}

} // namespace Game::Events::QuestLink
