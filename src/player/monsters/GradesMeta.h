#pragma once

// The "Grades" list: everything that depends on a monster's grade, read straight from its JSON object.

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/monsters/MonsterTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Models
{

struct GradesGeneralInfo
{
    int Awakening = 0;
    int TotalBase = 0;
    int TotalNatGrade = 0;
    int HpKoef = 0;
    float ExperienceScale_Default = 0;
    float ExperienceScale_Idle = 0;
    float ExperienceScale_Offline = 0;
    float ExperienceScale_Boss = 0;
    float ExperienceScale_Global = 0;
    float ExperienceScale_Player = 0;
    float ExperienceScale_PowerUp = 0;
    float ExperienceScale_Story = 0;
    int MaxOfflineMatches = 0;
    int OfflineMatchDuration = 0;
    float Magic_Min = 0;
    float Magic_Max = 0;
    float Exp_A = 0;
    float Exp_B = 0;
    float Exp_C = 0;

    void Print() const;
};

/// One mob type's coefficient per characteristic.
class GradeMobTypeKoeffsInfo
{
public:
    GradeMobTypeKoeffsInfo() = default;
    explicit GradeMobTypeKoeffsInfo(std::map<Characteristic, int> koeffs) : Koeffs(std::move(koeffs)) {}
    /// 0 when the characteristic is missing.
    int GetValue(Characteristic ch) const;
    bool Has(Characteristic ch) const { return Koeffs.contains(ch); }
    void Print() const;

    std::map<Characteristic, int> Koeffs;
};

class GradesKoeffsInfo
{
public:
    GradesKoeffsInfo() = default;
    explicit GradesKoeffsInfo(std::map<MobType, GradeMobTypeKoeffsInfo> mobTypes) : MobTypes(std::move(mobTypes)) {}
    /// nullptr when the mob type is missing.
    const GradeMobTypeKoeffsInfo* GetKoeffs(MobType type) const;
    void Print() const;

    std::map<MobType, GradeMobTypeKoeffsInfo> MobTypes;
};

struct GradeLevelInfo
{
    /// One awakening price row; 0 leaves the resource out.
    struct GradeLevelAwakeInfo
    {
        int PriceStoneElement = 0;
        int PriceStoneMagic = 0;
        std::string MyToString() const;
    };

    float NextPrev = 0;
    float MaxMin = 0;
    int MaxLevel = 0;
    int MonstersToEvolve = 0;
    float Exp_A = 0;
    float Exp_B = 0;
    float Exp_C = 0;
    int Exp_For_PowerUp_Level_1 = 0;
    int Exp_For_PowerUp_Level_Max = 0;
    int Exp_For_Kill_Level_1 = 0;
    int Exp_For_Kill_Level_Max = 0;
    int Price_Evolve = 0;
    int Price_PowerUp = 0;
    /// Absent when the list has no "awake".
    std::optional<std::vector<GradeLevelAwakeInfo>> Awake;

    void Print() const;
};

class GradesLevelsInfo
{
public:
    GradesLevelsInfo() = default;
    explicit GradesLevelsInfo(std::vector<std::pair<int, GradeLevelInfo>> levels) : Levels(std::move(levels)) {}
    /// nullptr when the grade is missing.
    const GradeLevelInfo* GetLevelInfo(int level) const;
    void Print() const;

    /// In list order; a later key of the same grade replaces the earlier entry in its place.
    std::vector<std::pair<int, GradeLevelInfo>> Levels;
};

struct GradesMeta
{
    GradesGeneralInfo GeneralInfo;
    std::optional<GradesKoeffsInfo> KoeffsInfo;
    std::optional<GradesLevelsInfo> LevelsInfo;

    void Print() const;

    /// Throws on text that does not read as the list (wrong JSON kinds, a grade key that is no integer).
    static std::shared_ptr<const GradesMeta> Read(const JsonValue& value);
    /// The loader's reader of the "Grades" list.
    static Game::Network::ListObject ReadList(const JsonValue& value)
    {
        return Game::Network::ListObject::Of(Read(value));
    }
    JsonValue Write() const;
};

} // namespace Game::Models
