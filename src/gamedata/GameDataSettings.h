#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game
{

/// The game-data settings that the app fills from its settings file. The key and vector open every encrypted
/// text of the game (built-in lists, the list cache, the save file and the journal); the build encrypts the
/// built-in lists with the same values.
struct GameDataSettings
{
    using Bytes8 = std::array<std::uint8_t, 8>;

    static constexpr Bytes8 DEFAULT_KEY = {0x3a, 0x7e, 0x51, 0xc0, 0x9d, 0x24, 0xb8, 0x6f};
    static constexpr Bytes8 DEFAULT_IV = {0xe4, 0xc8, 0x93, 0x7b, 0x5a, 0x06, 0xd1, 0xf2};

    Bytes8 m_Key = DEFAULT_KEY;
    Bytes8 m_Iv = DEFAULT_IV;
    /// Root address of the content server ("https://host"); empty means unset, and an unset host is never asked.
    std::string m_ContentServer;

    /// Reads 16 hexadecimal digits, first byte first. Throws std::invalid_argument naming the setting otherwise.
    static Bytes8 ParseHex(std::string_view text, std::string_view settingName);
    static std::string ToHex(const Bytes8& bytes);
};

} // namespace Game
