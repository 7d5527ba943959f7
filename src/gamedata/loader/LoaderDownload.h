#pragma once

#include "gamedata/loader/Loader.h"

namespace Game::Network
{

/// One running fetch of the loader.
struct Loader::Download
{
    ListType m_Type = ListType::Versions;
    /// The language the fetch asked for (language tables only).
    std::string m_LocalCode;
    std::string m_Url;
    bool m_NotifyAfterAllLoaded = false;
    /// Started by a language switch: when it fails, the chosen language's cached or built-in table is installed.
    bool m_IsLanguageSwitch = false;
    std::shared_ptr<IContentRequest> m_Request;
};

} // namespace Game::Network
