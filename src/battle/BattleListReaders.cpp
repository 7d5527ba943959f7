/*
 * Enters AttackLogicsList::ReadList under the AttackLogics key, replacing a reader already set
 * there.
 */
#include "battle/BattleListReaders.h"

#include "battle/skills/AttackLogicsList.h"

namespace Game::Battle
{

void AddBattleListReaders(Game::Network::ListReaders& readers)
{
    readers[Game::Network::ListType::AttackLogics] = &AttackLogicsList::ReadList;
}

} // namespace Game::Battle
