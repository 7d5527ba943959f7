#include "gamedata/loader/BuiltInLists.h"

#include "engine/io/Resources.h"

namespace Game::Network
{

std::optional<std::string> ResourceBuiltInLists::Read(const std::string& resourcePath) const
{
    return Engine::Resources::Read(resourcePath + m_Suffix);
}

} // namespace Game::Network
