/*
 * Runs one pop-up that several owners can share. Both Show overloads turn their subject into a
 * title and a text and pass them to Open, which records the owner and activates the node. Owners
 * are only compared by address, never dereferenced.
 */
#include "ui/widgets/GUISpellDescription.h"

#include "battle/skills/AttackLogic.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUISpellDescription);

void GUISpellDescription::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_SpellName", m_SpellName);
    v.Ref("m_SpellDesc", m_SpellDesc);
}

void GUISpellDescription::Open(const void* owner, const std::string& title, const std::string& text)
{
    m_Parent = owner;
    GetNode().SetActive(true);
    if (m_SpellName)
        m_SpellName->SetText(title);
    if (m_SpellDesc)
        m_SpellDesc->SetText(text);
}

void GUISpellDescription::Show(const AttackLogic* attack, const MyMonster& monster, const void* owner)
{
    // Without an ability, a pop-up that is already open keeps its text and its owner.
    if (!attack)
        return;
    Open(owner, Game::LocalizeHelper::LocalizeSpellName(attack->m_Name), attack->LocalizeDescription(monster));
}

void GUISpellDescription::Show(Characteristic characteristic, const void* owner)
{
    const std::string& name = Game::Utils::ToStringCached(characteristic);
    // One name gives both keys: "Energy" would take its description from "Energy_d".
    Open(owner, Game::LocalizeHelper::LocalizeCharacteristics(name), Game::LocalizeHelper::LocalizeString(name + "_d"));
}

void GUISpellDescription::Hide(const void* owner)
{
    // If A opens the pop-up and then B does, Hide(A) stops here and B's text stays up.
    if (owner && owner != m_Parent)
        return;
    GetNode().SetActive(false);
}

} // namespace RUI
