#include "battle/skills/AttackLogic.h"

#include "battle/skills/ActionBase.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"

int AttackLogic::AttackCount = 0;

AttackLogic::AttackLogic() : m_AllActions(std::make_shared<const ActionList>()) {}

void AttackLogic::SetActions(ActionList actions)
{
    m_AllActions = std::make_shared<const ActionList>(std::move(actions));
}

void AttackLogic::Update(const AttackLogic& logic)
{
    // The fields a newer list may change in a running game. Name, awakened flag, line filter, icon, stun filter,
    // melee flag and cooldown keep the values of the first reading, which the species' skill sets and energy
    // bars were built on.
    m_AttackType = logic.m_AttackType;
    m_TargetsCount = logic.m_TargetsCount;
    m_CanMultiAttack = logic.m_CanMultiAttack;
    m_TargetType = logic.m_TargetType;
    m_FavouriteMobType = logic.m_FavouriteMobType;
    m_HPFiler = logic.m_HPFiler;
    m_ElementFilter = logic.m_ElementFilter;
    m_BuffsFilter = logic.m_BuffsFilter;
    m_DebuffsFilter = logic.m_DebuffsFilter;
    // A playing use keeps its own hold on the list it started with.
    m_AllActions = logic.m_AllActions;
}

std::string AttackLogic::LocalizeDescription(const MyMonster& monster) const
{
    std::string text;
    for (const auto& action : GetAllActions())
        if (!action->m_Reverse)
            if (auto part = action->LocalizeDescription(this, monster))
                text += *part + ".";
    for (const auto& action : GetAllActions())
        if (action->m_Reverse)
            if (auto part = action->LocalizeDescription(this, monster))
                text += " " + *part + ".";
    if (m_TargetType == TargetType::Enemy && m_LineFilter != TargetFilter::Lower)
        text += " " + Game::LocalizeHelper::LocalizeString("lineFilter_" + Game::Utils::ToStringCached(m_LineFilter));
    return text;
}

int AttackLogic::CompareMobType(MobType favourite, MobType r1, MobType r2)
{
    if (r1 == r2)
        return 0;
    if (r1 == favourite)
        return -1;
    if (r2 == favourite)
        return 1;
    return 0;
}

void AttackLogic::Print() const
{
    Engine::Log::Warning("Skill {}: {} targets {} x{} multi {} line {} cd {}", m_Name,
                         Game::Utils::ToStringCached(m_AttackType), Game::Utils::ToStringCached(m_TargetType),
                         m_TargetsCount, m_CanMultiAttack, Game::Utils::ToStringCached(m_LineFilter), m_SpellCooldown);
    for (const auto& action : GetAllActions())
        action->Print();
}
