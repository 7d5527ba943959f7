/*
 * Runs the game back-end client against a local test server and checks what each call sends, what
 * it reports and when it stops. A test stores a login, key or token through PlayerPrefsHelper,
 * starts a call on OV(), then runs the clock until the callback has filled a local variable.
 * Results arrive by two routes, the m_Bus listeners and the callback handed to the call, and the
 * recorded command list shows what reached the server. Calls that end without a result are given a
 * fixed time with Settle() instead. The stored credentials decide the path: with a token the
 * command goes out at once, without one an "auth" goes first.
 */
#include "ScriptedServer.h"
#include "ServicesFixture.h"
#include "player/shop/ShopParameters.h"
#include "services/orvandel/OrvandelResponses.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using Game::JsonValue;
using Game::Utils::PlayerPrefsHelper;
using namespace Game::Network::Orvandel;

class GameBackEndClientTest : public ServicesFixture
{
protected:
    /// The commands the server received after the first `skip`.
    std::vector<std::string> CommandsFrom(std::size_t skip)
    {
        // The list is held in one local so that both iterators belong to the same container.
        // Clamping keeps begin() + skip in range: with 5 commands, a skip of 3 gives the last two
        // and a skip of 9 gives an empty list.
        const auto all = BackEnd().Commands();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
    }
};

TEST_F(GameBackEndClientTest, OfflineOrWithoutALoginNothingIsSentAndTheResultIsRaisedBeforeTheCallback)
{
    // The listener and the callback write to the same list, so it shows their relative order as
    // well as their number.
    std::vector<std::string> order;
    m_Bus.AddCheckAccListener(this,
                              [&order](const auto& r) { order.push_back("bus " + std::to_string(int(r->Error))); });
    const auto callback = [&order](const std::shared_ptr<CheckAccServiceResponse>& r)
    { order.push_back("callback " + std::to_string(r->LocalCtx) + " " + std::to_string(r->ServerCtx)); };
    // The online flag is static and outlives the calls, so it has to be set back before the
    // no-login half of the test.
    Game::Network::ServicesManager::SetOnLine(false);
    OV().CheckAcc(12, callback);
    OV().Registration();
    OV().SyncAcc("", JsonValue::object());
    Game::Network::ServicesManager::SetOnLine(true);
    LogCapture log;
    // Online again but with no login stored, the call fails with 37 where the offline one gave 36.
    // The context 13 comes back as LocalCtx, and ServerCtx stays 0 because no server was asked.
    OV().CheckAcc(13, callback);
    std::shared_ptr<SyncAccDeltaServiceResponse> delta;
    PlayerPrefsHelper::SetLogin("ov9");
    // The stored login is ov9 while the delta names ov8, so the call ends with WrongAccount and
    // sends no command.
    OV().SyncAccDelta("ov8", JsonValue::object(), true, [&delta](const auto& r) { delta = r; });
    // Gives a late send time to show up, since the test ends by expecting an empty command list.
    Settle(30);

    EXPECT_EQ(order, (std::vector<std::string>{"bus 36", "callback 12 0", "bus 37", "callback 13 0"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "CheckAcc: no login"), 1);
    ASSERT_TRUE(delta);
    EXPECT_EQ(delta->Error, VeskErrors::WrongAccount);
    EXPECT_TRUE(delta->IsOld);
    EXPECT_TRUE(BackEnd().Commands().empty());
}

TEST_F(GameBackEndClientTest, WithoutATokenTheCommandAuthenticatesFirstAndAPromoCodeGrantsOnce)
{
    // Registration costs one command itself, which is why the list below is read from the second
    // command on.
    const std::string login = Register();
    ASSERT_FALSE(login.empty());
    std::vector<std::shared_ptr<RedeemCodeServiceResponse>> results;
    const auto keep = [&results](const std::shared_ptr<RedeemCodeServiceResponse>& r) { results.push_back(r); };
    OV().RedeemCode("WELCOME", keep);
    // The first result has to be in before the next two calls start. By then a token is stored, so
    // the three redeems share a single "auth".
    ASSERT_TRUE(Run([&results] { return results.size() == 1; }));
    // The case of a code does not matter: "welcome" counts as the "WELCOME" already used and gives
    // AlreadyRedeemed, not InvalidCode.
    OV().RedeemCode("welcome", keep);
    OV().RedeemCode("NOPE", keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 3; }));

    EXPECT_EQ(CommandsFrom(1),
              (std::vector<std::string>{"game-auth auth", "game redeemCode", "game redeemCode", "game redeemCode"}));
    EXPECT_EQ(results[0]->Error, VeskErrors::NoError);
    EXPECT_EQ(results[0]->Code, "WELCOME");
    ASSERT_EQ(results[0]->Products.size(), 1u);
    EXPECT_EQ(results[1]->Error, VeskErrors::AlreadyRedeemed);
    EXPECT_EQ(results[2]->Error, VeskErrors::InvalidCode);
    EXPECT_EQ(results[2]->Code, "NOPE");
}

TEST_F(GameBackEndClientTest, AForgottenTokenIsRenewedAndTheSameRequestSucceedsWhileARejectedKeyStops)
{
    Register();
    std::vector<std::shared_ptr<CheckAccServiceResponse>> results;
    const auto keep = [&results](const std::shared_ptr<CheckAccServiceResponse>& r) { results.push_back(r); };
    OV().CheckAcc(0, keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 1; }));
    // Taken after the first check has obtained its token, so the lists below hold only what the
    // forgotten token causes.
    const std::size_t before = BackEnd().Commands().size();

    // Only the server forgets; the client still holds its token and learns of the refusal from the
    // reply. That explains the sequence checkAcc, auth, checkAcc, with one callback for the two
    // sends.
    BackEnd().ForgetTokens();
    OV().CheckAcc(0, keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 2; }));
    EXPECT_EQ(results[1]->Error, VeskErrors::NoError);
    EXPECT_EQ(CommandsFrom(before), (std::vector<std::string>{"game checkAcc", "game-auth auth", "game checkAcc"}));

    BackEnd().ForgetTokens();
    // Now the renewal is refused too, so the sequence stops after the "auth" and the command is
    // not sent a second time.
    BackEnd().RejectKeys(true);
    const std::size_t rejected = BackEnd().Commands().size();
    OV().CheckAcc(0, keep);
    // There is no callback to wait for here, so a long fixed time stands in for it and would also
    // reveal a late retry.
    Settle(600);
    // The call ends without a result once the key is refused; nothing is asked again.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(CommandsFrom(rejected), (std::vector<std::string>{"game checkAcc", "game-auth auth"}));
}

TEST_F(GameBackEndClientTest, ANetworkFailureIsSentThreeTimesAndReportedAsUnknown)
{
    // With both login and token stored the command needs no "auth" first, so the three failures
    // counted below belong to the command itself.
    PlayerPrefsHelper::SetLogin("ov1");
    PlayerPrefsHelper::SetToken("t");
    // Nothing is expected to listen on port 1 of the local machine, so each send fails to connect.
    PointAt("http://127.0.0.1:1");
    LogCapture log;
    std::shared_ptr<UnbindNetworkServiceResponse> result;
    int raised = 0;
    m_Bus.AddUnbindListener(this, [&raised](const auto&) { ++raised; });
    OV().UnbindNetwork(SocialNetwork::gpg, "g1", [&result](const auto& r) { result = r; });
    const double start = Clock().RealSeconds();
    ASSERT_TRUE(Run([&result] { return result != nullptr; }));
    EXPECT_EQ(result->Error, VeskErrors::UnknownError);
    EXPECT_EQ(result->NetworkId, "g1");
    // The three sends belong to one call: the bus hears of it once, after the last failure.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Retry?"), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no network connection?"), 1);
    // Every failed send, the third too, waits 3 s of game time.
    EXPECT_GE(Clock().RealSeconds() - start, 9.0);
}

TEST_F(GameBackEndClientTest, AnEmailBindIsProvedByItsSecretAndABoundAccountReportsTheConflict)
{
    // A social account, as the social registration makes it.
    std::shared_ptr<Game::Network::RegistrationServiceResponse> social;
    Social().Registration("Ana@Example.org", [&social](const auto& r) { social = r; });
    ASSERT_TRUE(Run([&social] { return social != nullptr; }));
    ASSERT_EQ(social->Error, VeskErrors::NoError);

    // This account will own the gpg identity g-17 and has a profile of its own, so that the later
    // bind runs into it.
    const std::string other = Register();
    BackEnd().SetProfile(other,
                         R"({"playerInfoData":{"general":{"level":6,"resourcesCount":[10,250],"time_upt":77}}})");
    BackEnd().Bind("gpg", "g-17", other);
    PlayerPrefsHelper::SetToken("");
    // From here on the newly registered account is the current one, and the three binds are made
    // for it.
    Register();

    std::vector<std::shared_ptr<BindNetworkServiceResponse>> binds;
    const auto keep = [&binds](const std::shared_ptr<BindNetworkServiceResponse>& r) { binds.push_back(r); };
    OV().BindNetwork(SocialNetwork::email, social->Id, social->Key, keep);
    ASSERT_TRUE(Run([&binds] { return binds.size() == 1; }));
    // The email id is the one just bound, but its secret is wrong. The bind is refused, so knowing
    // the id alone is not enough.
    OV().BindNetwork(SocialNetwork::email, social->Id, "not-the-token", keep);
    ASSERT_TRUE(Run([&binds] { return binds.size() == 2; }));
    OV().BindNetwork(SocialNetwork::gpg, "g-17", "auth-code", keep);
    ASSERT_TRUE(Run([&binds] { return binds.size() == 3; }));

    EXPECT_EQ(binds[0]->Error, VeskErrors::NoError);
    EXPECT_EQ(binds[1]->Error, VeskErrors::WrongAccount);
    // Fatal on purpose: the lines below dereference Value, which describes the account that holds
    // the identity.
    ASSERT_EQ(binds[2]->Error, VeskErrors::BoundToAnotherAcc);
    EXPECT_EQ(binds[2]->NetworkId, "g-17");
    EXPECT_EQ(binds[2]->NetworkKey, "auth-code");
    ASSERT_TRUE(binds[2]->Value);
    EXPECT_EQ((*binds[2]->Value)["id"], other);
    // The level comes back as text and one above the saved number: the profile says 6, the summary
    // says "7". The resources are passed on as numbers.
    EXPECT_EQ((*binds[2]->Value)["level"], "7");
    EXPECT_EQ((*binds[2]->Value)["resourcesCount"][1], 250);

    // The other account is fetched unsigned, whatever token is stored.
    std::shared_ptr<LoadAccServiceResponse> loaded;
    OV().LoadAcc(other, SocialNetwork::gpg, "g-17", "auth-code", [&loaded](const auto& r) { loaded = r; });
    ASSERT_TRUE(Run([&loaded] { return loaded != nullptr; }));
    EXPECT_EQ(loaded->Error, VeskErrors::NoError);
    EXPECT_EQ(loaded->OVInfo.Login, other);
    // The login arrives together with a key, which is what an "auth" for that account would need.
    EXPECT_FALSE(loaded->OVInfo.Key.empty());
    ASSERT_TRUE(loaded->OVInfo.Profile);
    EXPECT_FALSE(loaded->VesknetInfo);
}

TEST_F(GameBackEndClientTest, AnOkReplyWithoutItsCredentialsIsAServerError)
{
    // Both replies have the status "ok", so only the missing field can make them fail. They are
    // used in order: the empty id answers the registration, the empty value answers the "auth"
    // further down.
    ScriptedServer server(
        {R"({"status":"ok","reqId":"r","value":{"id":"","key":"k"}})", R"({"status":"ok","reqId":"r","value":{}})"});
    // Both addresses lead to the one server, so a single script covers game and auth requests in
    // the order they arrive.
    Game::Network::ServicesSettings settings;
    settings.m_GameApi = server.Url();
    settings.m_GameAuth = server.Url();
    Game::Network::ServicesSettings::Set(settings);
    int registered = 0;
    m_Bus.AddRegisteredListener(this, [&registered](const auto&) { ++registered; });
    LogCapture log;
    OV().Registration();
    // Registration() is given no callback, so the test waits for the request to arrive and then
    // lets the reply be handled.
    ASSERT_TRUE(Run([&server] { return server.Requests().size() == 1; }));
    Settle(30);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "OnRegistered: !success => server_error"), 1);

    // An "auth" without a token fails the command waiting for it.
    PlayerPrefsHelper::SetLogin("ov1");
    // A login and key without a token make the next command ask for an "auth" first, which takes
    // the second scripted reply.
    PlayerPrefsHelper::SetKey("k");
    std::shared_ptr<ReferralsInfoServiceResponse> referrals;
    OV().GetReferralsInfo([&referrals](const auto& r) { referrals = r; });
    ASSERT_TRUE(Run([&referrals] { return referrals != nullptr; }));
    EXPECT_EQ(referrals->Error, VeskErrors::ServerError);
    // A failed "auth" must leave no token behind, or later commands would go out with it instead
    // of authenticating.
    EXPECT_FALSE(PlayerPrefsHelper::GetToken());
}

} // namespace
