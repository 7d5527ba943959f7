/*
 * Stands in for the sign-in and leaderboard service, with its results held in public fields the
 * test can set. Sign-in, another auth code, score loading and score reports put their answers in a
 * queue that Frame() runs in order; the other calls act or return at once. Configuration and
 * display calls are logged as text in m_Calls.
 */
#pragma once

#include "platform/gamecenter/IGameServicesSdk.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orv::Test
{

/// An in-memory game-services client. Like the real one it answers on a later frame: Frame() delivers what was
/// asked since the last one.
class FakeGameServicesSdk : public Game::GameCenter::IGameServicesSdk
{
public:
    void Frame()
    {
        // The queue is swapped out first, so a callback that asks for something more gets its
        // answer in the next Frame() and cannot disturb this loop.
        std::deque<std::function<void()>> due;
        due.swap(m_Queue);
        for (auto& answer : due)
            answer();
    }

    void Configure(bool requestEmail, bool forceRefresh, bool requestIdToken) override
    {
        // Flags are written as digits: true, false, true gives "configure 101".
        m_Calls.push_back("configure " + std::to_string(requestEmail) + std::to_string(forceRefresh) +
                          std::to_string(requestIdToken));
    }
    void Initialize() override { m_Calls.push_back("initialize"); }
    void SetDebugLog(bool on) override { m_Calls.push_back("debug " + std::to_string(on)); }
    void Activate() override { m_Calls.push_back("activate"); }
    bool IsAuthenticated() const override { return m_Authenticated; }
    void Authenticate(std::function<void(bool)> done) override
    {
        ++m_Authentications;
        m_Queue.push_back(
            [this, done]
            {
                // The state changes before the callback, so the callback already sees it in
                // IsAuthenticated(). m_AcceptSignIn is read at delivery, so a test can still
                // change it after the request.
                m_Authenticated = m_AcceptSignIn;
                done(m_AcceptSignIn);
            });
    }
    std::string GetServerAuthCode() const override { return m_AuthCode; }
    void GetAnotherServerAuthCode(bool, std::function<void(const std::string&)> done) override
    {
        ++m_CodeRequests;
        m_Queue.push_back([this, done] { done(m_AnotherCode); });
    }
    std::string GetUserId() const override { return m_UserId; }
    std::string GetUserDisplayName() const override { return m_DisplayName; }
    void SignOut() override { m_Authenticated = false; }
    void LoadScores(const std::string& id, bool, int, bool, bool,
                    std::function<void(const std::vector<ScoreRow>&)> done) override
    {
        // The board is looked up at delivery, so a report queued earlier in the same frame is
        // included. An unknown id gives an empty list.
        m_Queue.push_back([this, id, done] { done(m_Boards[id]); });
    }
    void ShowLeaderboardUI(const std::string& id) override { m_Calls.push_back("show " + id); }
    void ShowLeaderboardsUI() override { m_Calls.push_back("show all"); }
    void ReportScore(std::int64_t score, const std::string& id, std::function<void(bool)> done) override
    {
        m_Queue.push_back(
            [this, score, id, done]
            {
                // A report replaces the whole board with this one row, even if the earlier score
                // was higher.
                m_Boards[id] = {{m_UserId, score}};
                done(true);
            });
    }

    bool m_AcceptSignIn = true;
    bool m_Authenticated = false;
    std::string m_UserId = "g0123456789";
    std::string m_DisplayName = "Ирина";
    std::string m_AuthCode = "4/auth-code";
    std::string m_AnotherCode = "4/another-code";
    int m_Authentications = 0;
    int m_CodeRequests = 0;
    std::vector<std::string> m_Calls;
    std::map<std::string, std::vector<ScoreRow>> m_Boards;

private:
    std::deque<std::function<void()>> m_Queue;
};

} // namespace Orv::Test
