#pragma once

#include "foundation/util/ProtectedInt.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/json/JsonValue.h"
#include "player/monsters/MonsterTypes.h"
#include "player/runes/RuneTypes.h"
#include "player/runes/RunesInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Main
{

class Rune;
class RuneSet;

/// One stat of a rune: the main stat holds an absolute value; a prefix or substat holds a roll 0..15 in a range.
class RuneStat
{
public:
    /// A main stat; the value is rounded as the game rounds.
    RuneStat(RuneCharacteristic kind, float absoluteValue);
    /// A prefix or substat; without a range its value is 0.
    RuneStat(RuneCharacteristic kind, const RuneCharacteristicExtraBonusRange* range, int hidden);

    RuneCharacteristic Characteristic;

    float Value() const;
    int GetHiddenValue() const { return m_HiddenValue.Value(); }
    bool HasRange() const { return m_RuneStats.has_value(); }
    bool IsPercentageCharacteristic() const;
    bool IsSameCharacteristic(::Characteristic ch) const;
    /// Sets the absolute value, rounded.
    void LevelUp(float value);
    bool operator==(const RuneStat& other) const;

private:
    Game::Utils::Types::ProtectedInt m_AbsoluteValue;
    std::optional<RuneCharacteristicExtraBonusRange> m_RuneStats;
    Game::Utils::Types::ProtectedInt m_HiddenValue;
};

/// The two numbers a rune is saved and synchronised as.
struct PackedRune
{
    std::int32_t m_Int = 0;
    std::int64_t m_Long = 0;

    std::shared_ptr<Rune> Unpack() const;
    /// {"ri", "rl"}.
    JsonValue ToJson() const;
    /// Throws when ri or rl is missing or no whole number.
    static PackedRune FromJson(const JsonValue& value);
};

/// A rune a monster wears in one of its six slots. Runes carry no id: storage and slots hold the objects.
class Rune
{
public:
    using RuneStat = Game::Main::RuneStat;
    using PackedRune = Game::Main::PackedRune;
    /// The remembered-chance draw of an upgrade: (chance in percent, rune grade) -> success.
    using UpgradeDraw = std::function<bool(float chance, int grade)>;
    static constexpr int MAX_SUBSTATS = 8;

    Rune(int grade, GeneralQuality rarity, int slot, int level, RuneType runeType, RuneStat mainStat,
         std::optional<RuneStat> prefixStat, std::vector<RuneStat> substats);

    /// With the installed configuration; nullptr (and an error logged) when it has a gap for this rune.
    static std::shared_ptr<Rune> GenerateRune(GeneralQuality rarity, int grade, int slot, RuneType runeType);

    int Grade() const { return m_Grade.Value(); }
    int Level() const { return m_Level.Value(); }
    GeneralQuality Rarity() const { return static_cast<GeneralQuality>(m_Rarity.Value()); }
    int Slot() const { return m_Slot; }
    ::RuneType GetRuneType() const { return m_RuneType; }
    const RuneStat& MainStat() const { return m_MainStat; }
    const std::optional<RuneStat>& PrefixStat() const { return m_PrefixStat; }
    const std::vector<RuneStat>& Substats() const { return m_Substats; }
    bool HasPrefixStat() const { return m_PrefixStat.has_value(); }

    /// What the rune adds to a monster's characteristic of that base value.
    int GetBonusValue(::Characteristic ch, int baseValue) const;
    /// Magic paid for selling the rune.
    int GetSellingPrice() const;

    /// One upgrade attempt; the caller has already taken the price.
    VeskErrors LevelUp(const UpgradeDraw& draw);
    void LevelUpRuneConfirmed();
    /// The main-stat value one level on, unrounded.
    float GetNextLevelMainPropertyValue() const;

    PackedRune Pack() const;
    static std::shared_ptr<Rune> Unpack(const PackedRune& packed);

    /// Builds the ten set bonuses; called with every Basic-list install.
    static void PrepareRuneSets();
    /// nullptr for None, Count or before the first install.
    static const RuneSet* GetRuneSet(::RuneType type);

private:
    /// The main-stat value at a level under the installed rule; 0 without a rule.
    static float MainValueAt(int grade, RuneCharacteristic kind, int level);

    Game::Utils::Types::ProtectedInt m_Grade;
    Game::Utils::Types::ProtectedInt m_Level;
    Game::Utils::Types::ProtectedInt m_Rarity;
    int m_Slot;
    ::RuneType m_RuneType;
    RuneStat m_MainStat;
    std::optional<RuneStat> m_PrefixStat;
    std::vector<RuneStat> m_Substats;
};

/// The rune JSON form: the packed object, or null for none.
JsonValue RuneToJson(const std::shared_ptr<Rune>& rune);
std::shared_ptr<Rune> RuneFromJson(const JsonValue& value);

} // namespace Game::Main
