/*
 * Hands the settings window's game-services calls on to the one shared GameCenter instance, so
 * sign-in state lives there and not in this object. Bind is the exception: it gives ProfileSync
 * the m_SignIn helper and reshapes the answer into the BindConflict that the window takes.
 */
#include "app/game/GameServicesAccount.h"

#include "platform/gamecenter/GameCenter.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/sync/ProfileSync.h"
#include "ui/framework/ScreenWindows.h"

#include <nlohmann/json.hpp>

namespace App
{

using Game::GameCenter::GameCenter;

void GameServicesAccount::Init()
{
    GameCenter::Instance().Init();
}

bool GameServicesAccount::IsLoggedIn() const
{
    return GameCenter::Instance().IsLoggedIn();
}

void GameServicesAccount::SignIn(std::function<void(bool)> done)
{
    GameCenter::Instance().SignIn(std::move(done));
}

std::string GameServicesAccount::GetUserId() const
{
    return GameCenter::Instance().GetUserId();
}

void GameServicesAccount::Logout()
{
    GameCenter::Instance().Logout();
}

void GameServicesAccount::ShowLeaderboards()
{
    GameCenter::Instance().GetLeaderboardManager().Show();
}

void GameServicesAccount::Bind(Game::Network::Orvandel::IOVServicesManager& ov,
                               std::function<void(VeskErrors, const RUI::BindConflict&)> done)
{
    // The callback captures done alone and not this, so it can run without touching this object.
    Game::Main::ProfileSync::BindGP(ov, m_SignIn,
                                    [done](const Game::Main::ProfileSync::BindInfo& info)
                                    {
                                        RUI::BindConflict conflict;
                                        conflict.m_VeskError = info.m_VeskError;
                                        // Without a response the conflict carries the error alone.
                                        // With one, the id and key are copied even if Value is
                                        // absent; Value itself travels as serialized JSON text.
                                        if (const auto& response = info.m_Response)
                                        {
                                            if (response->Value)
                                                conflict.m_OtherAccount = response->Value->dump();
                                            conflict.m_NetworkId = response->NetworkId;
                                            conflict.m_NetworkKey = response->NetworkKey;
                                        }
                                        // An empty done is accepted; calling it unchecked would
                                        // throw std::bad_function_call.
                                        if (done)
                                            done(info.m_VeskError, conflict);
                                    });
}

} // namespace App
