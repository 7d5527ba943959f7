#pragma once

#include <string_view>

namespace Game::Utils::Json
{

/// How deep a document read from outside may nest its arrays and objects. Copying, writing and comparing a JSON
/// value recurse once a level, so a document nested a hundred thousand deep (a few hundred kilobytes of brackets)
/// would end the program there; none of the game's documents comes near this.
inline constexpr int MAX_JSON_NESTING = 128;

/// Whether a JSON text nests its arrays and objects deeper than limit, counting brackets outside strings. A text
/// that is no JSON at all may answer either way: the parser tells that.
bool NestsDeeperThan(std::string_view text, int limit = MAX_JSON_NESTING);

} // namespace Game::Utils::Json
