/*
 * Runs the game services wrapper against a fake SDK that holds its answers back until Frame is
 * called, so a test decides when a callback fires. The sign-in flags live in the shared
 * preferences, while the session, the tokens and the leaderboards go through the fake. Most steps
 * follow one pattern: make a request, check that nothing has been answered yet, pump a frame,
 * check the answer. The last test covers the default services, which answer at once and need no
 * SDK.
 */
#include "engine/system/Preferences.h"
#include "platform/gamecenter/GPG.h"
#include "support/FakeGameServicesSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Game::Android::GPG;
using Game::GameCenter::GameCenter;
using Orv::Test::FakeGameServicesSdk;

// Gives each test its own fake SDK and wrapper, with the sign-in flags cleared.
class GameServices : public ::testing::Test
{
protected:
    GameServices()
    {
        // Preferences::Main is shared by the whole process, so flags left by an earlier test would
        // otherwise make WasShown true from the start.
        for (const char* key : {GameCenter::PrefGCShown, GameCenter::PrefGCSuccessShown})
            Engine::Preferences::Main().DeleteKey(key);
    }

    // Declared before m_Gpg, which is built from it. Shared ownership lets the test go on steering
    // the fake that the wrapper uses.
    std::shared_ptr<FakeGameServicesSdk> m_Sdk = std::make_shared<FakeGameServicesSdk>();
    GPG m_Gpg{m_Sdk};
};

TEST_F(GameServices, ASignInAnswersOnALaterFrameAndRecordsTheAttemptAndTheSuccess)
{
    m_Gpg.Init();
    EXPECT_EQ(m_Sdk->m_Calls, (std::vector<std::string>{"configure 101", "initialize", "debug 1", "activate"}));
    std::vector<bool> answers;
    m_Gpg.SignIn([&answers](bool ok) { answers.push_back(ok); });
    // Neither the callback nor the attempt flag may appear before the frame in which the SDK
    // answers.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(GameCenter::WasShown());
    m_Sdk->Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(GameCenter::WasShown() && GameCenter::WasShownWithSuccess());
    EXPECT_TRUE(m_Gpg.IsLoggedIn());
    EXPECT_EQ(m_Gpg.GetLogin(), "Ирина");
    EXPECT_EQ(m_Gpg.GetUserId(), "g0123456789");

    // Signed in already: yes at once, nothing asked, nothing written.
    Engine::Preferences::Main().DeleteKey(GameCenter::PrefGCShown);
    m_Gpg.SignIn([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(m_Sdk->m_Authentications, 1);
    EXPECT_FALSE(GameCenter::WasShown());

    m_Gpg.Logout();
    EXPECT_FALSE(m_Gpg.IsLoggedIn());
    // The success flag was still set from the first sign-in, so this shows that Logout clears it.
    EXPECT_FALSE(GameCenter::WasShown() || GameCenter::WasShownWithSuccess() ||
                 GameCenter::WasRegisteredSuccessfully());
    EXPECT_EQ(m_Gpg.GetUserId(), "");
}

TEST_F(GameServices, AFailedSignInKeepsTheAttemptOnlyAndLogsCantAuth)
{
    m_Sdk->m_AcceptSignIn = false;
    LogCapture log;
    std::vector<bool> answers;
    m_Gpg.SignIn([&answers](bool ok) { answers.push_back(ok); });
    m_Sdk->Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(GameCenter::WasShown());
    EXPECT_FALSE(GameCenter::WasShownWithSuccess());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "can't auth"), 1);

    // A confirmed binding sets the attempted flag too: the two share one key.
    GameCenter::Shown(false);
    GameCenter::RegisteredSuccessfully(true);
    EXPECT_TRUE(GameCenter::WasShown());
}

TEST_F(GameServices, TheTokenIsTheFirstCodeOrAnotherOneThatArrivesLaterAndIsNeverLogged)
{
    std::vector<std::optional<GameCenter::TokenMeta>> tokens;
    const auto keep = [&tokens](const std::optional<GameCenter::TokenMeta>& meta) { tokens.push_back(meta); };
    // Without a signed-in player the callback runs at once with an empty value, with no frame in
    // between.
    m_Gpg.GetToken(keep);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].has_value()); // not signed in

    LogCapture log;
    m_Gpg.SignIn(nullptr);
    m_Sdk->Frame();
    EXPECT_EQ(m_Sdk->m_CodeRequests, 0); // the sign-in asks for the code once more and drops it
    m_Gpg.GetToken(keep);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1]->Token(), "4/auth-code");
    EXPECT_EQ(tokens[1]->Id(), "g0123456789");

    // With no code at hand GetToken has to ask for another, so the third answer arrives after a
    // frame.
    m_Sdk->m_AuthCode.clear();
    m_Gpg.GetToken(keep);
    EXPECT_EQ(tokens.size(), 2u);
    m_Sdk->Frame();
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[2]->Token(), "4/another-code");
    // Both fake tokens contain the word code, so a token in any captured line would be found.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("code"), std::string::npos) << line.text;
}

TEST_F(GameServices, LeaderboardsByNameInAnyCaseOnlyWhenSignedIn)
{
    Game::Social::ILeaderboardManager& boards = m_Gpg.GetLeaderboardManager();
    LogCapture log;
    int results = 0;
    // The callback is dropped, not called with false: results stays 0 after the frame.
    boards.Sumbit(5, "Heroes", [&results](bool) { ++results; });
    m_Sdk->Frame();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not signed in"), 1);

    m_Gpg.SignIn(nullptr);
    m_Sdk->Frame();
    // Heroes and heroes reach the same board, so 12 and then 13 leave a single row holding 13. The
    // unknown arena logs an error and its callback does not run, which keeps results at 1.
    boards.Sumbit(12, "Heroes", [&results](bool ok) { results += ok ? 1 : 0; });
    boards.Sumbit(13, "heroes", nullptr);
    boards.Sumbit(1, "arena", [&results](bool) { ++results; });
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Sumbit: no leaderboard arena"), 1);
    m_Sdk->Frame();
    EXPECT_EQ(results, 1);
    const std::string heroes = Game::Android::LeaderboardManager::HEROES_ID;
    ASSERT_EQ(m_Sdk->m_Boards[heroes].size(), 1u);
    EXPECT_EQ(m_Sdk->m_Boards[heroes][0].value, 13);

    // Increment adds to the player's own row.
    boards.Increment(7, "HEROES");
    // The current row is read first, as the logged 13 shows, and then 13 + 7 = 20 is stored. The
    // two frames let both steps finish.
    m_Sdk->Frame();
    m_Sdk->Frame();
    EXPECT_EQ(m_Sdk->m_Boards[heroes][0].value, 20);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Found me: g0123456789 => 13"), 1);

    boards.Show("test1");
    boards.Show("nope");
    boards.Show();
    EXPECT_EQ(m_Sdk->m_Calls.back(), "show all");
    // An unknown name opens nothing: the test1 call sits directly before the one that shows all
    // boards.
    EXPECT_EQ(m_Sdk->m_Calls[m_Sdk->m_Calls.size() - 2], "show " + Game::Android::LeaderboardManager::TEST1_ID);
}

TEST(DefaultGameServices, FailEverySignInGiveNoTokenAndIgnoreTheBoards)
{
    Game::GameCenter::Default services;
    std::vector<bool> answers;
    services.Init().SignIn([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Starts false, so it becomes true only if the callback really runs and receives no token.
    bool none = false;
    services.GetToken([&none](const std::optional<GameCenter::TokenMeta>& meta) { none = !meta; });
    EXPECT_TRUE(none);
    EXPECT_FALSE(services.IsLoggedIn());
    LogCapture log;
    services.GetLeaderboardManager().Sumbit(1, "heroes", [](bool) { FAIL(); });
    services.GetLeaderboardManager().Show();
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
