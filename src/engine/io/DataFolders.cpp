/*
 * Works out the data, config and state folders from the environment or from one given root, and
 * creates them on request. The two factories only compute paths and touch nothing on disk; Create
 * makes the folders, so it must succeed before files can be written there.
 */
#include "engine/io/DataFolders.h"

#include <cstdlib>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
constexpr const char* APP_FOLDER = "orvandel";

/// The XDG rule: a variable counts only when set to an absolute path.
fs::path XdgBase(const std::function<const char*(const char*)>& getEnv, const char* variable, const fs::path& home,
                 const char* fallback)
{
    // With home /home/ann, a relative XDG_DATA_HOME such as "data" is ignored and gives
    // /home/ann/.local/share.
    const char* value = getEnv(variable);
    if (value && *value && fs::path(value).is_absolute())
        return value;
    return home / fallback;
}
} // namespace

DataFolders DataFolders::FromEnvironment(const std::function<const char*(const char*)>& getEnv)
{
    // An empty function, the default argument, selects the real environment.
    const auto env = getEnv ? getEnv : [](const char* name) -> const char* { return std::getenv(name); };
    const char* home = env("HOME");
    // Without a usable HOME the fallbacks hang off the current directory.
    const fs::path homePath = home && *home ? fs::path(home) : fs::current_path();
    DataFolders folders;
    folders.data = XdgBase(env, "XDG_DATA_HOME", homePath, ".local/share") / APP_FOLDER;
    folders.config = XdgBase(env, "XDG_CONFIG_HOME", homePath, ".config") / APP_FOLDER;
    folders.state = XdgBase(env, "XDG_STATE_HOME", homePath, ".local/state") / APP_FOLDER;
    return folders;
}

DataFolders DataFolders::UnderRoot(const fs::path& root)
{
    return DataFolders{root / "data", root / "config", root / "state"};
}

FileStatus DataFolders::Create() const
{
    // Stops at the first failure; folders made before it stay.
    for (const fs::path* folder : {&data, &config, &state})
        if (FileStatus status = Files::EnsureFolder(*folder); !status)
            return status;
    return {};
}

} // namespace Engine
