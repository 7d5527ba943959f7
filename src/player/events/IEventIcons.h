#pragma once

#include <memory>
#include <string>

namespace Engine
{
struct Sprite;
}

namespace Game::Events
{

/// Where event definitions find their pictures: the general and the resource icon tables of the screens.
class IEventIcons
{
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    virtual ~IEventIcons() = default;
    /// The general table's picture of the name; its default picture for a missing one.
    virtual SpritePtr GetGestureSprite(const std::string& name) const = 0;
    /// The resource table's picture of the name; none for a missing one.
    virtual SpritePtr GetIcon(const std::string& name) const = 0;
};

} // namespace Game::Events
