#pragma once

#include "foundation/assets/ReusableClass.h"
#include "foundation/types/BuffType.h"
#include "foundation/util/ProtectedInt.h"
#include "foundation/util/VeskErrors.h"
#include "player/monsters/MonsterTypes.h"
#include "player/runes/RuneTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Game::Main
{
class Rune;
}
namespace Game::Utils::Saves
{
class MonsterSaveData;
}

class Monster;
class PlayerInfo;

/// One concrete monster: a kind at a grade, level and quality, with its experience, six rune slots and computed
/// stats. Owned monsters belong to the profile; enemies and previews have no owner and instance id 0. Pooled:
/// taken by the factories below and given back by whoever holds it.
class MyMonster : public ReusableClass
{
public:
    using RunePtr = std::shared_ptr<Game::Main::Rune>;
    static constexpr int RUNE_SLOTS = 6;

    // Factories; nullptr (the object back in its pool) when the kind is unknown.
    static MyMonster* CreateMonster(Monster* monster, int grade, int level, GeneralQuality quality, int instanceId,
                                    PlayerInfo* info);
    static MyMonster* CreateMonster(const std::string& name, int grade, int level, GeneralQuality quality,
                                    int instanceId, PlayerInfo* info);
    /// From the save file; the object is returned even without a kind, and the caller decides.
    static MyMonster* CreateMonster(const Game::Utils::Saves::MonsterSaveData& data, PlayerInfo* info);
    /// At the kind's natural grade, level 1 (a Mascot_Light at its maximum level).
    static MyMonster* SummonMonster(Monster* monster, int instanceId, GeneralQuality quality, PlayerInfo* info);

    bool InitWithData(Monster* monster, int grade, int level, GeneralQuality quality, int instanceId, PlayerInfo* info);
    bool InitWithData(const std::string& name, int grade, int level, GeneralQuality quality, int instanceId,
                      PlayerInfo* info);
    bool InitWithData(const Game::Utils::Saves::MonsterSaveData& data, PlayerInfo* info);
    /// Level, grade, quality, experience and worn runes; no stat refresh.
    void SetData(const Game::Utils::Saves::MonsterSaveData& data);
    /// The stored form: what SetData reads.
    Game::Utils::Saves::MonsterSaveData GetSaveData() const;

    // Grade, level and quality; owned monsters announce each change.
    void ChangeMonsterGrade(int newGrade);
    void ChangeMonsterLevel(int newLevel);
    void ChangeQuality(GeneralQuality quality);
    /// The level only, without stats or events (save migrations).
    void SetLevel(int level) { m_Level.SetValue(level); }
    void Evolve();
    void AwakeMonsterConfirmed();
    bool IsReadyForEvolution() const;
    bool IsAwakened() const { return GetQuality() != GeneralQuality::Common; }

    int GetGrade() const { return m_Grade.Value(); }
    int GetLevel() const { return m_Level.Value(); }
    GeneralQuality GetQuality() const { return static_cast<GeneralQuality>(m_MonsterQuality.Value()); }
    int GetExperience() const { return m_Experience.Value(); }
    int GetPreviousLevel() const { return m_PreviousLevel; }
    int GetMaxLevel() const;
    bool IsMaxLevel() const { return GetLevel() == GetMaxLevel(); }
    int GetMaxExperience() const;

    /// Levels up while the experience reaches the next requirement; surplus at the maximum level is lost.
    void AddExperience(int deltaExp, bool sendEvent);

    // Stats
    void UpdateAllStats(bool notify);
    void UpdateBonusStats(bool notify);
    int CalculateCharacteristics(Characteristic c) const;
    int GetBaseCharacteristics(Characteristic c) const { return m_BaseStats[Index(c)].Value(); }
    int GetBonusCharacteristics(Characteristic c) const { return m_BonusStats[Index(c)].Value(); }
    int GetFullCharacteristics(Characteristic c) const
    {
        return GetBaseCharacteristics(c) + GetBonusCharacteristics(c);
    }
    static bool IsAbsoluteValue(Characteristic c);
    int GetMonsterBasePower() const;

    // Runes; slots 1 to 6
    RunePtr GetRune(int slot) const;
    const std::array<RunePtr, RUNE_SLOTS>& GetActiveRunes() const { return m_ActiveRunes; }
    /// Into the rune's own slot, replacing what is there.
    void PutOnRune(RunePtr rune, bool updateStats);
    RunePtr TakeOffRune(int slot);
    VeskErrors CanPutOnRune(const Game::Main::Rune& rune) const;
    VeskErrors CanTakeOffRune(int slot) const;
    VeskErrors CanTakeOffRune(const Game::Main::Rune* rune) const;
    /// 0 to 5, or -1 when this monster does not wear that rune.
    int GetRuneSlot(const Game::Main::Rune* rune) const;
    void MonsterRuneWasUpgraded() { UpdateAllStats(true); }
    /// The buffs of the buff sets worn in full, once each, for the battle to apply as passives.
    std::vector<BuffType> GetRuneSetBuffs() const;
    int GetRunesCountOfType(RuneType type) const { return m_RunesCountPerType[static_cast<std::size_t>(type)]; }

    // Kind and owner
    Monster* GetMonster() const { return m_Monster; }
    int GetInstanceId() const { return m_InstanceId; }
    PlayerInfo* GetPlayerInfo() const { return m_MyPlayer; }
    /// The kind name; empty without a kind.
    const std::string& GetName() const;
    const std::string& GetNameForLocalization() const;
    ElementType GetElementType() const;
    MobType GetMonsterType() const;
    float GetMonsterSizeScale() const;
    float GetMaterialScale() const;
    bool IsBoss() const;
    float GetBossScale() const { return m_BossScale; }
    void SetBossScale(float scale) { m_BossScale = scale; }

    void ClassWasActivated() override;
    void ClassWasDeactivated() override;

private:
    static std::size_t Index(Characteristic c) { return static_cast<std::size_t>(c); }
    static MyMonster* Take();

    Monster* m_Monster = nullptr;
    int m_InstanceId = 0;
    Game::Utils::Types::ProtectedInt m_Grade{1};
    Game::Utils::Types::ProtectedInt m_Level{1};
    Game::Utils::Types::ProtectedInt m_Experience;
    Game::Utils::Types::ProtectedInt m_MonsterQuality;
    int m_PreviousLevel = 0;
    float m_BossScale = 0;
    std::array<Game::Utils::Types::ProtectedInt, CHARACTERISTIC_COUNT> m_BaseStats{};
    std::array<Game::Utils::Types::ProtectedInt, CHARACTERISTIC_COUNT> m_BonusStats{};
    std::array<RunePtr, RUNE_SLOTS> m_ActiveRunes{};
    std::array<int, RUNE_TYPE_COUNT> m_RunesCountPerType{};
    PlayerInfo* m_MyPlayer = nullptr;
};
