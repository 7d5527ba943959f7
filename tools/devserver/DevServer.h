#pragma once

#include "DevBackEnd.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace DevServer
{

/// The back end and content server on loopback. Its addresses:
///   POST /game/api, /game/auth, /social/api, /social/auth: the four back-end endpoints;
///   GET /public/upload/dictionary/release/main/versions.json: a versions list that accepts the asking client;
///   GET /public/upload/...: other lists, from the lists folder when one is given.
class Server
{
public:
    struct Options
    {
        std::string host = "127.0.0.1";
        int port = 0; ///< 0: any free port
        std::string sumCheck;
        /// Served below /public/upload/; empty: only the versions list.
        std::filesystem::path listsFolder;
    };

    /// Throws std::runtime_error when the host is not a loopback address or the port cannot be had.
    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Listens on a thread of its own until Stop.
    void Start();
    void Stop();
    /// Blocks, listening, until stopped from another thread or a signal.
    void Listen();

    int Port() const { return m_Port; }
    std::string Root() const;
    /// The game's settings (docs/settings.md) that point it here, as a JSON object text.
    std::string GameSettings() const;
    DevBackEnd& BackEnd() { return m_BackEnd; }

private:
    void Route();

    Options m_Options;
    DevBackEnd m_BackEnd;
    std::unique_ptr<httplib::Server> m_Http;
    std::thread m_Thread;
    int m_Port = 0;
};

} // namespace DevServer
