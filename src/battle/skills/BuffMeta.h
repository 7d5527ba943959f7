#pragma once

#include "battle/skills/DamageCalculator.h"
#include "foundation/assets/AssetPathInfo.h"
#include "foundation/types/BuffType.h"
#include "gamedata/json/JsonValue.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The definition of a buff that a skill action applies: its kind, effect, formula and named parameters, read from
/// the action's "buff" object. Aliased as AttackLogic::ActionApplyBuff::BuffMeta.
class BuffMeta
{
public:
    using Value = std::variant<float, std::string>;

    BuffType BufType = BuffType::Stun;
    std::optional<AssetPathInfo> AssetInfo;
    std::optional<::DamageCalculator> DamageCalculator;
    /// The parameters in list order: a number or a text each.
    std::vector<std::pair<std::string, Value>> Params;

    bool HasParam(const std::string& name) const { return Find(name) != nullptr; }
    /// 0 when absent or not a number.
    int GetInt(const std::string& name) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    /// Empty when absent or not a text.
    std::optional<std::string> GetParam(const std::string& name) const;
    void Print() const;

    static BuffMeta Read(const Game::JsonValue& json);

private:
    const Value* Find(const std::string& name) const;
};
