/*
 * Raises the revival event of a battle monster, writing a log line first.
 */
#include "foundation/events/EventManagerBattle.h"

#include "engine/core/Log.h"

namespace Game::Main
{

void EventManagerBattle::MonsterWasRevived(MonsterOnTheField* monster) const
{
    Engine::Log::Info("MonsterWasRevived ");
    m_MonsterWasRevived.Raise(monster);
}

} // namespace Game::Main
