/*
 * Names the weekday cell's image and text to the field visitor; the events window fills and
 * switches them.
 */
#include "ui/events/GUIWeekDay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIWeekDay);

void GUIWeekDay::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_ElementImage", m_ElementImage);
    v.Ref("m_DayName", m_DayName);
}

} // namespace RUI
