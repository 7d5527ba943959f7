#pragma once

#include "battle/skills/AttackLogic.h"

#include <array>
#include <vector>

class Monster;

/// A species' skills as the battle sees them: a normal and an awakened set, each with an automatic attack, a super
/// attack and passives. Built from the names the monsters list gives the species and the installed skills list,
/// and rebuilt when either changes. The awakened set starts as the normal one; awakened-only skills replace its
/// entries and add to its passives.
class MonsterSkills
{
public:
    using Set = std::array<AttackLogic*, ATTACK_TYPE_COUNT>;

    /// Builds both sets from the species' skill names; unknown names are logged and skipped.
    void Init(const Monster& monster);

    const Set& GetAbilities(bool awakened) const { return awakened ? m_AwakenedAbilities : m_NormalAbilities; }
    AttackLogic* GetSuperAbility(bool awakened) const { return GetAbilities(awakened)[1]; }
    AttackLogic* GetAutoAbility(bool awakened) const { return GetAbilities(awakened)[0]; }
    const std::vector<AttackLogic*>& GetPassiveAbilities(bool awakened) const
    {
        return awakened ? m_PassiveAwakenAbilities : m_PassiveAbilities;
    }
    /// The normal set has a super attack: only then does the energy bar fill.
    bool HasSuperAttack() const { return m_NormalAbilities[1] != nullptr; }
    const std::vector<AttackLogic*>& GetAllAttacks() const { return m_AllAttacks; }

    /// The skills of a species; an empty set for none. Also hands the species its material scale.
    static const MonsterSkills& Of(Monster* kind);
    /// The set a monster uses: the awakened one when its quality is not Common.
    static const Set& GetAbilities(const MyMonster& monster);
    static AttackLogic* GetSuperAttack(const MyMonster& monster);
    static const std::vector<AttackLogic*>& GetPassives(const MyMonster& monster);

    /// The shown monster's skill of that type plays; without one, done runs at once.
    static void PerformAttack(MonsterOnTheField* monster, BattleManager* bm, AttackType at,
                              AttackLogic::DoneCallback done);

private:
    std::vector<AttackLogic*> m_AllAttacks;
    Set m_NormalAbilities{};
    Set m_AwakenedAbilities{};
    std::vector<AttackLogic*> m_PassiveAbilities;
    std::vector<AttackLogic*> m_PassiveAwakenAbilities;
};
