// The buffs a field monster holds, and its passives.

#include "battle/buffs/BuffBase.h"
#include "battle/field/IUnitBar.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/MonsterSkills.h"
#include "player/monsters/MyMonster.h"

void MonsterOnTheField::AddBuff(BuffBase* buff)
{
    if (buff)
        m_AllBuffs.push_back(buff);
}

void MonsterOnTheField::BuffWasAdded(BuffBase& buff)
{
    if (IUnitBar* bar = GetHPBar())
        bar->BuffWasAdded(buff);
}

void MonsterOnTheField::UpdateBuff(BuffBase& buff)
{
    if (IUnitBar* bar = GetHPBar())
        bar->UpdateBuff(buff);
}

void MonsterOnTheField::BuffWasRemoved(BuffBase& buff)
{
    if (IUnitBar* bar = GetHPBar())
        bar->BuffWasRemoved(buff);
}

void MonsterOnTheField::ClearHPBArBuffs()
{
    if (IUnitBar* bar = GetHPBar())
        bar->ClearAllBuffs();
}

void MonsterOnTheField::ReturnBuff(std::size_t index)
{
    // Out of the list first: ending its effect may walk the list.
    BuffBase* buff = m_AllBuffs[index];
    m_AllBuffs.erase(m_AllBuffs.begin() + static_cast<std::ptrdiff_t>(index));
    buff->ReturnClass();
}

// Gives the buffs back from the newest to the oldest. Ending one may take others out of the list,
// so the index is checked again before each return. With three buffs, if returning index 2 also
// removes another, one is left: index 1 is skipped and index 0 is returned.
void MonsterOnTheField::ClearAllBuffs()
{
    for (std::size_t i = m_AllBuffs.size(); i-- > 0;)
        if (i < m_AllBuffs.size())
            ReturnBuff(i);
    m_AllBuffs.clear();
    ClearHPBArBuffs();
}

// Stops only the oldest buff made by this creator. It returns straight after StopBuff, because
// that call may change the list and the loop's iterators would no longer be valid.
bool MonsterOnTheField::StopBuff(const AttackLogic::ActionApplyBuff* creator)
{
    for (BuffBase* buff : m_AllBuffs)
        if (buff->m_Creator == creator)
        {
            buff->StopBuff();
            return true;
        }
    return false;
}

int MonsterOnTheField::GetPositiveEffectsCount() const
{
    int count = 0;
    for (const BuffBase* buff : m_AllBuffs)
        count += buff->IsPositive() ? 1 : 0;
    return count;
}

int MonsterOnTheField::GetNegativeEffectsCount() const
{
    // Every buff that is not positive counts as negative, so the two counts always add up to the
    // size of the list.
    return static_cast<int>(m_AllBuffs.size()) - GetPositiveEffectsCount();
}

namespace
{

// Stops up to count buffs of one sign, oldest first. Each round searches again from the front,
// since stopping a buff may shift the others, and the break keeps an old index from being used
// afterwards. Inactive buffs still in the list are passed over and use up no round. A count of
// zero or less does nothing, and rounds that find no match change nothing.
void Dispell(const std::vector<BuffBase*>& buffs, int count, bool positive)
{
    for (int round = 0; round < count; ++round)
        for (std::size_t i = 0; i < buffs.size(); ++i)
            if (buffs[i]->IsPositive() == positive && buffs[i]->IsActive())
            {
                buffs[i]->StopBuff();
                break;
            }
}

} // namespace

void MonsterOnTheField::DispellPositiveEffects(int count)
{
    Dispell(m_AllBuffs, count, true);
}

void MonsterOnTheField::DispellNegativeEffects(int count)
{
    Dispell(m_AllBuffs, count, false);
}

void MonsterOnTheField::DispellEffects(MonsterOnTheField* parent, int count)
{
    // A friend's dispel takes away harmful effects, an enemy's takes away helpful ones.
    if (BattleManager::AreFriends(parent, this))
        DispellNegativeEffects(count);
    else
        DispellPositiveEffects(count);
}

int MonsterOnTheField::ApplyBuffsToOutgoingDamage(int& damage, MonsterOnTheField* target)
{
    int flags = 0;
    // Each buff gets the damage as the earlier ones left it, so the order of adding can change the
    // result. The returned flags are joined bit by bit: 1 from one buff and 4 from another give 5.
    for (std::size_t i = 0; i < m_AllBuffs.size(); ++i)
        flags |= m_AllBuffs[i]->ApplyBuffsToOutgoingDamage(damage, target);
    return flags;
}

int MonsterOnTheField::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent,
                                                  const AttackLogic* attackLogic)
{
    int flags = 0;
    for (std::size_t i = 0; i < m_AllBuffs.size(); ++i)
        flags |= m_AllBuffs[i]->ApplyBuffsToIncomingDamage(damage, parent, attackLogic);
    return flags;
}

int MonsterOnTheField::ApplyBuffsToIncomingHeal(int& heal, MonsterOnTheField* parent)
{
    int flags = 0;
    for (std::size_t i = 0; i < m_AllBuffs.size(); ++i)
        flags |= m_AllBuffs[i]->ApplyBuffsToIncomingHeal(heal, parent);
    return flags;
}

void MonsterOnTheField::ApplyPassives()
{
    const MyMonster* monster = GetMyMonster();
    if (!monster)
        return;
    const auto passives = MonsterSkills::GetPassives(*monster);
    for (AttackLogic* passive : passives)
        passive->PlayLogicInstantly(this, m_BattleManager, nullptr);
    // The monster is both caster and target of its rune-set buffs. A type for which no buff comes
    // back is skipped.
    for (BuffType type : monster->GetRuneSetBuffs())
        if (BuffBase* buff = BuffBase::GetBuffFromRunes(type))
            buff->ApplyToMonster(this, this, m_BattleManager);
}
