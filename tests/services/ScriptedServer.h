/*
 * Runs an HTTP server inside the test process, on a port the system picks and a thread of its own.
 * The constructor returns once the server is up, so a test can take Url() and send straight away.
 * Request handlers and the test share the script and the record under one mutex. Destruction
 * releases held answers first, then stops the server and joins its thread.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server on 127.0.0.1 that records every POST to /api and answers each with the next scripted body (the
/// last one again when the script runs out); "SLOW" holds the answer back until the server stops.
class ScriptedServer
{
public:
    struct Received
    {
        httplib::Headers headers;
        std::string body;
    };

    explicit ScriptedServer(std::vector<std::string> replies) : m_Replies(replies.begin(), replies.end())
    {
        m_Server.Post("/api",
                      [this](const httplib::Request& req, httplib::Response& res)
                      {
                          // Copied out so the lock is free before the wait below; a held answer
                          // would otherwise block Requests() and later posts.
                          std::string reply;
                          {
                              std::lock_guard lock(m_Mutex);
                              m_Received.push_back({req.headers, req.body});
                              reply = m_Replies.front();
                              // The last body stays in the queue, so a script of "a", "b" answers
                              // three posts with a, b, b. The script needs at least one body,
                              // since front() is read unconditionally.
                              if (m_Replies.size() > 1)
                                  m_Replies.pop_front();
                          }
                          while (reply == "SLOW" && !m_Stopping)
                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                          res.set_content(reply, "application/json");
                      });
        m_Server.set_keep_alive_max_count(1);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        for (int i = 0; i < 500 && !m_Server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ScriptedServer()
    {
        // Set before stop(): a handler still holding a "SLOW" answer would keep looping, and
        // join() would wait for it.
        m_Stopping = true;
        m_Server.stop();
        m_Thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/api"; }
    std::vector<Received> Requests()
    {
        std::lock_guard lock(m_Mutex);
        return m_Received;
    }

private:
    httplib::Server m_Server;
    std::mutex m_Mutex;
    std::deque<std::string> m_Replies;
    std::vector<Received> m_Received;
    std::thread m_Thread;
    int m_Port = 0;
    std::atomic<bool> m_Stopping = false;
};
