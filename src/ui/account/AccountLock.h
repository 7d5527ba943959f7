#pragma once

namespace Game::Network::Orvandel
{
class IOVServicesManager;
}

namespace RUI
{

/// The account windows block the screen with the spinner while a back-end call runs, for at most this long.
inline constexpr float ACCOUNT_LOCK_SECONDS = 20.0f;
void LockForAccountCall();
void UnlockAfterAccountCall();
/// The game back-end of the running hub; null without one.
Game::Network::Orvandel::IOVServicesManager* AccountBackEnd();

} // namespace RUI
