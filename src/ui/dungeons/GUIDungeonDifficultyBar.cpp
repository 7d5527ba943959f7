/*
 * Registers the difficulty caption as a component and lists its text reference, by name, after the
 * base class's fields.
 */
#include "ui/dungeons/GUIDungeonDifficultyBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDungeonDifficultyBar);

void GUIDungeonDifficultyBar::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_DiffText", m_DiffText);
}

} // namespace RUI
