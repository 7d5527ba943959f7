/*
 * Converts between one separated JSON text and a vector of T. Reading splits the text and parses
 * it piece by piece; writing formats each element and joins the results, and both helpers choose
 * between text and number at compile time.
 */
#include "gamedata/converters/StringToListConverter.h"

#include "gamedata/converters/SplitText.h"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

namespace
{
template <class T>
T ParsePiece(const std::string& piece)
{
    if constexpr (std::is_same_v<T, std::string>)
        return piece;
    else
    {
        T value{};
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        // std::from_chars takes a minus sign but no plus sign, so "+5" is read from the '5' on.
        if (first < last && *first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, last, value);
        // std::from_chars succeeds on a numeric prefix, so end must also reach last; otherwise
        // "12x" would pass as 12.
        if (piece.empty() || error != std::errc() || end != last)
            throw std::invalid_argument(fmt::format("StringToListConverter: \"{}\" is not a number", piece));
        return value;
    }
}

template <class T>
std::string PieceText(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else
        return fmt::format("{}", value); // shortest form that reads back as the same value
}
} // namespace

template <class T>
std::vector<T> StringToListConverter<T>::ReadJson(const JsonValue& value) const
{
    std::vector<T> list;
    if (value.is_null())
        return list;
    // A value that is not text is read from its JSON form, so the bare number 5 gives the list
    // {5}.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (text.empty())
        return list;
    for (const auto piece : SplitText(text, m_EntitySeparator))
        list.push_back(ParsePiece<T>(std::string(piece)));
    return list;
}

template <class T>
JsonValue StringToListConverter<T>::WriteJson(const std::vector<T>& list) const
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            text += m_EntitySeparator;
        text += PieceText(list[i]);
    }
    return text;
}

// The member templates are defined in this .cpp, so another T needs its own line here to link.
template class StringToListConverter<int>;
template class StringToListConverter<std::int64_t>;
template class StringToListConverter<float>;
template class StringToListConverter<double>;
template class StringToListConverter<std::string>;

} // namespace Game::Utils::Json::Converters
