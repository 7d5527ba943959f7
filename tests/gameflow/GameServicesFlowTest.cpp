/*
 * Runs the platform sign-in through ProfileSync::BindGP against a fake client and the services
 * back end. StartGame stands for a launch: it installs a new fake, runs the start-up step and lets
 * the fake answer. Bind then keeps stepping both sides until the result arrives. What carries over
 * from one launch to the next is the stored preferences, not the client.
 */
#include "platform/gamecenter/GPG.h"
#include "platform/gamecenter/GameCenterSignIn.h"
#include "services/ServicesFixture.h"
#include "services/sync/ProfileSync.h"
#include "support/FakeGameServicesSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Game::GameCenter::GameCenter;
using Game::Main::ProfileSync;
using Orv::Test::FakeGameServicesSdk;

/// The game services over the development back end: a test client that answers on a later frame, and an
/// availability check that says yes, as on a phone with game services.
class GameServicesFlow : public ServicesFixture
{
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        GameCenter::Reset();
        // These flags are stored preferences, so values left by another test could change whether
        // start-up signs in.
        for (const char* key : {GameCenter::PrefGCShown, GameCenter::PrefGCSuccessShown})
            Engine::Preferences::Main().DeleteKey(key);
    }
    void TearDown() override
    {
        GameCenter::Reset();
        ServicesFixture::TearDown();
    }

    /// A start of the game on a device with game services: a fresh client and the start-up step.
    void StartGame()
    {
        GameCenter::Reset();
        m_Sdk = std::make_shared<FakeGameServicesSdk>();
        GameCenter::InstallSdk(m_Sdk);
        GameCenter::SetAvailabilityCheck([] { return true; });
        GameCenter::StartUp();
        m_Sdk->Frame();
    }
    ProfileSync::BindInfo Bind()
    {
        Game::GameCenter::GameCenterSignIn signIn;
        std::optional<ProfileSync::BindInfo> info;
        ProfileSync::BindGP(OV(), signIn, [&info](const ProfileSync::BindInfo& result) { info = result; });
        Run(
            [&]
            {
                // The fake answers on its own Frame, so without this call the wait would run out.
                // In the test that never calls StartGame there is no client to step.
                if (m_Sdk)
                    m_Sdk->Frame();
                return info.has_value();
            });
        // No answer within the wait becomes UnknownError, which differs from both results the
        // tests expect.
        return info.value_or(ProfileSync::BindInfo{VeskErrors::UnknownError});
    }

    std::shared_ptr<FakeGameServicesSdk> m_Sdk;
};

TEST_F(GameServicesFlow, SigningInBindsTheAccountARestartSignsInByItselfAndAfterLogoutItStaysOut)
{
    Register();
    StartGame();
    EXPECT_EQ(m_Sdk->m_Authentications, 0); // never signed in: not asked at start
    const ProfileSync::BindInfo bound = Bind();
    EXPECT_EQ(bound.m_VeskError, VeskErrors::NoError);
    EXPECT_EQ(bound.m_State, ProfileSync::BindState::Binded);
    EXPECT_TRUE(GameCenter::WasShown() && GameCenter::WasShownWithSuccess());

    // Empty until the callback runs, so a callback that never came is told apart from a refused
    // score.
    std::optional<bool> posted;
    GameCenter::Instance().GetLeaderboardManager().Sumbit(11, "Heroes", [&posted](bool ok) { posted = ok; });
    m_Sdk->Frame();
    EXPECT_EQ(posted, true);
    EXPECT_EQ(m_Sdk->m_Boards[Game::Android::LeaderboardManager::HEROES_ID].at(0).value, 11);

    StartGame();
    // The count belongs to the client StartGame has just made, so this one sign-in came from
    // start-up, not from Bind.
    EXPECT_EQ(m_Sdk->m_Authentications, 1);
    EXPECT_TRUE(GameCenter::Instance().IsLoggedIn());

    GameCenter::Instance().Logout();
    StartGame();
    EXPECT_EQ(m_Sdk->m_Authentications, 0);
    EXPECT_FALSE(GameCenter::Instance().IsLoggedIn());
}

TEST_F(GameServicesFlow, WithoutGameServicesTheBindingReportsCantLoginAndSendsNothing)
{
    Register();
    // Counted after Register, so that commands sent by registering are not blamed on the binding.
    const std::size_t before = BackEnd().Commands().size();
    LogCapture log;
    EXPECT_NE(dynamic_cast<Game::GameCenter::Default*>(&GameCenter::Instance()), nullptr);
    EXPECT_EQ(Bind().m_VeskError, VeskErrors::CantLogin);
    EXPECT_EQ(BackEnd().Commands().size(), before);
}

} // namespace
