#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace RUI
{

/// The marker on a material slot that tells which grade the evolution needs: object i stands for grade i + 1.
class GUIStarsRequired : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Node>> m_StarsRequired;

    /// Shows the marker of that grade only; a grade outside the markers shows none.
    void SetStarsRequired(int grade);
    void DeactivateStars();
    /// The grade whose marker is shown, 0 for none.
    int ShownGrade() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStarsRequired"; }
};

} // namespace RUI
