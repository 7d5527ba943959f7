#pragma once

#include "battle/field/ActionFlags.h"
#include "battle/field/ActiveMonster.h"
#include "battle/field/MonsterStates.h"
#include "battle/gestures/GestureType.h"
#include "battle/skills/AttackLogic.h"
#include "player/monsters/MonsterTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

class BattleManager;
class BuffBase;
class DamageCalculator;
class IBattleHost;
class IUnitBar;

/// One monster standing on a battle slot: a monster with everything it has only in battle: hit points, the attack
/// bar that decides when it acts, the energy bar towards its super attack and the gesture that releases it, its
/// states, its buffs and their changes to its stats, its team and line, and its unit bar. Pooled; the battle
/// manager takes, advances and gives these back.
class MonsterOnTheField : public ActiveMonster
{
public:
    using States = MonsterState;
    using AdditionalStats = AdditionalStat;
    using Callback = std::function<void()>;

    /// Energy units per own attack: the bar is full at the super attack's cooldown times this.
    static constexpr int EnergyScaler = 100;
    static constexpr float FULL_ATTACK_BAR = 100.0f;

    MonsterOnTheField();
    ~MonsterOnTheField() override;

    // Life in the pool and on a slot
    void ClassWasActivated() override;
    void ClassWasDeactivated() override;
    void Init(MyMonster* monster, int team, Engine::Node* parent, BattleManager* bm);
    /// Switches to another monster keeping the hit-point ratio; resets the battle state.
    void ChangeMonster(MyMonster* monster) override;
    void ModelWasLoaded(std::shared_ptr<IMonsterModel> model) override;
    void PreBattlePreparations();
    BattleManager* GetBattleManager() const { return m_BattleManager; }
    IBattleHost* GetGameManager() const;
    virtual bool IsBossType() const { return false; }
    int GetTeamNumber() const { return m_TeamNumber; }
    int GetBattleLine() const { return m_BattleLine; }
    void SetBattleLine(int line) { m_BattleLine = line; }
    int GetPreBattleLevel() const { return m_PreBattleLevel; }
    int GetPreBattleExperience() const { return m_PreBattleExperience; }
    void SetPreBattleLevel(int level) { m_PreBattleLevel = level; }

    // States and provocation
    void AddState(States st);
    void RemoveState(States st);
    int GetStateMask() const { return m_State; }
    bool IsDead() const { return m_State & StateMask::State_Dead; }
    bool CanMakeActions() const { return !IsDead(); }
    bool CanBeAttacked() const { return !IsDead(); }
    bool CanPerformAttack() const { return (m_State & StateMask::CantPerformAttack) == 0; }
    bool CanPerformSuperAttack() const { return CanPerformAttack(); }
    bool CanRestoreEnergy() const;
    bool IsRemovedFromBattle() const { return (m_State & StateMask::CantRestoreEnergy) != 0; }
    bool DoesMakeSenseToAttackHim() const { return (m_State & StateMask::NoSenseToAttackHim) == 0; }
    bool CanBeDamaged() const { return (m_State & (StateMask::State_Dead | StateMask::CantBeDamaged)) == 0; }
    bool CanApplyBuffs() const { return (m_State & StateMask::CantApplyBuffs) == 0; }
    bool CanApplyDebuffs() const { return (m_State & StateMask::CantApplyDebuffs) == 0; }
    /// Whether an effect of mf may be put on this monster: a debuff from an enemy, a buff from a friend.
    bool CanApplyBuffs(const MonsterOnTheField& mf) const;
    bool IsUnkillable() const { return (m_State & StateMask::CantBeKilled) != 0; }
    /// Provocation buffs register here (a BuffProvoke, held by its base).
    void AddState_Provoke(BuffBase* buff);
    void RemoveState_Provoke(BuffBase* buff);
    /// The most recent provocation, or null.
    BuffBase* GetProvocation() const { return m_ProvokeBuff.empty() ? nullptr : m_ProvokeBuff.back(); }
    /// The caster of the most recent provocation while it is still in play; null otherwise.
    MonsterOnTheField* GetProvoker() const;

    // Hit points
    int GetHitpoints() const { return m_Hitpoints; }
    int GetMaxHitpoints() const { return GetFullCharacteristics(Characteristic::Hitpoints); }
    float GetHitpointsRatio() const;
    /// Takes damage; damage comes back as the hit points really lost. True when the monster is dead afterwards.
    virtual bool MonsterWasDamaged(int& damage);
    /// Heals; amount comes back as the hit points really gained.
    void MonsterWasHealed(int& amount, bool showNumber);
    void KillMonster();
    /// Brings the monster back: with a reviver, the formula's hit points (1 to full); else full.
    void ReviveMonster(MonsterOnTheField* parent, const DamageCalculator* dmgCalc, bool animated);
    /// Before the next wave or after the match: gesture, buffs and attack bar go, the energy too with resetTimers.
    void PrepareForReset(bool resetTimers);
    void ResetParams();
    void ResetLogicStuff();
    void ResetAddStats();
    void ResetVisualStuff();

    // Characteristics
    /// The monster's stat with runes and buff changes; 0 without a monster.
    int GetFullCharacteristics(Characteristic c) const;
    int GetAttackPower() const { return GetFullCharacteristics(Characteristic::Attack); }
    int GetDefense() const { return GetFullCharacteristics(Characteristic::Defense); }
    int GetCriticalRate() const { return GetFullCharacteristics(Characteristic::CriticalRating); }
    int GetCriticalDamage() const { return GetFullCharacteristics(Characteristic::CriticalDamage); }
    int GetEffectAccurancy() const { return GetFullCharacteristics(Characteristic::EffectAccuracy); }
    int GetEffectResistance() const { return GetFullCharacteristics(Characteristic::EffectResistance); }
    int GetAttackSpeed() const { return GetFullCharacteristics(Characteristic::Speed); }
    int GetEnergySpeed() const { return GetFullCharacteristics(Characteristic::Energy); }
    void AddBuffStat(Characteristic c, float value);
    void RemoveBuffStat(Characteristic c, float value);
    float GetBuffStat(Characteristic c) const { return m_BuffStats[static_cast<std::size_t>(c)]; }
    float GetAdditionalStat(AdditionalStats s) const { return m_AdditionalStats[static_cast<std::size_t>(s)]; }
    void ChangeAdditionalStatFromBuff(AdditionalStats s, float value);
    int GetCritResist() const;

    // Attack bar and acting
    float GetAttackTimer() const { return m_CurrentAttackTimer; }
    /// Points per second of battle time: Speed times the speed multiplier clamped to 0.1..10.
    float GetAttackTimerSpeed() const;
    float GetTimeToAttack() const;
    /// Advances by time seconds of battle time; true when it started a normal attack (real-time mode only).
    bool UpdateMonster(float time, bool autoAttack);
    /// The monster's turn: its normal attack; callback runs once the turn is over.
    void PerformAttack(BattleManager* bm, Callback callback);
    void AttackWasMade();
    void AttackWasCancelled(const Callback& doneCallback);
    void PerformCounterAttack(BattleManager* bm);
    void CounterAttackWasMade();
    bool WasCounterAttacking() const { return m_CounterAttacking; }
    bool DoIPerformAnyAction() const { return m_PerformingAttack || m_PerformingSuperAttack; }
    bool DoIPerformAutoAttack() const { return m_PerformingAttack; }
    bool IsPerformingSuperAttack() const { return m_PerformingSuperAttack; }
    bool WantsToPerformSuperAttack() const { return m_WantToPerformSuperAttack; }
    void ChangeAttackBar(int AttackChange);
    void ChargeAttackBarFully();
    void CalculateAttackBar();
    void SetDefaultTimers(bool resetTimers);
    virtual void SetAttackValueForAttack(float value);

    // Energy and super attack
    int GetSpellCooldown() const;
    int GetCurrentEnergy() const { return m_CurrentEnergyBar; }
    void AddEnergyBar(float k);
    void AddEnergyInt(int value);
    void ChangeAttackAndEnergyBar(int AttackChange, int EnergyChange);
    void ChangeEnergyBar(int EnergyChange);
    void CalculateEnergyBar();
    void ResetEnergyBar();
    float GetEnergyRatio() const;
    float GetEnergyTimerSpeed() const;
    void SetEnergyValueForSuperAttack(float value);
    void SetGestureForSuperAttack(GestureType type);
    GestureType GetSuperAttackGesture() const { return m_SuperAttack; }
    bool IsSuperPowerReady() const { return m_SuperAttack != GestureType::None; }
    void ReleaseGesture();
    /// False when the monster cannot act; otherwise the hub is asked to pause the steps for the cast.
    bool PerformSuperAttack(BattleManager* bm);
    void CheckForSuperAttackPerformance(BattleManager* bm);
    void SuperAttackWasPerformed();
    int m_LastRestoreIndex = 0;

    // Buffs held
    void AddBuff(BuffBase* buff);
    void BuffWasAdded(BuffBase& buff);
    void UpdateBuff(BuffBase& buff);
    void BuffWasRemoved(BuffBase& buff);
    void ClearHPBArBuffs();
    void ClearAllBuffs();
    bool StopBuff(const AttackLogic::ActionApplyBuff* creator);
    /// The buffs in the order they were added. Walk by index, re-reading the size: buffs may leave meanwhile.
    const std::vector<BuffBase*>& GetAllBuffs() const { return m_AllBuffs; }
    int GetPositiveEffectsCount() const;
    int GetNegativeEffectsCount() const;
    void DispellPositiveEffects(int count);
    void DispellNegativeEffects(int count);
    void DispellEffects(MonsterOnTheField* parent, int count);
    int ApplyBuffsToOutgoingDamage(int& damage, MonsterOnTheField* target);
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic);
    int ApplyBuffsToIncomingHeal(int& heal, MonsterOnTheField* parent);
    /// The species' passives played at once, then the rune-set buffs.
    void ApplyPassives();

    // Unit bar, labels and the model
    virtual IUnitBar* GetHPBar() const { return m_HPBar; }
    virtual void ShowHPBar(bool show);
    void UpdateHPBar();
    void UpdateBars();
    void UpdateBarHeight(bool force);
    void ShowText(ActionFlags flag);
    void ShowTextForAllFlags(int flags);
    void ShowExpText(int exp);
    void ShowNumber(int damage, bool heal);
    bool CanPlayAnimations() const { return !IsDead() && HasVisualAssets(); }
    bool HasDeathAnimation() const;
    void CheckAndApplyRunning();
    void SetRunningSpeed(float speed);
    glm::vec3 GetLocalPointForCast() const;
    float GetMobCastHeight() const { return 1.5f; }
    glm::vec3 GetPointForHead() const;
    float GetMobHeight() const;
    glm::vec3 GetLocalPosition() const;
    void SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation);
    std::string GetMyStatsString() const;

protected:
    virtual void MakeHPBar();
    void ApplyMonsterToBadge(MyMonster* monster);
    /// The body of a hit that the boss kind extends.
    bool TakeDamage(int& damage);

    IUnitBar* m_HPBar = nullptr;

private:
    void MyMonsterLevelChanged(MyMonster* monster, int deltaLevel);
    void MyMonsterQualityChanged(MyMonster* monster);
    void Subscribe();
    void Unsubscribe();
    /// Runs and forgets the pending done callback of a normal attack.
    void RunAttackCallback();
    void StartSkill(AttackType type, Callback done);
    void ReturnBuff(std::size_t index);
    void ClearActionFlags();

    int m_Hitpoints = 0;
    int m_CurrentEnergyBar = 0;
    GestureType m_SuperAttack = GestureType::None;
    int m_BattleLine = 1;
    std::array<float, CHARACTERISTIC_COUNT> m_BuffStats{};
    float m_CurrentAttackTimer = 0;
    std::array<std::uint8_t, static_cast<std::size_t>(MonsterState::Count)> m_StatesCounter{};
    int m_State = 0;
    std::vector<BuffBase*> m_ProvokeBuff;
    int m_TeamNumber = 0;
    BattleManager* m_BattleManager = nullptr;
    std::array<float, static_cast<std::size_t>(AdditionalStat::Count)> m_AdditionalStats{};
    Callback m_AttackCallback;
    bool m_CounterAttacking = false;
    bool m_PerformingSuperAttack = false;
    bool m_WantToPerformSuperAttack = false;
    bool m_PerformingAttack = false;
    int m_PreBattleLevel = 0;
    int m_PreBattleExperience = 0;
    float m_RunningSpeed = 0;
    std::vector<BuffBase*> m_AllBuffs;
    bool m_Subscribed = false;
};
