#pragma once

#include "gamedata/GameDataSettings.h"

#include <string>
#include <string_view>

namespace Game::Utils::Json
{

/// DES in CBC mode with PKCS7 padding (1 to 8 bytes, a whole block when the length is already a multiple of 8).
/// A fresh cipher state is made for every call.
std::string DesCbcEncrypt(std::string_view plain, const GameDataSettings::Bytes8& key,
                          const GameDataSettings::Bytes8& iv);
/// Throws std::runtime_error when the length is no whole number of blocks or the padding is not valid PKCS7.
std::string DesCbcDecrypt(std::string_view cipher, const GameDataSettings::Bytes8& key,
                          const GameDataSettings::Bytes8& iv);

/// Base64 with the standard alphabet, "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
/// Throws std::runtime_error on a character outside the alphabet or a bad length.
std::string Base64Decode(std::string_view text);

} // namespace Game::Utils::Json
