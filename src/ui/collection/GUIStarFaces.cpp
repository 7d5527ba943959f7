/*
 * Registers the grade header component and exposes its two handles to the field visitor, after the
 * base class's own fields.
 */
#include "ui/collection/GUIStarFaces.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/GUIStarsController.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIStarFaces);

void GUIStarFaces::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_Stars", m_Stars);
    v.Ref("m_Faces", m_Faces);
}

} // namespace RUI
