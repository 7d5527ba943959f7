#pragma once

#include "services/sync/IGameServicesSignIn.h"

namespace Game::GameCenter
{

/// The facade's sign-in and token as the account binding asks for them.
class GameCenterSignIn : public Main::IGameServicesSignIn
{
public:
    void Init() override;
    void SignIn(std::function<void(bool)> done) override;
    void GetToken(std::function<void(const std::optional<TokenMeta>&)> done) override;
};

} // namespace Game::GameCenter
