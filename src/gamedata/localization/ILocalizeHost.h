#pragma once

#include "gamedata/localization/Language.h"

#include <string_view>

namespace Game
{

/// What the localisation needs of the layers above it: the stored language preference and the places that show
/// texts outside the windows' own rewrite.
class ILocalizeHost
{
public:
    virtual ~ILocalizeHost() = default;
    virtual Language GetStoredLanguage() = 0;
    /// Stores the preference and saves the store at once.
    virtual void SetStoredLanguage(Language language) = 0;
    /// Points the victory and defeat banners at the assets of that language code.
    virtual void LocalizeBanners(std::string_view languageCode) = 0;
    /// Tells every window to rewrite its texts, when the hub and its window manager exist.
    virtual void LocalizeEverything() = 0;
    /// Writes the current texts into the battle labels, pooled ones included.
    virtual void LocalizeBattleLabels() = 0;
};

} // namespace Game
