#pragma once

#include <string>
#include <unordered_map>

namespace Game
{
/// A language table: key → text. Keys are case-sensitive.
using LocalTable = std::unordered_map<std::string, std::string>;
} // namespace Game
