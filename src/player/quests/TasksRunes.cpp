#include "player/quests/TasksRunes.h"

#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"

using Q = QuestsManager;
using Game::LocalizeHelper;

namespace
{

bool SetFits(RuneType wanted, const Game::Main::Rune& rune)
{
    return wanted == RuneType::None || rune.GetRuneType() == wanted;
}

} // namespace

void Q::TaskUpgradeRune::AddListeners(EventManager& ev)
{
    ev.AddRuneWasUpgradedListener(this, &TaskUpgradeRune::OnRuneUpgraded);
}

void Q::TaskUpgradeRune::RemoveListeners(EventManager& ev)
{
    ev.RemoveRuneWasUpgradedListener(this, &TaskUpgradeRune::OnRuneUpgraded);
}

void Q::TaskUpgradeRune::OnRuneUpgraded(PlayerInfo*, MyMonster*, const Game::Main::RunePtr&)
{
    if (m_Subscribed)
        AddProgress(1);
}

std::string Q::EquipRunes::GetLocalizedTaskDescription() const
{
    const bool hasType = m_RuneType != RuneType::None;
    const std::string set = hasType ? LocalizeHelper::GetRuneNameLocalization(static_cast<int>(m_RuneType)) : "";
    if (m_Level != 0 && hasType && m_Grade != 0)
        return Describe("_pp2", {m_Count, set, m_Level, m_Grade});
    if (m_Level != 0 && hasType)
        return Describe("_pp", {m_Count, set, m_Level});
    if (m_Level != 0)
        return Describe("_pp3", {m_Count, m_Grade, m_Level});
    if (!hasType)
        return Describe("3", {m_Count, m_Grade});
    if (m_Grade == 0)
        return Describe({}, {m_Count, set});
    return Describe("2", {m_Count, set, m_Grade});
}

void Q::EquipRunes::AddListeners(EventManager& ev)
{
    ev.AddRunePutOnListener(this, &EquipRunes::OnRunePutOn);
    ev.AddRuneWasUpgradedListener(this, &EquipRunes::OnRuneUpgraded);
}

void Q::EquipRunes::RemoveListeners(EventManager& ev)
{
    ev.RemoveRunePutOnListener(this, &EquipRunes::OnRunePutOn);
    ev.RemoveRuneWasUpgradedListener(this, &EquipRunes::OnRuneUpgraded);
}

void Q::EquipRunes::OnRunePutOn(PlayerInfo*, MyMonster* monster, const Game::Main::RunePtr&)
{
    if (!m_Subscribed || !monster)
        return;
    int count = 0;
    for (int slot = 1; slot <= MyMonster::RUNE_SLOTS; ++slot)
    {
        const Game::Main::RunePtr worn = monster->GetRune(slot);
        if (worn && SlotCounts(slot) && worn->Grade() >= m_Grade && worn->Level() >= m_Level &&
            SetFits(m_RuneType, *worn))
            ++count;
    }
    if (count > m_Progress)
    {
        m_Progress = count;
        CheckTaskCompletion();
    }
}

void Q::EquipRunes::OnRuneUpgraded(PlayerInfo* player, MyMonster* monster, const Game::Main::RunePtr& rune)
{
    if (monster)
        OnRunePutOn(player, monster, rune);
}

std::string Q::TaskGetRunes::GetLocalizedTaskDescription() const
{
    // Any set and any grade are left out of the line rather than named.
    const bool hasType = m_RuneType != RuneType::None;
    const std::string set = hasType ? LocalizeHelper::GetRuneNameLocalization(static_cast<int>(m_RuneType)) : "";
    if (hasType && m_Grade != 0)
        return Describe({}, {m_Count, m_Grade, set});
    if (m_Grade != 0)
        return Describe("_grade", {m_Count, m_Grade});
    if (hasType)
        return Describe("_set", {m_Count, set});
    return Describe("_any", {m_Count});
}

void Q::TaskGetRunes::AddListeners(EventManager& ev)
{
    ev.AddRuneWasAddedListener(this, &TaskGetRunes::OnRuneAdded);
}

void Q::TaskGetRunes::RemoveListeners(EventManager& ev)
{
    ev.RemoveRuneWasAddedListener(this, &TaskGetRunes::OnRuneAdded);
}

void Q::TaskGetRunes::OnRuneAdded(PlayerInfo*, const Game::Main::RunePtr& rune)
{
    if (m_Subscribed && rune && rune->Grade() >= m_Grade && SetFits(m_RuneType, *rune))
        AddProgress(1);
}
