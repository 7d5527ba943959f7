#pragma once

// The rune configuration of the "Basic" list: main-stat kinds per slot, substat numbers and ranges, main-stat
// rules, the level-up table and the take-off prices.

#include "gamedata/json/JsonValue.h"
#include "player/balance/Price.h"
#include "player/monsters/MonsterTypes.h"
#include "player/runes/RuneTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct RunesBasicInfo
{
    /// 0 to 1.
    float m_RunePrefixChance = 0;
    float m_SellingRuneStarskoef = 0;
    float m_SellingRuneStatskoef = 0;
    float m_SellingRuneTypekoef = 0;
    float m_SellingRuneBasePrice = 0;
    /// Stored, not consulted: take-off prices come per grade.
    int m_TakeOffRunePrice = 0;
};

/// The range of a prefix or substat: the rolls 0 to 15 span from..to in 15 equal steps.
struct RuneCharacteristicExtraBonusRange
{
    RuneCharacteristicExtraBonusRange() = default;
    RuneCharacteristicExtraBonusRange(float from, float to) : m_From(from), m_To(to), step((to - from) / 15.0f) {}
    float GetRealValueForHiddenValue(int hidden) const { return m_From + step * static_cast<float>(hidden); }

    float m_From = 0;
    float m_To = 0;
    float step = 0;
};

/// A main-stat rule: value at level 0, increase per level, value at the maximum level.
struct RuneCharacteristicBonusInfo
{
    float m_Base = 0;
    float m_EachLevel = 0;
    float m_Max = 0;
};

/// The level-up entry of level L, used from L to L + 1.
class LevelUpInfo
{
public:
    LevelUpInfo(GeneralQuality rarity, int level, float chance, std::map<int, Price> prices)
        : Rarity(rarity), Level(level), Chance(chance), m_Price(std::move(prices))
    {
    }
    /// Throws std::invalid_argument for a grade without a price.
    const Price& GetPrice(int grade) const;
    const Price* FindPrice(int grade) const;

    GeneralQuality Rarity;
    int Level;
    float Chance;
    std::map<int, Price> m_Price;
};

class LevelUpsInfo
{
public:
    /// The number of entries: a rune at this level is upgraded no further.
    int GetMaxLevel() const { return static_cast<int>(m_Info.size()); }
    const LevelUpInfo* GetLevelUpInfo(int level) const;

    std::map<int, LevelUpInfo> m_Info;
};

class RunesInfo
{
public:
    using RunesBasicInfo = ::RunesBasicInfo;
    using RuneCharacteristicExtraBonusRange = ::RuneCharacteristicExtraBonusRange;
    using RuneCharacteristicBonusInfo = ::RuneCharacteristicBonusInfo;
    using LevelUpsInfo = ::LevelUpsInfo;

    const RunesBasicInfo* GetRunesBasicInfo() const { return m_RunesBasicInfo ? &*m_RunesBasicInfo : nullptr; }
    const std::vector<RuneCharacteristic>* GetCharacteristics(int slot) const;
    const RuneCharacteristicExtraBonusRange* GetExtraBonusRange(int grade, RuneCharacteristic kind) const;
    const RuneCharacteristicBonusInfo* GetBonusInfo(int grade, RuneCharacteristic kind) const;
    /// Throws std::invalid_argument "No extra bonus number for rarity ..." for a rarity without an entry.
    int GetExtraBonusesNumber(GeneralQuality rarity) const;
    const Price* GetTakeOffPrice(int grade) const;
    const LevelUpsInfo& GetLevelUpsInfo() const { return m_LevelUpsInfo; }

    /// Reads the "runes" node of the Basic list; throws on a node that does not read.
    static std::shared_ptr<const RunesInfo> Read(const Game::JsonValue& node);

    /// The configuration every rune reads; a newer Basic list installs its own. Empty before the first.
    static void Install(std::shared_ptr<const RunesInfo> info);
    static const RunesInfo& Installed();

    std::optional<RunesBasicInfo> m_RunesBasicInfo;
    std::map<int, std::vector<RuneCharacteristic>> m_CharacteristicsBySlot;
    std::map<int, std::map<RuneCharacteristic, RuneCharacteristicExtraBonusRange>> m_ExtraBonusPerLevel;
    std::map<int, std::map<RuneCharacteristic, RuneCharacteristicBonusInfo>> m_BonusPerLevel;
    std::map<GeneralQuality, int> m_ExtraBonusNumberByQuality;
    LevelUpsInfo m_LevelUpsInfo;
    std::map<int, Price> m_TakeOffPrice;
};
