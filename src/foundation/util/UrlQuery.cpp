#include "foundation/util/UrlQuery.h"

namespace Game::Utils
{

namespace
{

int FromHex(char c)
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

std::string PercentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 2 < text.size() && FromHex(text[i + 1]) >= 0 && FromHex(text[i + 2]) >= 0)
        {
            out += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
            i += 2;
        }
        else
            out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

std::map<std::string, std::string> ParseQuery(std::string_view url)
{
    std::map<std::string, std::string> pairs;
    const auto start = url.find('?');
    if (start == std::string_view::npos)
        return pairs;
    std::string_view query = url.substr(start + 1);
    query = query.substr(0, query.find('#'));
    while (!query.empty())
    {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty())
            continue;
        const auto equals = pair.find('=');
        pairs.emplace(PercentDecode(pair.substr(0, equals)),
                      equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1)));
    }
    return pairs;
}

} // namespace Game::Utils
