#pragma once

#include "gamedata/loader/ListObject.h"
#include "gamedata/loader/ListType.h"

namespace Game::Network
{

/// The announcements of the list loader; the event bus implements them.
class ILoaderEvents
{
public:
    virtual ~ILoaderEvents() = default;
    /// A list was read or read again; obj is of the list's own type.
    virtual void OnListLoaded(ListType type, const ListObject& obj) = 0;
    /// Every list is present.
    virtual void OnListsLoaded() = 0;
    virtual void OnVersionChecked(VersionState state) = 0;
    virtual void OnUpdateAvailable(bool compatible) = 0;
};

} // namespace Game::Network
