#pragma once

// The task kinds that count what happens to monsters: kills on the field and the owned monsters' summons,
// power-ups, awakenings, evolutions and level changes.

#include "foundation/events/BusTypes.h"
#include "player/monsters/MonsterTypes.h"
#include "player/quests/TaskProgress.h"

/// Kills of enemy monsters, by element and by whether the hub plays idle matches.
class QuestsManager::TaskKillMonsters : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskKillMonsters>(*this); }
    void Update(const TaskBase& task) override;
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnMonsterKilled(MonsterOnTheField* monster);

    ElementType m_ElementType = ElementType::None;
    bool m_Idle = false;
};

/// Monsters summoned with scrolls, by grade and kind.
class QuestsManager::TaskSummonMonsters : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskSummonMonsters>(*this); }
    void Update(const TaskBase& task) override;
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnSummoned(const Game::Main::MonsterList& monsters, Summon* summon);

    int m_Grade = 0;
    std::string m_Name;
};

class QuestsManager::TaskPowerUpMonsters : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskPowerUpMonsters>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnPowerUp(MyMonster* monster);
};

class QuestsManager::TaskAwakeMonsters : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskAwakeMonsters>(*this); }
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnAwakened(MyMonster* monster);

    int m_Grade = 0;
};

class QuestsManager::TaskEvolveMonsters : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskEvolveMonsters>(*this); }
    void Update(const TaskBase& task) override;
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnEvolved(MyMonster* monster);

    int m_Grade = 0;
};

/// Level changes of owned monsters that leave one at a level or above: every announcement counts once.
class QuestsManager::TaskLeveUpHero : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskLeveUpHero>(*this); }
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnLevelChanged(MyMonster* monster, int deltaValue);

    int m_Grade = 0;
    int m_Level = 0;
};
