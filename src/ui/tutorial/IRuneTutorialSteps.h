#pragma once

#include <functional>
#include <memory>

class MyMonster;
namespace Game::Main
{
class Rune;
}

namespace RUI
{

/// The two guided step lists of the runes tutorial, which the tutorial's step player offers. Without one the
/// runes tutorial goes on at once, as after a list that could not be built.
class IRuneTutorialSteps
{
public:
    virtual ~IRuneTutorialSteps() = default;
    /// Leads from the monsters page to the monster's runes, to the rune and through equipping it.
    virtual void PrepareRuneEngraveTutorial(std::function<void()> callback, MyMonster* monster,
                                            std::shared_ptr<Game::Main::Rune> rune) = 0;
    /// Leads through powering up the lowest worn rune of the monster selected on the monsters page.
    virtual void PrepareRuneUpgradeTutorial(std::function<void()> callback) = 0;
};

} // namespace RUI
