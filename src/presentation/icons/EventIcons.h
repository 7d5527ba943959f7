#pragma once

#include "player/events/IEventIcons.h"

/// The event definitions' pictures, from the loaded general and resource tables.
class EventIcons final : public Game::Events::IEventIcons
{
public:
    SpritePtr GetGestureSprite(const std::string& name) const override;
    SpritePtr GetIcon(const std::string& name) const override;
};
