#pragma once

#include "foundation/events/BusTypes.h"
#include "foundation/events/Event.h"

namespace Game::Main
{

/// The root of the bus: the rune events of the profile.
class EventManagerRunes
{
    ORV_EVENT(OnRuneTakenOff, AddRuneTakenOffListener, RemoveRuneTakenOffListener, m_RuneWasTakenOff,
              (PlayerInfo * info, MyMonster* monster, const RunePtr& rune), (info, monster, rune))
    ORV_EVENT(OnRunePutOn, AddRunePutOnListener, RemoveRunePutOnListener, m_RuneWasPutOn,
              (PlayerInfo * info, MyMonster* monster, const RunePtr& rune), (info, monster, rune))
    ORV_EVENT(OnRuneWasAdded, AddRuneWasAddedListener, RemoveRuneWasAddedListener, m_RuneWasAdded,
              (PlayerInfo * playerInfo, const RunePtr& rune), (playerInfo, rune))
    ORV_EVENT(OnRuneWasSold, AddRuneWasSoldListener, RemoveRuneWasSoldListener, m_RuneWasSold,
              (PlayerInfo * playerInfo, const RunePtr& rune), (playerInfo, rune))
    /// The monster is empty for a rune in storage.
    ORV_EVENT(OnRuneWasUpgraded, AddRuneWasUpgradedListener, RemoveRuneWasUpgradedListener, m_RuneWasUpgraded,
              (PlayerInfo * playerInfo, MyMonster* monster, const RunePtr& rune), (playerInfo, monster, rune))
};

} // namespace Game::Main
