#pragma once

// What the timed events ask of the player's quests, in one place: events own the quests of the EventsQuests list
// and never touch a quest of another list, even one with the same id.

class PlayerInfo;
class QuestBase;
class Price;

namespace Game::Events::QuestLink
{

/// The player's active quest of that id in the EventsQuests list, or nullptr.
QuestBase* GetActiveEventsQuest(PlayerInfo& player, int questId);
/// The quest is the events quest of that id.
bool IsEventsQuest(const QuestBase& quest, int questId);
/// Restarts the player's events quest from 0, or gives it when the player lacks it.
void RestartEventsQuest(PlayerInfo& player, int questId);
/// Takes the events quest from the player and stops its tasks counting.
void RemoveEventsQuest(PlayerInfo& player, int questId);
/// The catalogue's events quest of that id is completed.
bool IsEventsQuestCompleted(int questId);
int GetQuestId(const QuestBase& quest);
const Price& GetReward(const QuestBase& quest);
/// Lets the points and booster tasks of the quests ask the events.
void InstallQuestHooks();

} // namespace Game::Events::QuestLink
