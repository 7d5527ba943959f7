#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game::GameCenter
{

/// The platform's game-services client, with exactly the calls the game makes. There is none on a desktop; tests
/// supply one. Answers may come on a later frame, always on the main thread.
class IGameServicesSdk
{
public:
    struct ScoreRow
    {
        std::string userId;
        std::int64_t value = 0;
    };

    virtual ~IGameServicesSdk() = default;

    /// Asks for the player's e-mail, a server authorisation code (forceRefresh: a new one each time) and an id
    /// token.
    virtual void Configure(bool requestEmail, bool forceRefresh, bool requestIdToken) = 0;
    virtual void Initialize() = 0;
    virtual void SetDebugLog(bool on) = 0;
    /// Makes this client the engine's social platform.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual std::string GetServerAuthCode() const = 0;
    /// A further code; reauthenticate asks the player again.
    virtual void GetAnotherServerAuthCode(bool reauthenticate, std::function<void(const std::string& code)> done) = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual void SignOut() = 0;
    /// rows scores around the player (playerCentered) or from the top, of the public or social collection, of all
    /// time or not.
    virtual void LoadScores(const std::string& leaderboardId, bool playerCentered, int rows, bool publicCollection,
                            bool allTime, std::function<void(const std::vector<ScoreRow>& rows)> done) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboardsUI() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> done) = 0;
};

} // namespace Game::GameCenter
