/*
 * Turns a glyph name and a colour into a piece of SVG, and tells which frame names exist. The
 * drawings are format strings in one constant table, searched from the top; the ink replaces each
 * "{0}" while the rims and other details keep their fixed colours. The text returned has no <svg>
 * element of its own, so the caller has to place it inside one. No state is kept between calls.
 */
#include "Glyphs.h"

#include <array>
#include <fmt/format.h>
#include <utility>

namespace IconGen
{

namespace
{

/// Each glyph is one or more paths; "{0}" stands for the ink. Filled shapes get a dark rim so they read on any frame.
// One glyph a line, however long its path.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> GLYPHS = {
    {
        {"flame",
         R"svg(<path d="M32 12 C38 22 46 27 46 38 C46 47 40 52 32 52 C24 52 18 47 18 38 C18 31 24 28 25 20 C29 25 29 29 31 31 C34 25 34 18 32 12 Z" fill="{0}" stroke="#2a1206" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"drop",
         R"svg(<path d="M32 12 C38 24 46 31 46 40 C46 48 40 53 32 53 C24 53 18 48 18 40 C18 31 26 24 32 12 Z" fill="{0}" stroke="#06203a" stroke-width="3"/>)svg"},
        {"wind",
         R"svg(<path d="M14 26 H38 A6 6 0 1 0 32 20 M14 34 H46 A6 6 0 1 1 40 40 M14 42 H30" fill="none" stroke="{0}" stroke-width="5" stroke-linecap="round"/>)svg"},
        {"leaf",
         R"svg(<path d="M16 48 C16 26 30 16 48 16 C48 36 38 48 16 48 Z M16 48 L38 26" fill="{0}" stroke="#142a06" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"sun",
         R"svg(<circle cx="32" cy="32" r="9" fill="{0}" stroke="#3a2a00" stroke-width="3"/><path d="M32 12 V18 M32 46 V52 M12 32 H18 M46 32 H52 M18 18 L22 22 M42 42 L46 46 M46 18 L42 22 M18 46 L22 42" stroke="{0}" stroke-width="4" stroke-linecap="round"/>)svg"},
        {"moon",
         R"svg(<path d="M38 14 A18 18 0 1 0 50 40 A14 14 0 1 1 38 14 Z" fill="{0}" stroke="#140a2a" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"star",
         R"svg(<path d="M32 13 L37 26 L51 27 L40 36 L44 50 L32 42 L20 50 L24 36 L13 27 L27 26 Z" fill="{0}" stroke="#3a1d00" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"heart",
         R"svg(<path d="M32 50 C14 38 14 26 20 21 C25 17 30 19 32 24 C34 19 39 17 44 21 C50 26 50 38 32 50 Z" fill="{0}" stroke="#3a0612" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"cross",
         R"svg(<path d="M27 16 H37 V27 H48 V37 H37 V48 H27 V37 H16 V27 H27 Z" fill="{0}" stroke="#063a12" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"sword",
         // A broad blade, guard, grip and pommel in one outlined shape: thin strokes vanish at 32 px.
         R"svg(<path d="M29.5 41.5 L49.3 21.7 L51 13 L42.3 14.7 L22.5 34.5 Z M20 28.5 L16.5 32 L32 47.5 L35.5 44 Z M22.7 38.2 L17.4 43.5 L20.5 46.7 L25.8 41.3 Z M12.7 47.5 A3.8 3.8 0 1 0 20.3 47.5 A3.8 3.8 0 1 0 12.7 47.5 Z" fill="{0}" stroke="#1a1a1a" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"shield",
         R"svg(<path d="M32 13 L47 19 C47 34 42 44 32 51 C22 44 17 34 17 19 Z" fill="{0}" stroke="#101a2a" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"boot",
         R"svg(<path d="M22 14 H34 V36 L46 40 C49 41 49 50 46 50 H20 Z M14 24 H20 M12 32 H20" fill="{0}" stroke="#1a1206" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>)svg"},
        {"eye",
         R"svg(<path d="M12 32 C20 20 44 20 52 32 C44 44 20 44 12 32 Z" fill="{0}" stroke="#101010" stroke-width="3"/><circle cx="32" cy="32" r="6" fill="#101010"/>)svg"},
        {"bolt",
         R"svg(<path d="M36 12 L20 36 H31 L27 52 L44 28 H33 Z" fill="{0}" stroke="#2a2000" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"spiral",
         R"svg(<path d="M32 32 m0 -3 a3 3 0 1 1 -3 3 a6 6 0 0 1 6 -6 a9 9 0 0 1 9 9 a12 12 0 0 1 -12 12 a15 15 0 0 1 -15 -15 a18 18 0 0 1 18 -18" fill="none" stroke="{0}" stroke-width="4" stroke-linecap="round"/>)svg"},
        {"sleep",
         R"svg(<path d="M18 22 H30 L18 36 H30 M34 32 H44 L34 44 H44" fill="none" stroke="{0}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>)svg"},
        {"mute",
         R"svg(<path d="M16 26 H24 L34 18 V46 L24 38 H16 Z" fill="{0}" stroke="#101010" stroke-width="3" stroke-linejoin="round"/><path d="M40 26 L50 38 M50 26 L40 38" stroke="#d02020" stroke-width="4" stroke-linecap="round"/>)svg"},
        {"taunt",
         R"svg(<path d="M32 14 L36 40 H28 Z" fill="{0}" stroke="#2a0606" stroke-width="3" stroke-linejoin="round"/><circle cx="32" cy="47" r="4" fill="{0}" stroke="#2a0606" stroke-width="2"/>)svg"},
        {"skull",
         R"svg(<path d="M32 14 C44 14 50 21 50 30 C50 36 46 39 44 40 V48 H20 V40 C18 39 14 36 14 30 C14 21 20 14 32 14 Z" fill="{0}" stroke="#101010" stroke-width="3" stroke-linejoin="round"/><circle cx="25" cy="31" r="4" fill="#101010"/><circle cx="39" cy="31" r="4" fill="#101010"/>)svg"},
        {"counter",
         R"svg(<path d="M18 34 A14 14 0 1 1 32 46" fill="none" stroke="{0}" stroke-width="5" stroke-linecap="round"/><path d="M10 32 L18 42 L26 32 Z" fill="{0}"/>)svg"},
        {"mirror", R"svg(<path d="M18 14 H46 V50 H18 Z" fill="{0}" stroke="#101a2a" stroke-width="3"/><path d="M24 38 L40 22 M24 28 L30 22" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>)svg"},
        {"lock",
         R"svg(<path d="M22 30 V24 A10 10 0 0 1 42 24 V30" fill="none" stroke="{0}" stroke-width="5"/><rect x="17" y="30" width="30" height="20" rx="3" fill="{0}" stroke="#101010" stroke-width="3"/>)svg"},
        {"ankh",
         R"svg(<path d="M32 30 C24 24 26 14 32 14 C38 14 40 24 32 30 Z M32 30 V52 M22 36 H42" fill="none" stroke="{0}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>)svg"},
        {"broken",
         R"svg(<path d="M32 50 C14 38 14 26 20 21 C25 17 30 19 32 24 C34 19 39 17 44 21 C50 26 50 38 32 50 Z" fill="{0}" stroke="#3a0612" stroke-width="3" stroke-linejoin="round"/><path d="M32 24 L28 32 L35 38 L31 48" fill="none" stroke="#101010" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"fist",
         R"svg(<rect x="18" y="22" width="28" height="22" rx="6" fill="{0}" stroke="#1a1006" stroke-width="3"/><path d="M25 22 V32 M32 22 V32 M39 22 V32" stroke="#1a1006" stroke-width="3"/>)svg"},
        {"feather",
         R"svg(<path d="M46 14 C30 16 20 30 20 46 L46 14 Z" fill="{0}" stroke="#101010" stroke-width="3" stroke-linejoin="round"/><path d="M16 50 L36 26" stroke="#101010" stroke-width="3" stroke-linecap="round"/>)svg"},
        {"gauge",
         R"svg(<path d="M14 42 A18 18 0 0 1 50 42" fill="none" stroke="{0}" stroke-width="6" stroke-linecap="round"/><path d="M32 42 L42 26" stroke="#101010" stroke-width="4" stroke-linecap="round"/><circle cx="32" cy="42" r="4" fill="#101010"/>)svg"},
        {"bomb",
         R"svg(<circle cx="30" cy="38" r="13" fill="{0}" stroke="#101010" stroke-width="3"/><path d="M38 28 L44 20 M44 20 L50 16 M46 14 L48 20" stroke="#ffb020" stroke-width="3" stroke-linecap="round"/>)svg"},
        {"fang",
         R"svg(<path d="M18 18 H46 L40 24 L36 48 L32 26 L28 48 L24 24 Z" fill="{0}" stroke="#2a0606" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"again",
         R"svg(<path d="M20 22 H40 L34 16 M44 42 H24 L30 48" fill="none" stroke="{0}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>)svg"},
        {"coin",
         R"svg(<circle cx="32" cy="32" r="16" fill="{0}" stroke="#3a2a00" stroke-width="3"/><path d="M32 22 V42 M27 27 H36 A4 4 0 0 1 36 35 H28 A4 4 0 0 0 28 43 H37" fill="none" stroke="#3a2a00" stroke-width="3"/>)svg"},
        {"trophy",
         R"svg(<path d="M22 14 H42 V26 C42 34 36 38 32 38 C28 38 22 34 22 26 Z M32 38 V46 M24 50 H40 M22 18 H14 C14 26 18 28 22 28 M42 18 H50 C50 26 46 28 42 28" fill="{0}" stroke="#3a2a00" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"flag",
         R"svg(<path d="M20 12 V52" stroke="#3a2a00" stroke-width="4" stroke-linecap="round"/><path d="M22 14 H48 L42 23 L48 32 H22 Z" fill="{0}" stroke="#3a2a00" stroke-width="3" stroke-linejoin="round"/>)svg"},
        {"book",
         R"svg(<path d="M14 18 C22 14 28 16 32 20 C36 16 42 14 50 18 V48 C42 44 36 46 32 50 C28 46 22 44 14 48 Z M32 20 V50" fill="{0}" stroke="#1a1006" stroke-width="3" stroke-linejoin="round"/>)svg"},
    }};
// clang-format on

} // namespace

// Both arguments are only read during the call, and the result is a string of its own, so the
// caller may drop them afterwards. The ink goes into the fill and stroke attributes as given,
// without a check or escaping, so it has to be a colour that SVG understands, such as "#ffffff".
// For "sun" it lands in two places, the disc and the rays; for "wind" it is the stroke of an
// unfilled line.
std::string Glyph(std::string_view name, std::string_view ink)
{
    // The name must match exactly, case included, and the first match wins, so a second entry with
    // the same name would not be reached. The table's size is written out: an entry beyond it does
    // not compile, so the number grows with the list. A number that is too large does compile and
    // leaves pairs with an empty name and an empty body at the end. The body is chosen at run
    // time, hence fmt::runtime, and its format is checked only when that glyph is asked for. A
    // literal brace in a drawing would have to be doubled.
    for (const auto& [key, body] : GLYPHS)
        if (key == name)
            return fmt::format(fmt::runtime(body), ink);
    // An unknown name is no error at this level. IconSvg relies on the empty string to tell it
    // apart and throws with the name in the message, so an entry in the table must not have an
    // empty body.
    return {};
}

// Frame names and glyph names are separate sets: "shield" is in both, and a recipe may use the two
// together or apart.
bool IsFrame(std::string_view name)
{
    // Has to agree with Frame in IconSvg.cpp, which draws the scroll for any name it has no branch
    // for. A name added only here would pass the check and come out as a scroll; a branch added
    // only there would not be reached, since IconSvg rejects the name first. The comparison is
    // exact, so "Round" and the empty string are both refused.
    return name == "round" || name == "shield" || name == "scroll" || name == "hex";
}

} // namespace IconGen
