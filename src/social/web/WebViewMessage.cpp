/*
 * Splits an address opened by the page into a decoded path and its query arguments; an address
 * with another scheme gives nothing.
 */
#include "social/web/WebViewMessage.h"

#include "foundation/util/UrlQuery.h"

namespace VeskNet
{

std::optional<WebViewMessage> WebViewMessage::FromAddress(std::string_view address)
{
    const std::string prefix = std::string(SCHEME) + "://";
    if (!address.starts_with(prefix))
        return std::nullopt;
    const std::string_view rest = address.substr(prefix.size());
    std::string_view path = rest.substr(0, rest.find_first_of("?#"));
    // Trimmed before decoding, so an encoded slash at the end remains part of the path.
    while (path.ends_with('/'))
        path.remove_suffix(1);
    WebViewMessage message;
    message.path = Game::Utils::PercentDecode(path);
    message.args = Game::Utils::ParseQuery(rest);
    return message;
}

} // namespace VeskNet
