#pragma once

#include "platform/gamecenter/GameCenter.h"

#include <map>

namespace Game::GameCenter
{
class IGameServicesSdk;
}

namespace Game::Android
{

/// The platform's game services over its client. Init may run before every sign-in.
class GPG final : public GameCenter::GameCenter
{
public:
    explicit GPG(std::shared_ptr<::Game::GameCenter::IGameServicesSdk> sdk);

    GameCenter& Init() override;
    GameCenter& SignIn() override;
    bool IsLoggedIn() const override;
    void Logout() override;
    std::string GetLogin() const override;
    std::string GetUserId() const override;
    /// Answers true at once when signed in already, writing nothing.
    GameCenter& SignIn(std::function<void(bool)> signResult) override;
    /// The code is never logged.
    void GetToken(TokenCallback callBack) override;
    void SignOut() override;

private:
    void ClearFlags();

    std::shared_ptr<::Game::GameCenter::IGameServicesSdk> m_Sdk;
};

/// The leaderboards by name (looked up lower-cased): "test1" and "heroes", whose ids are settings.
class LeaderboardManager final : public Social::ILeaderboardManager
{
public:
    /// The ids of the game's game-service project.
    static inline std::string TEST1_ID = "CgkIq7mT8pkUEAIQAQ";
    static inline std::string HEROES_ID = "CgkIq7mT8pkUEAIQAg";

    LeaderboardManager(::Game::GameCenter::GameCenter& facade,
                       std::shared_ptr<::Game::GameCenter::IGameServicesSdk> sdk);

    /// None for a name without a board.
    std::optional<std::string> GetIdByName(const std::string& name) const;
    void Sumbit(std::int64_t score, const std::string& leaderboardName, std::function<void(bool)> result) override;
    void Increment(std::int64_t delta, const std::string& leaderboardName) override;
    void Show(const std::string& leaderboardName) override;
    void Show() override;

private:
    ::Game::GameCenter::GameCenter& m_Facade;
    std::shared_ptr<::Game::GameCenter::IGameServicesSdk> m_Sdk;
    std::map<std::string, std::string> m_NameToId;
};

} // namespace Game::Android
