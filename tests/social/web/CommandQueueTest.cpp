/*
 * Exercises the client's command queue against a scripted view: API calls queue commands, the
 * fixture triggers sends, and the test plays the page's answers. An answer decides whether its
 * command leaves the queue or waits for another send. Commands worth keeping pass from one run to
 * the next through a stored preference, written on pause and used up by the client that reads it.
 * The tests create the client before queueing, except where a stored queue must be in place first.
 */
#include "WebClientFixture.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using VeskNet::ResponseData;
using Api = VeskNet::VeskNet;

namespace
{

constexpr const char* GUEST_A = "window.globalReactFunctions.apiAuthAsGuest('A')";
// Code 5 is a refusal that leaves the command queued for another send.
constexpr const char* NOT_READY = R"~({"success": false, "error": {"code": 5, "message": ""}})~";

} // namespace

using WebCommandQueue = WebClientFixture;

// Checks the order of the queue only; nothing is sent here, so no command is in flight while
// others are placed.
TEST_F(WebCommandQueue, HeadCommandsGoInFrontAndReplacingOnesOverwriteAWaitingTwin)
{
    Client();
    // The replace scan skips the head: two guest logins both stay, a third replaces the one behind the head.
    Api::AuthorizeAsGuest("A");
    Api::AuthorizeAsGuest("B");
    EXPECT_EQ(QueuedCodes(), (std::vector<std::string>{"window.globalReactFunctions.apiAuthAsGuest('B')", GUEST_A}));
    // C takes A's slot instead of going to the front, so B stays the head.
    Api::AuthorizeAsGuest("C");
    EXPECT_EQ(QueuedCodes(), (std::vector<std::string>{"window.globalReactFunctions.apiAuthAsGuest('B')",
                                                       "window.globalReactFunctions.apiAuthAsGuest('C')"}));

    // An open-window command takes the place of another one waiting; two reports both stay, in order.
    Api::OpenLeaderboards();
    Api::ReportAchievements(3, 1);
    // Takes over the slot of the waiting leaderboards window, which is why 3 stands ahead of the
    // first 41 although that report was queued earlier.
    Api::OpenFriends();
    Api::ReportAchievements(3, 1);
    // An empty message queues nothing: no 20 shows up in the list below.
    Api::SendMessageToChannel("achievements", "");
    EXPECT_EQ(QueuedIds(), (std::vector<int>{101, 101, 3, 41, 41}));
}

// Follows one command through a refusal, a second send and its success. The callback hears each
// answer that counts, so it runs twice for one command.
TEST_F(WebCommandQueue, SendsTheHeadAndActsOnThePagesAnswer)
{
    Client();
    std::vector<ResponseData> heard;
    Api::ReportLeaderboards("Arena", 1500.0f, [&](const ResponseData& r) { heard.push_back(r); });
    Check();
    ASSERT_EQ(View().m_Evaluations.size(), 1u);
    EXPECT_EQ(View().m_Evaluations[0].code, "window.globalReactFunctions.apiReportLeaderboardScores('Arena', '1500')");

    // Not ready: the command waits and goes again once more than a second has passed, not before.
    View().Answer(NOT_READY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].success);
    // 25 steps stay within the one-second wait; the 15 after them bring the total to 40 and pass
    // it.
    Step(25);
    EXPECT_EQ(View().m_Evaluations.size(), 1u);
    Step(15);
    ASSERT_EQ(View().m_Evaluations.size(), 2u);

    // The late answer of the first send is ignored; the answer to the latest one counts.
    View().Answer("0", "0", 0);
    // Had the late answer been matched to the command, the queue would be empty here and the
    // callback would have been heard once more.
    EXPECT_EQ(Client().Queue().size(), 1u);
    View().Answer("0");
    EXPECT_TRUE(Client().Queue().empty());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].success);
}

TEST_F(WebCommandQueue, InterpretsEveryKindOfAnswer)
{
    // One row per answer: what the view returns, whether the command stays queued, and what the
    // callback hears. A heardCode of 0 stands for a response without an error.
    struct Case
    {
        const char* resultCode;
        const char* data;
        bool stays;
        bool heardSuccess;
        int heardCode;
    };
    const Case cases[] = {
        {"0", "0", false, true, 0},
        {"0", R"~({"success": true, "data": "x"})~", false, true, 0},
        {"1", "ReferenceError", true, false, 1}, // the script failed: sent again
        {"0", "", true, false, 5},               // no answer yet
        {"0", R"~({"success": false, "error": {"code": 2}})~", true, false, 2},
        {"0", R"~({"success": false, "error": {"code": 7}})~", false, false, 7},
        {"0", R"~({"success": false})~", false, false, 1}, // a refusal without error: code 1, dropped
        {"0", "<html>", false, false, 1},                  // no JSON: dropped
    };
    Client();
    for (const Case& c : cases)
    {
        std::vector<ResponseData> heard;
        // Reports do not replace a waiting twin, so a command left over from an earlier row would
        // show in the queue size.
        Api::ReportAchievements(4, 1, [&](const ResponseData& r) { heard.push_back(r); });
        Resend();
        View().Answer(c.data, c.resultCode);
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Client().Queue().size(), c.stays ? 1u : 0u);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].success, c.heardSuccess);
        EXPECT_EQ(heard[0].error ? heard[0].error->code : 0, c.heardCode);
        if (c.resultCode != std::string("0"))
        {
            // The message is built from the view's result code; the data "ReferenceError" does not
            // appear in it.
            EXPECT_EQ(heard[0].error->message, "Error occurred: 1");
        }
        // Rows that expect the command to stay leave it queued; it has to go before the next row
        // counts from an empty queue.
        Drain();
    }
}

// An answer is matched to the command that was sent, not to whatever is the head when it arrives.
// Removing the head would lose the login and send the window command twice.
TEST_F(WebCommandQueue, AnAnswerRemovesTheCommandItAnswersAndOpensTheViewForAWindow)
{
    Client();
    Api::OpenFriends();
    Check();
    // A login goes in front while the page considers the window: the window's answer must not remove it.
    Api::AuthorizeAsGuest("A");
    View().Answer("0");
    EXPECT_EQ(QueuedCodes(), std::vector<std::string>{GUEST_A});
    EXPECT_EQ(View().m_Shows, 1);
    EXPECT_TRUE(Client().IsWebViewVisible());
    Resend();
    EXPECT_EQ(View().m_Evaluations.back().code, GUEST_A);
}

TEST_F(WebCommandQueue, RequestsAreAnsweredLaterByTheirId)
{
    Client();
    // Uses up three ids so that the request gets 3, a number that a default or a failed parse of 0
    // could not match by chance.
    for (int i = 0; i < 3; ++i)
        VeskNet::RequestsManager::RequestId();
    std::vector<ResponseData> replies;
    Api::GetGuildInfo(true, [&](const ResponseData& r) { replies.push_back(r); });
    EXPECT_EQ(QueuedCodes(), std::vector<std::string>{"window.globalReactFunctions.apiGetGuildInfo(3, 1)"});
    Check();
    // This only confirms that the page took the command; the request's callback waits for a
    // request_reply carrying its id.
    View().Answer("0");
    EXPECT_TRUE(replies.empty());
    // An id nobody waits for, one that is no number and a missing one are all ignored, and the
    // request keeps waiting.
    View().PageSends("orvandel://request_reply?id=9&data=x");
    View().PageSends("orvandel://request_reply?id=three&data=x");
    View().PageSends("orvandel://request_reply?data=x");
    EXPECT_TRUE(replies.empty());
    View().PageSends("orvandel://request_reply?id=3&data=%7B%22name%22%3A%22Owls%22%7D");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].success);
    EXPECT_EQ(replies[0].data, R"~({"name":"Owls"})~");
    // The first reply used up the callback, so a second one with the same id reaches nobody.
    View().PageSends("orvandel://request_reply?id=3&data=again");
    EXPECT_EQ(replies.size(), 1u);
}

// Covers both ways a stored queue ends: the same client resumes and finds its commands still
// queued, or a new client takes them over. Of the four commands only 20 and 41 are carried over;
// the login and the safe area are not stored.
TEST_F(WebCommandQueue, PausingKeepsTheProgressCommandsOnceAcrossResumeAndRestart)
{
    Client();
    Api::AuthorizeAsGuest("A");
    Check(); // the login is in flight
    Api::SendMessageToChannel("achievements", "reached level 10!");
    Client().SetSafeArea(0, 0, 0, 0);
    Api::ReportAchievements(11, 1);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{101, 20, 7, 41}));

    Engine::World::Get().Pause();
    Engine::World::Get().Resume();
    Step(10);
    // The saved copies are still queued: the resume adds none of them again.
    EXPECT_EQ(QueuedIds(), (std::vector<int>{101, 20, 7, 41}));
    EXPECT_FALSE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));

    // The next run restores them behind what it queued itself, never sent and without callbacks.
    Engine::World::Get().Pause();
    EXPECT_TRUE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));
    // The old client goes before the resume, because a client that lives through a resume uses up
    // the stored copy, as checked above.
    Engine::Node::Destroy(&Client().GetNode());
    Step();
    Engine::World::Get().Resume();
    VeskNet::VeskNetBase::InitializeVeskNet();
    Api::AuthorizeAsGuest("B");
    Step(5);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{101, 20, 41}));
    EXPECT_EQ(QueuedCodes()[1], "window.globalReactFunctions.apiSendMessage('achievements', 'reached level 10!')");
    // The restored command has no start time, so it counts as not yet sent.
    EXPECT_FALSE(Client().Queue()[1]->StartedTime);
    EXPECT_FALSE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));
}

// Two identical reports must both survive. Restoring compares stored commands with what the new
// run had queued beforehand, not with each other, or the second 41 would be lost.
TEST_F(WebCommandQueue, ANextRunWithNothingQueuedRestoresEveryStoredCommandTwinsIncluded)
{
    Client();
    Api::SendMessageToChannel("achievements", "reached level 10!");
    Api::ReportAchievements(11, 1);
    Api::ReportAchievements(11, 1);
    Engine::World::Get().Pause();
    ASSERT_TRUE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));
    Engine::Node::Destroy(&Client().GetNode());
    Step();
    Engine::World::Get().Resume();

    // Nothing is queued before the restore: each stored command is matched against nothing and appended.
    VeskNet::VeskNetBase::InitializeVeskNet();
    Step(5);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{20, 41, 41}));
    EXPECT_FALSE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));
}

TEST_F(WebCommandQueue, AnUnreadableStoredQueueCountsAsNone)
{
    // Cut off in the middle of the array, and stored before the client exists so that its start
    // finds it.
    Engine::Preferences::Main().SetString(VeskNet::VeskNetBase::PrefsKey, "{\"m_Commands\": [");
    LogCapture log;
    Client();
    Step(5);
    EXPECT_TRUE(Client().Queue().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "stored commands are unreadable"), 1);
    // The broken text is removed as well, so the next start does not trip over it again.
    EXPECT_FALSE(Engine::Preferences::Main().HasKey(VeskNet::VeskNetBase::PrefsKey));
}

TEST_F(WebCommandQueue, AViewThatCannotRunFailsEachSendButKeepsTheClientAndItsQueue)
{
    Client();
    View().m_Available = false;
    int unavailable = 0;
    VeskNet::VeskNetBase::m_OnWebViewUnavailable = [&] { ++unavailable; };
    Api::ReportAchievements(11, 1);
    VeskNet::VeskNetBase::OpenVeskNet();
    EXPECT_EQ(unavailable, 1);
    EXPECT_FALSE(Client().IsWebViewVisible());
    // Each round is a send answered with result code 1, which keeps the command queued. Four
    // failures in a row neither drop it nor make the fixture's factory build a second client.
    for (int i = 0; i < 4; ++i)
    {
        Resend();
        View().Answer("no page is loaded", "1");
    }
    EXPECT_EQ(m_Made, 1);
    EXPECT_EQ(QueuedIds(), std::vector<int>{41});
}
