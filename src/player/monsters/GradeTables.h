#pragma once

// The grade tables built from the "Grades" list: per grade the levels, experience curves, prices and, per
// natural grade, the stat tables. MonstersManager answers every numeric question about monsters from them.

#include "player/balance/Price.h"
#include "player/monsters/MonsterTypes.h"

#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

namespace Game::Models
{
struct GradesMeta;
struct GradeLevelInfo;
} // namespace Game::Models

class Monster;

/// One characteristic of one mob type: a straight line from level 1 to the grade's maximum level.
struct OneCharacteristic
{
    float m_ValueLevel1 = 0;
    float m_ValueLevelMax = 0;
    int m_MaxLevel = 0;

    void Update(float level1, float levelMax, int maxLevel);
    /// Unrounded.
    float GetFinalValue(int level) const;
    std::string MyToString() const;
};

struct BasicCharacteristics
{
    std::array<OneCharacteristic, CHARACTERISTIC_COUNT> m_AllCharacteristics{};

    int GetRoundCharacteristics(Characteristic characteristic, int level) const;
    void Print() const;
};

/// The stat table of one grade for kinds of one natural grade.
struct GradeStats
{
    /// Indexed by MobType; entry None stays empty.
    std::array<BasicCharacteristics, MOB_TYPE_COUNT> m_CharacteristicsForMobType{};
    int m_MaxScores = 0;
    int m_MinScores = 0;

    int GetFinalScores(int level, int maxLevel) const;
    void Print() const;
};

/// One grade g.
class GradeParams
{
public:
    void Update(const Game::Models::GradeLevelInfo& info);
    /// The grade's curve without the global scale, unrounded.
    float GetExpForNextLevel(int level) const;
    float GetExpForMonsterAsMaterialPrivate(int level) const;
    float GetExpForKilledMonsterPrivate(int level) const;
    void Print() const;

    int m_MaxLevel = 0;
    int m_AmountOfMonsterToEvolve = 0;
    /// Keys 1 to g.
    std::map<int, GradeStats> m_StatsDependingOnNaturalGrade;
    std::vector<Monster*> m_MonsterWithCurrentNaturalGrade;
    std::map<ElementType, std::vector<Monster*>> m_MonsterWithCurrentNaturalGradeByType;
    float m_Exp_A = 0;
    float m_Exp_B = 0;
    float m_Exp_C = 0;
    int Exp_For_PowerUp_Level_1 = 0;
    int Exp_For_PowerUp_Level_Max = 0;
    int Exp_For_Kill_Level_1 = 0;
    int Exp_For_Kill_Level_Max = 0;
    Price m_EvolvePrice;
    /// Entry i: one material of this grade for a target of grade i + 1.
    std::array<Price, 6> m_PowerUpPrice{};
    /// First index ElementType, second the awakening price number - 1; empty rows until a list gives them.
    std::array<std::vector<Price>, ELEMENT_COUNT> m_AwakePrice{};
};

/// All grades and the game-wide experience scales.
class Grades
{
public:
    static constexpr int MaxGrades = 6;

    /// Checks the whole list first; a list that lacks a grade, a mob type or a characteristic, or whose ratios
    /// would divide by zero, is refused with an error and leaves the tables as they were.
    bool Update(const Game::Models::GradesMeta& meta);

    GradeParams* Find(int grade);
    const GradeParams* Find(int grade) const;
    /// The stat table of grade for natural grade n; nullptr when there is none.
    const GradeStats* FindStats(int grade, int naturalGrade) const;
    int GetGradesCount() const { return static_cast<int>(m_Grades.size()); }

    std::map<int, GradeParams> m_Grades;
    std::array<std::vector<Monster*>, MOB_TYPE_COUNT> m_MonstersByType{};
    std::array<float, KILL_MODE_COUNT> ExperienceScale{};
    float ExperienceScale_Global = 0;
    float ExperienceScale_Player = 0;
    float ExperienceScale_PowerUp = 0;
    float ExperienceScale_Story = 0;
    float Exp_A = 0;
    float Exp_B = 0;
    float Exp_C = 0;
    /// The random factor of a kill's Magic: x the minimum, y the maximum.
    glm::vec2 MagicRandomRange{0.0f};
    int m_HPKoeff = 0;
    int m_MaxOfflineMatches = 0;
    int m_OfflineMatchDuration = 0;
    /// The awakening stat bonus of "general".
    int m_Awakening = 0;

private:
    void BuildStats(const Game::Models::GradesMeta& meta);
};
