#pragma once

// One entry of the "Monsters" list: a monster kind's element, role, natural grade, model, skills and stat
// coefficients, read straight from the list's JSON array.

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/monsters/MonsterTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Models
{

struct MonsterParams
{
    ::ElementType ElementType = ::ElementType::Fire;
    ::MobType MobType = ::MobType::Attack;
    std::string Name;
    int m_AwakenedHP = 0;
    int m_AwakenedATK = 0;
    int m_AwakenedDEF = 0;
    int m_NaturalGrade = 0;
    int m_AwakePriceNumber = 1;
    /// Negative: never drawn at random nor listed by grade.
    int m_DropPlace = 0;
    std::string AssetFolder;
    std::string AssetName;
    std::vector<std::string> Attacks;
    float m_Scale = 1;

    /// Only the Material kind "Mascot_Light" is born at its grade's maximum level.
    bool IsBorthAtMaxLevel() const { return MobType == ::MobType::Material && Name == "Mascot_Light"; }
    /// Takes over name, element, role and asset of a newer definition; everything else stays.
    void Update(const MonsterParams& newer);
    void Print() const;
};

struct MonsterMeta
{
    std::map<Characteristic, float> CharacteristicKoeff;
    MonsterParams Params;

    /// Takes over the newer definition's coefficients and its parameters as MonsterParams::Update does.
    void Update(const MonsterMeta& newer);
    void Print() const;

    static MonsterMeta Read(const JsonValue& entry);
    JsonValue Write() const;
};

using MonsterMetaList = std::vector<MonsterMeta>;

/// The whole list; throws when it does not read (no array, wrong kinds, a characteristic named twice).
std::shared_ptr<const MonsterMetaList> ReadMonsterMetaList(const JsonValue& value);
/// The loader's reader of the "Monsters" list.
inline Game::Network::ListObject ReadMonstersList(const JsonValue& value)
{
    return Game::Network::ListObject::Of(ReadMonsterMetaList(value));
}

} // namespace Game::Models
