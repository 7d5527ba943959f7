#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// The built-in content: files by path under one root, set at start-up (the build writes it to
/// build/<preset>/content/). Bundles lie in its "bundles" folder unless told otherwise.
class Resources
{
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    static void SetBundleRoot(const std::filesystem::path& root);
    /// Root()/bundles unless set.
    static std::filesystem::path BundleRoot();

    /// The file at name under the root (e.g. "UI/Prefabs/Tile.xml"), or nothing when it is missing or the name
    /// leaves the root. The reason goes to error when given.
    static std::optional<std::string> Read(std::string_view name, std::string* error = nullptr);
    static bool Exists(std::string_view name);
    /// Where name lies, when it stays under the root (it need not exist).
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
};

} // namespace Engine
