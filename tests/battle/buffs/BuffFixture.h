#pragma once

// Two small teams on the field and a way to put any buff of the skill data on any of them.

#include "battle/BattleFixture.h"
#include "battle/buffs/BuffKinds.h"
#include "battle/skills/BuffMeta.h"

#include <string>
#include <utility>
#include <vector>

namespace BattleTest
{

class BuffFixture : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        m_Battle->PlaceArmy(0, {Make("Knight_Fire"), Make("Golem_Fire")});
        m_Battle->PlaceArmy(1, {Make("Imp_Fire"), Make("Sprite_Fire")});
        m_Battle->MatchIsAboutToStart();
        m_Friend = m_Battle->GetFullTeam(0)[0];
        m_Other = m_Battle->GetFullTeam(0)[1];
        m_Enemy = m_Battle->GetFullTeam(1)[0];
    }

    static BuffMeta Meta(BuffType type, std::vector<std::pair<std::string, BuffMeta::Value>> params = {},
                         std::optional<DamageCalculator> formula = std::nullopt)
    {
        BuffMeta meta;
        meta.BufType = type;
        meta.Params = std::move(params);
        meta.DamageCalculator = formula;
        return meta;
    }

    static DamageCalculator Flat(float amount)
    {
        DamageCalculator calc;
        calc.m_Default = amount;
        return calc;
    }

    /// A buff made and put on holder as a skill does; the holder's buff list owns it from then on.
    template <class T = BuffBase>
    T* Put(const BuffMeta& meta, MonsterOnTheField* caster, MonsterOnTheField* holder)
    {
        BuffBase* buff = BuffBase::GetBuffByType(meta.BufType);
        buff->InitBuffParams(&meta);
        buff->m_ShowIcon = true;
        buff->ApplyToMonster(caster, holder, m_Battle.get());
        return dynamic_cast<T*>(buff);
    }

    /// A battle update that advances no time: ended buffs leave.
    static void Update(MonsterOnTheField* monster) { monster->UpdateMonster(0.0f, false); }

    MonsterOnTheField* m_Friend = nullptr;
    MonsterOnTheField* m_Other = nullptr;
    MonsterOnTheField* m_Enemy = nullptr;
};

} // namespace BattleTest
