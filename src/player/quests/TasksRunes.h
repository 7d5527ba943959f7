#pragma once

// The task kinds that count runes gained, upgraded and worn.

#include "foundation/events/BusTypes.h"
#include "player/quests/TaskProgress.h"
#include "player/runes/RuneTypes.h"

class QuestsManager::TaskUpgradeRune : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskUpgradeRune>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnRuneUpgraded(PlayerInfo* player, MyMonster* monster, const Game::Main::RunePtr& rune);
};

/// The most runes of a grade, level and set that one monster has worn at once; never counts down.
class QuestsManager::EquipRunes : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<EquipRunes>(*this); }
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnRunePutOn(PlayerInfo* player, MyMonster* monster, const Game::Main::RunePtr& rune);
    void OnRuneUpgraded(PlayerInfo* player, MyMonster* monster, const Game::Main::RunePtr& rune);

    RuneType m_RuneType = RuneType::None;
    int m_Grade = 0;
    int m_Level = 0;

protected:
    /// The slots that count, 1 to 6.
    virtual bool SlotCounts(int slot) const
    {
        (void)slot;
        return true;
    }
};

/// As EquipRunes, over slots 2, 4 and 6 only; it is described as EquipRunes is, from its own texts.
class QuestsManager::EquipRunes246 : public EquipRunes
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<EquipRunes246>(*this); }

protected:
    bool SlotCounts(int slot) const override { return slot % 2 == 0; }
};

/// New runes from drops and rewards, of a grade or above and of a set.
class QuestsManager::TaskGetRunes : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskGetRunes>(*this); }
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnRuneAdded(PlayerInfo* player, const Game::Main::RunePtr& rune);

    RuneType m_RuneType = RuneType::None;
    int m_Grade = 0;
};
