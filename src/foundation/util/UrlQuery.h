#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Game::Utils
{

/// Decodes %XX and '+' once; a broken escape stays as it is.
std::string PercentDecode(std::string_view text);

/// The percent-decoded name and value pairs of an address's query (after '?', up to '#'); the first of a repeated
/// name wins.
std::map<std::string, std::string> ParseQuery(std::string_view url);

} // namespace Game::Utils
