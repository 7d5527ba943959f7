#pragma once

#include <string>
#include <string_view>

namespace Game::Utils::Json
{

/// UTF-8 text to UTF-16 little-endian bytes (surrogate pairs above U+FFFF, no byte-order mark).
/// Throws std::runtime_error on malformed UTF-8.
std::string Utf8ToUtf16Le(std::string_view utf8);
/// The reverse. Throws std::runtime_error on an odd length or an unpaired surrogate.
std::string Utf16LeToUtf8(std::string_view bytes);

} // namespace Game::Utils::Json
