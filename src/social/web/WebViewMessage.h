#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace VeskNet
{

/// A message of the page to the game: the page opens an address "orvandel://path?key=value&...", whose path names
/// the message and whose query holds its arguments, percent-decoded once.
struct WebViewMessage
{
    static constexpr std::string_view SCHEME = "orvandel";

    std::string path;
    std::map<std::string, std::string> args;

    /// Nothing for an address of another scheme; an address without a path gives an empty path.
    static std::optional<WebViewMessage> FromAddress(std::string_view address);
};

} // namespace VeskNet
