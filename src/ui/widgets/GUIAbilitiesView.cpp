/*
 * Fills a fixed set of icon buttons with one monster's abilities and drives the description pop-up
 * as buttons are entered and left. Init comes first: it finds the canvas, hides the block and
 * subscribes the handlers on the buttons. ShowAbilities then stores the monster's address, and
 * SpellEnter later passes that monster to the pop-up, so the monster must outlive the display.
 */
#include "ui/widgets/GUIAbilitiesView.h"

#include "battle/skills/MonsterSkills.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/widgets/GUISpellButton.h"
#include "ui/widgets/GUISpellDescription.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIAbilitiesView);

void GUIAbilitiesView::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_Spells", m_Spells);
    v.Ref("m_TextActive", m_TextActive);
    v.Ref("m_TextPassive", m_TextPassive);
    v.Ref("m_SpellDescription", m_SpellDescription);
}

void GUIAbilitiesView::Init()
{
    m_Canvas = GetComponent<Engine::Canvas>();
    SetBlockActive(false);
    for (const auto& spell : m_Spells)
    {
        if (!spell)
            continue;
        spell->m_OnBtnClickClbck.Add(this, &GUIAbilitiesView::SpellClick);
        spell->m_OnBtnEnterClbck.Add(this, &GUIAbilitiesView::SpellEnter);
        spell->m_OnBtnExitClbck.Add(this, &GUIAbilitiesView::SpellExit);
    }
    if (m_SpellDescription)
        m_SpellDescription->Hide(nullptr);
}

void GUIAbilitiesView::SetBlockActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

void GUIAbilitiesView::ShowAbilities(const MyMonster& monster)
{
    // All buttons are hidden first, so with six buttons and four abilities the last two stay dark
    // instead of showing the previous monster's.
    for (const auto& spell : m_Spells)
        if (spell)
            spell->GetNode().SetActive(false);
    m_Monster = &monster;
    std::vector<const AttackLogic*> shown;
    // Null entries are dropped before buttons are assigned and leave no gap: actives A, null, B
    // and passive P take buttons 0, 1 and 2.
    for (const AttackLogic* active : MonsterSkills::GetAbilities(monster))
        if (active)
            shown.push_back(active);
    for (const AttackLogic* passive : MonsterSkills::GetPassives(monster))
        if (passive)
            shown.push_back(passive);
    // The layout's buttons are the most abilities shown; the last ones go without.
    for (std::size_t i = 0; i < shown.size() && i < m_Spells.size(); ++i)
    {
        if (GUISpellButton* spell = m_Spells[i].Get())
        {
            spell->SetSpellInfo(shown[i]);
            spell->GetNode().SetActive(true);
        }
    }
    if (m_SpellDescription)
        m_SpellDescription->Hide(nullptr);
}

void GUIAbilitiesView::SpellEnter(GUIOnEnterButton* button)
{
    auto* spell = dynamic_cast<GUISpellButton*>(button);
    // m_Monster is null until the first ShowAbilities, so entering a button before that opens
    // nothing. The button goes along as the opener, which SpellExit names again when it asks for
    // the pop-up to close.
    if (spell && m_Monster && m_SpellDescription)
        m_SpellDescription->Show(spell->Attack(), *m_Monster, spell);
}

void GUIAbilitiesView::SpellExit(GUIOnEnterButton* button)
{
    // Only the button that opened the pop-up closes it; passing over another leaves the newer one open.
    if (auto* spell = dynamic_cast<GUISpellButton*>(button); spell && m_SpellDescription)
        m_SpellDescription->Hide(spell);
}

void GUIAbilitiesView::Localize()
{
    if (m_TextActive)
        m_TextActive->SetText(Game::LocalizeHelper::LocalizeString("Active Abilities"));
    if (m_TextPassive)
        m_TextPassive->SetText(Game::LocalizeHelper::LocalizeString("Passive Abilities"));
}

} // namespace RUI
