#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/profile/ResourceType.h"

#include <array>
#include <span>

class PlayerInfo;
namespace Game::Main
{
class EventManager;
}

/// The player's remembered chances: every draw with memory adds its nominal chances here on each attempt and takes
/// a whole chance from the outcome given, so that a long-missed outcome grows ever more likely. Saved with the
/// profile; every change is announced on the owner's bus.
class SavedDropChances
{
public:
    /// Resource memories are stored as whole thousandths.
    static constexpr int ChancePrecisionResources = 1000;
    static constexpr int GRADES = 6;
    static constexpr int QUALITIES = 5;

    void SetPlayerInfo(PlayerInfo* player) { m_PlayerInfo = player; }

    float GetAwakenedChance() const { return m_AwakenedChance; }
    void SetAwakenedChance(float value);
    float GetMonsterChance() const { return m_MonsterChance; }
    void AddMonsterChance(float chance);
    float GetRuneChance() const { return m_RuneChance; }
    void AddRuneChance(float chance);
    /// The resource memory in units of the kind.
    float GetDropChance(ResourceType type) const;
    void AddResourcesChance(ResourceType type, float chance);

    /// The remembering draw over nominal percentages and their memory; indices beyond the shorter of the two are
    /// not drawn. Raises nothing.
    static int GetRandomValue(std::span<const float> originalChances, std::span<float> savedChances);
    /// A summon grade index 0..5, drawn against the memory of its kind of offer.
    int GetRandomSummon(std::span<const float> originalChances);
    /// A GeneralQuality index.
    int GetRandomRuneQuality(std::span<const float> originalChances);
    /// A grade from 1.
    int GetRandomRuneGrade(std::span<const float> originalChances);
    bool IsRuneUpgradeSucceeded(float originalChance, int grade);

    std::span<const float> SummonChances(int kind) const;
    std::span<const float> RuneQualityChances() const { return m_RuneQualityChances; }
    std::span<const float> RuneGradeChances() const { return m_RuneGradeChances; }
    std::span<const float> RuneUpgradeChances() const { return m_RuneUpgradeChances; }
    std::span<const int> ResourcesChances() const { return m_ResourcesChances; }

    /// The save form, members in the save file's order.
    Game::JsonValue ToJson() const;
    /// Reads the save form; missing or short arrays are padded with 0 and values that are no finite number read
    /// as 0, so that a damaged memory cannot spoil every later draw.
    static SavedDropChances FromJson(const Game::JsonValue& value);

private:
    Game::Main::EventManager* Bus() const;

    std::array<float, GRADES> m_SummonChances1{};
    std::array<float, GRADES> m_SummonChances2{};
    std::array<float, GRADES> m_SummonChances3{};
    float m_AwakenedChance = 0.0f;
    std::array<int, RESOURCE_KINDS> m_ResourcesChances{};
    float m_MonsterChance = 0.0f;
    std::array<float, QUALITIES> m_RuneQualityChances{};
    std::array<float, GRADES> m_RuneGradeChances{};
    std::array<float, GRADES> m_RuneUpgradeChances{};
    float m_RuneChance = 0.0f;
    PlayerInfo* m_PlayerInfo = nullptr;
};
