#pragma once

#include "ui/framework/GUIWindow.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

class ComplexToggle_New;

namespace RUI
{

class TextButton;

/// One full-screen window with three uses: the tutorial's input locker, whose hole lets only the highlighted
/// control through; the loading overlay with its spinner; and the arena-waiting panel with Cancel. The manager
/// initialises, localises and refits it with the other windows, but never stacks it: it switches itself on and
/// off, and while it is on the manager passes no key to any window.
class GUIInvisibleLocker final : public GUIWindow
{
public:
    static constexpr float ARENA_WAITING_SECONDS = 20.0f;

    static GUIInvisibleLocker* m_Instance() { return s_Instance.Get(); }

    /// Locks the screen with no target: nothing passes.
    void InitLocker();
    /// Locks the screen with the hole over a button; a running loading is removed first.
    void InitLocker(GUIButtonBase* btn);
    /// Locks the screen with the hole over a toggle; a shown spinner stays.
    void InitLocker(ComplexToggle_New* toggle);
    /// Places the hole on a rectangle; the tutorial steps call it every frame with their target's.
    void UpdateTransform(Engine::RectTransform* rect) { ApplyTransform(rect); }
    void ApplyTransform(Engine::RectTransform* rect);
    Engine::RectTransform* GetTransform() const { return m_RectTrm.Get(); }
    void TurnOff();
    void ButtonWasClicked();
    void InitLoading(float maxDuration);
    /// Ends a running loading only: a tutorial lock stays.
    void StopLoading();
    void RemoveLoading();
    void RemoveLoadingOnly();
    void SetWaitingArena(bool active);

    bool IsLocked() const { return isCanvasVisible(); }
    /// The hole passes a press to a button or toggle.
    bool HasTarget() const { return m_CallbackButton || m_CallbackToggle; }
    float LoadingTime() const { return m_LoadingTime; }
    Engine::Button* Hole() const { return m_Button.Get(); }
    TextButton* CancelButton() const;
    Engine::Node* Spinner() const { return m_Loading.Get(); }
    Engine::Node* ArenaPanel() const { return m_ArenaWaiting.Get(); }

    void Localize() override;
    void InInitWindow() override;
    void InOnEnable() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIInvisibleLocker"; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowSpinner(bool show);
    /// The hole is marked only while it has a target to pass a press to.
    void UpdateHoleMark();
    void CancelClicked();

    static inline Engine::Handle<GUIInvisibleLocker> s_Instance;

    Engine::Handle<Engine::Button> m_Button;
    Engine::Handle<Engine::Node> m_HoleMark;
    Engine::Handle<Engine::Node> m_Loading;
    Engine::Handle<Engine::Node> m_ArenaWaiting;
    Engine::Handle<TextButton> m_CancelBtn;
    Engine::Handle<Engine::Text> m_WaitingText;
    Engine::Handle<Engine::RectTransform> m_RectTrm;
    Engine::Handle<GUIButtonBase> m_CallbackButton;
    Engine::Handle<ComplexToggle_New> m_CallbackToggle;
    float m_LoadingTime = -1.0f;
};

} // namespace RUI
