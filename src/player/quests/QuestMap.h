#pragma once

#include <memory>
#include <utility>
#include <vector>

class QuestBase;

/// Quests by id in the order they were added, which is the order they are offered, saved and shown. Lists hold
/// a few hundred quests at most, so a look-up walks the list.
class QuestMap
{
public:
    using Entry = std::pair<int, std::shared_ptr<QuestBase>>;

    /// nullptr when the id is not held.
    QuestBase* Find(int id) const;
    const std::shared_ptr<QuestBase>* FindShared(int id) const;
    bool Contains(int id) const { return FindShared(id) != nullptr; }
    /// Appends; an id already held keeps its place and takes the new quest.
    void Insert(int id, std::shared_ptr<QuestBase> quest);
    /// The quest that was held, or an empty pointer.
    std::shared_ptr<QuestBase> Erase(int id);

    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool Empty() const { return m_Entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};
