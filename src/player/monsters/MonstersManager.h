#pragma once

// The static catalogue of monster kinds and the grade tables, with every formula that reads them.

#include "player/monsters/GradeTables.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonsterTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Game::Models
{
struct GradesMeta;
}

class Monster;
class MyMonster;

class MonstersManager
{
public:
    using Grades = ::Grades;
    using GradeParams = ::GradeParams;
    using GradeStats = ::GradeStats;
    using BasicCharacteristics = ::BasicCharacteristics;
    using OneCharacteristic = ::OneCharacteristic;
    using MobType = ::MobType;
    using Characteristic = ::Characteristic;
    using KillMode = ::KillMode;

    static constexpr int MaxGrades = 6;
    static constexpr int AttackTime = 100;

    // Installers, in the order grades, monsters.
    /// Builds the tables; a list that cannot build them is refused and changes nothing.
    static bool PrepareGrades(const Game::Models::GradesMeta& meta);
    /// Installs or merges the templates; refused whole (changing nothing) before any grade tables, or when a
    /// kind name repeats.
    static bool PrepareMonsters(const Game::Models::MonsterMetaList& list);
    static void AddOneMonster(std::shared_ptr<Monster> monster);
    /// Forgets every template and table (tests start from an empty catalogue).
    static void Reset();

    // Lookups
    /// After the "_Fire" mapping; nullptr when unknown.
    static Monster* GetMonsterByName(const std::string& name);
    static std::string ReplaceNameWithFire(const std::string& name);
    static const std::vector<Monster*>& GetAllMonstersWithGrade(int grade);
    static const std::vector<Monster*>& GetAllMonstersWithGrade(int grade, ElementType elementType);
    static bool IsCloseGrade(int monsterGrade, int grade) { return grade - 2 <= monsterGrade && monsterGrade <= grade; }
    static std::size_t GetMonstersCount();

    // Random picks; nullptr when there is nothing to pick.
    /// type: one flag per element; none or empty allows every element.
    static Monster* GetRandomMonster(int naturalGrade, std::span<const std::uint8_t> type);
    static Monster* GetRandomMonsterForTheFrontLine(int grade);
    static Monster* GetRandomMonsterForTheBackLine(int grade);
    static Monster* GetRandomMonster(int num, int grade);
    static Monster* GetRandomMonsterFrom2Lists(const std::vector<Monster*>& first, const std::vector<Monster*>& second,
                                               int grade);
    static const std::vector<Monster*>& GetMonstersOfMobType(MobType type);

    // Grade tables; an unknown grade answers 0 or no price.
    static const Grades* GetGrades();
    static int GetMaxLevelForGrade(int grade);
    static int GetAmountOfMonstersToEvolve(int grade);
    static int GetHPKoeff();
    static float GetPlayerExpScale();
    static float GetExpScaleForStory();
    static int GetAwakening();
    static float GetMonsterCharacteristics(Characteristic characteristic, MobType type, int grade, int level,
                                           int naturalGrade);
    static const Price* GetEvolvePrice(int targetGrade);
    static const Price* GetPowerUpPrice(int targetGrade, int materialGrade);
    static const Price* GetAwakePrice(const Monster& monster);

    // Experience and rewards
    static int GetExpForTheNextLevel(int grade, int level);
    static int GetExpForThePlayerNextLevel(int level);
    /// The same, unrounded: the curve the balance holder follows past its table.
    static float GetExpForThePlayerNextLevelUnrounded(int level);
    static int GetExpForMonsterAsMaterial(const MyMonster& monster);
    static int GetExpForMonsterAsMaterial(int grade, int level);
    /// Each monster of the wave as (grade, level).
    static int GetExpForMonstersWave(std::span<const std::pair<int, int>> monsters, KillMode mode);
    static int GetMagicForMonster(const MyMonster& monster, KillMode mode, float timeScale);
    static int GetExpForOffline(long long duration, int& killedMonsters);
    /// The first occupied slot absorbs the rounding; outExp (when not empty) gets each slot's gain.
    static void ShareExpAmongMonsters(std::span<MyMonster* const> activatedMonsters, int exp, std::span<int> outExp);
    static void CalculateScaledMonsterParams(int grade, int level, int naturalGrade, float scale, int& finalGrade,
                                             int& finalLevel);
};
