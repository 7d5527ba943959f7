#pragma once

#include <string>

/// What the arena search asks of the layers above it: the hub starts the battle, the screens show the waiting
/// panel and the opponent's name.
class IArenaHost
{
public:
    virtual ~IArenaHost() = default;
    /// Shows or hides the panel that says an opponent is being searched for.
    virtual void SetWaitingArena(bool waiting) = 0;
    virtual void StartArenaBattle() = 0;
    /// The battle's stage text: the opponent's name.
    virtual void ShowBattleTextOnTheScreen(const std::string& text) = 0;
};
