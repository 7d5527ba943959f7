/*
 * Runs the client on a real web view process that loads a test page from a local server, and
 * judges it by the calls that server records. Commands travel from the queue through the view to
 * the page; addresses the page opens come back the same way. Since page and helper work in real
 * time, the tests poll with a deadline instead of counting steps. Settings, helper program and
 * client factory are static and must be set before the first client is made. The last test uses
 * the plain fixture and a program path that does not exist.
 */
#include "TestAppServer.h"
#include "WebClientFixture.h"
#include "engine/core/World.h"
#include "gamedata/localization/TextFormat.h"
#include "social/web/PipeWebView.h"
#include "support/PointerLock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

using Api = VeskNet::VeskNet;
using Base = VeskNet::VeskNetBase;

namespace
{

// A file that cannot be opened gives an empty string, so a wrong path shows up later as an empty
// page and not here.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

/// The client on the real web view (orvandel-webview) against the test page, stepped on the real clock: on a
/// virtual one every answer would come after the next send.
class RealWebView : public WebClientFixture
{
protected:
    // The server starts before the settings because they carry its address. The base fixture comes
    // first, so that the factory set here replaces any it sets.
    void SetUp() override
    {
        WebClientFixture::SetUp();
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display; scripts/test starts one";
        // Its window lies over the display's others while it runs.
        m_Pointer.emplace();
        m_Server = std::make_unique<TestAppServer>(ReadFile(ORV_WEB_TEST_PAGE));
        Base::SetSettings({m_Server->Address(), "game-1"});
        VeskNet::PipeWebView::SetProgram(ORV_WEBVIEW_PROGRAM);
        Base::SetClientFactory(
            []
            {
                Engine::Node* node = Engine::Node::Create("VeskNet");
                node->AddComponent<VeskNet::PipeWebView>();
                node->AddComponent<VeskNet::VeskNet>();
                return node;
            });
    }
    // The world goes first, while the server is still there for the page to talk to. The program
    // path is static and would otherwise reach the next test.
    void TearDown() override
    {
        Engine::World::Reset(); // the helper goes with its view
        VeskNet::PipeWebView::SetProgram({});
        m_Server.reset();
        WebClientFixture::TearDown();
    }

    // Steps the world until pred holds or the time runs out. Each pass sleeps for at least one
    // step's length, so game time does not run ahead of the helper and page. pred is tested before
    // the deadline, so one that already holds returns at once without a step. A pred that is never
    // true turns this into a plain wait.
    template <class Pred>
    bool RealUntil(Pred pred, double seconds = 30.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::Time::STEP));
        }
        return true;
    }
    std::vector<std::string> CallNames()
    {
        std::vector<std::string> names;
        for (const auto& call : m_Server->Calls())
            names.push_back(call.name);
        return names;
    }
    // Dereferences without a check, so it needs a client made by this fixture's factory.
    VeskNet::PipeWebView& Pipe() { return *Client().GetNode().GetComponent<VeskNet::PipeWebView>(); }

    std::optional<Orv::Test::PointerLock> m_Pointer;
    std::unique_ptr<TestAppServer> m_Server;
    // A member, not a local of the test, because answers from the view set it later, possibly
    // after the wait that asked for them has ended.
    bool m_OfflineShown = false;
};

// The login is queued last yet must reach the page first, and both messages must arrive character
// for character after filling, escaping and the trip through the helper.
TEST_F(RealWebView, ThePageGetsTheLoginFirstAndTextsExactlyAsWritten)
{
    // Holds what could break a quoted script argument: both quotes, a backslash, a line break and
    // characters outside ASCII.
    const std::string tricky = "Ann's \"Ice Drake\" \\ evolved\nto 4★ — Привет";
    // An evolution's text as the social page writes it in Russian.
    const std::string evolved = Game::FormatText("развил {0} до {1}★!", {"Огнепёс", 4});
    Client();
    Api::ReportAchievements(11, 1);
    Api::SendMessageToChannel("achievements", evolved);
    Api::SendMessageToChannel("achievements", tricky);
    Api::AuthorizeAsGuest("Zediviv4242");
    ASSERT_TRUE(RealUntil([&] { return Client().Queue().empty(); })) << "the page never took the commands";
    const auto calls = m_Server->Calls();
    // A lower bound only, since the client also sends calls of its own, such as its configuration.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "apiAuthAsGuest");
    EXPECT_EQ(calls[0].args, nlohmann::json::array({"Zediviv4242"}));
    std::vector<nlohmann::json> messages;
    for (const auto& call : calls)
        if (call.name == "apiSendMessage")
            messages.push_back(call.args);
    EXPECT_EQ(messages, (std::vector<nlohmann::json>{nlohmann::json::array({"achievements", evolved}),
                                                     nlohmann::json::array({"achievements", tricky})}));

    // The page's messages arrive through the real view: the login's answer and an address to open.
    Base::Properties authorised;
    Base::m_OnPlayerAuthorized = [&](const Base::Properties& args) { authorised = args; };
    Pipe().EvaluateJavaScript("window.sendMessages(['orvandel://authorised?email=ann%40example.org', "
                              "'orvandel://open_url?url=https%3A%2F%2Fexample.org%2Fhelp'])",
                              nullptr);
    // The two messages are handled independently, so wait for both effects before checking either.
    ASSERT_TRUE(RealUntil([&] { return !authorised.empty() && !m_Opened.empty(); }, 10.0));
    EXPECT_EQ(authorised.at("email"), "ann@example.org");
    EXPECT_EQ(m_Opened, std::vector<std::string>{"https://example.org/help"});
    // The authorisation configures the page and selects the default channel.
    ASSERT_TRUE(RealUntil([&] { return Client().Queue().empty(); }));
    const auto names = CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "apiSetConfig"), 2);
    EXPECT_EQ(names.back(), "apiSetDefaultChannel");
}

// Refused commands are sent again and again, pass through a pause and then move to a new client.
// Each must still be accepted exactly once and in its original order.
TEST_F(RealWebView, RefusedCommandsArriveOnceEachInOrderAcrossMinimiseAndRestart)
{
    m_Server->SetRefusing(true);
    Client();
    Api::ReportAchievements(1, 1);
    Api::SendMessageToChannel("achievements", "one");
    ASSERT_TRUE(RealUntil([&] { return !m_Server->Refused().empty(); })) << "the page never answered";
    Engine::World::Get().Pause();
    Engine::World::Get().Resume();
    Api::ReportLeaderboards("Arena", 1510.0f);
    // Longer than the one-second wait between sends, so the refused head gets another try before
    // the restart.
    RealUntil([] { return false; }, 1.5);

    // Quitting saves what is still refused; the next run starts with it.
    Engine::World::Get().Pause();
    Engine::Node::Destroy(&Client().GetNode());
    Step();
    Engine::World::Get().Resume();
    // Accepting starts only once the old client is gone, so the calls counted below come from the
    // new one.
    m_Server->SetRefusing(false);
    Base::InitializeVeskNet();
    // An empty queue alone is not enough: it could also be empty before the stored commands are
    // restored.
    ASSERT_TRUE(RealUntil([&] { return Client().Queue().empty() && m_Server->Calls().size() >= 3; }));
    // Gives a duplicate time to arrive; without this wait the count below could pass too early.
    RealUntil([] { return false; }, 1.0);
    std::vector<TestAppServer::Call> saved = m_Server->Calls();
    // The safe area is not a stored command, so its calls say nothing about what was carried over.
    std::erase_if(saved, [](const auto& call) { return call.name == "apiSetSafeArea"; });
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].name, "apiReportAchievementProgress");
    EXPECT_EQ(saved[1].args, nlohmann::json::array({"achievements", "one"}));
    EXPECT_EQ(saved[2].args, nlohmann::json::array({"Arena", "1510"}));
}

TEST_F(RealWebView, WithoutAnAddressTheOfflinePageClosesBackToTheGame)
{
    // Replaces the fixture's server address before the client is made, leaving it no page to load.
    Base::SetSettings({"", "game-1"});
    WriteResource(Base::ERROR_PAGE_RESOURCE, ReadFile(std::string(ORV_CONTENT_SOURCE) + "/social/vesknet.error"));
    Client();
    EXPECT_FALSE(Pipe().IsRunning()); // nothing is contacted until the player opens it
    Api::ReportAchievements(1, 1);
    Base::OpenVeskNet();
    EXPECT_TRUE(Client().IsWebViewVisible());
    // The offline page comes up; its Close button speaks to the game.
    ASSERT_TRUE(RealUntil(
        [&]
        {
            // The page may still be loading, so the question is repeated every 15 frames. Using |=
            // keeps a yes once it was heard, even if a later answer says no.
            if (Engine::Time::FrameCount() % 15 == 0)
                Pipe().EvaluateJavaScript("document.getElementById('Close') ? 'yes' : 'no'",
                                          [this](const VeskNet::WebViewResult& r)
                                          { m_OfflineShown |= r.data == "yes"; });
            return m_OfflineShown;
        }));
    Pipe().EvaluateJavaScript("document.getElementById('Close').click()", nullptr);
    // The click's own result is not asked for; the hidden view shows that the page's message
    // reached the client.
    ASSERT_TRUE(RealUntil([&] { return !Client().IsWebViewVisible(); }, 10.0));
    // The commands wait for a page that takes them.
    EXPECT_EQ(QueuedIds(), (std::vector<int>{7, 41}));
}

using PipeWithoutHelper = WebClientFixture;

TEST_F(PipeWithoutHelper, TheGameGoesOnWithoutTheProgramAndSaysSoWhenOpened)
{
    VeskNet::PipeWebView::SetProgram("/nonexistent/orvandel-webview");
    Base::SetClientFactory(
        [this]
        {
            Engine::Node* node = Engine::Node::Create("VeskNet");
            node->AddComponent<VeskNet::PipeWebView>();
            node->AddComponent<VeskNet::VeskNet>();
            // Counts each client made, so a rebuild after the failed start would show as 2.
            ++m_Made;
            return node;
        });
    int unavailable = 0;
    Base::m_OnWebViewUnavailable = [&] { ++unavailable; };
    Client();
    Api::ReportAchievements(11, 1);
    Base::OpenVeskNet();
    EXPECT_EQ(unavailable, 1);
    // Several seconds of game time, enough for repeated sends to fail and for a replacement client
    // to appear if failures caused one.
    Step(200);
    EXPECT_EQ(m_Made, 1) << "a view that cannot run is no lost view";
    EXPECT_EQ(QueuedIds().back(), 41);
    // This test runs on the plain fixture, so it has to clear the static program path itself.
    VeskNet::PipeWebView::SetProgram({});
}
