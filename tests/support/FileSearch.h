#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Orv::Test
{

/// The first file below root whose bytes hold text; none when no file does.
inline std::optional<std::filesystem::path> FileHolding(const std::filesystem::path& root, const std::string& text)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content(std::istreambuf_iterator<char>(in), {});
        if (content.find(text) != std::string::npos)
            return entry.path();
    }
    return std::nullopt;
}

} // namespace Orv::Test
