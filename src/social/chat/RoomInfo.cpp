/*
 * Reads the occupant count a server puts in parentheses in a room's name.
 */
#include "social/chat/RoomInfo.h"

#include <charconv>

namespace Game::Network::Chat
{

int RoomInfo::CountFromName(std::string_view name)
{
    const std::size_t open = name.find('(');
    const std::size_t close = name.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return 0;
    // In "gl_1 (12)" the brackets are at 5 and 8, so this takes two characters from 6: "12".
    const std::string_view digits = name.substr(open + 1, close - open - 1);
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole text must be consumed: "(12a)" and "()" both give 0.
    return error == std::errc() && end == digits.data() + digits.size() ? count : 0;
}

} // namespace Game::Network::Chat
