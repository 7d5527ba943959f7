#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/PressLook.h"

#include <functional>
#include <vector>

namespace Engine
{
class Button;
class Graphic;
class RectTransform;
} // namespace Engine

namespace RUI
{
class PrefabObjectUI;
}

/// The game's toggle (tabs, switches): the press look of the button, its index in its tab bar, one owner
/// notice per change (to on and to off, from a click or from code, with the click sound) and an invisible catcher
/// that can cover it to report a press while the toggle itself stays locked.
class ComplexToggle_New : public Engine::Toggle
{
public:
    std::vector<Engine::Handle<Engine::Graphic>> m_Raycasts;
    Engine::Handle<Engine::RectTransform> m_RTrsToAnimate;
    Engine::Signal<ComplexToggle_New*> m_OnValueChangeClbck;

    void SetInteractable(bool interact);
    /// Flips the state as a click would.
    void FakeClick();
    void SetIndex(int index);
    int Index() const { return m_Index; }
    /// The widget on the same node, looked up until one is found.
    RUI::PrefabObjectUI* m_PrefabUIObject();

    /// Covers the toggle with an invisible button that calls callback; the toggle is made unusable meanwhile.
    void LockWithCallback(std::function<void()> callback);
    void Unlock();
    Engine::Button* LockButton() const { return m_LockBtn.Get(); }

    bool IsPressedLook() const { return m_Look.m_Pressed; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ComplexToggle_New"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void InitToggle();
    void OnToggleChanged(bool on);

    Engine::Handle<Engine::Button> m_LockBtn;
    bool m_InitToggle = true;
    Engine::Handle<RUI::PrefabObjectUI> _PrefabUIObject;
    int m_Index = 0;
    PressLook m_Look;
};
