#include "player/events/EventQuestLink.h"

#include "player/balance/Price.h"

// Stand-ins while the profile holds no quests: events then own none and earn no points.

namespace Game::Events::QuestLink
{

QuestBase* GetActiveEventsQuest(PlayerInfo&, int)
{
    return nullptr;
}
bool IsEventsQuest(const QuestBase&, int)
{
    return false;
}
void RestartEventsQuest(PlayerInfo&, int) {}
void RemoveEventsQuest(PlayerInfo&, int) {}
bool IsEventsQuestCompleted(int)
{
    return false;
}
int GetQuestId(const QuestBase&)
{
    return 0;
}
const Price& GetReward(const QuestBase&)
{
    return Price::ZeroPrice();
}

} // namespace Game::Events::QuestLink
