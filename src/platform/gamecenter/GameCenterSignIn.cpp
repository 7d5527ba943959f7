/*
 * Forwards the account binding's calls to the GameCenter instance, looked up at each call, and
 * converts its token into the interface's type.
 */
#include "platform/gamecenter/GameCenterSignIn.h"

#include "platform/gamecenter/GameCenter.h"

namespace Game::GameCenter
{

void GameCenterSignIn::Init()
{
    GameCenter::Instance().Init();
}

void GameCenterSignIn::SignIn(std::function<void(bool)> done)
{
    GameCenter::Instance().SignIn(std::move(done));
}

void GameCenterSignIn::GetToken(std::function<void(const std::optional<TokenMeta>&)> done)
{
    GameCenter::Instance().GetToken(
        [done](const std::optional<GameCenter::TokenMeta>& meta)
        {
            if (!done)
                return;
            if (!meta)
                return done(std::nullopt);
            // The id goes first here, the token first in GameCenter::TokenMeta; both are strings,
            // so a swap would compile.
            done(TokenMeta{meta->Id(), meta->Token()});
        });
}

} // namespace Game::GameCenter
