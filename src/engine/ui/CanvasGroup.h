#pragma once

#include "engine/core/Component.h"

namespace Engine
{

/// Fades and locks a subtree: alpha multiplies into everything drawn below, interactable gates the controls and
/// blocksRaycasts lets pointers pass through. Nested groups multiply (alpha) and combine (the flags).
class CanvasGroup final : public Component
{
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    /// Stops the groups above from applying to this subtree.
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    /// Whether the groups above a node (and on it) let its controls be used.
    static bool AllowsInteraction(const Node& node);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CanvasGroup"; }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine
