// The account windows in the whole game against the development server, by real taps: the profile and friends
// windows, a promo code, the bind conflict and its way out, and what a run leaves readable on disk.

#include "DevServer.h"
#include "GameJourneyFixture.h"
#include "app/GameHost.h"
#include "app/PlaytestDriver.h"
#include "app/game/GameStart.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/loader/Loader.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "player/profile/ResourceType.h"
#include "services/ServiceResponse.h"
#include "services/ServicesManager.h"
#include "services/ServicesSettings.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/sync/IGameServicesSignIn.h"
#include "services/sync/ProfileSync.h"
#include "services/vesknet/IVesknetServicesManager.h"
#include "support/FileSearch.h"
#include "support/TempFolder.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

namespace
{

using Game::JsonValue;
using Game::Utils::PlayerPrefsHelper;

/// A signed-in game-services account with its authorisation code.
class SignedInServices : public Game::Main::IGameServicesSignIn
{
public:
    void SignIn(std::function<void(bool)> done) override { done(true); }
    void GetToken(std::function<void(const std::optional<TokenMeta>&)> done) override
    {
        done(TokenMeta{"g-1", "auth-code"});
    }
};

class AccountJourneys : public GameJourneyFixture
{
protected:
    void SetUp() override
    {
        m_Server.Start();
        UseServer(true);
    }
    void TearDown() override
    {
        StopGame();
        m_Server.Stop();
    }

    /// Points the game at the server, or leaves every host unset.
    void UseServer(bool on) { WriteSettings(on ? m_Server.GameSettings() : std::string("{}")); }

    Game::Network::Orvandel::IOVServicesManager& OV() { return Hub().GetServicesManager()->GetOV(); }

    /// The finished tutorial registers the player and sends the whole profile; the new login.
    std::string Registered()
    {
        Profile().CompleteTutorial();
        EXPECT_TRUE(WaitFor([] { return PlayerPrefsHelper::HasLogin(); }));
        const std::string login = PlayerPrefsHelper::GetLogin().value_or("");
        EXPECT_TRUE(WaitFor([&] { return m_Server.BackEnd().Profile(login).value_or("{}").size() > 2; }));
        return login;
    }
    /// A player who registered with `inviter`'s invitation.
    void Invite(const std::string& inviter)
    {
        const JsonValue envelope = {
            {"data", {{"inviter", inviter}}}, {"command", "registration"}, {"reqId", "invited-" + inviter}};
        m_Server.BackEnd().Handle(DevServer::Endpoint::GameApi, envelope.dump(),
                                  Game::Network::ServicesSettings::DEFAULT_SUM_CHECK, "");
    }
    void Open(RUI::WinType type)
    {
        Windows().OpenWindow(type, RUI::PrepareType::VisAndLocked, false, false, nullptr);
        Do({"wait 0.5"});
    }

    DevServer::Server m_Server{{"127.0.0.1", 0, Game::Network::ServicesSettings::DEFAULT_SUM_CHECK, {}}};
};

TEST_F(AccountJourneys, TheProfileShowsTheServersIdAndTheFriendsWindowItsProgressAndAClaimPaysTheStep)
{
    StartGame("orvandel://open?dlinktype=invitation&sender=ov%2042");
    const std::string login = Registered();
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(m_Server.BackEnd().Inviter(login), "ov 42");
    CloseTheDaysCalendar();
    Do({"tap Profile", "wait 0.5", "expect window PlayerProfile"});
    EXPECT_EQ(TextOf(RUI::WinType::PlayerProfile, "Card/Panel/Id"), "PlayerID: " + login + "\nGame Version: 1.1.4");
    Do({"tap Close", "wait 0.5"});

    // One friend came through the invitation and reached the step's level: one claim of five.
    Invite(login);
    m_Server.BackEnd().CompleteReferralStep(login, 1);
    const int gems = Profile().GetResources(ResourceType::Gems);
    Open(RUI::WinType::Friends);
    Do({"wait 1", "expect window Friends", "expect text \"A friend reaches level 4\"", "expect text \"0/5\""});
    Do({"tap Claim", "wait 1", "expect text \"1/5\"", "expect window Friends"});
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), gems + 50);
    // Nothing left to claim: the button stays and does nothing.
    Do({"tap Claim", "wait 1", "expect text \"1/5\""});
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), gems + 50);

    // The server's count survives the window: shown again, the row is the same.
    Do({"tap Close", "wait 0.5"});
    Open(RUI::WinType::Friends);
    Do({"wait 1", "expect text \"1/5\""});
}

TEST_F(AccountJourneys, WithoutHostsThePromoCodeAndTheFriendsWindowSayNoConnectionAtOnce)
{
    UseServer(false);
    StartGame();
    Profile().CompleteTutorial();
    Do({"wait 3"});
    CloseTheDaysCalendar();
    EXPECT_FALSE(Game::Network::ServicesManager::IsOnLine());
    EXPECT_FALSE(PlayerPrefsHelper::HasLogin());

    Open(RUI::WinType::PlayerName);
    Do({"tap Code", "type \"WELCOME\"", "tap Activate", "wait 0.2", "expect text \"No connection\""});
    Do({"tap Ok", "wait 0.5", "expect window PlayerName", "tap Close", "wait 0.5"});

    Open(RUI::WinType::Friends);
    Do({"wait 0.2", "expect text \"No connection\"", "expect not window Friends"});
}

TEST_F(AccountJourneys, ABindConflictShowsBothAccountsAndLoadingTheOtherOneMakesItTheNextStartsAccount)
{
    // The game-services account already belongs to a level-7 account with 777 gems.
    StartGame();
    const std::string login = Registered();
    JsonValue other = JsonValue::parse(m_Server.BackEnd().Profile(login).value());
    other["playerInfoData"]["general"]["login"] = "ov-other";
    other["playerInfoData"]["general"]["level"] = 6;
    other["playerInfoData"]["general"]["resourcesCount"][static_cast<int>(ResourceType::Gems)] = 777;
    m_Server.BackEnd().SetProfile("ov-other", other.dump());
    m_Server.BackEnd().Bind("gpg", "g-1", "ov-other");

    SignedInServices services;
    std::optional<Game::Main::ProfileSync::BindInfo> bound;
    Game::Main::ProfileSync::BindGP(OV(), services, [&bound](const auto& info) { bound = info; });
    ASSERT_TRUE(WaitFor([&bound] { return bound.has_value(); }));
    ASSERT_EQ(bound->m_State, Game::Main::ProfileSync::BindState::Conflict);
    const auto& response = *bound->m_Response;
    Windows().ShowConflictWindow(
        {bound->m_VeskError, response.Value ? response.Value->dump() : "", response.NetworkId, response.NetworkKey});
    Do({"wait 0.5", "expect window Conflict", "expect text \"ov-other\""});
    EXPECT_EQ(TextOf(RUI::WinType::Conflict, "Card/Panel/Other/Level"), "7");
    EXPECT_EQ(TextOf(RUI::WinType::Conflict, "Card/Panel/Other/Gems"), "777");
    EXPECT_EQ(TextOf(RUI::WinType::Conflict, "Card/Panel/Current/Level"), "1");
    EXPECT_EQ(TextOf(RUI::WinType::Conflict, "Card/Panel/Current/Gems"),
              std::to_string(Profile().GetResources(ResourceType::Gems)));

    // A damaged reply changes nothing: the call ends without a result, and the spinner ends itself.
    const std::string key = PlayerPrefsHelper::GetKey().value_or("");
    m_Server.BackEnd().Malform("loadAcc", 1);
    Do({"tap Load", "wait 25"});
    EXPECT_FALSE(Engine::World::Get().IsQuitting());
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), login);
    EXPECT_EQ(PlayerPrefsHelper::GetKey(), key);
    EXPECT_EQ(Profile().GetLogin(), login);

    // The player's own change waits to be saved when the other account arrives: it must not overwrite it.
    Profile().SetResources(ResourceType::Gems, 5);
    Do({"expect window Conflict", "tap Load"});
    ASSERT_TRUE(WaitFor([] { return Engine::World::Get().IsQuitting(); }, 10));
    StopGame();

    StartGame();
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "ov-other");
    EXPECT_EQ(Profile().GetLogin(), "ov-other");
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), 777);
    EXPECT_EQ(Profile().GetPlayerLevelForUI(), 7);
}

TEST_F(AccountJourneys, AWholeRunWithDamagedRepliesLeavesNoKeyTokenOrPasswordReadable)
{
    m_Server.BackEnd().AddSocialAccount("known@example.org", "typed-password-41");
    StartGame();
    Registered();
    auto& social = Hub().GetServicesManager()->GetVesknet();
    int answered = 0;
    const auto count = [&answered](const auto&) { ++answered; };
    social.Registration("fresh@example.org", count);
    ASSERT_TRUE(WaitFor([&answered] { return answered == 1; }));
    social.Auth("known@example.org", "typed-password-41", count);
    ASSERT_TRUE(WaitFor([&answered] { return answered == 2; }));
    OV().RedeemCode("WELCOME", count);
    ASSERT_TRUE(WaitFor([&answered] { return answered == 3; }));

    // Cut-off replies carrying keys and tokens: a sign-in, a registration, a chat password, an account reload,
    // and the authentication after a forgotten token.
    for (const char* command : {"auth", "registration", "getChatPassword", "reloadAcc"})
        m_Server.BackEnd().Malform(command, 1);
    social.Auth("known@example.org", "typed-password-41", count);
    social.Registration("other@example.org", count);
    social.GetChatPassword(PlayerPrefsHelper::GetVesknetLogin().value_or(""),
                           PlayerPrefsHelper::GetVesknetToken().value_or(""), count);
    OV().ReloadAcc(count);
    Do({"wait 10"});
    m_Server.BackEnd().ForgetTokens();
    m_Server.BackEnd().Malform("auth", 1);
    OV().RedeemCode("WELCOME", count);
    Do({"wait 10"});
    // None of them answered; the next call authenticates again and goes through.
    EXPECT_EQ(answered, 3);
    OV().RedeemCode("WELCOME", count);
    ASSERT_TRUE(WaitFor([&answered] { return answered == 4; }));
    // What the game holds is among what is looked for.
    const std::vector<std::string> secrets = m_Server.BackEnd().Secrets();
    for (const auto& held : {PlayerPrefsHelper::GetKey(), PlayerPrefsHelper::GetToken(),
                             PlayerPrefsHelper::GetVesknetToken(), PlayerPrefsHelper::GetChatPassword()})
        EXPECT_NE(std::find(secrets.begin(), secrets.end(), held.value_or("")), secrets.end());
    StopGame();

    for (const std::string& secret : secrets)
    {
        const auto found = Orv::Test::FileHolding(m_Folder / "game", secret);
        EXPECT_FALSE(found) << secret << " in " << found.value_or("").string();
    }
}

} // namespace
