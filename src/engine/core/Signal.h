#pragma once

#include "engine/core/Object.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine
{

namespace Detail
{
/// Every listener entry that any signal holds, the bus's included.
inline std::atomic<std::int64_t> g_SignalEntries{0};
} // namespace Detail

/// The listener entries all signals hold between them, removed ones not yet swept included: in a long run it
/// levels off unless listeners leak.
inline std::int64_t SignalEntriesHeld()
{
    return Detail::g_SignalEntries.load(std::memory_order_relaxed);
}

/// A list of listeners called in the order they were added, over a snapshot: a listener added during a raise is
/// not called by it, one removed during a raise is still called that once, but a destroyed scene object never is.
/// Duplicates are allowed; removal by (object, method) takes the last match. Raises nest and allocate nothing.
template <class... Args>
class Signal
{
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : m_Entries(other.m_Entries) { Held(static_cast<std::int64_t>(m_Entries.size())); }
    Signal(Signal&& other) noexcept : m_Entries(std::move(other.m_Entries)) { other.m_Entries.clear(); }
    Signal& operator=(const Signal& other);
    Signal& operator=(Signal&& other) noexcept;
    ~Signal() { Held(-static_cast<std::int64_t>(m_Entries.size())); }

    template <class T>
    void Add(T* object, void (T::*method)(Args...))
    {
        Entry e;
        e.object = object;
        e.method = MethodKey(method);
        e.call = [object, method](Args... args) { (object->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>)
            e.alive = static_cast<const Object*>(object)->LifeToken();
        m_Entries.push_back(std::move(e));
        Held(1);
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...))
    {
        RemoveLast(object, MethodKey(method));
    }

    /// A free listener, removable by its owner token (any address; often the subscribing object).
    void Add(const void* owner, Function function)
    {
        Entry e;
        e.object = owner;
        e.call = std::move(function);
        m_Entries.push_back(std::move(e));
        Held(1);
    }
    /// A free listener owned by a scene object: like a method listener, it is never called once the owner is
    /// destroyed (its lambda most likely captured the owner).
    template <class T>
    requires std::is_base_of_v<Object, T>
    void Add(const T* owner, Function function)
    {
        Add(static_cast<const void*>(owner), std::move(function));
        m_Entries.back().alive = static_cast<const Object*>(owner)->LifeToken();
    }
    /// Removes the last free listener of that owner.
    void Remove(const void* owner) { RemoveLast(owner, {}); }
    void RemoveAll(const void* owner);
    void Clear();

    bool Empty() const;
    int Count() const;

    void Raise(Args... args) const;
    void operator()(Args... args) const { Raise(args...); }

private:
    using Key = std::vector<unsigned char>;
    template <class M>
    static Key MethodKey(M method)
    {
        Key key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Entry
    {
        const void* object = nullptr;
        Key method;
        Function call;
        std::shared_ptr<bool> alive;          ///< set when the object is a scene object
        std::uint64_t removedAt = UINT64_MAX; ///< raise serial at removal; raises begun before still call it
    };
    void RemoveLast(const void* object, const Key& method);
    void Compact() const;
    static void Held(std::int64_t change) { Detail::g_SignalEntries.fetch_add(change, std::memory_order_relaxed); }

    // A deque keeps each entry in place while listeners added during a raise are appended.
    mutable std::deque<Entry> m_Entries;
    mutable int m_Depth = 0;
    mutable std::uint64_t m_Serial = 0;
};

} // namespace Engine

#include "engine/core/Signal.inl"
