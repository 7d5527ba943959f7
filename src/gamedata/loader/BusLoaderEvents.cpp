#include "gamedata/loader/BusLoaderEvents.h"

#include "foundation/events/EventManager.h"

namespace Game::Network
{

void BusLoaderEvents::OnListLoaded(ListType type, const ListObject& obj)
{
    m_Bus.OnListLoaded(type, obj.Any());
}

void BusLoaderEvents::OnListsLoaded()
{
    m_Bus.OnListsLoaded();
}

void BusLoaderEvents::OnVersionChecked(VersionState state)
{
    m_Bus.OnVersionChecked(state);
}

void BusLoaderEvents::OnUpdateAvailable(bool compatible)
{
    m_Bus.OnUpdateAvailable(compatible);
}

} // namespace Game::Network
