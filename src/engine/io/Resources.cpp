/*
 * Maps resource names to files under a process-wide content root and reads them through Files.
 * Names pass through PathOf, so Read and Exists refuse the same ones. The roots are plain shared
 * state without a lock, so set them before other threads read them.
 */
#include "engine/io/Resources.h"

#include "engine/io/Files.h"
#include "engine/io/SafePath.h"

#include <fmt/format.h>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
struct Roots
{
    fs::path content{"content"};
    fs::path bundles; ///< empty: content/bundles
};
Roots& TheRoots()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Roots roots;
    return roots;
}
} // namespace

void Resources::SetRoot(const fs::path& root)
{
    TheRoots().content = root;
}

const fs::path& Resources::Root()
{
    return TheRoots().content;
}

void Resources::SetBundleRoot(const fs::path& root)
{
    TheRoots().bundles = root;
}

fs::path Resources::BundleRoot()
{
    // Worked out at each call: with no bundle root set, SetRoot("/game") moves this to
    // "/game/bundles".
    const Roots& roots = TheRoots();
    return roots.bundles.empty() ? roots.content / "bundles" : roots.bundles;
}

std::optional<fs::path> Resources::PathOf(std::string_view name)
{
    return ResolveUnder(Root(), name);
}

std::optional<std::string> Resources::Read(std::string_view name, std::string* error)
{
    const std::optional<fs::path> path = PathOf(name);
    if (!path)
    {
        if (error)
            *error = fmt::format("refused resource name \"{}\"", name);
        return std::nullopt;
    }
    return Files::Read(*path, error);
}

bool Resources::Exists(std::string_view name)
{
    const std::optional<fs::path> path = PathOf(name);
    return path && Files::Exists(*path);
}

} // namespace Engine
