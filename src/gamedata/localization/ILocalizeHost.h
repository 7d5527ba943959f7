#pragma once

#include <string_view>

namespace Game
{

/// What the localisation needs of the layers above it: the places that show texts outside the windows' own
/// rewrite, and the windows.
class ILocalizeHost
{
public:
    virtual ~ILocalizeHost() = default;
    /// Points the victory and defeat banners at the assets of that language code.
    virtual void LocalizeBanners(std::string_view languageCode) = 0;
    /// Tells every window to rewrite its texts, when the hub and its window manager exist.
    virtual void LocalizeEverything() = 0;
    /// Writes the current texts into the battle labels, pooled ones included.
    virtual void LocalizeBattleLabels() = 0;
};

} // namespace Game
