#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

/// Who a pooled instance was handed out to. Only that very object may give it back; owners compare by identity.
/// Any object can be an owner, and the token can be asked for its concrete type.
class AssetOwner
{
public:
    AssetOwner() = default;
    AssetOwner(std::nullptr_t) {}
    template <class T>
    AssetOwner(T* object)
    {
        if (!object)
            return;
        if constexpr (std::is_polymorphic_v<T>)
        {
            m_Object = dynamic_cast<const void*>(object);
            m_Type = &typeid(*object);
        }
        else
        {
            m_Object = object;
            m_Type = &typeid(T);
        }
    }

    bool IsNone() const { return m_Object == nullptr; }
    /// The owner as T when that is its concrete type, else null.
    template <class T>
    T* As() const
    {
        return m_Type && *m_Type == typeid(T) ? static_cast<T*>(const_cast<void*>(m_Object)) : nullptr;
    }
    const std::type_info* Type() const { return m_Type; }
    bool operator==(const AssetOwner& other) const { return m_Object == other.m_Object; }
    /// For log lines: the type and address, or "none".
    std::string ToString() const;

private:
    const void* m_Object = nullptr;
    const std::type_info* m_Type = nullptr;
};
