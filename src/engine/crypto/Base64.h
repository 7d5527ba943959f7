#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Crypto
{

/// Standard Base64 with padding and no line breaks. Bytes travel in std::string.
std::string Base64Encode(std::string_view bytes);
/// Nothing when text is not Base64 (bad character, bad length or padding).
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace Engine::Crypto
