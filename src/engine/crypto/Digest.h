#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto
{

/// Raw digests, as bytes in a std::string.
std::string HmacSha1(std::string_view key, std::string_view data); ///< 20 bytes
std::string Sha256(std::string_view data);                         ///< 32 bytes
/// Lower-case hexadecimal.
std::string ToHex(std::string_view bytes);

} // namespace Engine::Crypto
