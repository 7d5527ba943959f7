#pragma once

#include "engine/core/Signal.h"
#include "ui/framework/WidgetInterfaces.h"

#include <vector>

class ComplexToggle_New;

namespace Engine
{
class Canvas;
class CanvasGroup;
class RectTransform;
class ToggleGroup;
} // namespace Engine

namespace RUI
{

/// A tab bar: a group of toggles of which at most one is on. It numbers its toggles and reports every change of
/// any of them, to on and to off, to its owner. Code may switch every tab off; a tap on the open tab leaves it on.
class GUIToggleSwitcher : public Engine::Component, public IReveal
{
public:
    Engine::Handle<Engine::ToggleGroup> m_TglGroup;
    std::vector<Engine::Handle<ComplexToggle_New>> m_Toggles;
    Engine::Signal<ComplexToggle_New*> m_OnToggleValueChangeClbck;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;

    Engine::RectTransform* m_RectTransform();
    /// Shows the bar with every tab off, then switches tab current on.
    void Show(int current);
    void Show();
    void ForceHide();
    void Reset();
    /// Switches a tab on; a tab that is already on is reported again at once.
    void SwitchTo(int index);
    int ToggleCount() const { return static_cast<int>(m_Toggles.size()); }

    void Reveal() override;
    void Conceal() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIToggleSwitcher"; }

protected:
    void Awake() override;

private:
    void InitToggles();
    void OnToggleValueChange(ComplexToggle_New* toggle);

    bool m_InitToggles = true;
    Engine::Handle<Engine::RectTransform> m_Rect;
};

} // namespace RUI
