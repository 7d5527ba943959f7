#pragma once

#include "gamedata/loader/ILoaderEvents.h"

namespace Game::Main
{
class EventManager;
}

namespace Game::Network
{

/// The loader's announcements raised on the game's event bus.
class BusLoaderEvents : public ILoaderEvents
{
public:
    explicit BusLoaderEvents(Game::Main::EventManager& bus) : m_Bus(bus) {}

    void OnListLoaded(ListType type, const ListObject& obj) override;
    void OnListsLoaded() override;
    void OnVersionChecked(VersionState state) override;
    void OnUpdateAvailable(bool compatible) override;

private:
    Game::Main::EventManager& m_Bus;
};

} // namespace Game::Network
