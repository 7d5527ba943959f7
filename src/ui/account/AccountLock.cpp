/*
 * Holds the screen lock that account windows put around a back-end call, and the lookup of that
 * back end.
 */
#include "ui/account/AccountLock.h"

#include "gameflow/GameManager.h"
#include "services/ServicesManager.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

namespace RUI
{

void LockForAccountCall()
{
    if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance())
        locker->InitLoading(ACCOUNT_LOCK_SECONDS);
}

void UnlockAfterAccountCall()
{
    if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance())
        locker->StopLoading();
}

Game::Network::Orvandel::IOVServicesManager* AccountBackEnd()
{
    Game::GameManager* hub = Game::GameManager::GetGameManager();
    // The hub and its services manager are each tested first, so callers have a single null to
    // check.
    return hub && hub->GetServicesManager() ? &hub->GetServicesManager()->GetOV() : nullptr;
}

} // namespace RUI
