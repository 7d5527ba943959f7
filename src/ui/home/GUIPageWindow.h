#pragma once

#include "engine/core/Component.h"
#include "ui/framework/WidgetInterfaces.h"
#include "ui/framework/WindowInterfaces.h"
#include "ui/framework/WindowTypes.h"

#include <utility>
#include <vector>

namespace Engine
{
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class WinMain;

/// A page of the main window: a canvas of its own inside a page container, switched on and off as a whole. The
/// page's object stays active while hidden, so its lists and widgets survive; its hooks decide what to refresh.
class GUIPageWindow : public Engine::Component, public IUpdate, public ILocalize, public ISwitchElement, public IScale
{
public:
    void InitPage(WinMain* parent, PageType pType);
    void Show();
    void Hide();
    void SetVisible(bool active);
    /// The page's canvas is drawn.
    bool isVisible() const;
    bool Shown() const { return m_Shown; }
    PageType PType() const { return m_PType; }
    WinMain* Parent() const { return m_Parent; }
    bool IsInitialized() const { return m_Canvas != nullptr; }
    void ExitClick(GUIButtonBase* button);
    GUIButtonBase* ExitButton() const { return m_BtnExit.Get(); }

    // The interface slots.
    void UpdateObject(float deltaTime) override;
    void Localize() override {}
    Engine::RectTransform* GetRectTransform() override;
    void AddElementSwitchOffListener(const void* owner, SwitchOffListener listener) override;
    void RemoveElementSwitchOffListener(const void* owner) override;
    void OnElementSwitchOff() override;
    void FitToScaleChange(int /*width*/, int /*height*/) override {}

    // The pages' hooks.
    virtual void InInitPage() {}
    virtual void InShow() {}
    virtual void InHide() {}
    virtual void InUpdateObject(float /*deltaTime*/) {}
    virtual void EnterPressed() {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageWindow"; }

private:
    PageType m_PType = PageType::Store;
    WinMain* m_Parent = nullptr;
    Engine::Handle<GUIButtonBase> m_BtnExit;
    Engine::Canvas* m_Canvas = nullptr;
    Engine::GraphicRaycaster* m_GraphicRaycaster = nullptr;
    Engine::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<std::pair<const void*, SwitchOffListener>> m_ElementOffCallback;
    bool m_Shown = false;
};

} // namespace RUI
