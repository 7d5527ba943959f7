#pragma once

#include "engine/core/Signal.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Game::Main
{

template <class F>
class Event;

/// One event kind of the bus: listeners called at once, oldest first, over a snapshot of the list. A listener is
/// a method bound to its target, or a free function filed under an owner token; duplicates are called twice and
/// a removal takes out the most recent equal listener. A throwing listener ends the raise and the exception
/// reaches the raiser.
template <class... Args>
class Event<void(Args...)>
{
public:
    using Function = std::function<void(Args...)>;

    template <class T, class C>
    requires std::derived_from<T, C>
    void Add(T* target, void (C::*method)(Args...))
    {
        if (target && method)
            m_Signal.Add(static_cast<C*>(target), method);
    }
    /// An empty function leaves the list as it is.
    void Add(const void* owner, Function function)
    {
        if (function)
            m_Signal.Add(owner, std::move(function));
    }
    /// Filed under a scene object: it is never called once that object is destroyed.
    template <class T>
    requires std::derived_from<T, Engine::Object>
    void Add(T* owner, Function function)
    {
        if (!function)
            return;
        if (!owner)
        {
            m_Signal.Add(nullptr, std::move(function));
            return;
        }
        m_Signal.Add(static_cast<const void*>(owner),
                     [alive = owner->LifeToken(), function = std::move(function)](Args... args)
                     {
                         if (*alive)
                             function(std::forward<Args>(args)...);
                     });
    }
    template <class T, class C>
    requires std::derived_from<T, C>
    void Remove(T* target, void (C::*method)(Args...)) { m_Signal.Remove(static_cast<C*>(target), method); }
    /// Removes the most recent free function filed under owner.
    void Remove(const void* owner) { m_Signal.Remove(owner); }

    void Raise(Args... args) const { m_Signal.Raise(std::forward<Args>(args)...); }
    bool Empty() const { return m_Signal.Empty(); }
    int Count() const { return m_Signal.Count(); }

private:
    Engine::Signal<Args...> m_Signal;
};

template <class M>
concept ListenerMethod = std::is_member_function_pointer_v<M>;

} // namespace Game::Main

/// Declares the list of one event kind of the bus with its Add and Remove pair, each for a bound method or for a
/// free function filed under an owner token. PARAMS is the parenthesised parameter list.
#define ORV_EVENT_LISTENERS(ADD, REMOVE, FIELD, PARAMS)                                                                \
    ORV_EVENT_ADD_ONLY(ADD, FIELD, PARAMS)                                                                             \
public:                                                                                                                \
    template <class T, ::Game::Main::ListenerMethod M>                                                                 \
    void REMOVE(T* target, M method)                                                                                   \
    {                                                                                                                  \
        FIELD.Remove(target, method);                                                                                  \
    }                                                                                                                  \
    void REMOVE(const void* owner)                                                                                     \
    {                                                                                                                  \
        FIELD.Remove(owner);                                                                                           \
    }

/// A list whose listeners stay for the whole run: there is no remove operation.
#define ORV_EVENT_ADD_ONLY(ADD, FIELD, PARAMS)                                                                         \
public:                                                                                                                \
    template <class T, ::Game::Main::ListenerMethod M>                                                                 \
    void ADD(T* target, M method)                                                                                      \
    {                                                                                                                  \
        FIELD.Add(target, method);                                                                                     \
    }                                                                                                                  \
    void ADD(const void* owner, ::Game::Main::Event<void PARAMS>::Function function)                                   \
    {                                                                                                                  \
        FIELD.Add(owner, std::move(function));                                                                         \
    }                                                                                                                  \
    template <class T>                                                                                                 \
    requires std::derived_from<T, ::Engine::Object>                                                                    \
    void ADD(T* owner, ::Game::Main::Event<void PARAMS>::Function function)                                            \
    {                                                                                                                  \
        FIELD.Add(owner, std::move(function));                                                                         \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    ::Game::Main::Event<void PARAMS> FIELD;

/// One event kind: its list, its Add and Remove pair and its raise operation, which calls the list with ARGS (the
/// parenthesised parameter names).
#define ORV_EVENT(RAISE, ADD, REMOVE, FIELD, PARAMS, ARGS)                                                             \
    ORV_EVENT_LISTENERS(ADD, REMOVE, FIELD, PARAMS)                                                                    \
public:                                                                                                                \
    void RAISE PARAMS const                                                                                            \
    {                                                                                                                  \
        FIELD.Raise ARGS;                                                                                              \
    }
