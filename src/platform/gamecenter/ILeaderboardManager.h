#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Game::Social
{

/// A facade's leaderboards, by name.
class ILeaderboardManager
{
public:
    virtual ~ILeaderboardManager() = default;
    /// result is called only when the score was reported.
    virtual void Sumbit(std::int64_t score, const std::string& leaderboardName, std::function<void(bool)> result) = 0;
    virtual void Increment(std::int64_t delta, const std::string& leaderboardName) = 0;
    virtual void Show(const std::string& leaderboardName) = 0;
    virtual void Show() = 0;
};

} // namespace Game::Social
