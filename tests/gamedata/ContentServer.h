/*
 * Runs an httplib server on a background thread, with one handler that answers every GET from a
 * table of scripted replies and logs what was asked. A test fills the table with SetList, passes
 * Address to the code it checks, then reads the log through the accessors. Handler threads and the
 * test thread share the table and the log under m_Mutex.
 */
#pragma once

// A content server on 127.0.0.1 for the loader's download tests: replies by path, counts requests in flight.

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace GameDataTest
{

class ContentServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        // Keeps the request in flight for this long, which lets parallel downloads overlap
        // measurably.
        int delayMs = 0;
    };

    ContentServer()
    {
        m_Server.Get(".*",
                     [this](const httplib::Request& request, httplib::Response& response)
                     {
                         // The count includes this request, so a lone request records 1.
                         const int inFlight = ++m_InFlight;
                         Reply reply;
                         {
                             // The lock ends before the delay below; held through it, slow replies
                             // would wait for one another. The reply is copied out, so SetList may
                             // replace the entry meanwhile.
                             std::lock_guard lock(m_Mutex);
                             m_Paths.push_back(request.path);
                             m_Queries.push_back(request.get_param_value("v"));
                             m_CacheControl = request.get_header_value("Cache-Control");
                             m_MaxInFlight = std::max(m_MaxInFlight, inFlight);
                             const auto it = m_Replies.find(request.path);
                             reply = it != m_Replies.end() ? it->second : Reply{404, "{\"error\": \"not found\"}"};
                         }
                         if (reply.delayMs > 0)
                             std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
                         response.status = reply.status;
                         response.set_content(reply.body, "application/json");
                         --m_InFlight;
                     });
        // The system picks a free port, so test runs side by side do not collide.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Waits for the listening loop, so a test can send requests as soon as the constructor
        // returns.
        while (!m_Server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ContentServer()
    {
        // The thread ends when listening stops, so joining first would wait forever.
        m_Server.stop();
        m_Thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    /// A list under the lists' folder ("monsters/monsters_v2") or a language table ("Localization_RU_v2").
    void SetList(const std::string& name, Reply reply)
    {
        // "monsters/monsters_v2" becomes
        // "/public/upload/dictionary/release/monsters/monsters_v2.json"; a name starting with
        // "Localization_" goes under "locals" instead.
        const bool local = name.rfind("Localization_", 0) == 0;
        std::lock_guard lock(m_Mutex);
        m_Replies["/public/upload/" + std::string(local ? "locals" : "dictionary") + "/release/" + name + ".json"] =
            std::move(reply);
    }

    /// The paths asked, shortened to what follows "release/".
    std::vector<std::string> Asked() const
    {
        std::lock_guard lock(m_Mutex);
        std::vector<std::string> names;
        for (const auto& path : m_Paths)
            names.push_back(path.substr(path.find("release/") + 8));
        return names;
    }
    // The "v" parameter of each request, in the same order as Asked; empty where a request had
    // none.
    std::vector<std::string> Queries() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Queries;
    }
    // The header of the latest request only.
    std::string CacheControl() const
    {
        std::lock_guard lock(m_Mutex);
        return m_CacheControl;
    }
    int MaxInFlight() const
    {
        std::lock_guard lock(m_Mutex);
        return m_MaxInFlight;
    }
    // Leaves the cache header and the peak of requests in flight alone, so MaxInFlight covers the
    // server's whole life.
    void ClearLog()
    {
        std::lock_guard lock(m_Mutex);
        m_Paths.clear();
        m_Queries.clear();
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::map<std::string, Reply> m_Replies;
    std::vector<std::string> m_Paths;
    std::vector<std::string> m_Queries;
    std::string m_CacheControl;
    // Atomic because the handler changes it outside the lock.
    std::atomic<int> m_InFlight{0};
    int m_MaxInFlight = 0;
};

} // namespace GameDataTest
