/*
 * Checks the HTTP layer below the service calls: the body and headers that leave the machine, how
 * a reply is judged, and how a missing answer ends. A test builds a request, optionally signs it
 * with SetHmac(), runs the send routine on the fixture's clock and then parses the response.
 * Reply() is also used after a failed send, because failures come back in the same form with an
 * error text. The last test covers the step after that, where the error text becomes a VeskErrors
 * code.
 */
#include "ScriptedServer.h"
#include "ServicesFixture.h"
#include "engine/crypto/Digest.h"
#include "services/ServiceResponse.h"
#include "services/http/HttpJsonResponse.h"
#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace
{

using Game::JsonValue;
using Game::Network::Http::HttpJsonResponse;
using Game::Network::Http::HttpRequest;

class HttpTransportTest : public ServicesFixture
{
protected:
    // The order of the two assignments matters: JsonValue keeps members as they were inserted, and
    // a test expects "data" first and the request id last.
    std::shared_ptr<HttpRequest> Request(const std::string& url)
    {
        auto request = std::make_shared<HttpRequest>(url, HttpRequest::RequestType::Post);
        request->Data()["data"] = {{"id", "ov1"}};
        request->Data()["command"] = "checkAcc";
        return request;
    }
    /// Sends and runs the clock until the send routine has ended.
    void SendAndWait(const std::shared_ptr<HttpRequest>& request, float timeOut = HttpRequest::DEF_TIMEOUT)
    {
        auto handle = m_Host->StartRoutine(HttpRequest::SendAndWait(request, timeOut, nullptr));
        // The handle turns false when the routine has ended, whether the send succeeded or failed.
        ASSERT_TRUE(Run([&handle] { return !handle; }));
    }
    std::shared_ptr<HttpJsonResponse> Reply(const std::shared_ptr<HttpRequest>& request)
    {
        return HttpJsonResponse::Parse(request->Response()->AsJson());
    }
};

TEST_F(HttpTransportTest, TheSignedBodyIsTheSentOneAndAResendKeepsItsIdWithANewSignature)
{
    // The script holds one reply, and the resend below is answered with it as well.
    ScriptedServer server({R"({"status":"ok","reqId":"x","value":{"context":3}})"});
    auto request = Request(server.Url());
    request->SetHmac("first-token");
    SendAndWait(request);
    // Clears away the first send but keeps the body and its id, so the same request can go out
    // again under another token.
    request->Dispose();
    request->SetHmac("second-token");
    SendAndWait(request);

    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 2u);
    const JsonValue body = JsonValue::parse(sent[0].body);
    EXPECT_EQ(body.begin().key(), "data");
    EXPECT_EQ((--body.end()).key(), "reqId");
    EXPECT_TRUE(std::regex_match(body["reqId"].get<std::string>(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    // Byte for byte the same body, and with it the same request id; only the signature differs
    // between the two sends.
    EXPECT_EQ(sent[1].body, sent[0].body);
    const auto header = [](const ScriptedServer::Received& r, const char* name)
    {
        const auto it = r.headers.find(name);
        return it == r.headers.end() ? std::string("(none)") : it->second;
    };
    // The signature is worked out again from the bytes the server received, so signing a text
    // other than the one sent would show here. It is the HMAC-SHA1 of the body in hex, keyed with
    // the token of that send.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(header(sent[i], "x-please-daddy"), Engine::Crypto::ToHex(Engine::Crypto::HmacSha1(
                                                         i == 0 ? "first-token" : "second-token", sent[i].body)));
    EXPECT_EQ(header(sent[0], "x-sumcheck"), Game::Network::ServicesSettings::DEFAULT_SUM_CHECK);
    EXPECT_EQ(header(sent[0], "Content-Type"), "application/json");
    EXPECT_EQ(header(sent[0], "Cache-Control"), "max-age=0, no-cache, no-store");
    EXPECT_EQ(header(sent[0], "Pragma"), "no-cache");
    EXPECT_TRUE(request->IsOk());
    EXPECT_EQ(Reply(request)->Value()["context"], 3);

    // Never given a token, so the signature header is left out entirely, while the sum check
    // header is still sent.
    auto unsigned_ = Request(server.Url());
    SendAndWait(unsigned_);
    const auto last = server.Requests().back();
    EXPECT_EQ(header(last, "x-please-daddy"), "(none)");
    EXPECT_EQ(header(last, "x-sumcheck"), Game::Network::ServicesSettings::DEFAULT_SUM_CHECK);
}

TEST_F(HttpTransportTest, OnlyAnOkStatusIsASuccessAndAnUnreadableReplyIsAParsingError)
{
    // A raw reply body with the verdict and error text expected for it.
    struct Case
    {
        const char* body;
        bool ok;
        const char* error;
    };
    // The reply's own error text is used only when its status is "error". Without a known status,
    // and "OK" in capitals is not one, even a JSON object with an "error" member becomes
    // parsing_error.
    const Case cases[] = {
        {R"({"status":"ok","reqId":"r","value":{}})", true, ""},
        {R"({"status":"error","reqId":"r","error":"invalid_code"})", false, "invalid_code"},
        {R"({"error":"Bad Gateway","code":502})", false, "parsing_error"}, // a proxy's own error object
        {R"({"status":"OK"})", false, "parsing_error"},
        {R"([1,2])", false, "parsing_error"},
        {"<html>502 Bad Gateway token=abc</html>", false, "parsing_error"},
        {"", false, "parsing_error"},
    };
    LogCapture log;
    for (const Case& c : cases)
    {
        ScriptedServer server({c.body});
        auto request = Request(server.Url());
        SendAndWait(request);
        const auto reply = Reply(request);
        EXPECT_EQ(reply->IsOk(), c.ok) << c.body;
        EXPECT_EQ(reply->Error, c.error) << c.body;
    }
    // The parser's complaint names a place, never what was read.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("token=abc"), std::string::npos) << line.text;
}

TEST_F(HttpTransportTest, NoAnswerEndsAsAConnectionErrorOrATimeOutCarryingTheRequestId)
{
    LogCapture log;
    // The connection is refused at once, so there is no body to parse; the response still carries
    // the id made on the client's side.
    auto refused = Request("http://127.0.0.1:1/api");
    SendAndWait(refused);
    EXPECT_FALSE(refused->IsOk());
    EXPECT_EQ(Reply(refused)->Error, "connection_error");
    EXPECT_EQ(Reply(refused)->RequestId, refused->RequestId());

    // This script word makes the server hold its answer back longer than the time limits used
    // below.
    ScriptedServer server({"SLOW"});
    auto slow = Request(server.Url());
    // Below two polls' worth: abandoned at the first poll, without a wait.
    auto handle = m_Host->StartRoutine(HttpRequest::SendAndWait(slow, 0.3f, nullptr));
    // Already false when StartRoutine() returns: 0.3 s leaves room for one poll of 0.2 s, so the
    // routine ends in its first step.
    EXPECT_FALSE(handle);
    EXPECT_EQ(slow->Error(), "timeout");
    EXPECT_EQ(Reply(slow)->Error, "timeout");

    auto later = Request(server.Url());
    const double start = Clock().RealSeconds();
    // A limit of 1.0 s gives 1.0 / 0.2 = 5 polls. The first comes at once, so the send is given up
    // after about 0.8 s and not after the full second.
    SendAndWait(later, 1.0f);
    EXPECT_EQ(later->Error(), "timeout");
    // Four waits of 0.2 s between five polls.
    EXPECT_NEAR(Clock().RealSeconds() - start, 0.8, 0.15);
}

TEST(ServiceResponseTest, ErrorTextsMapExactlyAndAnythingElseIsUnknown)
{
    using Game::Network::ServiceResponse;
    // The match is exact, including case: "Server_error" is unknown although "server_error" has a
    // code. The transport's own "timeout" and "connection_error" have none either, so callers see
    // them as UnknownError.
    const std::pair<const char*, VeskErrors> cases[] = {
        {"wrong_credentials", VeskErrors::WrongCredentials},
        {"server_error", VeskErrors::ServerError},
        {"Server_error", VeskErrors::UnknownError},
        {"", VeskErrors::UnknownError},
        {"bound_to_another_acc", VeskErrors::BoundToAnotherAcc},
        {"server_acc_higher_version", VeskErrors::ServerAccHasHigherVersion},
        {"timeout", VeskErrors::UnknownError},
        {"connection_error", VeskErrors::UnknownError},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ServiceResponse::GetError(text), code) << text;
}

} // namespace
