#include "engine/net/HttpClient.h"

#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace
{

using Engine::HttpOutcome;

// Leaves sin_port at zero, which makes the system pick a free port, reads the choice back with
// getsockname and closes the socket without listening. The port is free on return but not
// reserved. It arrives in network byte order, so ntohs is needed.
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

/// A real server on 127.0.0.1, on a port of its own, for the length of one test.
class HttpClientTest : public ::testing::Test
{
protected:
    // The routes are registered before the listening thread starts, and binding happens on the
    // test thread, so m_Port is known before a test builds a Url.
    void SetUp() override
    {
        m_Server.Get("/hello",
                     [this](const httplib::Request& req, httplib::Response& res)
                     {
                         ++m_Hits;
                         res.set_header("X-Reply", "yes");
                         // Puts the received X-Name into the body, so a test can read from the
                         // answer what reached the server. Without that header the body is "hello
                         // " and nothing more.
                         res.set_content("hello " + req.get_header_value("X-Name"), "text/plain");
                     });
        m_Server.Post("/echo",
                      [this](const httplib::Request& req, httplib::Response& res)
                      {
                          ++m_Hits;
                          res.set_content(req.body, req.get_header_value("Content-Type"));
                      });
        m_Server.Get("/missing",
                     [this](const httplib::Request&, httplib::Response& res)
                     {
                         ++m_Hits;
                         res.status = 404;
                         res.set_content("{\"error\":\"none\"}", "application/json");
                     });
        m_Server.Get("/slow",
                     [this](const httplib::Request&, httplib::Response& res)
                     {
                         ++m_Hits;
                         // Holds the answer back for 100 * 20 ms = 2 s, well past the 0.3 s limit
                         // of the time-out test. m_Stopping cuts the wait short, so TearDown is
                         // not held up by a call that was given up.
                         for (int i = 0; i < 100 && !m_Stopping; ++i)
                             std::this_thread::sleep_for(std::chrono::milliseconds(20));
                         res.set_content("late", "text/plain");
                     });
        // One request a connection, so that stopping never waits for an idle kept-alive one.
        m_Server.set_keep_alive_max_count(1);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_Port, 0);
        // listen_after_bind blocks until stop() is called, so it needs a thread.
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Waits about 1 s at most (500 * 2 ms) until the server runs; otherwise a request or a
        // stop() could come before the listening loop does.
        for (int i = 0; i < 500 && !m_Server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void TearDown() override
    {
        // The order matters: the flag frees a waiting /slow handler, stop() ends the listening
        // loop, and then join can return. Destroying a thread that is still joinable would end the
        // program.
        m_Stopping = true;
        m_Server.stop();
        m_Thread.join();
        Engine::Reachability::Set(true);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    /// Polls as the frame loop does, for at most a few seconds.
    void PollUntilDone(const Engine::HttpCall& call)
    {
        // The call being done does not end the loop by itself; ActiveCount must reach 0 as well,
        // so a finished test step leaves no transfer running. After 500 rounds of 5 ms a hanging
        // call is left to the checks of the test to report.
        for (int i = 0; i < 500 && (!call.IsDone() || m_Client.ActiveCount() > 0); ++i)
        {
            m_Client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Engine::HttpClient m_Client;
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    // Counts the requests that reached a handler. Atomic, like m_Stopping, because handlers run on
    // server threads while the test thread reads or writes the same value.
    std::atomic<int> m_Hits{0};
    std::atomic<bool> m_Stopping{false};
};

TEST_F(HttpClientTest, AnswersCarryStatusHeadersAndBody)
{
    int callbacks = 0;
    Engine::HttpResponse seen;
    auto call = m_Client.Send({"GET", Url("/hello"), {{"X-Name", "Tamsin"}}, "", 5.0f},
                              [&](const Engine::HttpResponse& r)
                              {
                                  ++callbacks;
                                  seen = r;
                              });
    EXPECT_FALSE(call->IsDone()); // nothing blocks in Send
    PollUntilDone(*call);
    // Asserted, because with no callback the response in seen would be a default one and the
    // checks below would tell nothing.
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(seen.outcome, HttpOutcome::Completed) << seen.error;
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "hello Tamsin");
    // The server sends X-Reply, so the lower-case query shows that header names match regardless
    // of case.
    EXPECT_EQ(seen.Header("x-reply"), "yes");
    EXPECT_FALSE(seen.IsNetworkError());

    // Sent without a callback: the returned handle holds the response, which is read after
    // polling.
    auto post = m_Client.Send({"POST", Url("/echo"), {{"Content-Type", "application/json"}}, "{\"reqId\":3}", 5.0f});
    PollUntilDone(*post);
    EXPECT_EQ(post->Response().status, 200);
    EXPECT_EQ(post->Response().body, "{\"reqId\":3}");
    EXPECT_EQ(post->Response().Header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerNotANetworkError)
{
    auto call = m_Client.Send({"GET", Url("/missing")});
    PollUntilDone(*call);
    EXPECT_EQ(call->Response().outcome, HttpOutcome::Completed);
    EXPECT_EQ(call->Response().status, 404);
    EXPECT_EQ(call->Response().body, "{\"error\":\"none\"}");
    EXPECT_FALSE(call->Response().IsNetworkError());
}

TEST_F(HttpClientTest, TimeOutAbortAndRefusalEndWithoutAStatus)
{
    // The limit of 0.3 s runs out long before the handler answers, so no status ever arrives and
    // the field stays 0.
    auto slow = m_Client.Send({"GET", Url("/slow"), {}, "", 0.3f});
    PollUntilDone(*slow);
    EXPECT_EQ(slow->Response().outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(slow->Response().status, 0);

    int callbacks = 0;
    auto aborted = m_Client.Send({"GET", Url("/slow")}, [&](const Engine::HttpResponse&) { ++callbacks; });
    // Ten polls without a pause leave /slow unanswered, so Abort meets a call in progress.
    for (int i = 0; i < 10; ++i)
        m_Client.Poll();
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    aborted->Abort(); // twice is harmless
    m_Client.Poll();
    m_Client.Poll();
    // One report in total, in spite of the second Abort and the further polls.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(aborted->Response().outcome, HttpOutcome::Aborted);
    EXPECT_EQ(m_Client.ActiveCount(), 0);

    // A port nobody listens on: one that was just free.
    const int freePort = FreePort();
    auto refused = m_Client.Send({"GET", "http://127.0.0.1:" + std::to_string(freePort) + "/", {}, "", 5.0f});
    PollUntilDone(*refused);
    EXPECT_EQ(refused->Response().outcome, HttpOutcome::NetworkError);
    EXPECT_TRUE(refused->Response().IsNetworkError());
    EXPECT_FALSE(refused->Response().error.empty());
}

TEST_F(HttpClientTest, AnUnsetHostOrNoNetworkFailsAtOnceUnsent)
{
    // Four shapes of an unset host: nothing, a path alone, a scheme with an empty host before the
    // path, and a scheme alone.
    for (const std::string url : {"", "/api/game", "https:///api/game", "http://"})
    {
        int callbacks = 0;
        // The call is finished when Send returns, yet its callback waits for the next Poll. The
        // caller can thus store the handle first and is not called back from inside Send.
        auto call = m_Client.Send({"POST", url, {}, "{}"}, [&](const Engine::HttpResponse&) { ++callbacks; });
        EXPECT_TRUE(call->IsDone()) << url;
        EXPECT_EQ(call->Response().outcome, HttpOutcome::Unreachable) << url;
        EXPECT_EQ(callbacks, 0) << "the callback waits for the poll";
        m_Client.Poll();
        EXPECT_EQ(callbacks, 1) << url;
    }
    // Here a host is given but the scheme is not HTTP, so the outcome is NetworkError and not
    // Unreachable.
    auto other = m_Client.Send({"GET", "ftp://127.0.0.1/"});
    EXPECT_EQ(other->Response().outcome, HttpOutcome::NetworkError);

    Engine::Reachability::Set(false);
    auto offline = m_Client.Send({"GET", Url("/hello")});
    EXPECT_EQ(offline->Response().outcome, HttpOutcome::Unreachable);
    Engine::Reachability::Set(true);
    // With the flag at true again, the hook is what refuses; asked proves that it was consulted.
    bool asked = false;
    Engine::Reachability::SetHook(
        [&]
        {
            asked = true;
            return false;
        });
    EXPECT_EQ(m_Client.Send({"GET", Url("/hello")})->Response().outcome, HttpOutcome::Unreachable);
    EXPECT_TRUE(asked);
    // The hook captures the local variable asked by reference, so it has to go before the test
    // returns.
    Engine::Reachability::SetHook(nullptr);
    m_Client.Poll();
    // The server was up the whole time, so a call to /hello that had gone out could have been
    // counted here.
    EXPECT_EQ(m_Hits, 0);
}

TEST_F(HttpClientTest, AttachedToTheWorldItIsPolledEveryFrame)
{
    Engine::World::Reset();
    // From here World::Step does the polling, and the loop below does not call Poll itself. The
    // last Reset comes before the fixture destroys m_Client.
    m_Client.AttachTo(Engine::World::Get());
    int callbacks = 0;
    auto call = m_Client.Send({"GET", Url("/hello")}, [&](const Engine::HttpResponse&) { ++callbacks; });
    for (int i = 0; i < 500 && callbacks == 0; ++i)
    {
        Engine::World::Get().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(call->Response().status, 200);
    Engine::World::Reset();
}

TEST_F(HttpClientTest, HeadersCannotSmuggleLines)
{
    // The value carries a line break and then what would be a header of its own. The bare "hello "
    // shows that the server got no X-Name at all, while the request still went through with the
    // rest.
    auto call = m_Client.Send({"GET", Url("/hello"), {{"X-Name", "a\r\nX-Evil: 1"}, {"X-Ok", "1"}}, "", 5.0f});
    PollUntilDone(*call);
    EXPECT_EQ(call->Response().status, 200);
    EXPECT_EQ(call->Response().body, "hello ");
}

// Three fetches from one self-signed server: without its certificate, with it, and with it under
// another host name. That separates the check of the issuer from the check of the name.
TEST(HttpsClient, CertificatesAndHostNamesAreVerified)
{
    Orv::Test::TempFolder folder;
    const auto cert = folder / "cert.pem";
    const auto key = folder / "key.pem";
    // The address is entered as an IP subject alternative name, which is what a client compares
    // when the URL holds an IP address.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                             key.string() + "' -out '" + cert.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl is needed to make a test certificate";

    httplib::SSLServer server(cert.c_str(), key.c_str());
    server.set_keep_alive_max_count(1);
    server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    for (int i = 0; i < 500 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    // Polls until the call is done and returns a copy of the response, because the handle ends
    // with the lambda.
    const auto fetch = [&](Engine::HttpClient& client, const std::string& host)
    {
        auto call = client.Send({"GET", "https://" + host + ":" + std::to_string(port) + "/", {}, "", 5.0f});
        for (int i = 0; i < 500 && !call->IsDone(); ++i)
        {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return call->Response();
    };
    Engine::HttpClient untrusting;
    const Engine::HttpResponse untrusted = fetch(untrusting, "127.0.0.1");
    EXPECT_EQ(untrusted.outcome, HttpOutcome::NetworkError) << "a self-signed certificate passed";
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    Engine::HttpClient trusting;
    trusting.SetCertificateFile(cert.string());
    const Engine::HttpResponse good = fetch(trusting, "127.0.0.1");
    EXPECT_EQ(good.status, 200) << good.error;
    EXPECT_EQ(good.body, "secure");
    // The certificate names 127.0.0.1 only.
    const Engine::HttpResponse wrongName = fetch(trusting, "localhost");
    // The same trusted certificate is presented here, so the name is what is left to fail.
    EXPECT_EQ(wrongName.outcome, HttpOutcome::NetworkError) << "a wrong host name passed";
    EXPECT_NE(wrongName.error.find("host name"), std::string::npos) << wrongName.error;

    // Between starting the thread and this point the test uses EXPECT, which carries on after a
    // failure. An ASSERT there would return past the join and destroy a joinable thread.
    server.stop();
    thread.join();
}

} // namespace
