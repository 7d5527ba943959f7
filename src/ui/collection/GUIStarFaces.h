#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class RectTransform;
}

namespace RUI
{

class GUIStarsController;

/// The header of one natural grade in the monster catalogue: its stars, and the rectangle its tiles hang from.
class GUIStarFaces : public Engine::Component
{
public:
    Engine::Handle<GUIStarsController> m_Stars;
    Engine::Handle<Engine::RectTransform> m_Faces;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStarFaces"; }
};

} // namespace RUI
