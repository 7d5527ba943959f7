#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game::Utils
{

/// Whether a stored key still stands for something: a null pointer or a destroyed scene object does not.
template <class K>
bool IsKeyPresent(const K& key)
{
    if constexpr (std::is_pointer_v<K>)
    {
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<K>>>)
            return key && key->IsAlive();
        else
            return key != nullptr;
    }
    else
        return true;
}
template <class T>
bool IsKeyPresent(const Engine::Handle<T>& key)
{
    return static_cast<bool>(key);
}

} // namespace Game::Utils

/// A map kept for storage as two parallel lists of keys and values. The map itself enumerates in insertion
/// order. Store and Restore are the data asset's hooks: lists of different lengths are left alone, keys that no
/// longer stand for anything are dropped, and a repeated stored key keeps its first value.
template <class TKey, class TValue>
class SerializedDictionary
{
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    /// False, changing nothing, when the key is already present.
    bool Add(const TKey& key, TValue value)
    {
        if (m_Index.contains(key))
            return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Add(const std::pair<TKey, TValue>& pair) { return Add(pair.first, pair.second); }
    bool ContainsKey(const TKey& key) const { return m_Index.contains(key); }
    /// True when the key is present with an equal value.
    bool Contains(const std::pair<TKey, TValue>& pair) const
    {
        const TValue* found = Find(pair.first);
        return found && *found == pair.second;
    }
    bool Remove(const TKey& key)
    {
        const auto it = m_Index.find(key);
        if (it == m_Index.end())
            return false;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    /// Removes the key whatever its value.
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        if (const TValue* found = Find(key))
        {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    const TValue* Find(const TKey& key) const
    {
        const auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    /// Adds or replaces.
    TValue& operator[](const TKey& key)
    {
        const auto it = m_Index.find(key);
        if (it != m_Index.end())
            return m_Entries[it->second].second;
        Add(key, TValue{});
        return m_Entries.back().second;
    }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    /// The keys and the values in the map's order.
    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }
    void Clear()
    {
        m_Entries.clear();
        m_Index.clear();
    }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    void Store()
    {
        if (keys.size() != values.size())
            return;
        keys.clear();
        values.clear();
        for (const auto& [key, value] : m_Entries)
        {
            if (!Game::Utils::IsKeyPresent(key))
                continue;
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void Restore()
    {
        if (keys.size() != values.size())
            return;
        Clear();
        for (size_t i = 0; i < keys.size(); ++i)
            if (Game::Utils::IsKeyPresent(keys[i]))
                Add(keys[i], values[i]);
    }

private:
    using Entry = std::pair<TKey, TValue>;

    template <class T>
    std::vector<T> Column(T Entry::*member) const
    {
        std::vector<T> out;
        out.reserve(m_Entries.size());
        for (const Entry& entry : m_Entries)
            out.push_back(entry.*member);
        return out;
    }
    void Reindex()
    {
        m_Index.clear();
        for (size_t i = 0; i < m_Entries.size(); ++i)
            m_Index.emplace(m_Entries[i].first, i);
    }

    std::vector<std::pair<TKey, TValue>> m_Entries;
    std::unordered_map<TKey, size_t> m_Index;
};
