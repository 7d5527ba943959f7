#pragma once

namespace Engine
{

template <class... Args>
Signal<Args...>& Signal<Args...>::operator=(const Signal& other)
{
    if (this != &other)
    {
        Held(static_cast<std::int64_t>(other.m_Entries.size()) - static_cast<std::int64_t>(m_Entries.size()));
        m_Entries = other.m_Entries;
    }
    return *this;
}

template <class... Args>
Signal<Args...>& Signal<Args...>::operator=(Signal&& other) noexcept
{
    if (this != &other)
    {
        Held(-static_cast<std::int64_t>(m_Entries.size()));
        m_Entries = std::move(other.m_Entries);
        other.m_Entries.clear();
    }
    return *this;
}

template <class... Args>
void Signal<Args...>::Raise(Args... args) const
{
    const std::uint64_t serial = ++m_Serial;
    const size_t count = m_Entries.size();
    ++m_Depth;
    struct DepthGuard
    {
        const Signal* self;
        ~DepthGuard()
        {
            if (--self->m_Depth == 0)
                self->Compact();
        }
    } guard{this};
    for (size_t i = 0; i < count; ++i)
    {
        const Entry& e = m_Entries[i];
        if (serial > e.removedAt || (e.alive && !*e.alive))
            continue;
        e.call(args...);
    }
}

template <class... Args>
void Signal<Args...>::RemoveLast(const void* object, const Key& method)
{
    for (size_t i = m_Entries.size(); i-- > 0;)
    {
        Entry& e = m_Entries[i];
        if (e.removedAt != UINT64_MAX || e.object != object || e.method != method)
            continue;
        if (m_Depth == 0)
        {
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            Held(-1);
        }
        else
            e.removedAt = m_Serial;
        return;
    }
}

template <class... Args>
void Signal<Args...>::RemoveAll(const void* owner)
{
    for (size_t i = m_Entries.size(); i-- > 0;)
    {
        Entry& e = m_Entries[i];
        if (e.removedAt == UINT64_MAX && e.object == owner && e.method.empty())
            e.removedAt = m_Serial;
    }
    if (m_Depth == 0)
        Compact();
}

template <class... Args>
void Signal<Args...>::Clear()
{
    for (auto& e : m_Entries)
        if (e.removedAt == UINT64_MAX)
            e.removedAt = m_Serial;
    if (m_Depth == 0)
        Compact();
}

template <class... Args>
bool Signal<Args...>::Empty() const
{
    return Count() == 0;
}

template <class... Args>
int Signal<Args...>::Count() const
{
    int n = 0;
    for (auto& e : m_Entries)
        if (e.removedAt == UINT64_MAX && !(e.alive && !*e.alive))
            ++n;
    return n;
}

template <class... Args>
void Signal<Args...>::Compact() const
{
    Held(-static_cast<std::int64_t>(
        std::erase_if(m_Entries, [](const Entry& e) { return e.removedAt != UINT64_MAX || (e.alive && !*e.alive); })));
}

} // namespace Engine
