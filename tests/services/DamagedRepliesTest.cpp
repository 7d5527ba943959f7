/*
 * Feeds damaged server replies to the operations of both back ends and checks that the client
 * survives them. A first pass records the true reply to each command; a loop then runs one
 * operation at a time while a filter swaps its reply for a damaged form. After each form the
 * stored login and key must be unchanged and no request may be left open. Forms are numbered, so a
 * failure can be repeated from the number in its trace.
 */
#include "ServicesFixture.h"
#include "gamedata/json/JsonNesting.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/vesknet/VesknetResponses.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using Game::JsonValue;
using Game::Utils::PlayerPrefsHelper;
using Orv::Test::Mutations;

/// Every operation of both back ends against a server whose replies to it arrive damaged.
class DamagedRepliesTest : public ServicesFixture
{
protected:
    struct Operation
    {
        // The command whose reply is damaged, which need not be the one the operation is about:
        // the second CheckAcc stands under "auth".
        const char* command;
        /// Starts the operation; done is called with its result's error code.
        std::function<void(std::function<void(VeskErrors)> done)> start;
    };

    /// A reply the client cannot read as an envelope: the operation may end without a result, as documented.
    static bool Unreadable(const std::string& reply)
    {
        // Judged on the raw text, before anything is parsed.
        if (Game::Utils::Json::NestsDeeperThan(reply))
            return true;
        // The last argument turns exceptions off: text that is no JSON gives a discarded value,
        // which is no object and so counts as unreadable.
        const JsonValue json = JsonValue::parse(reply, nullptr, false);
        if (!json.is_object())
            return true;
        const auto status = json.find("status");
        // The type is tested before the text is taken, because get would throw on a status such as
        // 1.
        return status == json.end() || !status->is_string() ||
               (status->get<std::string>() != "ok" && status->get<std::string>() != "error");
    }
};

// Adapts a callback taking only an error code to one taking the response type R. The callback is
// held by value, since the answer comes after the operation's start has returned.
template <class R>
auto Reported(std::function<void(VeskErrors)> done)
{
    return [done](const std::shared_ptr<R>& r) { done(r->Error); };
}

TEST_F(DamagedRepliesTest, NoReplyCrashesOrHangsAClientAndNoneChangesTheStoredAccount)
{
    using namespace Game::Network::Orvandel;
    using namespace Game::Network::Vesknet;
    // Lets the social sign-in succeed in the first pass, so that a full reply is there to damage.
    BackEnd().AddSocialAccount("ann@example.org", "secret-word");
    const std::string login = Register();
    ASSERT_FALSE(login.empty());
    // Login and key as they must still stand after every damaged form.
    const std::string key = PlayerPrefsHelper::GetKey().value_or("");
    const JsonValue journal = JsonValue::parse(R"({"data": {"stat": {"data": {"upsert": {"wins": 3}}}}})");

    const std::vector<Operation> operations = {
        {"checkAcc", [this](auto done) { OV().CheckAcc(7, Reported<CheckAccServiceResponse>(done)); }},
        {"redeemCode", [this](auto done) { OV().RedeemCode("WELCOME", Reported<RedeemCodeServiceResponse>(done)); }},
        {"reloadAcc", [this](auto done) { OV().ReloadAcc(Reported<ReloadAccServiceResponse>(done)); }},
        {"getReferrals", [this](auto done) { OV().GetReferralsInfo(Reported<ReferralsInfoServiceResponse>(done)); }},
        {"redeemReferralReward",
         [this](auto done) { OV().RedeemReferralReward(1, Reported<RedeemReferralRewardServiceResponse>(done)); }},
        {"syncAccDelta", [this, login, journal](auto done)
         { OV().SyncAccDelta(login, journal, false, Reported<SyncAccDeltaServiceResponse>(done)); }},
        {"resolveNetwork",
         [this](auto done) {
             OV().ResolveNetwork(SocialNetwork::email, "ann@example.org", "k", Reported<ResolveServiceResponse>(done));
         }},
        // The game's authentication, before a command that finds no token.
        {"auth",
         [this](auto done)
         {
             PlayerPrefsHelper::SetToken("");
             OV().CheckAcc(8, Reported<CheckAccServiceResponse>(done));
         }},
        {"auth", [this](auto done)
         { Social().Auth("ann@example.org", "secret-word", Reported<Game::Network::AuthServiceResponse>(done)); }},
        {"registration", [this](auto done)
         { Social().Registration("new@example.org", Reported<Game::Network::RegistrationServiceResponse>(done)); }},
    };

    // The true replies, to damage: each operation once against the whole server.
    std::map<std::string, std::string> good;
    BackEnd().FilterReplies(
        [&good](const std::string& command, std::string reply)
        {
            // emplace keeps the first reply to a command. Two operations share "auth", and the
            // later reply does not replace the earlier one.
            good.emplace(command, reply);
            return reply;
        });
    for (const Operation& operation : operations)
    {
        bool done = false;
        operation.start([&done](VeskErrors) { done = true; });
        // A command without a recorded reply would leave nothing to damage, so this pass has to
        // complete.
        ASSERT_TRUE(Run([&done] { return done; })) << operation.command;
    }

    const int count = Mutations::Count(60);
    const std::uint64_t first = Mutations::First();
    int answered = 0;
    for (int i = 0; i < count; ++i)
    {
        const std::uint64_t n = first + static_cast<std::uint64_t>(i);
        // KINDS forms in a row go to one operation, then the next has its turn. With ten
        // operations, forms 0 to KINDS - 1 damage checkAcc, and form 10 * KINDS comes back to it.
        const Operation& operation = operations[n / Mutations::KINDS % operations.size()];
        ASSERT_TRUE(good.contains(operation.command)) << operation.command;
        const std::string damaged = Mutations::Of(good[operation.command], n);
        // Only the chosen command's reply is swapped. Others, such as an authentication that runs
        // first, pass through whole.
        BackEnd().FilterReplies([&operation, damaged](const std::string& command, std::string reply)
                                { return command == operation.command ? damaged : reply; });
        std::optional<VeskErrors> result;
        LogCapture log;
        operation.start([&result](VeskErrors error) { result = error; });
        // The result of Run is ignored on purpose, since an unreadable reply may end the operation
        // without an answer.
        Run([&result] { return result.has_value(); });
        // Gives work that follows the answer time to run before the stored account is looked at.
        Settle(5);
        SCOPED_TRACE(::testing::Message()
                     << "form " << n << " of " << operation.command << ": " << damaged.substr(0, 200));
        // A reply that reads is always answered; one that does not may end the operation silently.
        EXPECT_TRUE(result || Unreadable(damaged));
        answered += result ? 1 : 0;
        // Holds for the authentication and registration replies too, which carry account data
        // themselves.
        EXPECT_EQ(PlayerPrefsHelper::GetLogin().value_or(""), login);
        EXPECT_EQ(PlayerPrefsHelper::GetKey().value_or(""), key);
        // An operation that ended silently must still have finished its request.
        EXPECT_EQ(Engine::HttpClient::Main().ActiveCount(), 0);
        BackEnd().FilterReplies({});
    }
    // Guards against a run in which nothing was answered and the checks above passed with little
    // to show.
    EXPECT_GT(answered, 0);

    // The clients still work with the true server afterwards.
    std::optional<VeskErrors> last;
    OV().CheckAcc(9, Reported<CheckAccServiceResponse>([&last](VeskErrors e) { last = e; }));
    ASSERT_TRUE(Run([&last] { return last.has_value(); }));
    EXPECT_EQ(*last, VeskErrors::NoError);
}

} // namespace
