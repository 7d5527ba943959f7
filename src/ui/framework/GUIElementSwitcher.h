#pragma once

#include "engine/core/Signal.h"
#include "ui/framework/WidgetInterfaces.h"
#include "ui/framework/WindowInterfaces.h"

#include <span>
#include <vector>

class ComplexToggle_New;

namespace Engine
{
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace RUI
{

class GUIToggleSwitcher;

/// Switches between pages on a tab bar: selecting tab i makes page i current and reports it. A page that switches
/// itself off sends the switcher back to the main page. Subclasses lay the pages out.
class GUIElementSwitcher : public Engine::Component, public IScale, public IReveal, public IUpdate
{
public:
    static constexpr int c_MainPage = 2;

    Engine::Handle<GUIToggleSwitcher> m_ToggleSwitcher;
    Engine::Handle<Engine::RectTransform> m_Content;
    float m_ContentTopOffset = 0.0f;
    float m_ContentBottomOffset = 0.0f;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;
    int m_CurrElement = 0;
    Engine::Signal<int> m_OnElemSetCurrClbck;
    int m_DefaultElement = 7;

    Engine::RectTransform* m_RectTransform();
    virtual void Init();
    void Show(std::span<ISwitchElement* const> elements, int currentElement, int defaultElement);
    void SetCurrentElement(int current);
    /// Each call adds one more listener per page.
    void SubscribeToPages(std::span<ISwitchElement* const> elements);
    void ElementWentOff(int index);
    std::span<const Engine::Handle<ComplexToggle_New>> GetToggles() const;
    bool isVisible() const;
    void UpdateObject(float deltaTime) override;
    void FitToScaleChange(int /*width*/, int /*height*/) override {}
    void Reset();
    void Reveal() override;
    void Conceal() override;
    int ElementCount() const { return static_cast<int>(m_Elements.size()); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIElementSwitcher"; }

protected:
    void Awake() override;
    virtual void ElementAssigned(int /*index*/) {}
    virtual void PopulateElements(std::span<ISwitchElement* const> /*elements*/) {}
    virtual void InUpdateObject(float /*deltaTime*/) {}
    /// The pages' rectangles; made by the first fill.
    std::vector<Engine::Handle<Engine::RectTransform>> m_Elements;
    bool m_HasElements = false;
    bool m_InitToggles = true;

private:
    void ToggleValueChanged(ComplexToggle_New* toggle);
    void MakeCurrent(int index);

    Engine::Handle<Engine::RectTransform> m_Rect;
};

/// Stacks the pages, each filling the whole content area; the owner shows the current one.
class PagedSwitcher : public GUIElementSwitcher
{
public:
    const char* TypeName() const override { return "PagedSwitcher"; }

protected:
    void PopulateElements(std::span<ISwitchElement* const> elements) override;
};

class ComplexScroll;

/// Lines the pages up side by side in a horizontal scroll view and scrolls to the current one.
class ScrollSwitcher : public GUIElementSwitcher
{
public:
    Engine::Handle<ComplexScroll> m_Scroll;

    void Init() override;
    void CalcScroll();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ScrollSwitcher"; }

protected:
    void PopulateElements(std::span<ISwitchElement* const> elements) override;
    void ElementAssigned(int index) override;
    void InUpdateObject(float deltaTime) override;

private:
    void ScrollChange(ComplexScroll* scroll);
    bool m_ScrollSubscribed = false;
};

} // namespace RUI
