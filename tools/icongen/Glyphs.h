#pragma once

#include <string>
#include <string_view>

namespace IconGen
{

/// The SVG body of a named glyph drawn in the 64 x 64 box, in the colour `ink`; empty for an unknown name.
std::string Glyph(std::string_view name, std::string_view ink);

/// The frame shapes an icon can sit in: "round", "shield", "scroll", "hex".
bool IsFrame(std::string_view name);

} // namespace IconGen
