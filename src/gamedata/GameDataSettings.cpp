#include "gamedata/GameDataSettings.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game
{

namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

GameDataSettings::Bytes8 GameDataSettings::ParseHex(std::string_view text, std::string_view settingName)
{
    Bytes8 bytes{};
    if (text.size() != bytes.size() * 2)
        throw std::invalid_argument(
            fmt::format("setting \"{}\" needs 16 hexadecimal digits, got {} characters", settingName, text.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument(
                fmt::format("setting \"{}\" holds a character that is no hexadecimal digit", settingName));
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::string GameDataSettings::ToHex(const Bytes8& bytes)
{
    std::string text;
    for (auto b : bytes)
        text += fmt::format("{:02x}", b);
    return text;
}

} // namespace Game
