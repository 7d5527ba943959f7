/*
 * Checks the way from the native listener's text messages to the view they name, and the parsing
 * of page addresses. A command is first sent for real, so that its evaluation identifier can be
 * used in messages that must fail and then in the one that completes it.
 */
#include "WebClientFixture.h"
#include "foundation/util/UrlQuery.h"
#include "social/web/WebViewAndroidStaticListener.h"
#include "social/web/WebViewMessage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using VeskNet::WebViewAndroidStaticListener;
using VeskNet::WebViewLogger;
using Method = VeskNet::Android::Message::Method;

using WebViewBridge = WebClientFixture;

TEST_F(WebViewBridge, HandsEachEventToTheNamedViewAndDropsWhatItCannotPlace)
{
    Client();
    VeskNet::VeskNet::ReportAchievements(11, 1);
    // The queue check sends the command, which gives the evaluation whose identifier the messages
    // need.
    Check();
    ASSERT_EQ(View().m_Evaluations.size(), 1u);
    const std::string id = View().m_Evaluations[0].identifier;

    WebViewLogger::SetEnabled(true);
    LogCapture log;
    // Another view's name, an unknown kind and unreadable text are logged and change nothing.
    WebViewAndroidStaticListener::OnMessage(
        VeskNet::Android::Message::ToString("NoSuchView", Method::EVAL_JS_FINISHED, {id, "0", "0"}));
    // Written by hand because 13 is to be an unknown method; data is itself JSON held in a string.
    WebViewAndroidStaticListener::OnMessage(R"~({"name": ")~" + View().Name() +
                                            R"~(", "method": 13, "data": "{\"identifier\": \"\"}"})~");
    WebViewAndroidStaticListener::OnMessage("{\"name\": 1");
    WebViewAndroidStaticListener::OnMessage(R"~({"name": "x", "method": 8, "data": "no record"})~");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "unable to find listener for NoSuchView"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "incorrect method 13"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "can't parse message"), 2);
    // The command is still waiting, so none of the four messages completed it.
    EXPECT_EQ(Client().Queue().size(), 1u);

    // The evaluation's record under the view's name completes the command in flight.
    View().Bridge(Method::EVAL_JS_FINISHED, {id, "0", "0"});
    EXPECT_TRUE(Client().Queue().empty());
    WebViewLogger::SetEnabled(false);
}

TEST(WebViewMessage, ReadsThePathAndDecodesTheArgumentsOnce)
{
    // The slash after the path and the fragment are dropped. %2520 becomes %20, a plus becomes a
    // space, a bare flag gets an empty value, and =x is kept under an empty key.
    const auto message = VeskNet::WebViewMessage::FromAddress("orvandel://new_message/?text=a%2520b+c&flag&=x#top");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->path, "new_message");
    EXPECT_EQ(message->args.at("text"), "a%20b c");
    EXPECT_EQ(message->args.at("flag"), "");
    EXPECT_EQ(message->args.at(""), "x");
    EXPECT_FALSE(VeskNet::WebViewMessage::FromAddress("http://x/authorised"));
    // Escapes with bad or too few hex digits stay as they are.
    EXPECT_EQ(Game::Utils::PercentDecode("%zz%4"), "%zz%4");
}
