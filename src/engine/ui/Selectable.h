#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec4.hpp>

namespace Engine
{

class Graphic;

enum class SelectionState
{
    Normal,
    Highlighted, ///< the pointer hovers it
    Pressed,
    Disabled,
};

enum class SelectableTransition
{
    None,
    ColorTint, ///< the target graphic is tinted by the state's colour
};

/// The colours of a tint transition, multiplied into the target graphic's own colour.
struct ColorBlock
{
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// Base of the controls: an interactable flag (gated by the canvas groups above), the hover and press state from
/// the primary pointer, and the look of each state on the target graphic.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler
{
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    /// The own flag and every canvas group above allow use.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition Transition() const { return m_Transition; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    SelectionState State() const;
    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPointerDown() const { return m_PointerDown; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Shows a state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void Refresh(bool instant);

    bool m_Interactable = true;
    Handle<Graphic> m_TargetGraphic;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    ColorBlock m_Colors;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    SelectionState m_Shown = SelectionState::Normal;
    glm::vec4 m_TintFrom{1.0f};
    glm::vec4 m_TintTo{1.0f};
    float m_FadeLeft = 0.0f;
};

} // namespace Engine
