/*
 * Runs a small HTTP server on its own thread and keeps what clients post to it. The constructor
 * sets the routes, binds a port and starts the thread; the destructor stops and joins it. Requests
 * and the test reach the recorded lists and the refusing flag from different threads, so both go
 * through one mutex.
 */
#pragma once

#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

/// The test's stand-in for the social web app on 127.0.0.1: serves the page and records the calls it reports.
class TestAppServer
{
public:
    struct Call
    {
        std::string name;
        nlohmann::json args;
    };

    explicit TestAppServer(std::string page) : m_Page(std::move(page))
    {
        m_Server.Get("/", [this](const httplib::Request&, httplib::Response& res)
                     { res.set_content(m_Page, "text/html; charset=utf-8"); });
        m_Server.Get("/mode", [this](const httplib::Request&, httplib::Response& res)
                     { res.set_content(Refusing() ? "refuse" : "accept", "text/plain"); });
        m_Server.Post("/call", [this](const httplib::Request& req, httplib::Response&) { Record(m_Calls, req.body); });
        m_Server.Post("/refused",
                      [this](const httplib::Request& req, httplib::Response&) { Record(m_Refused, req.body); });
        // Binding happens here, before the thread starts, so Address() already has the real port
        // when the constructor returns.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    ~TestAppServer()
    {
        // stop() makes the listening call return; without it the join would wait forever.
        m_Server.stop();
        m_Thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    void SetRefusing(bool refusing)
    {
        std::lock_guard lock(m_Mutex);
        m_Refusing = refusing;
    }
    bool Refusing()
    {
        std::lock_guard lock(m_Mutex);
        return m_Refusing;
    }
    std::vector<Call> Calls()
    {
        // The copy is taken under the lock, so the test can walk it while further requests arrive.
        std::lock_guard lock(m_Mutex);
        return m_Calls;
    }
    std::vector<Call> Refused()
    {
        std::lock_guard lock(m_Mutex);
        return m_Refused;
    }

private:
    void Record(std::vector<Call>& into, const std::string& body)
    {
        // With exceptions off, a malformed body parses to a discarded value, which is not an
        // object and is dropped. A body of {} is recorded with an empty name and an empty argument
        // array.
        const nlohmann::json call = nlohmann::json::parse(body, nullptr, false);
        std::lock_guard lock(m_Mutex);
        if (call.is_object())
            into.push_back({call.value("name", ""), call.value("args", nlohmann::json::array())});
    }

    std::string m_Page;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    bool m_Refusing = false;
    std::vector<Call> m_Calls;
    std::vector<Call> m_Refused;
};
