#pragma once

#include "player/runes/RuneTypes.h"

#include <string_view>

namespace Game::Utils
{

/// The short names by which the lists write rune stat kinds ("HP+", "CritRate%").
class RuneCharacteristicHelper
{
public:
    /// Exact and case-sensitive; any other text throws std::invalid_argument "Wrong rune characteristic: ...".
    static RuneCharacteristic FromShort(std::string_view text);
    static std::string_view ToShort(RuneCharacteristic kind);
    static bool IsPercentageCharacteristic(RuneCharacteristic kind)
    {
        return kind == RuneCharacteristic::HPPercent || kind == RuneCharacteristic::ATKPercent ||
               kind == RuneCharacteristic::DEFPercent;
    }
};

} // namespace Game::Utils
