/*
 * Puts a DevBackEnd behind a local HTTP server and serves the game's list files beside it. The
 * constructor registers the routes and binds the port, so Root and GameSettings give working
 * addresses before anything listens. Requests are then served either on a thread of its own,
 * through Start, or on the calling thread, through Listen; Stop ends both.
 */
#include "DevServer.h"

#include "engine/io/SafePath.h"
#include "gamedata/json/JsonValue.h"

#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace DevServer
{

namespace
{
constexpr const char* VERSIONS_PATH = "/public/upload/dictionary/release/main/versions.json";

bool IsLoopback(const std::string& host)
{
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}
} // namespace

// The back end reads m_Options, since options has been moved from by then; m_Options must
// therefore be declared before m_BackEnd.
Server::Server(Options options)
    : m_Options(std::move(options)), m_BackEnd(m_Options.sumCheck), m_Http(std::make_unique<httplib::Server>())
{
    // Tokens travel in the clear over plain HTTP: this machine only.
    if (!IsLoopback(m_Options.host))
        throw std::runtime_error("the development server listens on loopback addresses only, not " + m_Options.host);
    Route();
    // Each connection serves one request, so no idle connection keeps a worker thread waiting.
    m_Http->set_keep_alive_max_count(1);
    // Port 0 lets the system pick a free one. The two bind calls report failure differently, so
    // both are reduced to a port number, with -1 for a failed fixed port.
    m_Port = m_Options.port == 0 ? m_Http->bind_to_any_port(m_Options.host)
                                 : (m_Http->bind_to_port(m_Options.host, m_Options.port) ? m_Options.port : -1);
    if (m_Port <= 0)
        throw std::runtime_error("cannot listen on " + m_Options.host + ":" + std::to_string(m_Options.port));
}

Server::~Server()
{
    Stop();
}

void Server::Route()
{
    // The inner handler outlives this function, so it copies the endpoint. The body is passed on
    // unchanged, because the signature covers its exact bytes.
    const auto post = [this](const char* path, Endpoint endpoint)
    {
        m_Http->Post(path,
                     [this, endpoint](const httplib::Request& req, httplib::Response& res)
                     {
                         const DevBackEnd::Answer answer =
                             m_BackEnd.Handle(endpoint, req.body, req.get_header_value("x-sumcheck"),
                                              req.get_header_value("x-please-daddy"));
                         res.status = answer.status;
                         res.set_content(answer.body, answer.status == 200 ? "application/json" : "text/plain");
                     });
    };
    post("/game/api", Endpoint::GameApi);
    post("/game/auth", Endpoint::GameAuth);
    post("/social/api", Endpoint::SocialApi);
    post("/social/auth", Endpoint::SocialAuth);

    // Registered before the pattern below, which matches this path too; the first matching handler
    // wins.
    m_Http->Get(VERSIONS_PATH,
                [this](const httplib::Request& req, httplib::Response& res)
                {
                    // Whatever version asks is current; newer lists are announced by the folder's own file.
                    Game::JsonValue versions = Game::JsonValue::object();
                    if (!m_Options.listsFolder.empty())
                    {
                        std::ifstream file(m_Options.listsFolder / "dictionary/release/main/versions.json");
                        // With exceptions turned off, broken JSON gives a discarded value, which
                        // the next check replaces with an empty object.
                        if (file)
                            versions = Game::JsonValue::parse(file, nullptr, false);
                        if (!versions.is_object())
                            versions = Game::JsonValue::object();
                    }
                    const std::string client = req.has_param("v") ? req.get_param_value("v") : "0.0.0";
                    // Replaces any "general" block from the file. A request with v=1.4.2 is told
                    // that 1.4.2 is current and 0.0.0 the minimum; one without v gets 0.0.0 for
                    // both.
                    versions["general"] = {{"Android", client}, {"minAndroid", "0.0.0"}};
                    res.set_content(versions.dump(), "application/json");
                });
    m_Http->Get(R"(/public/upload/(.+))",
                [this](const httplib::Request& req, httplib::Response& res)
                {
                    // The match is the part after /public/upload/. No lists folder, a name that
                    // does not resolve and a file that does not open all end in 404.
                    const auto path = m_Options.listsFolder.empty()
                                          ? std::nullopt
                                          : Engine::ResolveUnder(m_Options.listsFolder, req.matches[1].str());
                    std::ifstream file(path ? *path : std::filesystem::path());
                    if (!path || !file)
                    {
                        res.status = 404;
                        return;
                    }
                    std::ostringstream text;
                    text << file.rdbuf();
                    res.set_content(text.str(), "application/json");
                });
}

void Server::Start()
{
    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
    // Waits up to about a second (500 times 2 ms) for the thread to begin listening, so that a
    // request sent right after Start finds the server ready.
    for (int i = 0; i < 500 && !m_Http->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Blocks until Stop is called from another thread.
void Server::Listen()
{
    m_Http->listen_after_bind();
}

void Server::Stop()
{
    m_Http->stop();
    // Joining makes sure no handler still uses this object. After a join the thread is no longer
    // joinable, so the destructor may call Stop again.
    if (m_Thread.joinable())
        m_Thread.join();
}

std::string Server::Root() const
{
    // An IPv6 address needs brackets in a URL, or its colons would run into the port. m_Port is
    // the port really bound, also when the options asked for 0.
    const std::string host = m_Options.host == "::1" ? "[::1]" : m_Options.host;
    return "http://" + host + ":" + std::to_string(m_Port);
}

// The addresses must match the paths in Route. The check value is included because the back end
// refuses requests that do not send it.
std::string Server::GameSettings() const
{
    const std::string root = Root();
    const Game::JsonValue settings = {{"contentServer", root},
                                      {"gameApi", root + "/game/api"},
                                      {"gameAuth", root + "/game/auth"},
                                      {"socialApi", root + "/social/api"},
                                      {"socialAuth", root + "/social/auth"},
                                      {"sumCheck", m_Options.sumCheck}};
    return settings.dump(2);
}

} // namespace DevServer
