/*
 * Sorts a species' skills by role into a normal and an awakened set, and picks from them for a
 * given monster. Init resolves the names through SkillCatalogue, which caches the finished sets.
 * The static getters go from a monster to its species with Of and take the set that IsAwakened
 * selects; PerformAttack plays one entry of it. The skill pointers held here own nothing: the
 * objects belong to the catalogue.
 */
#include "battle/skills/MonsterSkills.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/ActionMarkers.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/core/Log.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"

namespace
{

std::size_t Index(AttackType type)
{
    return static_cast<std::size_t>(type);
}

/// The experience factor of a kind as power-up material: the first marker in its normal automatic attack.
float FindMaterialScale(const AttackLogic* autoAttack)
{
    // Without an automatic attack, or without a marker in it, the factor is a neutral 1.
    if (!autoAttack)
        return 1;
    for (const auto& action : autoAttack->GetAllActions())
        if (const auto* marker = dynamic_cast<const AttackLogic::ActionMaterialPowerUp*>(action.get()))
            return marker->m_ExpScale;
    return 1;
}

} // namespace

// Appends to the lists without clearing them, so it must run on a fresh object, as
// SkillCatalogue::GetSkills does.
void MonsterSkills::Init(const Monster& monster)
{
    const auto& names = monster.GetParams().Attacks;
    for (const auto& name : names)
    {
        if (AttackLogic* skill = SkillCatalogue::GetAttackLogc(name))
            m_AllAttacks.push_back(skill);
        else
            Engine::Log::Error("Attack waasn't found {} for mob {}", name, monster.GetName());
    }
    // Two passes make the result independent of where awakened skills stand among the names. In a
    // single pass, a normal super attack listed after the awakened one would overwrite it. Within
    // a pass, the last skill of a type wins.
    for (AttackLogic* skill : m_AllAttacks)
    {
        if (skill->m_AwakenedAbility)
            continue;
        if (skill->m_AttackType == AttackType::Passive)
        {
            m_PassiveAbilities.push_back(skill);
            m_PassiveAwakenAbilities.push_back(skill);
        }
        else if (Index(skill->m_AttackType) < ATTACK_TYPE_COUNT)
        {
            // AttackType::Count has index 4, one past the last slot, and the test above keeps it
            // out. Passives go to the lists instead, so slot 2 stays null.
            m_NormalAbilities[Index(skill->m_AttackType)] = skill;
            m_AwakenedAbilities[Index(skill->m_AttackType)] = skill;
        }
    }
    for (AttackLogic* skill : m_AllAttacks)
    {
        if (!skill->m_AwakenedAbility)
            continue;
        if (skill->m_AttackType == AttackType::Passive)
            m_PassiveAwakenAbilities.push_back(skill);
        else if (Index(skill->m_AttackType) < ATTACK_TYPE_COUNT)
            m_AwakenedAbilities[Index(skill->m_AttackType)] = skill;
    }
}

const MonsterSkills& MonsterSkills::Of(Monster* kind)
{
    static const MonsterSkills none;
    if (!kind)
        return none;
    const MonsterSkills& skills = SkillCatalogue::GetSkills(*kind);
    // Written on each call, so the scale follows a rebuilt set. It comes from the normal set even
    // for awakened monsters.
    kind->SetMaterialScale(FindMaterialScale(skills.GetAutoAbility(false)));
    return skills;
}

const MonsterSkills::Set& MonsterSkills::GetAbilities(const MyMonster& monster)
{
    return Of(monster.GetMonster()).GetAbilities(monster.IsAwakened());
}

AttackLogic* MonsterSkills::GetSuperAttack(const MyMonster& monster)
{
    return Of(monster.GetMonster()).GetSuperAbility(monster.IsAwakened());
}

const std::vector<AttackLogic*>& MonsterSkills::GetPassives(const MyMonster& monster)
{
    return Of(monster.GetMonster()).GetPassiveAbilities(monster.IsAwakened());
}

void MonsterSkills::PerformAttack(MonsterOnTheField* monster, BattleManager* bm, AttackType at,
                                  AttackLogic::DoneCallback done)
{
    AttackLogic* skill = nullptr;
    // The range test comes before the array is indexed with the attack type.
    if (monster && monster->GetMyMonster() && Index(at) < ATTACK_TYPE_COUNT)
        skill = GetAbilities(*monster->GetMyMonster())[Index(at)];
    if (skill)
        skill->PlayLogic(monster, bm, std::move(done));
    else if (done)
        done();
}
