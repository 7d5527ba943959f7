#pragma once

#include <string_view>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// The pieces between every separator, empty ones included: "a,,b" gives "a", "", "b"; "" gives one empty piece.
inline std::vector<std::string_view> SplitText(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t stop = text.find(separator, start);
        pieces.push_back(text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos)
            return pieces;
        start = stop + 1;
    }
}

} // namespace Game::Utils::Json::Converters
