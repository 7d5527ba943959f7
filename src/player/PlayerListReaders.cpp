/*
 * Fills the table of list readers with one function per player list type, so that a list's reader
 * can be looked up by its type.
 */
#include "player/PlayerListReaders.h"

#include "player/balance/BasicParamsConverter.h"
#include "player/dungeons/DungeonsReader.h"
#include "player/events/GameEventsConverter.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/quests/QuestsConverter.h"
#include "player/shop/ShopConverter.h"

namespace Game::Player
{

// Nothing is read here; the table just receives function addresses. A reader already entered for
// one of these types is replaced, so calling it twice gives the same table.
void AddPlayerListReaders(Game::Network::ListReaders& readers)
{
    using Game::Network::ListType;
    readers[ListType::Basic] = &Game::Models::BasicParamsConverter::Read;
    readers[ListType::Grades] = &Game::Models::GradesMeta::ReadList;
    readers[ListType::Monsters] = &Game::Models::ReadMonstersList;
    readers[ListType::Dungeons] = &DungeonsReader::ReadList;
    readers[ListType::Shop] = &Game::Models::ShopConverter::Read;
    readers[ListType::Quests] = &Game::Utils::Json::Converters::QuestsConverter::Read;
    readers[ListType::Events] = &Game::Utils::Json::Converters::GameEventsConverter::Read;
}

} // namespace Game::Player
