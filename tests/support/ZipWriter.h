#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace Orv::Test
{

/// Writes a zip file of the given (name, bytes) entries: a bundle fixture.
inline void WriteZip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : entries)
    {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    // The entries' bytes are read here, so they must outlive this call only until now.
    if (zip_close(zip) != 0)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Orv::Test
