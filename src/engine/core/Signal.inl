#pragma once

namespace Engine
{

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
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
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
    std::erase_if(m_Entries, [](const Entry& e) { return e.removedAt != UINT64_MAX || (e.alive && !*e.alive); });
}

} // namespace Engine
