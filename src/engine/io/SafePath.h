#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine
{

/// Resolves a name from outside (a list, a server, a file) under root. Refused: an empty name, an absolute one, a
/// ".." part, a NUL byte or a backslash, and any name whose existing part leads out of root through a symlink.
/// The result need not exist.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name);

} // namespace Engine
