/*
 * Converts between rune stat kinds and their short list names through one table, where a name's
 * position is the enum value of its kind.
 */
#include "player/runes/RuneCharacteristicHelper.h"

#include <stdexcept>
#include <string>

namespace Game::Utils
{

namespace
{
// Keeps the order of RuneCharacteristic: "CritRate%" stands at index 7, the value of
// CritRatePercent.
constexpr std::string_view SHORT_NAMES[] = {"HP+",  "HP%",       "ATK+",     "ATK%",       "DEF+",      "DEF%",
                                            "SPD+", "CritRate%", "CritDmg%", "EffectRES%", "EffectACC%"};
}

RuneCharacteristic RuneCharacteristicHelper::FromShort(std::string_view text)
{
    for (std::size_t i = 0; i < std::size(SHORT_NAMES); ++i)
        if (SHORT_NAMES[i] == text)
            return static_cast<RuneCharacteristic>(i);
    throw std::invalid_argument("Wrong rune characteristic: " + std::string(text));
}

std::string_view RuneCharacteristicHelper::ToShort(RuneCharacteristic kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // Count (11) equals the table size and gives an empty view; a negative value wraps to a huge
    // index and does too.
    return index < std::size(SHORT_NAMES) ? SHORT_NAMES[index] : std::string_view();
}

} // namespace Game::Utils
