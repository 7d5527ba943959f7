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

} // namespace Game::Utils::Json
