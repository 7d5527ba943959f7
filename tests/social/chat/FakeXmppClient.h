#pragma once

#include "social/chat/IXmppClient.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Orv::Test
{

/// A chat connection that runs its worker tasks only when the test says, on a clock the test owns, and records
/// what the chat asked of it.
class FakeXmppClient final : public Game::Network::Chat::IXmppClient
{
public:
    struct Shared
    {
        std::int64_t m_NowMs = 0;
        /// The times (ms) at which each Open ran.
        std::vector<std::int64_t> m_Opens;
        std::vector<std::pair<std::string, std::string>> m_Sent;
        std::vector<std::pair<std::string, bool>> m_Entered;
        /// Told when Open runs; may report back to the listener at once.
        std::function<void(Game::Network::Chat::IXmppListener&)> m_OnOpen;
        int m_Alive = 0;
    };

    FakeXmppClient(const Game::Network::Chat::XmppClientConfig& config, Game::Network::Chat::IXmppListener& listener,
                   Shared& shared)
        : m_Config(config), m_Listener(listener), m_Shared(shared)
    {
        ++m_Shared.m_Alive;
    }
    ~FakeXmppClient() override { --m_Shared.m_Alive; }

    void Post(std::function<void()> task) override { m_Tasks.push_back(std::move(task)); }
    bool Sleep(std::chrono::milliseconds wait) override
    {
        m_Shared.m_NowMs += wait.count();
        return true;
    }
    void Open() override
    {
        m_Shared.m_Opens.push_back(m_Shared.m_NowMs);
        if (m_Shared.m_OnOpen)
            m_Shared.m_OnOpen(m_Listener);
    }
    void SendGroupMessage(const Game::Network::Chat::Jid& room, const std::string& body) override
    {
        m_Shared.m_Sent.emplace_back(room.ToString(), body);
    }
    void EnterRoom(const Game::Network::Chat::Jid& room, const std::string& nickname, bool history) override
    {
        m_Shared.m_Entered.emplace_back(room.ToString() + "/" + nickname, history);
    }
    void RequestRoomsList(const std::string&) override {}
    const std::string& UserName() const override { return m_Config.User; }

    /// Runs the worker tasks, including those they post.
    void RunTasks()
    {
        while (!m_Tasks.empty())
        {
            auto task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
            task();
        }
    }
    Game::Network::Chat::IXmppListener& Listener() { return m_Listener; }
    const Game::Network::Chat::XmppClientConfig& Config() const { return m_Config; }

private:
    Game::Network::Chat::XmppClientConfig m_Config;
    Game::Network::Chat::IXmppListener& m_Listener;
    Shared& m_Shared;
    std::deque<std::function<void()>> m_Tasks;
};

} // namespace Orv::Test
