#include "social/web/WebViewMessage.h"

namespace VeskNet
{

namespace
{

int HexValue(char c)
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
        const char c = text[i];
        if (c == '+')
            out += ' ';
        else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0)
        {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        }
        else
            out += c;
    }
    return out;
}

std::optional<WebViewMessage> WebViewMessage::FromAddress(std::string_view address)
{
    const std::string prefix = std::string(SCHEME) + "://";
    if (!address.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = address.substr(prefix.size());
    WebViewMessage message;
    const std::size_t query = rest.find('?');
    std::string_view path = rest.substr(0, query);
    while (path.ends_with('/'))
        path.remove_suffix(1);
    message.path = PercentDecode(path);
    if (query == std::string_view::npos)
        return message;
    std::string_view pairs = rest.substr(query + 1);
    if (const std::size_t hash = pairs.find('#'); hash != std::string_view::npos)
        pairs = pairs.substr(0, hash);
    while (!pairs.empty())
    {
        const std::size_t amp = pairs.find('&');
        const std::string_view pair = pairs.substr(0, amp);
        pairs = amp == std::string_view::npos ? std::string_view() : pairs.substr(amp + 1);
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        const std::string key = PercentDecode(pair.substr(0, eq));
        message.args[key] = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    }
    return message;
}

} // namespace VeskNet
