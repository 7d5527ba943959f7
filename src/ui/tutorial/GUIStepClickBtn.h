#pragma once

#include "ui/tutorial/GUIStep.h"

#include <functional>
#include <memory>
#include <string>

class PrefabInfoInitializer;
namespace Game::Main
{
class Rune;
}

namespace RUI
{

class GUIButtonBase;
class GUIRunesView;
class WinDungeons;
class WinRuneUpgrade;

/// Points at one button and waits for its press. With an availability callback it touches nothing until the
/// callback says yes; with a delay above 0.1 s it waits that long (from the first yes) before it locks and points.
class GUIStepClickBtn : public GUIStep
{
public:
    using AvailabilityCallback = std::function<bool()>;

    explicit GUIStepClickBtn(GUIButtonBase* btn);
    GUIStepClickBtn(GUIButtonBase* btn, AvailabilityCallback callback, float delay);
    ~GUIStepClickBtn() override;

    bool IsComplete() override { return m_Complete; }
    void Activate() override;
    void Update(float deltaTime) override;

    void OnButtonClicked(GUIButtonBase* btn);
    void ButtonWasDestroyed(PrefabInfoInitializer* init);
    GUIButtonBase* Button() const { return m_Button.Get(); }

protected:
    /// The activation of the plain click step, which the run-time steps repeat once their button is found.
    void ActivateClick();
    void SetButton(GUIButtonBase* btn);
    void StopListening();
    void ForgetButton();
    /// The step has passed its wait and delay and points at its button (or would, with one).
    bool IsPointing() const { return !m_Waiting && !m_Delayed; }

    Engine::Handle<GUIButtonBase> m_Button;
    bool m_Complete = false;

private:
    float m_Delay = 0.0f;
    AvailabilityCallback m_AvailabilityCallback;
    bool m_Waiting = false;
    bool m_Delayed = false;
    bool m_Listening = false;
};

/// A rune power-up press, passed over at once when the shown rune cannot be upgraded now.
class GUIRunePowerUp final : public GUIStepClickBtn
{
public:
    GUIRunePowerUp(GUIButtonBase* btn, WinRuneUpgrade* winRuneUpgrade);
    void Activate() override;

private:
    Engine::Handle<WinRuneUpgrade> m_WinRuneUpgrade;
};

/// A press on a pooled control that is looked up while the step runs: when it goes back to its pool the step
/// lets it go and points again as soon as the control is shown anew.
class GUIStepButtonAtRuntime : public GUIStepClickBtn
{
public:
    GUIStepButtonAtRuntime() : GUIStepClickBtn(nullptr) {}
    ~GUIStepButtonAtRuntime() override;
    void Activate() override;
    void Update(float deltaTime) override;
    virtual GUIButtonBase* GetButton() { return nullptr; }

private:
    void Adopt(GUIButtonBase* btn);
    Engine::Handle<GUIButtonBase> m_Watched;
};

/// The icon of a rune in the rune view's list.
class GUIStepRune final : public GUIStepButtonAtRuntime
{
public:
    GUIStepRune(GUIRunesView* winRunes, std::shared_ptr<Game::Main::Rune> rune);
    GUIButtonBase* GetButton() override;

private:
    Engine::Handle<GUIRunesView> m_RunesView;
    std::shared_ptr<Game::Main::Rune> m_Rune;
};

/// A button of the dungeons window.
class GUIStepDung : public GUIStepButtonAtRuntime
{
public:
    explicit GUIStepDung(WinDungeons* winDung);

protected:
    Engine::Handle<WinDungeons> m_WinDung;
};

class GUIStepDungStory final : public GUIStepDung
{
public:
    GUIStepDungStory(WinDungeons* winDung, std::string storyName);
    GUIButtonBase* GetButton() override;

private:
    std::string m_StoryName;
};

class GUIStepDungStoryLevel final : public GUIStepDung
{
public:
    GUIStepDungStoryLevel(WinDungeons* winDung, std::string levelName);
    GUIButtonBase* GetButton() override;

private:
    std::string m_LevelName;
};

} // namespace RUI
