#pragma once

#include "engine/io/Files.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine
{

/// Where the game keeps its files: `orvandel/` under the XDG data, config and state folders, or all three under one
/// root given with --data-dir.
struct DataFolders
{
    std::filesystem::path data;   ///< saves and caches
    std::filesystem::path config; ///< settings and preferences
    std::filesystem::path state;  ///< logs, the lock file

    /// From XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME and HOME, with the XDG defaults for unset or relative
    /// values. getEnv is replaceable for tests.
    static DataFolders FromEnvironment(const std::function<const char*(const char*)>& getEnv = nullptr);
    /// data/, config/ and state/ under root.
    static DataFolders UnderRoot(const std::filesystem::path& root);

    /// Creates the three folders.
    FileStatus Create() const;
};

} // namespace Engine
