/*
 * Keeps id and quest pairs in one vector and finds them by a linear walk, so that insertion order
 * survives look-ups, replacements and removals.
 */
#include "player/quests/QuestMap.h"

#include "player/quests/QuestBase.h"

#include <algorithm>

QuestBase* QuestMap::Find(int id) const
{
    const auto* found = FindShared(id);
    return found ? found->get() : nullptr;
}

// The result points into the vector, so it holds only until the next Insert or Erase.
const std::shared_ptr<QuestBase>* QuestMap::FindShared(int id) const
{
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.first == id; });
    return found == m_Entries.end() ? nullptr : &found->second;
}

void QuestMap::Insert(int id, std::shared_ptr<QuestBase> quest)
{
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.first == id; });
    if (found != m_Entries.end())
        found->second = std::move(quest);
    else
        m_Entries.emplace_back(id, std::move(quest));
}

std::shared_ptr<QuestBase> QuestMap::Erase(int id)
{
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.first == id; });
    if (found == m_Entries.end())
        return nullptr;
    // Moved out first, since the erase destroys the entry.
    std::shared_ptr<QuestBase> quest = std::move(found->second);
    m_Entries.erase(found);
    return quest;
}
