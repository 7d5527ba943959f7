/*
 * Runs whole account flows against the fixture's server: binding to the platform's game services,
 * claiming a referral reward, and registering and signing in with the social service. Each flow
 * starts a request, pumps with Run until the callback has stored a result, and then checks that
 * result together with what the server received. Login, key and token live in the stored
 * preferences, so a case changes accounts by rewriting them. The last test needs no server and
 * reads referral replies straight from JSON text.
 */
#include "ServicesFixture.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/referrals/ReferralsInfo.h"
#include "services/referrals/SocialManager.h"
#include "services/sync/IGameServicesSignIn.h"
#include "services/sync/ProfileSync.h"
#include "services/vesknet/VesknetResponses.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using Game::JsonValue;
using Game::Main::ProfileSync;
using Game::Scripts::Models::ReferralsInfo;
using Game::Utils::PlayerPrefsHelper;
using Status = ReferralsInfo::StepStatus;

/// The platform's game services as a test sets them up.
class FakeSignIn : public Game::Main::IGameServicesSignIn
{
public:
    // Both calls answer at once, inside the call, so a refusal here needs no waiting. The members
    // are public so that a case can change the answer between two attempts.
    void SignIn(std::function<void(bool)> done) override { done(m_SignsIn); }
    void GetToken(std::function<void(const std::optional<TokenMeta>&)> done) override { done(m_Token); }

    bool m_SignsIn = true;
    std::optional<TokenMeta> m_Token = TokenMeta{"g-1", "auth-code"};
};

class AccountsFlowTest : public ServicesFixture
{
protected:
    // Turns a callback operation into a plain result: starts it, then pumps until the callback has
    // filled info. An empty optional means the pumping ended without an answer.
    std::optional<ProfileSync::BindInfo> Wait(const std::function<void(ProfileSync::Callback)>& start)
    {
        std::optional<ProfileSync::BindInfo> info;
        start([&info](const ProfileSync::BindInfo& result) { info = result; });
        Run([&info] { return info.has_value(); });
        return info;
    }
    /// Signs in as an account of the server: login and key stored, no token yet.
    void SignInAs(const std::string& login, const std::string& key)
    {
        PlayerPrefsHelper::SetLogin(login);
        PlayerPrefsHelper::SetKey(key);
        // Without a token the next command has to authenticate first, with the login and key just
        // stored.
        PlayerPrefsHelper::SetToken("");
    }
};

TEST_F(AccountsFlowTest, TheGameServicesBindingReportsARefusalNoTokenAndAConflictWithItsWayOut)
{
    FakeSignIn services;
    services.m_SignsIn = false;
    LogCapture log;
    EXPECT_EQ(Wait([&](auto cb) { ProfileSync::BindGP(OV(), services, cb); })->m_VeskError, VeskErrors::CantLogin);
    services.m_SignsIn = true;
    // The player's id is there but the code is empty, which counts as having no token.
    services.m_Token = Game::Main::IGameServicesSignIn::TokenMeta{"g-1", ""};
    EXPECT_EQ(Wait([&](auto cb) { ProfileSync::BindGP(OV(), services, cb); })->m_VeskError, VeskErrors::CantGetToken);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "GPBindError: CantGetToken"), 1);
    // Both refusals happen on the device, before anything is sent to the server.
    EXPECT_TRUE(BackEnd().Commands().empty());

    const std::string other = Register();
    // The server ties g-1 to the first account. The second Register then makes a new account
    // current, so binding g-1 to it must collide.
    BackEnd().Bind("gpg", "g-1", other);
    Register();
    services.m_Token = Game::Main::IGameServicesSignIn::TokenMeta{"g-1", "auth-code"};
    const auto conflict = Wait([&](auto cb) { ProfileSync::BindGP(OV(), services, cb); });
    ASSERT_EQ(conflict->m_State, ProfileSync::BindState::Conflict);
    ASSERT_TRUE(conflict->m_Response);
    // The reply names the account that already holds g-1, which the player needs in order to
    // choose.
    EXPECT_EQ((*conflict->m_Response->Value)["id"], other);

    // Both ways out of the conflict are taken in turn: Load is given the other account's id,
    // Resolve only the service id and code. Each one ends as Resolved.
    const auto loaded = Wait([&](auto cb) { ProfileSync::Load(OV(), other, "g-1", "auth-code", cb); });
    EXPECT_EQ(loaded->m_State, ProfileSync::BindState::Resolved);
    const auto resolved = Wait([&](auto cb) { ProfileSync::Resolve(OV(), "g-1", "auth-code", cb); });
    EXPECT_EQ(resolved->m_State, ProfileSync::BindState::Resolved);
    // With the conflict settled, the very call that failed before now binds.
    EXPECT_EQ(Wait([&](auto cb) { ProfileSync::BindGP(OV(), services, cb); })->m_State, ProfileSync::BindState::Binded);
    std::optional<bool> unbound;
    // Unbinding reports a plain bool instead of a BindInfo, so Wait cannot be used for it.
    ProfileSync::UnbindGP(OV(), "g-1", [&unbound](bool ok) { unbound = ok; });
    ASSERT_TRUE(Run([&unbound] { return unbound.has_value(); }));
    EXPECT_TRUE(*unbound);
}

TEST_F(AccountsFlowTest, AReferralClaimMovesOneCompletedClaimToRedeemedAndASecondIsRefused)
{
    auto meta = std::make_shared<BasicParamsMeta>();
    // The number of referral steps comes from the balance parameters: two entries here give the
    // two steps expected below.
    meta->ReferralsInfo.resize(2);
    BasicParams::InitParams(meta);
    const std::string inviter = Register();
    // Saved now, because the second Register stores the invited player's key in its place.
    const std::string inviterKey = PlayerPrefsHelper::GetKey().value_or("");
    PlayerPrefsHelper::SetToken("");
    // Set before the invited player registers, so that the registration can name the inviter.
    // Completing a step for the inviter afterwards builds on that link.
    PlayerPrefsHelper::SetInviter(inviter);
    Register();
    BackEnd().CompleteReferralStep(inviter, 1);
    // Back to the inviter, whose reward is claimed.
    SignInAs(inviter, inviterKey);

    Game::Scripts::Main::SocialManager social(m_Bus, *m_Services);
    std::shared_ptr<Game::Network::Orvandel::ReferralsInfoServiceResponse> info;
    social.GetReferralsInfo([&info](const auto& r) { info = r; });
    ASSERT_TRUE(Run([&info] { return info != nullptr; }));
    ASSERT_EQ(info->Error, VeskErrors::NoError);
    // The manager keeps the very object it passes to the callback, so later changes show through
    // GetInfo.
    ASSERT_EQ(social.GetInfo(), info->Info);
    ASSERT_EQ(info->Info->GetStepsCount(), 2);
    EXPECT_EQ(info->Info->GetStepInfo(1)->GetProgress(), 1);
    EXPECT_EQ(info->Info->GetStepInfo(1)->GetProgress(Status::Completed), 1);

    std::vector<VeskErrors> claims;
    const auto keep = [&claims](const auto& r) { claims.push_back(r->Error); };
    social.RedeemReferralReward(1, keep);
    // The first claim is waited for before the second is sent, which fixes the order of the two
    // results.
    ASSERT_TRUE(Run([&claims] { return claims.size() == 1; }));
    social.RedeemReferralReward(1, keep);
    ASSERT_TRUE(Run([&claims] { return claims.size() == 2; }));
    EXPECT_EQ(claims, (std::vector<VeskErrors>{VeskErrors::NoError, VeskErrors::AlreadyRedeemed}));
    // The one completed claim has moved: Completed goes from 1 to 0 and Redeemed becomes 1. The
    // refused second claim leaves both counts alone.
    EXPECT_EQ(social.GetInfo()->GetStepInfo(1)->GetProgress(Status::Completed), 0);
    EXPECT_EQ(social.GetInfo()->GetStepInfo(1)->GetProgress(Status::Redeemed), 1);
    // The parameters are static, so the two steps are taken out again for later tests.
    BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
}

TEST_F(AccountsFlowTest, TheSocialServiceRegistersSignsInAndGivesTheChatPassword)
{
    using Game::Network::Vesknet::VesknetAuthServiceResponse;
    using Game::Network::Vesknet::VesknetRegistrationServiceResponse;
    BackEnd().AddSocialAccount("known@example.org", "secret-word");
    std::vector<std::shared_ptr<Game::Network::RegistrationServiceResponse>> registrations;
    const auto keep = [&registrations](const auto& r) { registrations.push_back(r); };
    // One request at a time: two in flight may be answered in either order.
    Social().Registration("Known@Example.org", keep);
    ASSERT_TRUE(Run([&registrations] { return registrations.size() == 1; }));
    Social().Registration("new@example.org", keep);
    ASSERT_TRUE(Run([&registrations] { return registrations.size() == 2; }));
    const auto& duplicate = static_cast<const VesknetRegistrationServiceResponse&>(*registrations[0]);
    // The address differs from the known one in capitals only, so case does not make a new
    // account. The refusal still carries the existing player's id.
    EXPECT_EQ(duplicate.Error, VeskErrors::DuplicateRecord);
    EXPECT_FALSE(duplicate.PlayerId.empty());
    const auto& fresh = static_cast<const VesknetRegistrationServiceResponse&>(*registrations[1]);
    ASSERT_EQ(fresh.Error, VeskErrors::NoError);

    // The stored registration of the very same address is confirmed without a request.
    PlayerPrefsHelper::SetVesknetLogin(fresh.Id);
    PlayerPrefsHelper::SetVesknetToken(fresh.Key);
    PlayerPrefsHelper::SetVesknetEmail("new@example.org");
    const std::size_t sent = BackEnd().Commands().size();
    Social().Registration("new@example.org", keep);
    // No Run in between: the answer comes inside the call.
    ASSERT_EQ(registrations.size(), 3u);
    EXPECT_EQ(registrations[2]->Id, fresh.Id);
    EXPECT_EQ(BackEnd().Commands().size(), sent);

    int raised = 0;
    m_Bus.AddVesknetAuthListener(this, [&raised](const auto&) { ++raised; });
    std::vector<std::shared_ptr<Game::Network::AuthServiceResponse>> signIns;
    const auto keepAuth = [&signIns](const auto& r) { signIns.push_back(r); };
    // An empty password is refused as an invalid argument even while offline, so the argument is
    // checked before the connection. The switch is static and is set back at once.
    Game::Network::ServicesManager::SetOnLine(false);
    Social().Auth("known@example.org", "", keepAuth);
    Game::Network::ServicesManager::SetOnLine(true);
    Social().Auth("known@example.org", "wrong", keepAuth);
    // Two answers: the empty password's and the wrong one's.
    ASSERT_TRUE(Run([&signIns] { return signIns.size() == 2; }));
    Social().Auth("KNOWN@example.org", "secret-word", keepAuth);
    ASSERT_TRUE(Run([&signIns] { return signIns.size() == 3; }));
    EXPECT_EQ(signIns[0]->Error, VeskErrors::InvalidArgument);
    EXPECT_EQ(signIns[1]->Error, VeskErrors::WrongCredentials);
    ASSERT_EQ(signIns[2]->Error, VeskErrors::NoError);
    // The id comes back in lower case, whatever case was typed.
    EXPECT_EQ(signIns[2]->Id, "known@example.org");
    // The invalid argument and the success; a refused password reaches the callback alone.
    EXPECT_EQ(raised, 2);

    const auto& signedIn = static_cast<const VesknetAuthServiceResponse&>(*signIns[2]);
    std::vector<std::shared_ptr<Game::Network::Vesknet::GetChatPasswordServiceResponse>> passwords;
    const auto keepPassword = [&passwords](const auto& r) { passwords.push_back(r); };
    Social().GetChatPassword(signedIn.VesknetId, signedIn.Token, keepPassword);
    ASSERT_TRUE(Run([&passwords] { return passwords.size() == 1; }));
    // A token other than the one from the sign-in is refused, although the id is right.
    Social().GetChatPassword(signedIn.VesknetId, "stale", keepPassword);
    ASSERT_TRUE(Run([&passwords] { return passwords.size() == 2; }));
    // Sign-in already delivers the chat password; asking for it separately must give the same one.
    EXPECT_EQ(passwords[0]->Key, signedIn.ChatPassword);
    EXPECT_EQ(passwords[1]->Error, VeskErrors::WrongCredentials);
}

TEST(ReferralsInfoTest, ARepliesShapeIsReadAgainstTheConfiguredSteps)
{
    LogCapture log;
    // Reads a reply as if three steps were configured.
    const auto read = [](const char* text)
    {
        const JsonValue value = JsonValue::parse(text);
        return ReferralsInfo(&value, 3);
    };
    // Each player's "s" has one entry per step. Step 1 finds 1 and 1, so its progress is 2; step 2
    // finds 3 and 1, and only the 1 counts. The second player's fourth entry lies beyond the three
    // steps and is ignored. The counts by status come from the rows of "steps" instead.
    ReferralsInfo full =
        read(R"({"steps": [[0, 2, 0, 1], [0, 0, 5, 0]], "players": [{"s": [1, 3]}, {"s": [1, 1, 1, 1]}]})");
    EXPECT_EQ(full.GetStepInfo(1)->GetProgress(), 2);
    EXPECT_EQ(full.GetStepInfo(1)->GetProgress(Status::Redeemed), 1);
    EXPECT_EQ(full.GetStepInfo(2)->GetProgress(), 1);
    EXPECT_EQ(full.GetStepInfo(2)->GetProgress(Status::Counted), 5);
    // Fewer steps than configured: the last stays empty; outside the steps there is none.
    EXPECT_EQ(full.GetStepInfo(3)->GetProgress(Status::Completed), 0);
    // Steps are numbered from 1, so 0 and 4 are both outside.
    EXPECT_EQ(full.GetStepInfo(4), nullptr);
    EXPECT_EQ(full.GetStepInfo(0), nullptr);
    // Count only marks the end of the statuses: asking for it gives 0 and an error in the log.
    EXPECT_EQ(full.GetStepInfo(1)->GetProgress(Status::Count), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Don't pass Count here"), 1);

    // Without a list of players the row in "steps" is not used either: the count stays 0 and one
    // warning is logged.
    EXPECT_EQ(read(R"({"steps": [[0, 4, 0, 0]]})").GetStepInfo(1)->GetProgress(Status::Completed), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No players info"), 1);
    // A row that is too short, a row that is text, an "s" that is text and a player that is a
    // number are all passed over without an exception.
    EXPECT_EQ(read(R"({"steps": [[1], "x"], "players": [{"s": "no"}, 7]})").GetStepInfo(1)->GetProgress(), 0);
    // No reply at all still gives the configured steps, all at zero.
    EXPECT_EQ(ReferralsInfo(nullptr, 2).GetStepInfo(2)->GetProgress(), 0);
}

} // namespace
