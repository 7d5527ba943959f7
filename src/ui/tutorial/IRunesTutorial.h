#pragma once

#include <functional>

class PlayerInfo;

namespace RUI
{

/// The steps of the runes tutorial that the story dialog's line hooks start. The tutorial installs itself; without
/// one the hooks go on at once and the dialog closes as usual.
class IRunesTutorial
{
public:
    virtual ~IRunesTutorial() = default;
    /// Gives the tutorial rune and shows it; done runs when its window has closed.
    virtual void StartTutorialGiveRune(PlayerInfo* player, std::function<void()> done) = 0;
    virtual void StartTutorialEngrave(PlayerInfo* player, std::function<void()> done) = 0;
    virtual void StartTutorialPowerUp(PlayerInfo* player, std::function<void()> done) = 0;
    /// The closing line was tapped away: the tutorial is over.
    virtual void TutorialEnded() = 0;
};

} // namespace RUI
