#pragma once

#include <string>

namespace IconGen
{

/// One generated icon: a frame filled with a gradient from `top` to `bottom`, a glyph in `ink` over it and, for the
/// buffs that raise or lower a value, an arrow in the corner.
struct IconRecipe
{
    std::string frame = "round";
    std::string top = "#8090a0";
    std::string bottom = "#404850";
    std::string glyph;
    std::string ink = "#ffffff";
    /// "", "up" or "down".
    std::string badge;
};

/// The 64 x 64 SVG picture; throws std::runtime_error naming what is unknown.
std::string IconSvg(const IconRecipe& recipe);

} // namespace IconGen
