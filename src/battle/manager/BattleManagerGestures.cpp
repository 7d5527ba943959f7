// The shared pool of the five super-attack gestures.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

// Hands out super-attack gestures so that two monsters do not wait for the same one, and fires the
// holder's super attack when its gesture is made. A gesture moves from the available list to the
// taken map on request and back on release. Both containers are static, so all managers share one
// pool, and Reset has to fill it before a request can succeed.
std::vector<GestureType> BattleManager::m_AvailableGestures;
// A null holder marks a gesture that is reserved for the tutorial: it cannot be requested, and
// making it casts nothing.
std::map<GestureType, MonsterOnTheField*> BattleManager::m_TakenGestures;

void BattleManager::Reset()
{
    m_TakenGestures.clear();
    m_AvailableGestures = {GestureType::Swipe, GestureType::TickUp, GestureType::TickDown, GestureType::TickLeft,
                           GestureType::TickRight};
}

// The gesture is counted and true is returned even when no monster holds it.
bool BattleManager::CheckForGesture(GestureType type)
{
    ++m_UsedGestures;
    const auto it = m_TakenGestures.find(type);
    if (it != m_TakenGestures.end() && it->second)
    {
        MonsterOnTheField* holder = it->second;
        const MyMonster* shown = holder->GetMyMonster();
        Engine::Log::Info("The gesture {} releases the super attack of {}", EnumNames(type)[static_cast<int>(type)],
                          shown ? shown->GetName() : std::string("?"));
        holder->PerformSuperAttack(this);
    }
    return true;
}

// Picks at random among the free gestures; None means that all are taken and nothing was recorded.
GestureType BattleManager::RequestGesture(MonsterOnTheField* monster)
{
    if (m_AvailableGestures.empty())
        return GestureType::None;
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_AvailableGestures.size())));
    const GestureType gesture = m_AvailableGestures[index];
    m_AvailableGestures.erase(m_AvailableGestures.begin() + static_cast<std::ptrdiff_t>(index));
    m_TakenGestures[gesture] = monster;
    return gesture;
}

void BattleManager::ReleaseGesture(GestureType g)
{
    // Only a taken gesture comes back, so that the pool never holds one twice.
    if (m_TakenGestures.erase(g) == 0)
        return;
    m_AvailableGestures.push_back(g);
}

std::vector<GestureType> BattleManager::PrepareGesturesForTutorial(GestureType ignore)
{
    std::vector<GestureType> reserved;
    // Walks from the back, because erasing entry i shifts only the entries behind it, which were
    // already visited.
    for (std::size_t i = m_AvailableGestures.size(); i-- > 0;)
    {
        const GestureType gesture = m_AvailableGestures[i];
        if (gesture == ignore)
            continue;
        m_AvailableGestures.erase(m_AvailableGestures.begin() + static_cast<std::ptrdiff_t>(i));
        m_TakenGestures[gesture] = nullptr;
        reserved.push_back(gesture);
    }
    return reserved;
}

void BattleManager::ReleaseAllTutorialGestures(const std::vector<GestureType>& gestures)
{
    for (GestureType gesture : gestures)
        ReleaseGesture(gesture);
}

// Null stands both for a free gesture and for one reserved without a holder.
MonsterOnTheField* BattleManager::GetGestureHolder(GestureType g)
{
    const auto it = m_TakenGestures.find(g);
    return it == m_TakenGestures.end() ? nullptr : it->second;
}
