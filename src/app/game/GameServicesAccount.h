#pragma once

#include "foundation/util/VeskErrors.h"
#include "platform/gamecenter/GameCenterSignIn.h"
#include "ui/settings/ISettingsHost.h"

namespace Game::Network::Orvandel
{
class IOVServicesManager;
}

namespace App
{

/// The game-services facade as the settings window sees it, and its binding to the account on the back end.
class GameServicesAccount final : public RUI::IGameServices
{
public:
    void Init() override;
    bool IsLoggedIn() const override;
    void SignIn(std::function<void(bool success)> done) override;
    std::string GetUserId() const override;
    void Logout() override;
    void ShowLeaderboards() override;

    /// Signs in and binds the account on the back end; done gets the outcome and, on a conflict, the other
    /// account with the id and code that were sent.
    void Bind(Game::Network::Orvandel::IOVServicesManager& ov,
              std::function<void(VeskErrors error, const RUI::BindConflict& conflict)> done);

private:
    Game::GameCenter::GameCenterSignIn m_SignIn;
};

} // namespace App
