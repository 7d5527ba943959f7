#pragma once

#include <string_view>

/// The client version: shown in the settings and profile windows, sent with list downloads and analytics, and
/// compared in the version check.
struct CurrentBundleVersion
{
    static constexpr std::string_view version = "1.1.4";
};

namespace Game::Utils::AssetBundles
{

/// The folder names of the running platform.
struct Utility
{
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";
    /// The bundle platform name; none on this platform.
    static constexpr std::string_view GetPlatformName() { return {}; }
    /// The asset platform name the analytics report: desktop players are "Standalone".
    static constexpr std::string_view GetPlatformNameForAssets() { return "Standalone"; }
};

} // namespace Game::Utils::AssetBundles
