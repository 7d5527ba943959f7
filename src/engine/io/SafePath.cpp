#include "engine/io/SafePath.h"

#include <system_error>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
bool Inside(const fs::path& root, const fs::path& path)
{
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p)
    {
        // A trailing separator leaves an empty last element in root.
        if (r->empty())
            continue;
        if (p == path.end() || *r != *p)
            return false;
    }
    return true;
}
} // namespace

std::optional<fs::path> ResolveUnder(const fs::path& root, std::string_view name)
{
    if (name.empty() || name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return std::nullopt;
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..")
            return std::nullopt;

    // Symlinks inside may point anywhere: the resolved path must still lie under the resolved root.
    std::error_code ec;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec)
        return std::nullopt;
    const fs::path joined = realRoot / relative;
    const fs::path real = fs::weakly_canonical(joined, ec);
    if (ec || !Inside(realRoot, real))
        return std::nullopt;
    return joined;
}

} // namespace Engine
