#include "gamedata/loader/BuiltInLists.h"

#include "gamedata/json/JsonFileSaver.h"

namespace Game::Network
{

std::optional<std::string> BuiltInListFolder::Read(const std::string& resourcePath) const
{
    // Resource paths are the loader's own names, never outside input.
    return Utils::Json::JsonFileSaver::ReadText(m_Root + "/" + resourcePath + ".txt");
}

} // namespace Game::Network
