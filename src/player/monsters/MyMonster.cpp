/*
 * Turns a shared monster kind into one individual monster: a pooled object with its own grade,
 * level, quality, experience and runes. The factories take an object from the pool, fill it and
 * compute its stats. The Change methods store a new value, recompute the stats and then tell the
 * owner's event manager; Evolve and AddExperience build on them. Stats are cached, so a change to
 * grade, level, quality or runes shows in them only after UpdateAllStats. Without an owner the
 * same changes raise no events.
 */
#include "player/monsters/MyMonster.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/SaveData.h"
#include "player/runes/Rune.h"
#include "player/runes/RuneSet.h"

#include <cmath>
#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Main::Rune;
using Game::Utils::Saves::MonsterSaveData;

MyMonster* MyMonster::Take()
{
    return InstantiatedClasses::Of<MyMonster>().Take<MyMonster>();
}

MyMonster* MyMonster::CreateMonster(Monster* monster, int grade, int level, GeneralQuality quality, int instanceId,
                                    PlayerInfo* info)
{
    MyMonster* made = Take();
    if (!made->InitWithData(monster, grade, level, quality, instanceId, info))
    {
        // A failed init hands the object straight back to the pool, so the caller gets either a
        // monster with a kind or nullptr.
        made->ReturnClass();
        return nullptr;
    }
    return made;
}

MyMonster* MyMonster::CreateMonster(const std::string& name, int grade, int level, GeneralQuality quality,
                                    int instanceId, PlayerInfo* info)
{
    MyMonster* made = Take();
    if (!made->InitWithData(name, grade, level, quality, instanceId, info))
    {
        made->ReturnClass();
        return nullptr;
    }
    return made;
}

MyMonster* MyMonster::CreateMonster(const MonsterSaveData& data, PlayerInfo* info)
{
    MyMonster* made = Take();
    // The result is not passed on: a record of an unknown kind still yields an object, with no
    // kind behind it. The getters below therefore test m_Monster.
    made->InitWithData(data, info);
    return made;
}

// The grade comes from the kind itself, and the level is 1, or the grade's maximum for kinds born
// there. Experience is not set here, since ClassWasActivated clears it.
MyMonster* MyMonster::SummonMonster(Monster* monster, int instanceId, GeneralQuality quality, PlayerInfo* info)
{
    if (!monster)
        return nullptr;
    MyMonster* made = Take();
    made->m_Monster = monster;
    made->m_InstanceId = instanceId;
    made->m_MyPlayer = info;
    const int grade = monster->GetNaturalGrade();
    made->m_Grade.SetValue(grade);
    made->m_Level.SetValue(monster->GetParams().IsBorthAtMaxLevel() ? MonstersManager::GetMaxLevelForGrade(grade) : 1);
    made->m_MonsterQuality.SetValue(static_cast<int>(quality));
    made->m_ActiveRunes = {};
    made->UpdateAllStats(true);
    return made;
}

bool MyMonster::InitWithData(Monster* monster, int grade, int level, GeneralQuality quality, int instanceId,
                             PlayerInfo* info)
{
    m_MyPlayer = info;
    m_Monster = monster;
    m_InstanceId = instanceId;
    if (!monster)
    {
        Engine::Log::Error("Monster Wasn't found> ");
        return false;
    }
    m_Grade.SetValue(grade);
    m_Level.SetValue(level);
    m_MonsterQuality.SetValue(static_cast<int>(quality));
    m_ActiveRunes = {};
    UpdateAllStats(true);
    return true;
}

bool MyMonster::InitWithData(const std::string& name, int grade, int level, GeneralQuality quality, int instanceId,
                             PlayerInfo* info)
{
    return InitWithData(MonstersManager::GetMonsterByName(name), grade, level, quality, instanceId, info);
}

bool MyMonster::InitWithData(const MonsterSaveData& data, PlayerInfo* info)
{
    m_MyPlayer = info;
    const std::string name = data.m_Name.value_or("");
    m_Monster = MonstersManager::GetMonsterByName(name);
    m_InstanceId = data.InstanceId;
    // A pooled object: even one of an unknown kind must carry its record's values, not a former holder's.
    SetData(data);
    if (!m_Monster)
    {
        Engine::Log::Error("Monster Wasn't found {}", name);
        return false;
    }
    UpdateAllStats(false);
    return true;
}

// Writes the fields directly instead of through the Change methods, so loading raises no change
// events and computes no stats; InitWithData does the latter afterwards.
void MyMonster::SetData(const MonsterSaveData& data)
{
    m_Level.SetValue(data.Level);
    m_Grade.SetValue(data.Grade);
    m_MonsterQuality.SetValue(data.MonsterQuality);
    m_Experience.SetValue(data.Experience);
    m_ActiveRunes = {};
    if (!data.ActiveRunes || !data.ActiveRunes->is_array())
        return;
    // A short array leaves the remaining slots free; entries past six are not slots.
    const JsonValue& runes = *data.ActiveRunes;
    for (std::size_t i = 0; i < runes.size() && i < RUNE_SLOTS; ++i)
    {
        // Each rune is read on its own, so one that fails leaves just its slot empty and the rest
        // still load.
        try
        {
            m_ActiveRunes[i] = Game::Main::RuneFromJson(runes[i]);
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("A worn rune of monster {} does not read: {}", data.InstanceId, error.what());
        }
    }
}

MonsterSaveData MyMonster::GetSaveData() const
{
    MonsterSaveData data;
    data.Grade = GetGrade();
    data.Level = GetLevel();
    data.Experience = GetExperience();
    data.InstanceId = m_InstanceId;
    data.m_Name = GetName();
    data.MonsterQuality = static_cast<int>(GetQuality());
    // Gets one entry per slot, empty ones included, because SetData takes the array position as
    // the slot.
    auto runes = std::make_shared<JsonValue>(JsonValue::array());
    for (const RunePtr& rune : m_ActiveRunes)
        runes->push_back(Game::Main::RuneToJson(rune));
    data.ActiveRunes = std::move(runes);
    return data;
}

// The event carries the signed difference, so going from 3 to 4 reports 1, and it goes out once
// the stats are new. Setting the current grade does nothing.
void MyMonster::ChangeMonsterGrade(int newGrade)
{
    const int old = GetGrade();
    if (old == newGrade)
        return;
    m_Grade.SetValue(newGrade);
    UpdateAllStats(true);
    if (m_MyPlayer)
        m_MyPlayer->GetEventManager().MyMonsterGradeChanged(this, newGrade - old);
}

void MyMonster::ChangeMonsterLevel(int newLevel)
{
    const int old = GetLevel();
    if (old == newLevel)
        return;
    m_Level.SetValue(newLevel);
    UpdateAllStats(true);
    if (m_MyPlayer)
        m_MyPlayer->GetEventManager().MyMonsterLevelChanged(this, newLevel - old);
}

void MyMonster::ChangeQuality(GeneralQuality quality)
{
    if (GetQuality() == quality)
        return;
    m_MonsterQuality.SetValue(static_cast<int>(quality));
    UpdateAllStats(true);
    if (m_MyPlayer)
        m_MyPlayer->GetEventManager().MyMonsterQualityChanged(this);
}

// The grade rises before the level drops, so listeners of the grade event see the new grade with
// the old level. MonsterEvolved follows when both are settled.
void MyMonster::Evolve()
{
    ChangeMonsterGrade(GetGrade() + 1);
    ChangeMonsterLevel(1);
    if (m_MyPlayer)
        m_MyPlayer->GetEventManager().MonsterEvolved(this);
}

void MyMonster::AwakeMonsterConfirmed()
{
    ChangeQuality(GeneralQuality::Epic);
    if (m_MyPlayer)
        m_MyPlayer->GetEventManager().MonsterAwakened(this);
}

bool MyMonster::IsReadyForEvolution() const
{
    return GetGrade() != MonstersManager::MaxGrades && GetLevel() >= GetMaxLevel();
}

int MyMonster::GetMaxLevel() const
{
    return MonstersManager::GetMaxLevelForGrade(GetGrade());
}

int MyMonster::GetMaxExperience() const
{
    return MonstersManager::GetExpForTheNextLevel(GetGrade(), GetLevel());
}

// Spends experience level by level, since the requirement is asked anew for each level. Starting
// from 30 with a gain of 240 and requirements of 100 and 150, the 270 pays for two levels and
// leaves 20. At the maximum level, or for a gain of 0, nothing happens.
void MyMonster::AddExperience(int deltaExp, bool sendEvent)
{
    const int maxLevel = GetMaxLevel();
    if (deltaExp == 0 || GetLevel() >= maxLevel)
        return;
    int experience = GetExperience() + deltaExp;
    m_PreviousLevel = GetLevel();
    while (GetLevel() < maxLevel)
    {
        const int requirement = MonstersManager::GetExpForTheNextLevel(GetGrade(), GetLevel());
        if (experience < requirement)
            break;
        experience -= requirement;
        // Raises a level event at each step, even when sendEvent is false; listeners still read
        // the old experience, which is replaced after the loop.
        ChangeMonsterLevel(GetLevel() + 1);
        // What is left over on reaching the maximum level is dropped.
        if (GetLevel() >= maxLevel)
            experience = 0;
    }
    m_Experience.SetValue(experience);
    if (sendEvent && m_MyPlayer)
        m_MyPlayer->GetEventManager().MyMonsterExpChanged(this, deltaExp);
}

int MyMonster::CalculateCharacteristics(Characteristic c) const
{
    return m_Monster ? m_Monster->GetCharacteristics(c, GetGrade(), GetLevel(), GetQuality()) : 0;
}

// Base values must be stored first, because the bonuses are computed from them.
void MyMonster::UpdateAllStats(bool notify)
{
    for (int c = 0; c < CHARACTERISTIC_COUNT; ++c)
        m_BaseStats[static_cast<std::size_t>(c)].SetValue(CalculateCharacteristics(static_cast<Characteristic>(c)));
    UpdateBonusStats(notify);
}

// These four stats take a set's value as plain points; the others take it as a percentage of the
// base.
bool MyMonster::IsAbsoluteValue(Characteristic c)
{
    return c == Characteristic::CriticalRating || c == Characteristic::CriticalDamage ||
           c == Characteristic::EffectResistance || c == Characteristic::EffectAccuracy;
}

// Recounts the worn runes per type and rebuilds each bonus from zero, so repeated calls do not
// pile up.
void MyMonster::UpdateBonusStats(bool notify)
{
    m_RunesCountPerType = {};
    for (const RunePtr& rune : m_ActiveRunes)
        if (rune)
        {
            const auto type = static_cast<std::size_t>(rune->GetRuneType());
            if (type < m_RunesCountPerType.size())
                ++m_RunesCountPerType[type];
        }
    for (int ci = 0; ci < CHARACTERISTIC_COUNT; ++ci)
    {
        const auto c = static_cast<Characteristic>(ci);
        const int base = GetBaseCharacteristics(c);
        int bonus = 0;
        for (const RunePtr& rune : m_ActiveRunes)
            if (rune)
                bonus += rune->GetBonusValue(c, base);
        for (int t = 1; t < RUNE_TYPE_COUNT; ++t)
        {
            const auto* set =
                dynamic_cast<const Game::Main::RuneSetCharacteristic*>(Rune::GetRuneSet(static_cast<RuneType>(t)));
            const int count = m_RunesCountPerType[static_cast<std::size_t>(t)];
            if (!set || set->m_Characteristic != c || set->m_RunesCount <= 0 || count < set->m_RunesCount)
                continue;
            // A set counts once per full group: 5 runes of a set of 2 count twice. With a value of
            // 15 and a base of 1000 that adds 15 * 2 * 1000 / 100 = 300, or 30 points for an
            // absolute stat. Integer division cuts fractions.
            const int multiple = count / set->m_RunesCount;
            bonus += IsAbsoluteValue(c) ? set->m_Value * multiple : set->m_Value * multiple * base / 100;
        }
        m_BonusStats[Index(c)].SetValue(bonus);
    }
    if (notify && m_MyPlayer)
        m_MyPlayer->GetEventManager().MyMonsterStatsChanged(this);
}

// Uses base stats only, so runes do not change it. Hitpoints are divided by the table's
// coefficient: 1500 at 15 counts as 100. The coefficient is 0 before any grades arrive, hence the
// check.
int MyMonster::GetMonsterBasePower() const
{
    const int hpKoeff = MonstersManager::GetHPKoeff();
    const int hp = hpKoeff != 0 ? GetBaseCharacteristics(Characteristic::Hitpoints) / hpKoeff : 0;
    return GetBaseCharacteristics(Characteristic::Defense) + GetBaseCharacteristics(Characteristic::Attack) + hp;
}

MyMonster::RunePtr MyMonster::GetRune(int slot) const
{
    return slot >= 1 && slot <= RUNE_SLOTS ? m_ActiveRunes[static_cast<std::size_t>(slot - 1)] : nullptr;
}

// A rune already in the slot is replaced without a word; CanPutOnRune tells beforehand. With
// updateStats false the cached stats stay old until a later update, so several runes can share
// one.
void MyMonster::PutOnRune(RunePtr rune, bool updateStats)
{
    if (!rune || rune->Slot() < 1 || rune->Slot() > RUNE_SLOTS)
    {
        Engine::Log::Error("A rune without a monster slot cannot be worn");
        return;
    }
    m_ActiveRunes[static_cast<std::size_t>(rune->Slot() - 1)] = std::move(rune);
    if (updateStats)
        UpdateAllStats(true);
}

MyMonster::RunePtr MyMonster::TakeOffRune(int slot)
{
    RunePtr taken;
    if (slot >= 1 && slot <= RUNE_SLOTS)
        taken = std::move(m_ActiveRunes[static_cast<std::size_t>(slot - 1)]);
    UpdateAllStats(true);
    return taken;
}

VeskErrors MyMonster::CanPutOnRune(const Rune& rune) const
{
    return GetRune(rune.Slot()) ? VeskErrors::AlreadyHasRuneInThisSlot : VeskErrors::NoError;
}

VeskErrors MyMonster::CanTakeOffRune(int slot) const
{
    return GetRune(slot) ? VeskErrors::NoError : VeskErrors::NoRuneInThisSlot;
}

VeskErrors MyMonster::CanTakeOffRune(const Rune* rune) const
{
    return GetRuneSlot(rune) < 0 ? VeskErrors::ThisRuneIsNotActive : VeskErrors::NoError;
}

// Compares addresses, so an equal rune that is another object is not found. The result counts from
// 0, unlike the slot numbers GetRune takes.
int MyMonster::GetRuneSlot(const Rune* rune) const
{
    if (!rune)
        return -1;
    for (std::size_t i = 0; i < m_ActiveRunes.size(); ++i)
        if (m_ActiveRunes[i].get() == rune)
            return static_cast<int>(i);
    return -1;
}

// Reads the counts left by the last UpdateBonusStats. A complete set gives its buff once, however
// many full groups are worn.
std::vector<BuffType> MyMonster::GetRuneSetBuffs() const
{
    std::vector<BuffType> buffs;
    for (int t = 1; t <= 10; ++t)
    {
        const auto* set = dynamic_cast<const Game::Main::RuneSetBuff*>(Rune::GetRuneSet(static_cast<RuneType>(t)));
        if (set && m_RunesCountPerType[static_cast<std::size_t>(t)] >= set->m_RunesCount)
            buffs.push_back(set->m_BuffType);
    }
    return buffs;
}

namespace
{
// Names are returned by reference, so the answer for a missing kind needs an object that outlives
// the call.
const std::string NO_NAME;
}

const std::string& MyMonster::GetName() const
{
    return m_Monster ? m_Monster->GetName() : NO_NAME;
}

const std::string& MyMonster::GetNameForLocalization() const
{
    return m_Monster ? m_Monster->GetParams().AssetName : NO_NAME;
}

ElementType MyMonster::GetElementType() const
{
    return m_Monster ? m_Monster->GetElementType() : ElementType::None;
}
MobType MyMonster::GetMonsterType() const
{
    return m_Monster ? m_Monster->GetMobType() : MobType::None;
}
float MyMonster::GetMonsterSizeScale() const
{
    return m_Monster ? m_Monster->GetParams().m_Scale : 1.0f;
}
float MyMonster::GetMaterialScale() const
{
    return m_Monster ? m_Monster->GetMaterialScale() : 1.0f;
}
// Either the role or a boss scale above 1 makes a boss, so a kind of another role can serve as
// one.
bool MyMonster::IsBoss() const
{
    return GetMonsterType() == MobType::Boss || m_BossScale > 1.0f;
}

// Clears two values that neither SummonMonster nor the init from a kind sets; without this a
// reused object would start with a former holder's experience.
void MyMonster::ClassWasActivated()
{
    ReusableClass::ClassWasActivated();
    m_BossScale = 0;
    m_Experience.SetValue(0);
}

// Drops the owner, the kind and the runes, so an idle pooled object keeps no rune alive.
void MyMonster::ClassWasDeactivated()
{
    ReusableClass::ClassWasDeactivated();
    m_MyPlayer = nullptr;
    m_Monster = nullptr;
    m_ActiveRunes = {};
}
