/*
 * Counts what happens to monsters: kills, summons, power-ups, awakenings, evolutions and level
 * changes. Each kind listens to one bus event, drops calls that come while it is not subscribed,
 * applies the filters it has and hands the amount to AddProgress. That call can complete the task
 * and remove the listener, so it is the last step of a handler. A zero grade, an empty name or
 * ElementType::None switches that filter off.
 */
#include "player/quests/TasksMonsters.h"

#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"

using Q = QuestsManager;

namespace
{

// A wanted grade of 0 accepts even a null monster; otherwise the grade must match exactly, so 4
// rejects 5. Callers that go on to read the monster need their own null check.
bool GradeFits(int wanted, const MyMonster* monster)
{
    return wanted == 0 || (monster && monster->GetGrade() == wanted);
}

} // namespace

void Q::TaskKillMonsters::Update(const TaskBase& task)
{
    TaskProgress::Update(task);
    if (const auto* fresh = dynamic_cast<const TaskKillMonsters*>(&task))
    {
        m_ElementType = fresh->m_ElementType;
        m_Idle = fresh->m_Idle;
    }
}

std::string Q::TaskKillMonsters::GetLocalizedTaskDescription() const
{
    // The digit becomes part of the text key, giving idle and normal kills separate texts.
    return Describe(m_Idle ? "1" : "0", {m_Count});
}

void Q::TaskKillMonsters::AddListeners(EventManager& ev)
{
    ev.AddMonsterWasKilledListener(this, &TaskKillMonsters::OnMonsterKilled);
}

void Q::TaskKillMonsters::RemoveListeners(EventManager& ev)
{
    ev.RemoveMonsterWasKilledListener(this, &TaskKillMonsters::OnMonsterKilled);
}

void Q::TaskKillMonsters::OnMonsterKilled(MonsterOnTheField* monster)
{
    const PlayerInfo* player = Player();
    if (!m_Subscribed || !monster || !player)
        return;
    const IPlayerHost& host = player->GetHost();
    // Losses on the player's own side do not count, and a task takes kills from one mode only: an
    // idle task ignores normal play and the other way round.
    if (host.IsMonsterMine(monster) || host.IsIdleMode() != m_Idle)
        return;
    if (m_ElementType != ElementType::None)
    {
        // Looked up only when an element is wanted, so a monster without data still counts for a
        // task with no element.
        const MyMonster* data = host.GetFieldMonsterData(monster);
        if (!data || data->GetElementType() != m_ElementType)
            return;
    }
    AddProgress(1);
}

void Q::TaskSummonMonsters::Update(const TaskBase& task)
{
    TaskProgress::Update(task);
    if (const auto* fresh = dynamic_cast<const TaskSummonMonsters*>(&task))
        m_Grade = fresh->m_Grade;
}

std::string Q::TaskSummonMonsters::GetLocalizedTaskDescription() const
{
    // The narrowest text wins: a name MonstersManager knows, then the grade, then the bare count.
    // OnSummoned still applies name and grade together.
    if (!m_Name.empty() && MonstersManager::GetMonsterByName(m_Name))
        return Describe("_name", {m_Count, Game::LocalizeHelper::GetLocalizedMonsterName(m_Name)});
    if (m_Grade != 0)
        return Describe("_grade", {m_Count, m_Grade});
    return Describe({}, {m_Count});
}

void Q::TaskSummonMonsters::AddListeners(EventManager& ev)
{
    ev.AddNewScrollMonsterWasSummonedListener(this, &TaskSummonMonsters::OnSummoned);
}

void Q::TaskSummonMonsters::RemoveListeners(EventManager& ev)
{
    ev.RemoveNewScrollMonsterWasSummonedListener(this, &TaskSummonMonsters::OnSummoned);
}

void Q::TaskSummonMonsters::OnSummoned(const Game::Main::MonsterList& monsters, Summon* summon)
{
    (void)summon;
    if (!m_Subscribed)
        return;
    // The batch is added in one call: if 3 of 10 monsters fit, progress rises by 3 and is
    // announced once. Nothing is added for 0, since AddProgress would announce an unchanged count.
    int counted = 0;
    for (const MyMonster* monster : monsters)
        if (monster && GradeFits(m_Grade, monster) && (m_Name.empty() || monster->GetName() == m_Name))
            ++counted;
    if (counted > 0)
        AddProgress(counted);
}

void Q::TaskPowerUpMonsters::AddListeners(EventManager& ev)
{
    ev.AddMonsterPowerUpListener(this, &TaskPowerUpMonsters::OnPowerUp);
}

void Q::TaskPowerUpMonsters::RemoveListeners(EventManager& ev)
{
    ev.RemoveMonsterPowerUpListener(this, &TaskPowerUpMonsters::OnPowerUp);
}

void Q::TaskPowerUpMonsters::OnPowerUp(MyMonster* monster)
{
    (void)monster;
    if (m_Subscribed)
        AddProgress(1);
}

std::string Q::TaskAwakeMonsters::GetLocalizedTaskDescription() const
{
    return m_Grade != 0 ? Describe("Grade", {m_Count, m_Grade}) : Describe({}, {m_Count});
}

void Q::TaskAwakeMonsters::AddListeners(EventManager& ev)
{
    ev.AddMonsterAwakeListener(this, &TaskAwakeMonsters::OnAwakened);
}

void Q::TaskAwakeMonsters::RemoveListeners(EventManager& ev)
{
    ev.RemoveMonsterAwakeListener(this, &TaskAwakeMonsters::OnAwakened);
}

void Q::TaskAwakeMonsters::OnAwakened(MyMonster* monster)
{
    if (m_Subscribed && GradeFits(m_Grade, monster))
        AddProgress(1);
}

void Q::TaskEvolveMonsters::Update(const TaskBase& task)
{
    TaskProgress::Update(task);
    if (const auto* fresh = dynamic_cast<const TaskEvolveMonsters*>(&task))
        m_Grade = fresh->m_Grade;
}

std::string Q::TaskEvolveMonsters::GetLocalizedTaskDescription() const
{
    // The first argument is the grade in the graded text and the count in the plain one.
    return m_Grade != 0 ? Describe("Grade", {m_Grade}) : Describe({}, {m_Count});
}

void Q::TaskEvolveMonsters::AddListeners(EventManager& ev)
{
    ev.AddMonsterEvolvedListener(this, &TaskEvolveMonsters::OnEvolved);
}

void Q::TaskEvolveMonsters::RemoveListeners(EventManager& ev)
{
    ev.RemoveMonsterEvolvedListener(this, &TaskEvolveMonsters::OnEvolved);
}

void Q::TaskEvolveMonsters::OnEvolved(MyMonster* monster)
{
    if (m_Subscribed && GradeFits(m_Grade, monster))
        AddProgress(1);
}

std::string Q::TaskLeveUpHero::GetLocalizedTaskDescription() const
{
    return Describe({}, {m_Grade, m_Level});
}

void Q::TaskLeveUpHero::AddListeners(EventManager& ev)
{
    ev.AddMyMonsterLevelChangedListener(this, &TaskLeveUpHero::OnLevelChanged);
}

void Q::TaskLeveUpHero::RemoveListeners(EventManager& ev)
{
    ev.RemoveMyMonsterLevelChangedListener(this, &TaskLeveUpHero::OnLevelChanged);
}

void Q::TaskLeveUpHero::OnLevelChanged(MyMonster* monster, int deltaValue)
{
    (void)deltaValue;
    // The level is a minimum, so one event that takes a monster from 8 to 12 with m_Level 10
    // counts once. The null check is needed because GradeFits lets null pass when no grade is
    // wanted.
    if (m_Subscribed && monster && GradeFits(m_Grade, monster) && monster->GetLevel() >= m_Level)
        AddProgress(1);
}
