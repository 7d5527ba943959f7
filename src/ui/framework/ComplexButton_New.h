#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "ui/framework/PressLook.h"

#include <vector>

namespace Engine
{
class Graphic;
class RectTransform;
} // namespace Engine

/// The game's button: it shrinks while held with the pointer inside, reports every pointer phase to its owners,
/// and when made unusable also stops its graphics from taking pointers, so that no event reaches it at all.
class ComplexButton_New : public Engine::Button
{
public:
    /// Graphics whose touch-target flag follows the interactable state.
    std::vector<Engine::Handle<Engine::Graphic>> m_Raycasts;
    /// Scaled while pressed; none means no animation.
    Engine::Handle<Engine::RectTransform> m_RTrsToAnimate;
    glm::vec3 m_InitialScale{1.0f};

    Engine::Signal<ComplexButton_New*> m_OnBtnClickClbck;
    Engine::Signal<ComplexButton_New*> m_OnBtnDownClbck;
    Engine::Signal<ComplexButton_New*> m_OnBtnUpClbck;
    Engine::Signal<ComplexButton_New*> m_OnBtnEnterClbck;
    Engine::Signal<ComplexButton_New*> m_OnBtnExitClbck;

    void SetInteractable(bool interact);

    bool IsPressedLook() const { return m_Look.m_Pressed; }
    bool IsPointerEntered() const { return m_Look.m_Enter; }
    bool IsHeld() const { return m_Look.m_Down; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ComplexButton_New"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    PressLook m_Look;
};
