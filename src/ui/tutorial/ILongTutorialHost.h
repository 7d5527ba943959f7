#pragma once

#include "foundation/types/GameMode.h"
#include "ui/tutorial/ITutorialHost.h"

#include <string>

class MonsterOnTheField;
namespace Engine
{
class Node;
}

namespace RUI
{

/// What the two longer tutorial scripts ask of the hub beyond the short tutorial's hooks. The game runs neither
/// script; a host that plays them (a test, a tool) implements it.
class ILongTutorialHost : public ITutorialHost
{
public:
    /// Places tutorial wave n (counted from 1) as the enemy team; the practice then fights it.
    virtual void PlaceTutorialWave(int n) = 0;
    virtual void SetGameMode(GameMode mode) = 0;
    /// Empties the energy bars of the player's team on the field but its first monster's.
    virtual void ResetMyTeamEnergyButFirst() = 0;
    /// The fight against Zuzu; a VeskErrors code, 0 when it starts.
    virtual int TryToChallengeZuzu() = 0;
    /// Clears the item that the last won wave dropped.
    virtual void ClearDrop() = 0;
    /// Saves at once.
    virtual void SaveProgress() = 0;
    /// An analytics event of its own name.
    virtual void SendCustomEvent(const std::string& name) = 0;
    /// The screen object of a monster's super-attack gesture, where an arrow may point; null when there is none.
    virtual Engine::Node* GestureObjectOf(MonsterOnTheField* monster) = 0;
};

} // namespace RUI
