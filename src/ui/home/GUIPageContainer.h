#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "ui/framework/WidgetInterfaces.h"
#include "ui/framework/WindowInterfaces.h"
#include "ui/framework/WindowTypes.h"

#include <span>
#include <vector>

class ComplexToggle_New;

namespace Engine
{
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace RUI
{

class GUIElementSwitcher;
class GUIPageWindow;

/// A group of pages of the main window behind one tab bar. It remembers the page it showed last, also while the
/// other layout's containers are on screen, and comes back on it.
class GUIPageContainer : public Engine::Component, public IUpdate, public ILocalize, public IScale, public IReveal
{
public:
    static constexpr int SOCIAL_TAB = 4;

    Engine::Handle<GUIElementSwitcher> m_Switcher;
    std::vector<Engine::Handle<GUIPageWindow>> m_Pages;
    int m_DefaultPageIndex = 0;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;
    /// Told the type of every page the container switches to.
    Engine::Signal<PageType> m_PageChangeClbck;

    void ShowElements(int unused) { Show(unused); }
    void Show(int unused);
    void Hide();
    void SwitchToPage(int index);
    ComplexToggle_New* GetToogleForPage(PageType page) const;
    std::span<const Engine::Handle<ComplexToggle_New>> GetToggles() const;
    bool isVisible() const;
    int LastPage() const { return m_LastPage; }
    void ClampDefaultPage();
    void RevealSwitcher();
    void ConcealSwitcher();

    void UpdateObject(float deltaTime) override;
    void Localize() override;
    void FitToScaleChange(int /*width*/, int /*height*/) override {}
    void Reveal() override;
    void Conceal() override;
    bool IsConcealed() const { return m_Concealed; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageContainer"; }

private:
    void PageChange(int index);
    std::vector<ISwitchElement*> Elements() const;
    bool m_Concealed = false;

    int m_LastPage = -1;
    bool m_Init = true;
};

} // namespace RUI
