#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

/// One code point of a text with the style its markup gives it.
struct StyledChar
{
    char32_t codePoint = 0;
    bool bold = false;
    bool colored = false; ///< color replaces the text's own colour
    glm::vec4 color{1.0f};
};

/// Reads a text with nested `<color=#rrggbbaa>`, `<color=#rrggbb>`, `<color=name>` and `<b>` markup into styled
/// code points. A tag that is not well formed, and a closing tag with nothing open, stay in the text as written.
/// With markup off every character is literal (texts typed by other players).
std::vector<StyledChar> ParseMarkup(std::string_view text, bool markup, bool bold = false);

/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("orange", "yellow", ...); nothing when unknown.
std::optional<glm::vec4> ParseMarkupColor(std::string_view value);

} // namespace Engine
