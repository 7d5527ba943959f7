/*
 * Registers the slot row and turns presses on a skill icon into alternating show and hide calls.
 * Awake ties the button to SpellWasClicked, InitWithAttack sets the skill and restarts the
 * alternation, and the callback given to PrepareSpellIcon receives the result.
 */
#include "ui/framework/GUIIcons.h"

#include "battle/skills/AttackLogic.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "presentation/icons/IconTables.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIIcons, "GUIIcons");
ORV_REGISTER_COMPONENT(GUISpellIcon);

namespace RUI
{

void GUIIcons::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Refs("m_Icons", m_Icons);
}

} // namespace RUI

void GUISpellIcon::Awake()
{
    m_Button = GetComponent<Engine::Button>();
    if (m_Button)
        m_Button->OnClick.Add(this, [this] { SpellWasClicked(); });
}

void GUISpellIcon::InitWithAttack(const AttackLogic* logic)
{
    // Kept as a plain pointer, so the skill must live as long as a press can still pass it on.
    m_Attack = logic;
    if (Engine::UiImage* image = m_SpellImage.Get())
    {
        const SpellsIconDataBase* icons = logic ? SpellsIconDataBase::Instance() : nullptr;
        if (logic)
            image->SetSprite(icons ? icons->GetSpellIcon(logic->m_Icon) : nullptr);
        image->SetEnabled(logic != nullptr);
    }
    // The owner is not told of this reset; details it still shows are its own to hide.
    m_Shown = false;
}

void GUISpellIcon::SpellWasClicked()
{
    if (!m_Attack)
        return;
    const bool wasShown = m_Shown;
    // Flipped before the callback, so IsShown already gives the new state inside it.
    m_Shown = !m_Shown;
    // An icon placed without an owner still flips, but has no one to tell.
    if (m_Callback)
        m_Callback(wasShown ? nullptr : m_Attack);
}

void GUISpellIcon::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_SpellImage", m_SpellImage);
}
