/*
 * Turns the parsed JSON of the skills list into AttackLogic objects, one for each key. Read walks
 * the object and hands each value to ReadSkill, which fills the fields, has ActionsConverter build
 * the actions and then links those actions back to their skill. An exception from one entry leaves
 * Read before the list is returned, so a caller gets a whole list or none.
 */
#include "battle/skills/AttackLogicsList.h"

#include "battle/skills/ActionBase.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionsConverter.h"
#include "battle/skills/SkillJson.h"

using namespace SkillJson;

namespace
{

std::shared_ptr<AttackLogic> ReadSkill(const std::string& name, const Game::JsonValue& json)
{
    // The message carries the skill's name because the errors of ReadBool and ReadEnum give just
    // the key.
    if (!json.is_object())
        throw std::runtime_error("the skill " + name + " is no object");
    auto skill = std::make_shared<AttackLogic>();
    skill->m_Name = name;
    ReadEnum(json, "attackType", skill->m_AttackType);
    ReadMember(json, "targetsCount", skill->m_TargetsCount);
    ReadBool(json, "canMultiAttack", skill->m_CanMultiAttack);
    ReadEnum(json, "targetType", skill->m_TargetType);
    ReadBool(json, "awake", skill->m_AwakenedAbility);
    ReadEnum(json, "mobType", skill->m_FavouriteMobType);
    ReadEnum(json, "hpFilter", skill->m_HPFiler);
    ReadEnum(json, "lineFilter", skill->m_LineFilter);
    ReadBool(json, "elementFilter", skill->m_ElementFilter);
    ReadMember(json, "icon", skill->m_Icon);
    ReadBool(json, "stunFilter", skill->m_StunFilter);
    ReadBool(json, "meleeAttack", skill->m_MeleeAttack);
    ReadEnum(json, "buffsFilter", skill->m_BuffsFilter);
    ReadEnum(json, "debuffsFilter", skill->m_DebuffsFilter);
    ReadMember(json, "cd", skill->m_SpellCooldown);
    // The actions must be set before the loop below, which visits what GetAllActions returns.
    if (const Game::JsonValue* actions = Member(json, "actions"))
        skill->SetActions(ActionsConverter::ReadJson(*actions));
    // The timeline's actions know the definition they came with; it carries the attack type their texts scale by.
    for (const auto& action : skill->GetAllActions())
    {
        // get() passes on no ownership, so the skill has to outlive the use of this pointer. It is
        // set before Init, which hands it on to the extra effects.
        action->m_AttackLogic = skill.get();
        // A hit's extra effects take the skill of the hit they ride on.
        if (auto* damage = dynamic_cast<AttackLogic::ActionDamage*>(action.get()))
            damage->Init();
    }
    return skill;
}

} // namespace

std::shared_ptr<const AttackLogicsList> AttackLogicsList::Read(const Game::JsonValue& json)
{
    if (!json.is_object())
        throw std::runtime_error("the skills list is no object");
    auto list = std::make_shared<AttackLogicsList>();
    for (const auto& [name, value] : json.items())
        list->m_Skills.emplace_back(name, ReadSkill(name, value));
    return list;
}
