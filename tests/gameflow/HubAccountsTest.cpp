/*
 * Drives the hub over real HTTP requests to a development server running in the same process. A
 * test typically goes online, registers by finishing the tutorial, changes the profile or calls a
 * service, then steps frames until the answer shows in the preferences, the profile or the
 * server's records. Preferences live in the fixture's own store, so Restart can show what survives
 * a new launch. After a Restart the services must be put online again before anything can sync.
 */
#include "DevServer.h"
#include "HubFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Preferences.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/loader/ListType.h"
#include "player/dungeons/Dungeon.h"
#include "player/profile/SaveData.h"
#include "services/ServiceResponse.h"
#include "services/ServicesManager.h"
#include "services/ServicesSettings.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/saves/DeltaSaver.h"
#include "services/vesknet/IVesknetServicesManager.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace HubTest
{
namespace
{

using Game::JsonValue;
using Game::Utils::PlayerPrefsHelper;

/// The hub against the development server, with preferences of its own that outlive a restart.
class HubAccountsTest : public HubFixture
{
protected:
    void SetUp() override
    {
        // The store is put in place before the base SetUp, so the hub built there starts from this
        // test's preferences and not from the process-wide ones.
        PlayerPrefsHelper::Init(m_Store, nullptr);
        m_Server = std::make_unique<DevServer::Server>(
            DevServer::Server::Options{"127.0.0.1", 0, Game::Network::ServicesSettings::DEFAULT_SUM_CHECK, {}});
        m_Server->Start();
        // The port is given as 0, which leaves the choice of a free one to the system, so the
        // address is asked for after Start. The settings in turn must be in place before the base
        // SetUp builds the hub.
        const std::string root = m_Server->Root();
        Game::Network::ServicesSettings::Set({root + "/game/api", root + "/game/auth", root + "/social/api",
                                              root + "/social/auth",
                                              Game::Network::ServicesSettings::DEFAULT_SUM_CHECK});
        HubFixture::SetUp();
    }
    void TearDown() override
    {
        // Requests still out are dropped first, while the hub and the server they refer to exist.
        // The helper is pointed back at the main preferences last, because m_Store dies with the
        // fixture and must not stay in use after it.
        Engine::HttpClient::Main().AbortAll();
        HubFixture::TearDown();
        m_Server.reset();
        Game::Network::ServicesSettings::Set({});
        PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    }

    /// The loader has accepted the app version: the services turn online.
    void GoOnline()
    {
        Engine::HttpClient::Main().AttachTo(GetWorld());
        m_Hub->GetEventManager()->OnVersionChecked(Game::Network::VersionState::Compatible);
    }
    /// Frames until pred holds, letting real time pass while a request is out.
    template <class Pred>
    bool Run(Pred pred, int maxFrames = 30 * 600)
    {
        // The limit counts frames, not time: the default is 30 * 600 = 18000 steps. The condition
        // is tested before each step and once more after the last, so success on the final frame
        // still counts.
        for (int i = 0; i < maxFrames && !pred(); ++i)
        {
            // Steps take almost no real time, so without the pause the frame limit could be used
            // up before the server has answered.
            if (Engine::HttpClient::Main().ActiveCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return pred();
    }
    /// Registered and fully synced.
    std::string Registered()
    {
        // Being online comes first, then the tutorial's end triggers the registration. The login
        // appears before the first full sync is done, so both are waited for; callers can then
        // take their counts and baselines from a settled state.
        GoOnline();
        Profile().CompleteTutorial();
        EXPECT_TRUE(Run([] { return PlayerPrefsHelper::HasLogin(); }));
        const std::string login = PlayerPrefsHelper::GetLogin().value_or("");
        EXPECT_TRUE(Run([this] { return PlayerPrefsHelper::GetLastSync() != 0; }));
        return login;
    }
    JsonValue ServerProfile(const std::string& login)
    {
        // A login the server does not know gives a JSON null instead of a parse error.
        return JsonValue::parse(m_Server->BackEnd().Profile(login).value_or("null"));
    }
    int Commands(const std::string& command)
    {
        // Names must match in full, including the leading word, as in "game syncAcc".
        const auto all = m_Server->BackEnd().Commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    /// Moves the device clock past the sync period.
    void PassSyncPeriod() { Clock().SetUtc(Clock().UtcSeconds() + Game::GameManager::SYNC_PERIOD + 1); }

    Engine::Preferences m_Store;
    std::unique_ptr<DevServer::Server> m_Server;
};

TEST_F(HubAccountsTest, AFinishedTutorialRegistersWithTheInviterAndSyncsTheWholeProfile)
{
    m_Hub->GetEventManager()->OnDynamicLinkReceived("orvandel://open?dlinktype=invitation&sender=ov%2042");
    // This second invitation arrives before registration, yet the first sender is the one kept.
    // The %20 in the first link is decoded, which is why the server is expected to hold "ov 42"
    // with a space.
    m_Hub->GetEventManager()->OnDynamicLinkReceived("orvandel://open?dlinktype=invitation&sender=later");
    const std::string login = Registered();
    ASSERT_FALSE(login.empty());

    EXPECT_EQ(m_Server->BackEnd().Inviter(login), "ov 42");
    EXPECT_EQ(Profile().GetLogin(), login);
    const JsonValue stored = ServerProfile(login);
    JsonValue local;
    // The local profile is written out in the same JSON form the server stores, so whole sections
    // can be compared directly.
    Profile().GetSaveData()->ToJson(local);
    EXPECT_EQ(stored["playerInfoData"]["general"]["login"], login);
    EXPECT_EQ(stored["monstersData"], local["monstersData"]);
    EXPECT_EQ(stored["playerInfoData"]["general"]["resourcesCount"],
              local["playerInfoData"]["general"]["resourcesCount"]);
    // Registered devices take no invitation.
    m_Hub->GetEventManager()->OnDynamicLinkReceived("orvandel://open?dlinktype=invitation&sender=third");
    EXPECT_EQ(PlayerPrefsHelper::GetInviter().value_or(""), "ov 42");
}

TEST_F(HubAccountsTest, TheJournalGoesFirstThenTheProfileAndTheSameJournalOnceMoreEvenAfterARestart)
{
    const std::string login = Registered();
    // Registering has already sent full syncs, so the test looks for one more than this count.
    const int fullSyncs = Commands("game syncAcc");
    // The new profile's own start is in the journal too; from here on only what the player changes.
    m_Hub->GetDeltaSaver()->Clear();
    Profile().SetResources(ResourceType::Gems, 77);
    PassSyncPeriod();
    ASSERT_TRUE(Run([&] { return m_Server->BackEnd().Journals(login).size() == 1; }, 30 * 300));
    const JsonValue journal = JsonValue::parse(m_Server->BackEnd().Journals(login)[0]);
    // The journal holds changes by section, with new values under "upsert". The resource counts
    // are an array indexed by the ResourceType number.
    const JsonValue& general = journal["data"]["playerInfoGeneral"]["data"]["upsert"];
    EXPECT_EQ(general["resourcesCount"][static_cast<int>(ResourceType::Gems)], 77) << journal.dump();
    // No monster was touched, so the section must be absent altogether, not present and empty.
    EXPECT_FALSE(journal["data"].contains("monsters")) << journal.dump();
    // The full profile is expected after the journal has been received, hence the second wait.
    ASSERT_TRUE(Run([&] { return Commands("game syncAcc") == fullSyncs + 1; }));
    EXPECT_EQ(ServerProfile(login)["playerInfoData"]["general"]["resourcesCount"][static_cast<int>(ResourceType::Gems)],
              77);

    // Never confirmed as an old journal yet: it is stored, and the next run sends it before anything new.
    Restart();
    GoOnline();
    // A new change is made on purpose: the journal sent next must still be the stored one with 77
    // Gems, not one with 78.
    Profile().SetResources(ResourceType::Gems, 78);
    PassSyncPeriod();
    ASSERT_TRUE(Run([&] { return m_Server->BackEnd().Journals(login).size() == 2; }, 30 * 300));
    EXPECT_EQ(JsonValue::parse(m_Server->BackEnd().Journals(login)[1]), journal);
    // The old journal is dropped once the server has confirmed it; until then it would be sent
    // again.
    ASSERT_TRUE(Run([this] { return m_Hub->GetDeltaSaver()->GetOldDelta().is_null(); }));
}

TEST_F(HubAccountsTest, TheSyncCheckCountsTheEnginesFrameTimeEvenWhenTheGameClockIsHeldBack)
{
    // A login alone is enough here. The test never goes online, and looks at the journal being set
    // aside for sending, not at a request.
    PlayerPrefsHelper::SetLogin("ov1");
    // Frames of a whole second each: the game clock takes a thirtieth of that, the first check comes at 10 s.
    float real = m_Hub->LastRealTime();
    // Nine frames bring the engine's time to 9 s, short of the check, and the two further ones to
    // 11 s, past it. The game clock has by then moved about 11/30 s, so a check counting that
    // clock would not have come.
    for (int i = 0; i < 9; ++i)
        m_Hub->Frame(1.0f, real += 1.0f);
    EXPECT_TRUE(m_Hub->GetDeltaSaver()->GetOldDelta().is_null());
    for (int i = 0; i < 2; ++i)
        m_Hub->Frame(1.0f, real += 1.0f);
    EXPECT_FALSE(m_Hub->GetDeltaSaver()->GetOldDelta().is_null()) << "the journal was taken for sending";
}

TEST_F(HubAccountsTest, APromoCodeInCapitalsGrantsItsProductsOnceAndTheyOutliveARestart)
{
    Registered();
    // Taken after registering, because a new profile may already hold Gems.
    const int gems = Profile().GetResources(ResourceType::Gems);
    std::vector<VeskErrors> results;
    const auto keep = [&results](const auto& r) { results.push_back(r->Error); };
    m_Hub->GetServicesManager()->GetOV().RedeemCode("WELCOME", keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 1; }));
    // Sent after the first answer is in, so the order of the results is certain.
    m_Hub->GetServicesManager()->GetOV().RedeemCode("WELCOME", keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<VeskErrors>{VeskErrors::NoError, VeskErrors::AlreadyRedeemed}));
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), gems + 100);

    // The condition never holds, so this simply steps 60 frames before the restart.
    Run([] { return false; }, 60);
    Restart();
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), gems + 100);
}

TEST_F(HubAccountsTest, ALoadedAccountReplacesTheSaveEvenWithASavePendingAndADamagedOneChangesNothing)
{
    PlayerPrefsHelper::SetLogin("ov1");
    PlayerPrefsHelper::SetKey("key1");
    auto* bus = m_Hub->GetEventManager();
    using Game::Network::Orvandel::LoadAccServiceResponse;

    // The response itself reports success; the fault is in the profile, where "monstersData" is a
    // number. Login, key and the connected mark must therefore not be stored before the profile
    // has proved readable.
    auto damaged = std::make_shared<LoadAccServiceResponse>(SocialNetwork::gpg, VeskErrors::NoError);
    damaged->OVInfo.Login = "ov2";
    damaged->OVInfo.Key = "key2";
    damaged->OVInfo.Profile =
        std::make_shared<const JsonValue>(JsonValue::parse(R"({"version": 5, "monstersData": 3})"));
    bus->OnLoadAcc(damaged);
    Step();
    EXPECT_FALSE(GetWorld().IsQuitting());
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "ov1");
    EXPECT_EQ(PlayerPrefsHelper::GetKey(), "key1");
    EXPECT_FALSE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::gpg));
    EXPECT_EQ(m_Screens.m_Errors, std::vector<VeskErrors>{VeskErrors::ServerError});

    JsonValue other;
    // A valid foreign profile is made from the local one by changing the login and the Gems, so
    // each value found later shows which account it came from.
    Profile().GetSaveData()->ToJson(other);
    other["playerInfoData"]["general"]["login"] = "ov2";
    other["playerInfoData"]["general"]["resourcesCount"][static_cast<int>(ResourceType::Gems)] = 4321;
    auto loaded = std::make_shared<LoadAccServiceResponse>(SocialNetwork::gpg, VeskErrors::NoError);
    loaded->OVInfo = {"ov2", "key2", std::make_shared<const JsonValue>(other)};
    Profile().SetResources(ResourceType::Gems, 5); // a save is pending
    bus->OnLoadAcc(loaded);
    Step();
    // From here on the old profile must not be written again: the world is either quitting or the
    // hub refuses saves.
    EXPECT_TRUE(GetWorld().IsQuitting() || m_Hub->AreSavesForbidden());
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "ov2");
    EXPECT_EQ(PlayerPrefsHelper::GetKey(), "key2");

    Restart();
    EXPECT_EQ(Profile().GetLogin(), "ov2");
    // 4321 is the loaded account's count. Finding 5 would mean that the pending save had
    // overwritten it.
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), 4321);
    // A journal left from the earlier account would otherwise be sent under the new login.
    EXPECT_TRUE(m_Hub->GetDeltaSaver()->GetOldDelta().is_null());
}

TEST_F(HubAccountsTest, ANewAddressIsStoredAndBoundByItsSecretAndAKnownOneSignsInWithItsPassword)
{
    const std::string login = Registered();
    m_Server->BackEnd().AddSocialAccount("known@example.org", "kind-word");
    std::vector<std::shared_ptr<Game::Network::RegistrationServiceResponse>> results;
    const auto keep = [&results](const auto& r) { results.push_back(r); };
    auto& social = m_Hub->GetServicesManager()->GetVesknet();

    // A known address: nothing is stored, and the password signs in, with no binding after it.
    social.Registration("Known@Example.org", keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 1; }));
    // The address was added in lower case and is given here with capitals, so the duplicate is
    // found regardless of case.
    EXPECT_EQ(results[0]->Error, VeskErrors::DuplicateRecord);
    EXPECT_FALSE(PlayerPrefsHelper::GetVesknetLogin().has_value());
    std::shared_ptr<Game::Network::AuthServiceResponse> signedIn;
    social.Auth("Known@Example.org", "kind-word", [&signedIn](const auto& r) { signedIn = r; });
    ASSERT_TRUE(Run([&signedIn] { return signedIn != nullptr; }));
    ASSERT_EQ(signedIn->Error, VeskErrors::NoError);
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetEmail(), "known@example.org");
    EXPECT_FALSE(PlayerPrefsHelper::GetVesknetToken().value_or("").empty());
    EXPECT_FALSE(PlayerPrefsHelper::GetChatPassword().value_or("").empty());
    EXPECT_TRUE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::email));
    // Checked before the second registration, since that one does send a binding and the count
    // covers the server's whole life.
    EXPECT_EQ(Commands("game bindNetwork"), 0);

    // A new address: the social account is stored and bound to the game account, which the server accepts only
    // with the secret made from the social token.
    social.Registration("Player@Example.org", keep);
    ASSERT_TRUE(Run([&results] { return results.size() == 2; }));
    ASSERT_EQ(results[1]->Error, VeskErrors::NoError);
    // From the social service's answer come two stored values: its Id as the login and its Key as
    // the token.
    const std::string socialId = PlayerPrefsHelper::GetVesknetLogin().value_or("");
    EXPECT_EQ(socialId, results[1]->Id);
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetToken(), results[1]->Key);
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetEmail(), "player@example.org");
    // The binding is a separate request that follows the registration's answer, so it has to be
    // waited for. The server's record must lead from the social id to the game login made at the
    // start.
    ASSERT_TRUE(Run([&] { return m_Server->BackEnd().BoundTo("email", socialId) == login; }));
    EXPECT_EQ(Commands("game bindNetwork"), 1);
    EXPECT_TRUE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::email));
}

} // namespace
} // namespace HubTest
