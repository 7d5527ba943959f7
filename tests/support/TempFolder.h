#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace Orv::Test
{

/// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device random;
        m_Path = std::filesystem::temp_directory_path() / ("orvandel-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace Orv::Test
