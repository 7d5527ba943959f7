#include "gamedata/loader/ListMeta.h"

#include <array>

namespace Game::Network
{

std::string_view ListMeta::ProgressName(LoadingProgress progress)
{
    static constexpr std::array<std::string_view, 4> NAMES = {"Nan", "Loading", "Ok", "OkWithVersionCheck"};
    const auto i = static_cast<std::size_t>(progress);
    return i < NAMES.size() ? NAMES[i] : std::string_view("?");
}

} // namespace Game::Network
