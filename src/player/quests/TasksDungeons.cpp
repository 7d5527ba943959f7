/*
 * Counts entered levels, won boss fights and arena battles for the task kinds that ask for them.
 * Each kind adds one handler to the event bus; the handler filters the event and passes a fitting
 * one to AddProgress, which may complete the task. For won dungeons OnMatchOver holds the shared
 * filter, and the story variants change only TeamFits or the text. Completing stops the listening,
 * so a handler can be removed from the bus during its own call.
 */
#include "player/quests/TasksDungeons.h"

#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

using Q = QuestsManager;
using Game::LocalizeHelper;

std::function<bool(const PlayerInfo& player)> Q::TaskCompleteStoryWithBooster::IsExperienceBoosted;

void Q::TaskCompleteDungeon::Update(const TaskBase& task)
{
    TaskProgress::Update(task);
    // The parameters are taken only from a task of this class or a subclass; the progress already
    // made stays.
    if (const auto* fresh = dynamic_cast<const TaskCompleteDungeon*>(&task))
    {
        m_DungeonName = fresh->m_DungeonName;
        m_Level = fresh->m_Level;
        m_Difficulty = fresh->m_Difficulty;
    }
}

std::string Q::TaskCompleteDungeon::GetLocalizedTaskDescription() const
{
    // Two texts are nested: the dungeon's name goes into the "KeeperOf" text, and the result into
    // the task's own, whose key gets "_level" when a level is asked for.
    const std::string keeper =
        Game::FormatText(LocalizeHelper::LocalizeString("KeeperOf"), {LocalizeHelper::LocalizeString(m_DungeonName)});
    return m_Level != 0 ? Describe("_level", {keeper, m_Level}) : Describe({}, {keeper});
}

std::string Q::TaskCompleteDungeon::DescribeChapter(bool withDifficulty) const
{
    const Dungeon* chapter = DungeonsManager::GetDungeonByName(DungeonType::Story, m_DungeonName);
    // An unknown chapter gives order 0 instead of a null access.
    const int order = chapter ? chapter->m_DungeonOrder : 0;
    const std::string place = withDifficulty && m_Difficulty != Difficulty::None
                                  ? LocalizeHelper::LocalizeEnum(Game::Utils::ToStringCached(m_Difficulty))
                                  : LocalizeHelper::LocalizeString(m_DungeonName);
    return Describe({}, {order, place});
}

void Q::TaskCompleteDungeon::AddListeners(EventManager& ev)
{
    ev.AddMatchOverListener(this, &TaskCompleteDungeon::OnMatchOver);
}

// Has to mirror AddListeners: same event, object and method.
void Q::TaskCompleteDungeon::RemoveListeners(EventManager& ev)
{
    ev.RemoveMatchOverListener(this, &TaskCompleteDungeon::OnMatchOver);
}

void Q::TaskCompleteDungeon::OnMatchOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level,
                                         PlayerInfo* info, LevelDrop* drop, int gesturesDrawn, int duration,
                                         bool gaveUp, float currXSpeed, bool isAutoPlay)
{
    (void)info, (void)drop, (void)gesturesDrawn, (void)duration, (void)gaveUp, (void)currXSpeed, (void)isAutoPlay;
    const PlayerInfo* player = Player();
    if (!m_Subscribed || !player || victoryTeam != myTeam || !level || mode != GameMode::BossFight)
        return;
    const Dungeon* dungeon = level->GetDungeon();
    if (!dungeon || dungeon->m_DungeonName != m_DungeonName || !TeamFits(*player))
        return;
    const Difficulty difficulty =
        level->m_DungeonDifficulty ? level->m_DungeonDifficulty->m_Difficulty : Difficulty::None;
    // This comparison and the next rely on the Difficulty enumerators standing in rising order.
    if (m_Difficulty != Difficulty::None && difficulty < m_Difficulty)
        return;
    // The level is a minimum at the wanted difficulty only. With m_Level 5, level 4 fails there
    // and level 5 counts, while on a harder difficulty level 1 counts too.
    if (level->m_LevelOrder >= m_Level || m_Level == 0 || difficulty > m_Difficulty)
        AddProgress(1);
}

bool Q::TaskCompleteStory1Hero::TeamFits(const PlayerInfo& player) const
{
    return player.GetAtiveMonstersCount() == 1;
}

bool Q::TaskCompleteStory1Hero3lvl1::TeamFits(const PlayerInfo& player) const
{
    const auto& team = player.GetTeam();
    // Null slots are skipped. Three monsters at level 1 pass, two do not.
    return std::count_if(team.begin(), team.end(),
                         [](const MyMonster* monster) { return monster && monster->GetPreviousLevel() == 1; }) > 2;
}

bool Q::TaskCompleteStoryWithBooster::TeamFits(const PlayerInfo& player) const
{
    // Calling an empty std::function throws, so the hook is tested first.
    return IsExperienceBoosted && IsExperienceBoosted(player);
}

void Q::TaskEnterDungeon::AddListeners(EventManager& ev)
{
    ev.AddDungeonEnterListener(this, &TaskEnterDungeon::OnDungeonEnter);
}

void Q::TaskEnterDungeon::RemoveListeners(EventManager& ev)
{
    ev.RemoveDungeonEnterListener(this, &TaskEnterDungeon::OnDungeonEnter);
}

void Q::TaskEnterDungeon::OnDungeonEnter(DungeonLevel* level, PlayerInfo* info)
{
    (void)info;
    const Dungeon* dungeon = level ? level->GetDungeon() : nullptr;
    // EnterStory and EnterDungeon tasks hear the same event; the type read from the level decides
    // which of them counts it.
    if (m_Subscribed && dungeon && dungeon->m_DungeonType == m_DungeonType)
        AddProgress(1);
}

void Q::TaskEnterArena::AddListeners(EventManager& ev)
{
    ev.AddArenaEnterListener(this, &TaskEnterArena::OnArenaEnter);
}

void Q::TaskEnterArena::RemoveListeners(EventManager& ev)
{
    ev.RemoveArenaEnterListener(this, &TaskEnterArena::OnArenaEnter);
}

void Q::TaskEnterArena::OnArenaEnter(PlayerInfo* info)
{
    (void)info;
    if (m_Subscribed)
        AddProgress(1);
}

void Q::TaskWinInArena::AddListeners(EventManager& ev)
{
    ev.AddArenaOverListener(this, &TaskWinInArena::OnArenaOver);
}

void Q::TaskWinInArena::RemoveListeners(EventManager& ev)
{
    ev.RemoveArenaOverListener(this, &TaskWinInArena::OnArenaOver);
}

void Q::TaskWinInArena::OnArenaOver(int victoryTeam, PlayerInfo* info, bool gaveUp, int duration, float currXSpeed,
                                    bool isAutoPlay)
{
    (void)info, (void)gaveUp, (void)duration, (void)currXSpeed, (void)isAutoPlay;
    // Unlike OnMatchOver, this event brings no own team to compare with; a victory of team 0 is
    // what counts.
    if (m_Subscribed && victoryTeam == 0)
        AddProgress(1);
}
