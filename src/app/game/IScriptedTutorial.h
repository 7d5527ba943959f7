#pragma once

#include "foundation/types/MatchResult.h"

#include <string>

class DungeonLevel;
class PlayerInfo;
namespace Game::Main
{
class EventManager;
}
namespace RUI
{
class GUIMan;
}

namespace App
{

/// A tutorial played in place of the short one, through the same hooks of the profile and the result window. The
/// game never sets one; tests and tools that play the longer scripts do.
class IScriptedTutorial
{
public:
    virtual ~IScriptedTutorial() = default;

    /// The windows are up and the loaded profile needs the tutorial.
    virtual void Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus) = 0;
    virtual bool IsRunning() const = 0;
    /// Every frame of the hub while it runs.
    virtual void Update() = 0;
    /// The level the next tutorial battle fights; null when the script names none.
    virtual DungeonLevel* GetTutorialLevel() const = 0;
    /// The template name a scroll summon must give now; empty when the summon is free.
    virtual std::string GetMonsterForSummon() const = 0;
    virtual void ContinueTutorialAfterMatchOver(MatchResult result) = 0;
};

} // namespace App
