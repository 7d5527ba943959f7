#pragma once

#include <memory>
#include <typeinfo>

namespace Game::Network
{

/// One parsed game-data list of the list's own type, shared and never changed once made: installers keep what
/// they need, and the same object may be installed again.
class ListObject
{
public:
    ListObject() = default;

    template <class T>
    static ListObject Of(std::shared_ptr<const T> object)
    {
        ListObject list;
        if (object)
        {
            list.m_Type = &typeid(T);
            list.m_Object = std::move(object);
        }
        return list;
    }

    /// The object when it is a T, else nullptr.
    template <class T>
    std::shared_ptr<const T> As() const
    {
        if (!m_Object || *m_Type != typeid(T))
            return nullptr;
        return std::static_pointer_cast<const T>(m_Object);
    }

    explicit operator bool() const { return m_Object != nullptr; }
    bool operator==(const ListObject& other) const { return m_Object == other.m_Object; }

private:
    std::shared_ptr<const void> m_Object;
    const std::type_info* m_Type = nullptr;
};

} // namespace Game::Network
