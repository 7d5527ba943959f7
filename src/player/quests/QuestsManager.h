#pragma once

#include "player/quests/QuestMap.h"
#include "player/quests/QuestTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Main
{
class EventManager;
}

class QuestBase;
class TaskBase;
class PlayerQuests;
class PlayerQuestList;

/// The catalogue of quests from the Quests list, in five lists. There is one player per run, so the catalogue's
/// quest objects are the player's quests too: their tasks carry the player's progress, and a later install keeps
/// every quest that is still listed. The task kinds are nested here and defined in Task*.h beside this file.
class QuestsManager
{
public:
    using QuestListType = ::QuestListType;
    using TaskType = ::TaskType;
    using QuestBase = ::QuestBase;
    using TaskBase = ::TaskBase;

    class TaskProgress;
    class TaskOneAction;
    class TaskKillMonsters;
    class TaskSummonMonsters;
    class TaskPowerUpMonsters;
    class TaskAwakeMonsters;
    class TaskEvolveMonsters;
    class TaskResourceSpend;
    class TaskResourceEarn;
    class TaskCompleteDungeon;
    class TaskCompleteStory;
    class TaskCompleteStory1Hero;
    class TaskCompleteStory1Hero3lvl1;
    class TaskCompleteStoryWithBooster;
    class TaskCompleteAll;
    class TaskLevelUp;
    class TaskSocialNetwork;
    class TaskPoints;
    class TaskEnterDungeon;
    class TaskUpgradeRune;
    class TaskLeveUpHero;
    class EquipRunes;
    class EquipRunes246;
    class TaskGetRunes;
    class TaskCompleteTutorial;
    class TaskEnterArena;
    class TaskWinInArena;
    class TasksConverter;

    class QuestsHolder
    {
    public:
        QuestMap m_AllQuests;
    };

    /// The parsed Quests list: list-type names with their quests, in list order. Never changed once read.
    using QuestsList = std::vector<std::pair<std::string, QuestMap>>;

    /// Installs a parsed list: unlisted quests leave (and stop listening), listed ones are refreshed in place and
    /// new ones are copied in. Lists the parsed data does not name keep their quests; nullptr changes nothing.
    static void PrepareQuests(Game::Main::EventManager& ev, const QuestsList* quests);
    /// Called by the owner of a bus before it goes: every quest listening on it stops and forgets it, so the
    /// catalogue, which outlives the bus, never reaches a dead one. The next PrepareQuests binds them anew.
    static void ReleaseEventManager(Game::Main::EventManager& ev);
    /// nullptr for an id the catalogue does not have.
    static QuestBase* GetQuest(QuestListType type, int questId);
    static std::shared_ptr<QuestBase> GetQuestShared(QuestListType type, int questId);
    static const QuestMap& GetAllQuests(QuestListType type);
    /// A list has been installed since the start or the last Clear.
    static bool IsInstalled() { return m_QuestsHolder != nullptr; }
    /// Offers every quest of the list's catalogue, in its order, to the player.
    static void TryToGiveNewQuests(PlayerQuestList& myQ, PlayerQuests& pq);
    /// Stops every quest listening and forgets them all, while their bus still lives: a run that starts over.
    static void Clear();

private:
    static std::unique_ptr<QuestsHolder[]> m_QuestsHolder;
};
