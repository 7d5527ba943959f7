#pragma once

#include <memory>

namespace Engine
{

/// Base of everything the scene owns (nodes, components). Others hold a Handle, which tests false once the object
/// is destroyed; the memory itself is released at the end of the frame, so a raw pointer taken this frame stays
/// readable until then.
class Object
{
public:
    Object() : m_Alive(std::make_shared<bool>(true)) {}
    virtual ~Object() { *m_Alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment Destroy was called on it (or on an ancestor).
    bool IsAlive() const { return *m_Alive; }
    const std::shared_ptr<bool>& LifeToken() const { return m_Alive; }

protected:
    void MarkDestroyed() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive;
};

/// A weak reference to a scene object that tests false after its destruction.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Object(object), m_Alive(object ? static_cast<const Object*>(object)->LifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Alive && *m_Alive ? m_Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Handle(); }

private:
    T* m_Object = nullptr;
    std::shared_ptr<bool> m_Alive;
};

} // namespace Engine
