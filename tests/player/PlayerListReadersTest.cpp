/*
 * Checks that the player layer's readers land in the loaders' table and turn the dungeon and shop
 * fixtures into their model types.
 */
#include "player/PlayerListReaders.h"

#include "player/dungeons/DungeonsManager.h"
#include "player/shop/ShopParameters.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

Game::JsonValue Fixture(const char* name)
{
    std::ifstream file(std::string(ORV_PLAYER_FIXTURES) + "/" + name);
    return Game::JsonValue::parse(file);
}

TEST(PlayerListReadersTest, TheLayersListsReadThroughTheLoadersTable)
{
    using Game::Network::ListType;
    Game::Network::ListReaders readers;
    Game::Player::AddPlayerListReaders(readers);
    for (ListType type : {ListType::Basic, ListType::Grades, ListType::Monsters, ListType::Dungeons, ListType::Shop,
                          ListType::Events, ListType::Quests})
        EXPECT_TRUE(readers[type]) << static_cast<int>(type);
    // Readers share one result type; As recovers the concrete list, and a result that tests false
    // fails here.
    EXPECT_TRUE(readers[ListType::Dungeons](Fixture("dungeons.json")).As<DungeonsMeta>());
    EXPECT_TRUE(readers[ListType::Shop](Fixture("shop.json")).As<Game::Models::ShopMeta>());
    // The events reader throws on an empty array.
    EXPECT_ANY_THROW(readers[ListType::Events](Game::JsonValue::array()));
}

} // namespace
