#include "WebClientFixture.h"
#include "social/web/WebViewAndroidStaticListener.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Api = VeskNet::VeskNet;
using Base = VeskNet::VeskNetBase;
using Method = VeskNet::Android::Message::Method;
using Orv::Test::Mutations;

namespace
{

/// What the page sends: the addresses it opens and the answers it gives.
const char* const ADDRESSES[] = {
    "orvandel://authorised?email=ann%40example.org&name=Ann",
    "orvandel://action?exit=1&retry=1",
    "orvandel://ask_new_guild?sys_id=g1&name=Owls",
    "orvandel://request_reply?id=3&data=%7B%22name%22%3A%22Owls%22%7D",
    "orvandel://unread?count=4",
};
const char* const ANSWERS[] = {
    R"({"success": true, "data": {"name": "Owls", "members": [1, 2, 3]}})",
    R"({"success": false, "error": {"code": 5, "message": "not ready"}})",
    "0",
};

/// The bridge's event as the platform side writes it; text that is no UTF-8 arrives with its bad bytes replaced,
/// as the platform's own string type leaves it.
void Deliver(const std::string& view, Method method, const VeskNet::WebViewResult& record)
{
    using Json = nlohmann::ordered_json;
    const auto text = [](const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); };
    const Json data = {{"identifier", record.identifier}, {"resultCode", record.resultCode}, {"data", record.data}};
    VeskNet::WebViewAndroidStaticListener::OnMessage(
        text(Json{{"name", view}, {"method", static_cast<int>(method)}, {"data", text(data)}}));
}

} // namespace

using DamagedWebMessages = WebClientFixture;

TEST_F(DamagedWebMessages, DamagedEventsAddressesAnswersAndStoredCommandsNeverStopTheClient)
{
    Client();
    Base::Properties authorised;
    Base::m_OnPlayerAuthorized = [&](const Base::Properties& args) { authorised = args; };
    const int count = Mutations::Count(160);
    const std::uint64_t first = Mutations::First();
    for (int i = 0; i < count; ++i)
    {
        const std::uint64_t n = first + static_cast<std::uint64_t>(i);
        SCOPED_TRACE(::testing::Message() << "form " << n);
        LogCapture log;
        const std::string address = ADDRESSES[n % std::size(ADDRESSES)];
        const std::string answer = ANSWERS[n % std::size(ANSWERS)];
        switch (n / Mutations::KINDS % 4)
        {
        case 0: // a whole bridge event
            VeskNet::WebViewAndroidStaticListener::OnMessage(Mutations::Of(
                VeskNet::Android::Message::ToString(View().Name(), Method::MESSAGE_RECEIVED, {"", "0", address}), n));
            break;
        case 1: // the address the page opens
            Deliver(View().Name(), Method::MESSAGE_RECEIVED, {"", "0", Mutations::Of(address, n)});
            break;
        case 2: // the answer to a command
            Api::ReportLeaderboards("Arena", 1500.0f, [](const VeskNet::ResponseData&) {});
            Resend();
            if (!View().m_Evaluations.empty())
                Deliver(View().Name(), Method::EVAL_JS_FINISHED,
                        {View().m_Evaluations.back().identifier, "0", Mutations::Of(answer, n)});
            break;
        default: // the commands a paused run stored for the next
        {
            Api::SendMessageToChannel("achievements", "reached level 10!");
            Api::ReportAchievements(11, 1);
            Engine::World::Get().Pause();
            const std::string stored = Engine::Preferences::Main().GetString(Base::PrefsKey);
            ASSERT_FALSE(stored.empty());
            Engine::Node::Destroy(&Client().GetNode());
            Step();
            Engine::World::Get().Resume();
            Engine::Preferences::Main().SetString(Base::PrefsKey, Mutations::Of(stored, n));
            Base::InitializeVeskNet();
            Step(5);
            // Read or dropped, the stored copy is used up.
            EXPECT_EQ(Engine::Preferences::Main().GetString(Base::PrefsKey), "");
            break;
        }
        }
        Step(2);
        Drain();
    }

    // The client still hears the page.
    authorised.clear();
    View().PageSends(ADDRESSES[0]);
    ASSERT_TRUE(authorised.contains("email"));
    EXPECT_EQ(authorised.at("email"), "ann@example.org");
}
