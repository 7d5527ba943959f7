/*
 * Builds an icon as one SVG text from a recipe. IconSvg checks the names, then joins a gradient,
 * the frame, the glyph and the badge in that order; later shapes cover earlier ones. Any unknown
 * name throws before a picture is returned.
 */
#include "IconSvg.h"

#include "Glyphs.h"

#include <fmt/format.h>
#include <stdexcept>

namespace IconGen
{

namespace
{

// Expects a name that IsFrame has accepted, since whatever is not matched here becomes a scroll.
// The fill refers to the gradient "g" that IconSvg defines, so the two ids must stay the same.
std::string Frame(const std::string& name)
{
    constexpr const char* RIM = R"svg(fill="url(#g)" stroke="#1a1410" stroke-width="4" stroke-linejoin="round")svg";
    if (name == "round")
        return fmt::format(R"svg(<circle cx="32" cy="32" r="27" {}/>)svg", RIM);
    if (name == "shield")
        return fmt::format(R"svg(<path d="M32 4 L58 12 C58 36 50 52 32 60 C14 52 6 36 6 12 Z" {}/>)svg", RIM);
    if (name == "hex")
        return fmt::format(R"svg(<path d="M32 4 L56 18 V46 L32 60 L8 46 V18 Z" {}/>)svg", RIM);
    // A scroll: the parchment between two rods of the frame's colour.
    return fmt::format(R"svg(<rect x="12" y="10" width="40" height="44" rx="4" fill="#f4e6c0" stroke="#2a1a06" )svg"
                       R"svg(stroke-width="4"/><rect x="6" y="5" width="52" height="10" rx="5" {0}/>)svg"
                       R"svg(<rect x="6" y="49" width="52" height="10" rx="5" {0}/>)svg",
                       RIM);
}

// No badge is a valid choice and adds nothing, unlike a misspelt one, which throws.
std::string Badge(const std::string& badge)
{
    if (badge.empty())
        return {};
    if (badge == "up")
        return R"svg(<circle cx="50" cy="50" r="11" fill="#2fa84a" stroke="#0a2a10" stroke-width="3"/>)svg"
               R"svg(<path d="M50 43 L56 51 H52 V57 H48 V51 H44 Z" fill="#ffffff"/>)svg";
    if (badge == "down")
        return R"svg(<circle cx="50" cy="50" r="11" fill="#d0352c" stroke="#2a0a08" stroke-width="3"/>)svg"
               R"svg(<path d="M50 57 L56 49 H52 V43 H48 V49 H44 Z" fill="#ffffff"/>)svg";
    throw std::runtime_error("unknown badge \"" + badge + "\"");
}

} // namespace

std::string IconSvg(const IconRecipe& recipe)
{
    if (!IsFrame(recipe.frame))
        throw std::runtime_error("unknown frame \"" + recipe.frame + "\"");
    // Glyph reports an unknown name by an empty string, which is turned into an error here so that
    // no icon comes out blank.
    const std::string glyph = Glyph(recipe.glyph, recipe.ink);
    if (glyph.empty())
        throw std::runtime_error("unknown glyph \"" + recipe.glyph + "\"");
    // Glyphs are drawn for the full box; on a scroll they shrink to the parchment.
    const char* place = recipe.frame == "scroll" ? R"svg( transform="translate(12 12) scale(0.625)")svg" : "";
    // On a scroll the 64 units of a glyph shrink to 64 * 0.625 = 40 and start at 12, so they span
    // 12 to 52, the width of the parchment, and the centre 32 stays at 32. The badge stands
    // outside the scaled group and keeps its size and corner.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)svg"
                       R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" )svg"
                       R"svg(stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)svg"
                       "{}<g{}>{}</g>{}</svg>\n",
                       recipe.top, recipe.bottom, Frame(recipe.frame), place, glyph, Badge(recipe.badge));
}

} // namespace IconGen
