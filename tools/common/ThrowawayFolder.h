#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Tools
{

/// A data folder of a tool's own under the system's temporary folder, removed when the tool ends: a player's
/// save, preferences and log are never touched.
class ThrowawayFolder
{
public:
    explicit ThrowawayFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder can be made");
        m_Path = pattern;
    }
    ~ThrowawayFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Tools
