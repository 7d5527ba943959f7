// Hit points, states and characteristics of a field monster: damage, heals, death and revival.

#include "battle/buffs/BuffBase.h"
#include "battle/field/IMonsterModel.h"
#include "battle/field/IUnitBar.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/skills/DamageCalculator.h"
#include "battle/skills/MonsterSkills.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

namespace
{

std::size_t Index(MonsterState st)
{
    return static_cast<std::size_t>(st);
}

// Tells how GetFullCharacteristics reads a buff change: for these four stats it is a share of the
// base, for the others it becomes points added to the base.
bool IsFractionOfBase(Characteristic c)
{
    return c == Characteristic::Hitpoints || c == Characteristic::Attack || c == Characteristic::Defense ||
           c == Characteristic::Speed;
}

} // namespace

// States are counted, because several buffs may hold the same one. After two adds and one remove
// the counter is 1 and the bit stays set; the second remove clears it.
void MonsterOnTheField::AddState(States st)
{
    ++m_StatesCounter[Index(st)];
    m_State |= 1 << static_cast<int>(st);
}

void MonsterOnTheField::RemoveState(States st)
{
    auto& counter = m_StatesCounter[Index(st)];
    // A remove without a matching add must not take the unsigned counter below zero, where it
    // would wrap to 255 and hold the state.
    if (counter > 0)
        --counter;
    if (counter == 0)
        m_State &= ~(1 << static_cast<int>(st));
}

bool MonsterOnTheField::CanRestoreEnergy() const
{
    const MyMonster* monster = GetMyMonster();
    return monster && MonsterSkills::Of(monster->GetMonster()).HasSuperAttack() &&
           (m_State & StateMask::CantRestoreEnergy) == 0;
}

bool MonsterOnTheField::CanApplyBuffs(const MonsterOnTheField& mf) const
{
    return BattleManager::AreEnemies(&mf, this) ? CanApplyDebuffs() : CanApplyBuffs();
}

void MonsterOnTheField::AddState_Provoke(BuffBase* buff)
{
    m_ProvokeBuff.push_back(buff);
}

void MonsterOnTheField::RemoveState_Provoke(BuffBase* buff)
{
    // Searches from the back, so the latest entry of this buff goes: A, B, A becomes A, B, and B
    // is now the current provocation. The base of the next reverse iterator is the forward
    // iterator to the element found. An unknown buff changes nothing.
    const auto it = std::find(m_ProvokeBuff.rbegin(), m_ProvokeBuff.rend(), buff);
    if (it != m_ProvokeBuff.rend())
        m_ProvokeBuff.erase(std::next(it).base());
}

MonsterOnTheField* MonsterOnTheField::GetProvoker() const
{
    const BuffBase* provocation = GetProvocation();
    MonsterOnTheField* provoker = provocation ? provocation->m_Parent : nullptr;
    // The caster is pooled and may have left play while its buff is still registered here.
    return provoker && provoker->IsActivated() ? provoker : nullptr;
}

float MonsterOnTheField::GetHitpointsRatio() const
{
    const int full = GetMaxHitpoints();
    return full > 0 ? static_cast<float>(m_Hitpoints) / static_cast<float>(full) : 0.0f;
}

bool MonsterOnTheField::MonsterWasDamaged(int& damage)
{
    return TakeDamage(damage);
}

bool MonsterOnTheField::TakeDamage(int& damage)
{
    if (IsDead())
    {
        // The dead lose nothing more, and a hit on them must not feed life steal.
        damage = 0;
        return false;
    }
    m_Hitpoints -= damage;
    if (m_Hitpoints <= 0)
    {
        // The hit points are zero or negative here, so adding them cuts the overkill from the
        // reported damage. With 30 hit points and a hit of 50 they stand at -20, and damage
        // becomes 30.
        damage += m_Hitpoints;
        if (IsUnkillable())
        {
            // One point is kept, so one less was lost: 29 in the same example. A monster already
            // at 1 reports 0, and no number is shown.
            m_Hitpoints = 1;
            damage -= 1;
            ShowText(ActionFlags::Unkillable);
        }
        else
        {
            m_Hitpoints = 0;
            KillMonster();
        }
    }
    // A killed monster skips this step, as KillMonster has handled its model and sent its own
    // event.
    if (m_Hitpoints > 0 && HasVisualAssets())
    {
        GetModel()->PlayTakeDamage();
        if (Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr)
            bus->MonsterWasDamaged(this);
        UpdateHPBar();
    }
    if (HasVisualAssets() && damage != 0)
        ShowNumber(damage, false);
    return IsDead();
}

void MonsterOnTheField::MonsterWasHealed(int& amount, bool showNumber)
{
    if (IsDead())
    {
        amount = 0;
        return;
    }
    m_Hitpoints += amount;
    const int full = GetMaxHitpoints();
    if (m_Hitpoints > full)
    {
        // The surplus comes off the reported amount: at 90 of 100, a heal of 25 reaches 115, so 10
        // is reported and the hit points stop at 100.
        amount -= m_Hitpoints - full;
        m_Hitpoints = full;
    }
    if (HasVisualAssets())
    {
        if (Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr)
            bus->MonsterWasHealed(this);
        UpdateHPBar();
        if (showNumber)
            ShowNumber(amount, true);
    }
}

void MonsterOnTheField::KillMonster()
{
    // Buffs end before the dead bit is set, so their closing effects still run on a monster that
    // counts as alive.
    ClearAllBuffs();
    // Set directly in the mask without a counter; ResetLogicStuff lifts it by rewriting the whole
    // mask.
    m_State |= StateMask::State_Dead;
    ReleaseGesture();
    if (IMonsterModel* model = GetModel())
    {
        ShowHPBar(false);
        if (HasDeathAnimation())
        {
            model->SetDeadPose(true);
        }
        else
        {
            model->SetVisible(false);
            if (m_BattleManager)
                m_BattleManager->GetHost().PlayDeathEffect(GetParent());
        }
    }
    // Sent last, so listeners find the monster already dead, with its buffs and gesture cleared.
    if (Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr)
        bus->MonsterWasKilled(this);
}

void MonsterOnTheField::ReviveMonster(MonsterOnTheField* parent, const DamageCalculator* dmgCalc, bool animated)
{
    // The visual reset must come first: it undoes the death pose only while the dead bit is set,
    // and the logic reset clears that bit.
    ResetVisualStuff();
    ResetLogicStuff();
    // Read after the reset, so changes from former buffs no longer count.
    const int full = GetMaxHitpoints();
    if (parent && dmgCalc)
        m_Hitpoints = full > 0 ? std::clamp(dmgCalc->GetDamage(*parent, *this), 1, full) : 0;
    else
        m_Hitpoints = full;
    // The bars show the values after the reset, not those the monster died with.
    UpdateBars();
    UpdateHPBar();
    if (IMonsterModel* model = GetModel())
    {
        PutModelOnSlot();
        model->SetVisible(true);
        ShowHPBar(true);
        CheckAndApplyRunning();
        if (animated && m_BattleManager)
            m_BattleManager->GetHost().PlayResurrectionEffect(GetParent());
    }
    if (Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr)
        bus->MonsterWasRevived(this);
}

void MonsterOnTheField::PrepareForReset(bool resetTimers)
{
    // A cast asked for and not yet started ends with its wave: left standing, it would keep the automatic cast
    // from ever asking for this monster again.
    m_WantToPerformSuperAttack = false;
    ReleaseGesture();
    ClearAllBuffs();
    m_CurrentAttackTimer = 0;
    // Energy carries over to the next wave unless the caller asks for a full reset. Hit points are
    // not set here.
    if (resetTimers)
        m_CurrentEnergyBar = 0;
    UpdateBars();
}

void MonsterOnTheField::ResetParams()
{
    // Same order as in ReviveMonster, for the same reason. Hit points are not refilled.
    ResetVisualStuff();
    ResetLogicStuff();
}

void MonsterOnTheField::ResetLogicStuff()
{
    m_CurrentEnergyBar = 0;
    m_CurrentAttackTimer = 0;
    ReleaseGesture();
    // Buffs first: ending them takes back their states and stat changes, which are then cleared whole.
    ClearAllBuffs();
    m_State = StateMask::State_Default;
    m_StatesCounter.fill(0);
    m_ProvokeBuff.clear();
    m_BuffStats.fill(0);
    ResetAddStats();
}

void MonsterOnTheField::ResetAddStats()
{
    // The values follow the order of AdditionalStat. An entry added to the enum without a value
    // here would start at 0, which is wrong for a multiplier.
    m_AdditionalStats = {1, 1, 0, 0, 0};
}

void MonsterOnTheField::ResetVisualStuff()
{
    if (IsDead() && HasDeathAnimation())
        GetModel()->SetDeadPose(false);
    ShowHPBar(true);
    UpdateBars();
}

int MonsterOnTheField::GetFullCharacteristics(Characteristic c) const
{
    const MyMonster* monster = GetMyMonster();
    if (!monster)
        return 0;
    const float base = static_cast<float>(monster->GetFullCharacteristics(c));
    const float change = m_BuffStats[static_cast<std::size_t>(c)];
    // A base of 200 with a change of 0.25 gives 250 for a stat taken as a share. The result never
    // falls below 0, however strong the debuffs.
    const float value =
        IsFractionOfBase(c) ? (1.0f + change) * base : base + static_cast<float>(HelpMethods::RoundPercentage(change));
    return std::max(0, HelpMethods::Round(value));
}

void MonsterOnTheField::AddBuffStat(Characteristic c, float value)
{
    // The old maximum is read before the change so the hit-point ratio can be kept: at 50 of 100,
    // a change of 0.5 raises the maximum to 150 and the hit points to 75. A maximum of 0 skips the
    // rescaling and so avoids a division by zero.
    const int before = GetMaxHitpoints();
    m_BuffStats[static_cast<std::size_t>(c)] += value;
    if (c == Characteristic::Hitpoints && before > 0)
        m_Hitpoints = HelpMethods::Round(static_cast<float>(m_Hitpoints) / static_cast<float>(before) *
                                         static_cast<float>(GetMaxHitpoints()));
}

void MonsterOnTheField::RemoveBuffStat(Characteristic c, float value)
{
    // Adding the negative value rescales hit points the same way, so 75 of 150 returns to 50 of
    // 100. Pass the value that was added.
    AddBuffStat(c, -value);
}

void MonsterOnTheField::ChangeAdditionalStatFromBuff(AdditionalStats s, float value)
{
    m_AdditionalStats[static_cast<std::size_t>(s)] += value;
}

int MonsterOnTheField::GetCritResist() const
{
    return HelpMethods::RoundPercentage(GetAdditionalStat(AdditionalStats::CritResist));
}
