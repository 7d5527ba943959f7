/*
 * Ties an icon button to one ability: SetSpellInfo keeps the pointer that Attack() hands out and
 * makes the picture match it.
 */
#include "ui/widgets/GUISpellButton.h"

#include "battle/skills/AttackLogic.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/UiImage.h"
#include "presentation/icons/IconTables.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUISpellButton);

void GUISpellButton::VisitFields(Engine::FieldVisitor& v)
{
    // The base button's own fields reach the visitor only through this call.
    GUIOnEnterButton::VisitFields(v);
    v.Ref("m_Background", m_Background);
    v.Ref("m_SpellImage", m_SpellImage);
}

void GUISpellButton::SetSpellInfo(const AttackLogic* logic)
{
    // Stored before the image check, so Attack() is up to date even in a layout without an icon.
    // The button does not own the ability.
    m_Attack = logic;
    Engine::UiImage* image = m_SpellImage.Get();
    if (!image)
        return;
    if (logic)
        if (const SpellsIconDataBase* icons = SpellsIconDataBase::Instance())
            image->SetSprite(icons->GetSpellIcon(logic->m_Icon));
    image->SetEnabled(logic != nullptr);
}

} // namespace RUI
