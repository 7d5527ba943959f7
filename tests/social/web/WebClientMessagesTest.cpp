/*
 * Drives the web client through the messages its page sends, and checks the addresses it loads,
 * the script commands it queues and the game callbacks it runs. Each test makes the client with
 * Client(), feeds the fake view through PageSends() or PageFails(), and reads the queue or the
 * preferences. Time passes only in Step(), Check(), Resend() and Drain(), so commands queued
 * between them can be compared as a whole.
 */
#include "WebClientFixture.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "social/web/AndroidPermissions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Api = VeskNet::VeskNet;
using Base = VeskNet::VeskNetBase;

using WebClientMessages = WebClientFixture;

TEST_F(WebClientMessages, BuildsTheStartAddressFromSettingsConfigurationAndDevice)
{
    // This replaces the fixture's configuration before the first Client() call, since that call
    // makes the client. The gameId here wins over the game-1 of the settings.
    WriteResource(Base::CONFIG_RESOURCE, R"~({"game_login": true, "public_key": "pk9", "gameId": "g7"})~");
    EXPECT_EQ(Client().StartAddress(),
              "https://app.test/#/plugin/g7?device_id=dev-7&version=2&game_login=1&public_key=pk9");
    EXPECT_EQ(View().StartUrl(), Client().StartAddress());
    EXPECT_EQ(View().m_Loads, 1);
    // The first client has to go before another can be made from the changed device and
    // configuration, as Client() returns an existing instance.
    Engine::Node::Destroy(&Client().GetNode());
    Step();

    // No device id, no key, an unreadable configuration: only the version, and the game id of the settings.
    m_Device->m_Id = "n/a";
    WriteResource(Base::CONFIG_RESOURCE, "{ not json");
    LogCapture log;
    // Made directly while the log is captured, so the configuration error is counted; the Client()
    // call below then finds this instance.
    Base::InitializeVeskNet();
    EXPECT_EQ(Client().StartAddress(), "https://app.test/#/plugin/game-1?version=2");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "vesknet.data"), 1);
}

TEST_F(WebClientMessages, AuthorisationConfiguresThePageAndTellsTheGame)
{
    // The client comes first in these tests because View() dereferences a pointer that is null
    // until MakeClient() has run.
    Client();
    Base::Properties heard;
    Base::m_OnPlayerAuthorized = [&](const Base::Properties& args) { heard = args; };
    View().PageSends("orvandel://authorised?email=ann%40example.org&name=Ann");
    EXPECT_EQ(heard.at("email"), "ann@example.org");
    // No frame has run, so all three commands still wait in the order they were queued. The quotes
    // of the JSON are escaped with a backslash because it travels inside a script string.
    EXPECT_EQ(QueuedCodes(),
              (std::vector<std::string>{"window.globalReactFunctions.apiSetConfig('{\\\"webView\\\": true}')",
                                        "window.globalReactFunctions.apiSetConfig("
                                        "'{\\\"attachmentsPermissionStatus\\\": -2}')",
                                        "window.globalReactFunctions.apiSetDefaultChannel('general')"}));
}

TEST_F(WebClientMessages, ActsOnThePagesActionsAndRequests)
{
    Client();
    Base::OpenVeskNet();
    int closed = 0;
    Base::m_OnVeskNetClosed = [&] { ++closed; };
    // One message can carry several actions: exit closes and hides the view, and retry raises the
    // loads from the first one to 2.
    View().PageSends("orvandel://action?exit=1&retry=1");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Client().IsWebViewVisible());
    EXPECT_EQ(View().m_Hides, 1);
    EXPECT_EQ(View().m_Loads, 2);

    // A guild request: allowed without a handler, refused with the handler's text; without its id, ignored.
    View().PageSends("orvandel://ask_new_guild?sys_id=g1");
    Base::m_OnNewGuildRequest = [](const Base::Properties&) { return std::optional<std::string>("name's taken"); };
    View().PageSends("orvandel://ask_new_guild?sys_id=g2");
    View().PageSends("orvandel://ask_new_guild?name=x");
    // Only g1 and g2 get an answer. The apostrophe in the refusal text is escaped for the script,
    // so name's becomes name\'s.
    EXPECT_EQ(QueuedCodes(), (std::vector<std::string>{"window.globalReactFunctions.requestSucceeded('g1')",
                                                       "window.globalReactFunctions.requestFailed('g2', "
                                                       "\"name\\'s taken\")"}));

    // Messages lacking their argument, unknown paths and other schemes change nothing.
    std::vector<std::string> names;
    Base::m_OnPlayerNameChanged = [&](const std::string& name) { names.push_back(name); };
    View().PageSends("orvandel://renamed");
    View().PageSends("orvandel://renamed?name=Bo%20Ek");
    View().PageSends("orvandel://nonsense?x=1");
    View().PageSends("https://elsewhere/renamed?name=Z");
    View().PageSends("orvandel://");
    EXPECT_EQ(names, std::vector<std::string>{"Bo Ek"});
}

TEST_F(WebClientMessages, OpensOutsideAddressesDecodedOnceButNoLocalOnes)
{
    Client();
    // One decoding turns %2520 into %20, which must stay so; a second would make it a space and
    // change the address.
    View().PageSends("orvandel://open_url?url=https%3A%2F%2Fexample.org%2Fa%2520b");
    View().PageSends("orvandel://open_url?url=file%3A%2F%2F%2Fetc%2Fpasswd");
    // The scheme is matched whatever its case, and without the double slash. The next address
    // decodes to the bare path /home/me, which has no scheme and is not opened either.
    View().PageSends("orvandel://open_url?url=FILE:/x");
    View().PageSends("orvandel://open_url?url=%2Fhome%2Fme");
    View().PageSends("orvandel://open_url");
    View().PageSends("orvandel://open_url?url=mailto%3Ame%40example.org");
    EXPECT_EQ(m_Opened, (std::vector<std::string>{"https://example.org/a%20b", "mailto:me@example.org"}));
}

TEST_F(WebClientMessages, AFailedPageShowsTheOfflinePageInThePlayersWords)
{
    // The fixture's template holds {{vn_retry}}, which is filled from this table. The markup
    // characters in the text are escaped, so <again> arrives as &lt;again&gt;.
    Game::LocalizeHelper::Prepare(
        std::make_shared<const Game::LocalTable>(Game::LocalTable{{"vn_retry", "Try <again> & again"}}));
    Client();
    View().PageFails();
    ASSERT_EQ(View().m_Html.size(), 1u);
    EXPECT_EQ(View().m_Html[0], "<a>Try &lt;again&gt; &amp; again</a>");
    Game::LocalizeHelper::Reset();
    // With the template gone, a second failure shows no page, so the count stays at 1.
    std::filesystem::remove(m_Folder / Base::ERROR_PAGE_RESOURCE);
    View().PageFails();
    EXPECT_EQ(View().m_Html.size(), 1u);
}

TEST_F(WebClientMessages, FollowsTheScreenAndTheShakeUntilToldOtherwise)
{
    // MakeClient() copies the insets into the view, so they must be set before Client().
    m_Insets = "10,0,20,0";
    Client();
    EXPECT_EQ(QueuedCodes(), std::vector<std::string>{"window.globalReactFunctions.apiSetSafeArea(10, 0, 20, 0)"});
    Check(); // the first one is in flight
    Engine::Screen::SetSize(900, 1500);
    Step();
    Engine::Screen::SetSize(1000, 1500);
    Step();
    EXPECT_EQ(View().Frame(), (VeskNet::WebViewFrame{0, 0, 1000, 1500}));
    // The command in flight stays, and the two size changes leave only one more waiting behind it,
    // not two.
    EXPECT_EQ(QueuedIds(), (std::vector<int>{7, 7}));
    // Once a frame is set explicitly, a new screen size neither resizes the view nor queues
    // another safe-area command.
    Base::SetFrame({10, 10, 300, 300});
    Engine::Screen::SetSize(800, 600);
    Step();
    EXPECT_EQ(View().Frame(), (VeskNet::WebViewFrame{10, 10, 300, 300}));
    EXPECT_EQ(QueuedIds(), (std::vector<int>{7, 7}));

    // Unreadable insets queue nothing.
    for (const char* insets : {"", "1,2,3", "1,x,3,4"})
    {
        // Each round needs a new client, because the insets are taken over when the view is made.
        // The three texts are empty, one value short, and not a number in second place.
        Engine::Node::Destroy(&Client().GetNode());
        Step();
        m_Insets = insets;
        EXPECT_TRUE(Client().Queue().empty()) << insets;
    }
}

TEST_F(WebClientMessages, TwoShakesWithinThreeSecondsToggleTheViewOnce)
{
    Engine::Preferences::Main().SetInt(Base::ActivateOnShakeKey, 1);
    Client();
    // The squares add up to 16 + 4 + 1 = 21, enough for a shake; the reading stays the same over
    // the next frames.
    m_Device->m_Acceleration = {4.0f, 2.0f, 1.0f};
    Step();
    EXPECT_TRUE(Client().IsWebViewVisible());
    // After 61 frames the held shake is still within the three seconds and is ignored; after 101
    // it counts again and hides the view.
    Step(60);
    EXPECT_TRUE(Client().IsWebViewVisible());
    Step(40);
    EXPECT_FALSE(Client().IsWebViewVisible());
    m_Device->m_Acceleration = {4.0f, 1.0f, 1.0f}; // 18: below the threshold
    Step(200);
    EXPECT_FALSE(Client().IsWebViewVisible());
}

namespace
{

/// Refuses every request with the result the test sets.
class ScriptedPermissions final : public VeskNet::Android::IPermissionService
{
public:
    int m_Answer = -2;
    int m_Requests = 0;
    bool IsPermissionGranted(const std::string&) override { return false; }
    void RequestPermissionAsync(const std::string& name,
                                std::shared_ptr<VeskNet::Android::AndroidPermissionCallback> callback) override
    {
        // The answer comes inside the request itself, so its effects are in place when PageSends()
        // returns and no Step() is needed.
        ++m_Requests;
        callback->OnPermissionResult(name, m_Answer);
    }
    // Requests for several permissions at once never get an answer here; the test depends on the
    // single request above.
    void RequestPermissionsAsync(const std::vector<std::string>&,
                                 std::shared_ptr<VeskNet::Android::AndroidPermissionCallback>) override
    {
    }
};

} // namespace

TEST_F(WebClientMessages, AsksForTheAttachmentPermissionByItsStoredStatus)
{
    Client();
    // The desktop grants a frame later.
    View().PageSends("orvandel://action?askpermission=1");
    // Nothing is queued until the permission's answer arrives in the next frame.
    EXPECT_TRUE(Client().Queue().empty());
    Step();
    // The default of 99 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::Preferences::Main().GetInt(Base::ExtStoragePermissionStatus, 99), 0);
    EXPECT_EQ(QueuedCodes().back(),
              "window.globalReactFunctions.apiSetConfig('{\\\"attachmentsPermissionStatus\\\": 0}')");
    // Emptying the queue lets the ids at the end count only the commands of the scripted part.
    Drain();

    auto refusals = std::make_shared<ScriptedPermissions>();
    refusals->m_Answer = -4;
    VeskNet::Android::AndroidPermissions::SetPermissionsService(refusals);
    // The stored 0 is put back to -2 so that the next message leads to a request again.
    Engine::Preferences::Main().SetInt(Base::ExtStoragePermissionStatus, -2);
    View().PageSends("orvandel://action?askpermission=1");
    EXPECT_EQ(Engine::Preferences::Main().GetInt(Base::ExtStoragePermissionStatus), -4);
    // Denied for good: asked again only when forced.
    View().PageSends("orvandel://action?askpermission=1");
    EXPECT_EQ(refusals->m_Requests, 1);
    View().PageSends("orvandel://action?askpermission=1&force=1");
    EXPECT_EQ(refusals->m_Requests, 2);
    // Three messages queue three status commands though only two requests were made: the message
    // that did not ask still reports the stored status.
    EXPECT_EQ(QueuedIds(), (std::vector<int>{81, 81, 81}));
    // The service is set globally, so it is taken out again before other tests run.
    VeskNet::Android::AndroidPermissions::SetPermissionsService(nullptr);
}
