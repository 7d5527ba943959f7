#pragma once

#include "engine/core/Component.h"
#include "ui/framework/WindowInterfaces.h"
#include "ui/framework/WindowTypes.h"

#include <any>
#include <functional>
#include <vector>

class PlayerInfo;
namespace Game::Main
{
class EventManager;
}
namespace Engine
{
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GraphicRaycaster;
class RectTransform;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class IGuiHost;

/// The base of every window: a component on a node that carries a canvas. Windows are placed in the UI scene once
/// and switched on and off as a whole through their canvas; the manager stacks the open ones. The base fits the
/// window to the layout mode and the screen, wires its optional exit, back and background buttons, answers the
/// device keys and runs a one-shot callback when the window closes.
class GUIWindow : public Engine::Component,
                  public IUpdate,
                  public ILocalize,
                  public IFitGameMode,
                  public IScale,
                  public IVisible
{
public:
    using Callback = std::function<void()>;

    // The interface slots.
    void UpdateObject(float deltaTime) final;
    void Localize() override {}
    void FitToGameMode(GUIGameMode guiGameMode) final;
    void FitToScaleChange(int currScrWidth, int currScrHeight) final;
    void OnShow() final;
    void OnHide() final;
    bool isVisible() const final;

    /// One-time set-up by the manager at start-up: activates the node, switches the window off, keeps the manager.
    void InitWindow(GUIMan* manager);
    /// Gives the window a manager and runs InInitWindow only.
    void InitFromOutside(GUIMan* manager);
    /// Switches the window on, then calls openDone with it. Nothing is animated.
    void Open(bool animate, const std::function<void(GUIWindow*)>& openDone);
    /// Prepares this window (the top) for nextWindow to open over it, then calls prepareDone with this window.
    void PrepareForNextToOpen(PrepareType prepareType, bool animate, const std::function<void(GUIWindow*)>& prepareDone,
                              GUIWindow* nextWindow);
    /// Closes the window through its manager, then runs and clears the close callback.
    void CloseWindow();
    void CloseWindowCallback();
    /// Adds to the one-shot close callback; every callback added runs at the next close.
    void AddCloseCallback(Callback callback);
    bool HasCloseCallback() const { return !m_CloseWindowCallback.empty(); }

    /// The canvas is drawn: the window is on.
    bool isCanvasVisible() const;
    /// Screen pixels per canvas unit.
    float GetScale();
    void SetReferenceResoltuion(float x, float y);
    void SetReferenceResoltuionForTest(float width);

    GUIMan* m_MyManager() const { return m_Manager.Get(); }
    IGuiHost* GetGameManager() const;
    PlayerInfo* GetPlayerInfo() const;
    Game::Main::EventManager* GetEventManager() const;
    Engine::RectTransform* m_RectTransform() const;
    GUIGameMode CurrGUIGameMode() const { return m_CurrGUIGameMode; }
    bool Shown() const { return m_Shown; }
    bool IsShownFirstTime() const { return m_isShownFirstTime; }
    bool IsDelayedCall() const { return m_DelayedCall; }
    void ClearDelayedCall() { m_DelayedCall = false; }
    Engine::Node* RaycastBackground() const { return m_RaycastBackground.Get(); }
    GUIButtonBase* ExitButton() const;
    GUIButtonBase* BackButton() const;
    GUIButtonBase* BackgroundButton() const;

    // The class's own virtual operations, in slot order.
    virtual void InInitWindow() {}
    virtual void InFitToGameMode(GUIGameMode guiGameMode);
    virtual void InFitToScaleChange(int currScrWidth, int currScrHeight);
    virtual void WindowRectWasChanged() {}
    virtual void ExitClick(GUIButtonBase* btn);
    virtual void BackClick(GUIButtonBase* btn);
    virtual void BackgroundClick(GUIButtonBase* btn);
    virtual void EscapePressed();
    virtual void EnterPressed() {}
    virtual void InAwake() {}
    virtual void InOnEnable() {}
    virtual void SetWindowActive(bool active);
    virtual void InShow() {}
    virtual void InHide() {}
    /// Keeps the mark of an opening from the manager's queue; the meta data is for the windows that want it.
    virtual void SetData(const std::any& meta, bool delayed);
    virtual void InUpdateObject(float /*deltaTime*/) {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIWindow"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SubscribeToEscapeButtons();
    void TryHandleGameModeAndScale();
    void SetCheckWindowRect(bool check);
    void CheckWindowRect();
    void CalcScale();

    Engine::Handle<Engine::Node> m_RaycastBackground;
    Engine::Canvas* m_Canvas = nullptr;
    Engine::GraphicRaycaster* m_GraphicRaycaster = nullptr;
    Engine::CanvasGroup* m_CanvasGroup = nullptr;
    Engine::CanvasScaler* m_CanvasScaler = nullptr;
    Engine::Handle<GUIButtonBase> m_BtnExit;
    Engine::Handle<GUIButtonBase> m_BtnBack;
    Engine::Handle<GUIButtonBase> m_BtnBackground;
    Engine::Handle<GUIMan> m_Manager;
    float m_Scale = 0.0f;
    GUIGameMode m_CurrGUIGameMode = GUIGameMode::None;
    bool m_CheckWindowRect = false;
    float m_WinScale = 0.0f;
    float m_WinWidth = 0.0f;
    float m_WinHeight = 0.0f;
    std::vector<Callback> m_CloseWindowCallback;
    bool m_isShownFirstTime = false;
    bool m_Shown = false;
    bool m_DelayedCall = false;
};

} // namespace RUI
