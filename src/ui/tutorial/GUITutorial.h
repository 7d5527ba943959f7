#pragma once

#include "ui/framework/WindowInterfaces.h"
#include "ui/tutorial/IRuneTutorialSteps.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RUI
{

class GUIMan;
class GUIStep;

/// Plays scripted lists of guided steps: each step points the player at one control through the input locker's
/// hole, or waits for a time or an event; after the last one the list's end action runs. The window manager owns
/// one and plays it every frame after its windows. While a list runs the layout mode is held, so that the page the
/// hand points into stays on screen; windows still refit to the size.
class GUITutorial final : public IUpdate, public IRuneTutorialSteps
{
public:
    using Callback = std::function<void()>;

    explicit GUITutorial(GUIMan& guiParent) : m_Parent(&guiParent) {}
    ~GUITutorial() override;
    GUITutorial(const GUITutorial&) = delete;
    GUITutorial& operator=(const GUITutorial&) = delete;

    /// Starts a new, empty list; the one that ran is dropped with its current step deactivated.
    void InitializeTutorial(Callback callback, bool removeWindows);
    /// One frame: at most one step completes. False when no list runs.
    bool PlayTutorial(float deltaTime);
    void UpdateObject(float deltaTime) override { PlayTutorial(deltaTime); }
    bool IsPlaying() const { return m_GUISteps != nullptr; }
    int CurrentStep() const { return m_CurrentTutorialStep; }
    /// The current step, or null.
    GUIStep* Current() const;
    std::size_t StepCount() const { return m_GUISteps ? m_GUISteps->size() : 0; }
    /// Appends a step to the list being built (tests, scripts).
    void AddStep(std::unique_ptr<GUIStep> step);

    // The lists.
    void PrepareSummonTutorial(Callback callback, float delay);
    void PrepareSuperAttackTutorial(Callback callback);
    void PrepareHeroActivationTutorial(Callback callback, const std::string& monsterName);
    void PreparePowerUpTutorial(Callback callback, const std::string& monsterName, const std::string& materialName);
    void PrepareRuneEngraveTutorial(Callback callback, MyMonster* monster,
                                    std::shared_ptr<Game::Main::Rune> rune) override;
    void PrepareRuneUpgradeTutorial(Callback callback) override;
    void PrepareStoryTutorial(Callback callback, const std::string& storyName, const std::string& storyLevel);
    void PrepareStoryHint(Callback callback);
    void PrepareBossHint(Callback callback);
    void MakeHintForBossButton() { PrepareBossHint(nullptr); }

    /// Ends the running list as if the player had done its remaining steps: the current step lets go and the end
    /// action runs. For hosts and tools that play a script without the screens its lists lead through.
    void SkipList();
    /// Ends the running list without its end action: the hand goes back and the locker is off with no target.
    void Stop();

private:
    using StepList = std::vector<std::unique_ptr<GUIStep>>;

    /// Drops the running list: its current step lets go of its hand and the locker.
    void DropList();
    /// The last step is done: the list goes and the end action runs.
    void Finish();
    void AddOpenPage(PageType page);
    void AddSwitchToggle(class GUIToggleSwitcher* switcher, int index);
    void AddClick(class GUIButtonBase* button);
    /// The steps that lead from the monsters page to a monster's runes tab.
    void AddToMonsterRunes(MyMonster* monster);

    GUIMan* m_Parent;
    std::shared_ptr<StepList> m_GUISteps;
    /// Dropped lists, kept to the next frame for the handlers that dropped them.
    std::vector<std::shared_ptr<StepList>> m_Retired;
    int m_CurrentTutorialStep = -1;
    Callback m_TutEndedCallback;
};

} // namespace RUI
