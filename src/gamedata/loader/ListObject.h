#pragma once

#include <any>
#include <memory>

namespace Game::Network
{

/// One parsed game-data list, as its reader made it: a std::shared_ptr<const T> of the list's own type, never
/// changed once made (installers keep what they need, and the same object may be installed again). On the event
/// bus it travels as the std::any it wraps; empty when the list could not be read.
class ListObject
{
public:
    ListObject() = default;
    explicit ListObject(std::any object) : m_Object(std::move(object)) {}

    template <class T>
    static ListObject Of(std::shared_ptr<const T> object)
    {
        return object ? ListObject(std::any(std::move(object))) : ListObject();
    }

    /// The object when it is a T, else nullptr.
    template <class T>
    std::shared_ptr<const T> As() const
    {
        const auto* object = std::any_cast<std::shared_ptr<const T>>(&m_Object);
        return object ? *object : nullptr;
    }

    const std::any& Any() const { return m_Object; }
    explicit operator bool() const { return m_Object.has_value(); }

private:
    std::any m_Object;
};

} // namespace Game::Network
