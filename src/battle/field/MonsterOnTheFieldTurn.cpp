// The attack bar, the turn, the energy bar and the super attack of a field monster.

#include "battle/buffs/BuffBase.h"
#include "battle/field/IUnitBar.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/skills/MonsterSkills.h"
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

float MonsterOnTheField::GetAttackTimerSpeed() const
{
    // The clamp keeps buffs from stopping or reversing the bar: with a base speed of 50 and a stat
    // of 0.02, the result is 5, not 1.
    const float multiplier = std::clamp(GetAdditionalStat(AdditionalStats::Speed), 0.1f, 10.0f);
    return static_cast<float>(GetAttackSpeed()) * multiplier;
}

float MonsterOnTheField::GetTimeToAttack() const
{
    const float speed = GetAttackTimerSpeed();
    // A monster without speed never fills its bar.
    return speed > 0 ? (FULL_ATTACK_BAR - m_CurrentAttackTimer) / speed : BuffBase::NO_TIME_LIMIT;
}

bool MonsterOnTheField::UpdateMonster(float time, bool autoAttack)
{
    // Runs from the back, so that a buff leaving the list does not shift the ones still to be
    // visited.
    for (std::size_t i = m_AllBuffs.size(); i-- > 0;)
    {
        // One update can shorten the list by more than one entry; an index past the new end is
        // skipped instead of read.
        if (i >= m_AllBuffs.size())
            continue;
        if (m_AllBuffs[i]->UpdateBuff(time))
            ReturnBuff(i);
    }
    // The attack bar stands still while a super attack runs, though the buffs above have already
    // ticked for this frame.
    if (m_PerformingSuperAttack)
    {
        Engine::Log::Error("Oops");
        return false;
    }
    m_CurrentAttackTimer += GetAttackTimerSpeed() * time;
    SetAttackValueForAttack(m_CurrentAttackTimer / FULL_ATTACK_BAR);
    if (autoAttack && !m_PerformingAttack)
    {
        // The auto attack waits for 100 points times the speed scale: a scale of 1.5 needs 150,
        // and without installed parameters it is 100.
        const float threshold = (BasicParams::IsInstalled() ? BasicParams::Constants().m_SpeedScale : 1.0f) * 100.0f;
        if (m_CurrentAttackTimer >= threshold)
        {
            // True means that the turn was taken, even if the monster turned out to be unable to
            // attack. Points above the threshold are lost, because PerformAttack sets the timer to
            // zero.
            PerformAttack(m_BattleManager, nullptr);
            return true;
        }
    }
    return false;
}

void MonsterOnTheField::StartSkill(AttackType type, Callback done)
{
    MonsterSkills::PerformAttack(this, m_BattleManager, type, std::move(done));
}

// Starts a turn. Both ways out lead to AttackWasMade, either at once or when the skill reports its
// end, and the callback is run from there.
void MonsterOnTheField::PerformAttack(BattleManager* bm, Callback callback)
{
    // Emptied before the ability check, so a stunned monster loses its full bar too and has to
    // wait for the next one.
    m_CurrentAttackTimer = 0;
    SetAttackValueForAttack(0);
    // The size is read again on each pass, so a buff that changes the list in its hook does not
    // leave the loop with a broken iterator.
    for (std::size_t i = 0; i < m_AllBuffs.size(); ++i)
        m_AllBuffs[i]->AttackStepStarting();
    m_AttackCallback = std::move(callback);
    if (bm)
        m_BattleManager = bm;
    // The turn passes without a skill. m_PerformingAttack is not set here, which is how
    // AttackWasMade knows to give no energy, while the buffs still get their closing step.
    if (!CanPerformAttack())
    {
        AttackWasMade();
        return;
    }
    // Set before the skill starts: if the skill ended at once, setting the flag afterwards would
    // leave the monster attacking forever.
    m_PerformingAttack = true;
    // The skill may outlive this hand-out of the monster: its end then touches nobody.
    const ReusableRef<MonsterOnTheField> self(this);
    StartSkill(AttackType::AutoAttack,
               [self]
               {
                   if (MonsterOnTheField* monster = self.Get())
                       monster->AttackWasMade();
               });
}

void MonsterOnTheField::AttackWasMade()
{
    // A monster that is no longer activated gets no energy and no buff steps, but its callback
    // below still runs, so whoever waits for the turn is not left hanging.
    if (IsActivated())
    {
        if (m_PerformingAttack)
        {
            AddEnergyBar(1);
            m_PerformingAttack = false;
        }
        for (std::size_t i = 0; i < m_AllBuffs.size(); ++i)
            m_AllBuffs[i]->AttackStepWasMade();
    }
    RunAttackCallback();
    if (m_BattleManager)
        if (Game::Main::EventManager* bus = m_BattleManager->GetEventManager())
            bus->MonsterPerformedAttack(this);
}

void MonsterOnTheField::RunAttackCallback()
{
    // The member is emptied before the call, so a callback that starts another attack can store
    // its own without this one wiping it.
    Callback callback = std::move(m_AttackCallback);
    m_AttackCallback = nullptr;
    if (callback)
        callback();
}

// Runs only the callback passed in; a cancelled attack gives no energy, no closing buff step and
// no event.
void MonsterOnTheField::AttackWasCancelled(const Callback& doneCallback)
{
    m_PerformingAttack = false;
    if (doneCallback)
        doneCallback();
}

// A counter attack is not a turn: it leaves the attack timer alone, skips the buffs' attack steps
// and, by ending in CounterAttackWasMade, earns no energy.
void MonsterOnTheField::PerformCounterAttack(BattleManager* bm)
{
    if (bm)
        m_BattleManager = bm;
    m_CounterAttacking = true;
    // Keeps UpdateMonster from starting an auto attack in the middle of the counter; the timer
    // goes on filling meanwhile.
    m_PerformingAttack = true;
    const ReusableRef<MonsterOnTheField> self(this);
    StartSkill(AttackType::AutoAttack,
               [self]
               {
                   if (MonsterOnTheField* monster = self.Get())
                       monster->CounterAttackWasMade();
               });
}

void MonsterOnTheField::CounterAttackWasMade()
{
    m_CounterAttacking = false;
    m_PerformingAttack = false;
}

namespace
{

// Zero counts as a decrease, which fits ChangeAttackBar, where a change of 0 empties the bar.
ActionFlags BarLabel(int change)
{
    return change < 1 ? ActionFlags::DecreaseAttackBar : ActionFlags::IncreaseAttackBar;
}

} // namespace

// A change of 0 is a command to empty the bar. Other values are points kept within 0 to 100: 80
// plus 30 gives 100, and 20 minus 50 gives 0.
void MonsterOnTheField::ChangeAttackBar(int AttackChange)
{
    if (AttackChange == 0)
        m_CurrentAttackTimer = 0;
    else
        m_CurrentAttackTimer = std::clamp(m_CurrentAttackTimer + static_cast<float>(AttackChange), 0.0f, 100.0f);
    CalculateAttackBar();
    ShowText(BarLabel(AttackChange));
}

void MonsterOnTheField::ChargeAttackBarFully()
{
    m_CurrentAttackTimer = FULL_ATTACK_BAR;
    SetAttackValueForAttack(1);
}

void MonsterOnTheField::CalculateAttackBar()
{
    SetAttackValueForAttack(m_CurrentAttackTimer / FULL_ATTACK_BAR);
}

// Writes the fields only: no bar is redrawn, no event is raised and a gesture already held stays,
// unlike in ResetEnergyBar, which also shows the new value.
void MonsterOnTheField::SetDefaultTimers(bool resetTimers)
{
    m_CurrentAttackTimer = 0;
    if (resetTimers)
        m_CurrentEnergyBar = 0;
}

void MonsterOnTheField::SetAttackValueForAttack(float)
{
    // The bar over an ordinary monster's head shows no attack bar.
}

// The full bar in energy units: a cooldown of 3 takes three calls of AddEnergyBar(1).
int MonsterOnTheField::GetSpellCooldown() const
{
    const MyMonster* monster = GetMyMonster();
    const AttackLogic* super = monster ? MonsterSkills::GetSuperAttack(*monster) : nullptr;
    // A cooldown of 0 or less in the list would fill the bar before any attack and divide by zero: one attack.
    return super ? std::max(1, super->m_SpellCooldown) * EnergyScaler : EnergyScaler;
}

// k counts attacks, not units. The CanRestoreEnergy test sits here alone, so changes made straight
// through AddEnergyInt reach a stunned monster as well.
void MonsterOnTheField::AddEnergyBar(float k)
{
    if (!IsSuperPowerReady() && CanRestoreEnergy())
        AddEnergyInt(HelpMethods::Round(k * static_cast<float>(EnergyScaler)));
}

void MonsterOnTheField::AddEnergyInt(int value)
{
    // Once the super attack is ready, gains and losses are both ignored.
    if (IsSuperPowerReady())
        return;
    m_CurrentEnergyBar += value;
    const int full = GetSpellCooldown();
    if (m_CurrentEnergyBar < full)
    {
        // The value may be negative, so a drain larger than the stored energy stops at zero.
        m_CurrentEnergyBar = std::max(0, m_CurrentEnergyBar);
        SetEnergyValueForSuperAttack(static_cast<float>(m_CurrentEnergyBar) / static_cast<float>(full));
        return;
    }
    // Team 0 draws its gesture from the shared pool; other teams get Locked, which takes nothing
    // from it.
    if (m_TeamNumber == 0)
    {
        // An empty pool gives None: the next energy gain asks again, and no ready event is raised.
        SetGestureForSuperAttack(BattleManager::RequestGesture(this));
        if (IsSuperPowerReady() && m_BattleManager)
            if (Game::Main::EventManager* bus = m_BattleManager->GetEventManager())
                bus->MonsterSuperAttackIsReady(this);
    }
    else
    {
        SetGestureForSuperAttack(GestureType::Locked);
    }
    SetEnergyValueForSuperAttack(1);
}

void MonsterOnTheField::ChangeAttackAndEnergyBar(int AttackChange, int EnergyChange)
{
    if (EnergyChange != 0)
        AddEnergyInt(
            HelpMethods::Round(static_cast<float>(AttackChange) * static_cast<float>(GetSpellCooldown()) / 100.0f));
    else
        AddEnergyInt(-m_CurrentEnergyBar);
    ShowText(BarLabel(AttackChange));
}

void MonsterOnTheField::ChangeEnergyBar(int EnergyChange)
{
    CalculateEnergyBar();
    ShowText(BarLabel(EnergyChange));
}

void MonsterOnTheField::CalculateEnergyBar()
{
    SetEnergyValueForSuperAttack(static_cast<float>(m_CurrentEnergyBar) / static_cast<float>(GetSpellCooldown()));
}

void MonsterOnTheField::ResetEnergyBar()
{
    m_CurrentEnergyBar = 0;
    SetEnergyValueForSuperAttack(0);
}

float MonsterOnTheField::GetEnergyRatio() const
{
    // The stored energy may overshoot the full value, as AddEnergyInt does not trim it, hence the
    // upper clamp.
    return std::clamp(static_cast<float>(m_CurrentEnergyBar) / static_cast<float>(GetSpellCooldown()), 0.0f, 1.0f);
}

float MonsterOnTheField::GetEnergyTimerSpeed() const
{
    return GetAdditionalStat(AdditionalStats::Energy) * static_cast<float>(GetEnergySpeed());
}

void MonsterOnTheField::SetEnergyValueForSuperAttack(float value)
{
    if (m_BattleManager)
        if (Game::Main::EventManager* bus = m_BattleManager->GetEventManager())
            bus->MonsterEnergyChanged(this, value);
    if (IUnitBar* bar = GetHPBar())
        bar->SetEnergyValue(value);
}

void MonsterOnTheField::SetGestureForSuperAttack(GestureType type)
{
    m_SuperAttack = type;
    if (IUnitBar* bar = GetHPBar())
        bar->SetGesture(type);
}

void MonsterOnTheField::ReleaseGesture()
{
    if (!IsSuperPowerReady())
        return;
    // Locked was never taken from the pool, so it must not be given back to it.
    if (m_SuperAttack != GestureType::Locked)
        BattleManager::ReleaseGesture(m_SuperAttack);
    SetGestureForSuperAttack(GestureType::None);
}

// Only spends the energy and records the wish; the skill itself starts in
// CheckForSuperAttackPerformance.
bool MonsterOnTheField::PerformSuperAttack(BattleManager* bm)
{
    if (!CanPerformSuperAttack())
        return false;
    if (bm)
        m_BattleManager = bm;
    ReleaseGesture();
    m_CurrentEnergyBar = 0;
    SetEnergyValueForSuperAttack(0);
    m_WantToPerformSuperAttack = true;
    // The host is told last, so it sees the spent energy and the wish already in place, even if it
    // starts the cast from within this call.
    if (m_BattleManager)
        m_BattleManager->GetHost().SuperAttackWasRequested(*this);
    return true;
}

void MonsterOnTheField::CheckForSuperAttackPerformance(BattleManager* bm)
{
    if (!m_WantToPerformSuperAttack)
        return;
    if (bm)
        m_BattleManager = bm;
    m_PerformingSuperAttack = true;
    // Cleared before the skill starts, so a second call cannot cast the same request again.
    m_WantToPerformSuperAttack = false;
    const ReusableRef<MonsterOnTheField> self(this);
    // Copied beforehand, because the skill may end this use of the monster; the event is then
    // dropped by the self test below.
    BattleManager* manager = m_BattleManager;
    StartSkill(AttackType::SuperAttack,
               [self]
               {
                   if (MonsterOnTheField* monster = self.Get())
                       monster->SuperAttackWasPerformed();
               });
    if (self && manager)
        if (Game::Main::EventManager* bus = manager->GetEventManager())
            bus->MonsterSuperAttackWasCasted(this);
}

void MonsterOnTheField::SuperAttackWasPerformed()
{
    m_PerformingSuperAttack = false;
}
