// The social page's chat in the whole game, by real taps, against the development back end and a real chat server
// on loopback: signing up and in on the welcome window, and the chat after a minimise and a server restart.

#include "ChatAccounts.h"
#include "DevServer.h"
#include "GameJourneyFixture.h"
#include "social/chat/Chat.h"
#include "social/chat/ChatSettings.h"
#include "social/overlay/ChatMessageUI.h"
#include "social/overlay/ChatWindow.h"
#include "social/overlay/WelcomeWindow.h"
#include "social/overlay/WindowsManager.h"
#include "support/ChatPeer.h"
#include "support/ProsodyServer.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace
{

using Game::Utils::PlayerPrefsHelper;
using VeskNet::OverlayWinType;
using Steady = std::chrono::steady_clock;

constexpr const char* KNOWN_EMAIL = "known@example.org";
constexpr const char* KNOWN_PASSWORD = "typed-password-41";

class ChatJourneys : public GameJourneyFixture
{
protected:
    void SetUp() override
    {
        // Every social account the back end makes can log in to the chat server with its chat password, as with
        // the program's --chat-accounts.
        m_Server.BackEnd().OnSocialAccountMade(
            [this](const std::string& id, const std::string& password)
            { DevServer::WriteProsodyAccount(m_ChatServer.AccountsFolder(), id, password); });
        m_Server.Start();
        nlohmann::json settings = nlohmann::json::parse(m_Server.GameSettings());
        settings["chatDomain"] = Orv::Test::ProsodyServer::DOMAIN_NAME;
        settings["chatHost"] = "127.0.0.1";
        settings["chatPort"] = m_ChatServer.Port();
        settings["chatCertificateFile"] = m_ChatServer.CaFile();
        WriteSettings(settings.dump());
    }
    void TearDown() override
    {
        StopGame();
        Game::Network::Chat::ChatSettings::Set({});
        m_Server.Stop();
    }

    /// A player past the tutorial, registered with the game's back end, on the social page of the wide layout.
    void StartOnTheSocialPage()
    {
        StartGame("", {1500, 900});
        Profile().CompleteTutorial();
        ASSERT_TRUE(WaitFor([] { return PlayerPrefsHelper::HasLogin(); }));
        CloseTheDaysCalendar();
        Do({"tap Social", "wait 1",
            "expect text \"Enter your e-mail to join the chat with players from all over the world.\""});
    }
    /// Steps the game (and the other player, when there is one) on the real clock until pred holds.
    template <class Pred>
    bool Until(Pred pred, double realSeconds = 20)
    {
        return WaitForReal(
            [&]
            {
                if (m_Peer)
                    m_Peer->chat.FixedUpdate(0.1f);
                return pred();
            },
            realSeconds);
    }
    /// A driver line that may fail without failing the test.
    bool Holds(const std::string& line)
    {
        std::string error;
        return m_Driver->RunLine(line, error);
    }
    void TypeInto(const std::string& field, const std::string& text, const std::string& submit)
    {
        Do({"tap " + field, "type \"" + text + "\"", "tap " + submit, "wait 0.5"});
    }
    /// The overlay opens the global room. It switches its windows within a frame, after that frame's input
    /// was read: the next frame is the first that a player's tap meets the room's window in.
    bool LandsInTheChat()
    {
        if (!Until([] { return ActiveWindow() == OverlayWinType::Main; }))
            return false;
        Do({"wait 0.1"});
        return true;
    }
    /// The known account signs in on the welcome window and the overlay opens the global room.
    void SignInAsKnown()
    {
        TypeInto("Email", KNOWN_EMAIL, "EmailNext");
        ASSERT_TRUE(Until([this] { return Welcome().GetPhase() == VeskNet::WelcomeWindow::Phase::EnterPassword; }));
        TypeInto("Password", KNOWN_PASSWORD, "PasswordNext");
        ASSERT_TRUE(LandsInTheChat());
    }

    static VeskNet::WindowsManager& Overlay() { return *VeskNet::WindowsManager::GetManager(); }
    static VeskNet::WelcomeWindow& Welcome()
    {
        return *dynamic_cast<VeskNet::WelcomeWindow*>(Overlay().GetWinByType(OverlayWinType::Welcome));
    }
    static OverlayWinType ActiveWindow()
    {
        const VeskNet::WinBase* active = Overlay().GetActiveWindow();
        return active ? active->GetWinType() : OverlayWinType::Count;
    }
    static Game::Network::Chat::IChat& GameChat() { return Game::Network::Chat::Chat::GetInstance(); }
    /// The texts of the lines the global room's window shows, top to bottom.
    static std::vector<std::string> ShownLines()
    {
        std::vector<std::string> lines;
        const VeskNet::ChatWindow* window = Overlay().GetGlobalChatWindow();
        for (std::size_t i = 0; window && i < window->LaidOutCount(); ++i)
            lines.push_back(window->LaidOut(i)->GetNode().Find("Bubble/Text")->GetComponent<Engine::Text>()->GetText());
        return lines;
    }
    /// A picture of the screen into the folder that ORV_UI_SHOTS names, when it names one.
    void Shot(const std::string& name)
    {
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
            Do({"shot " + std::string(shots) + "/" + name + ".png"});
    }
    /// The other player says a line to the global room.
    void PeerSays(const std::string& text)
    {
        const nlohmann::ordered_json level = {{"Lvl", 4}};
        const auto line = std::make_shared<Game::Network::Chat::RegularChatMessage>("Ann", 1, text, &level);
        ASSERT_TRUE(m_Peer->chat.SendMessage(m_Peer->room, line));
    }

    // The chat server first: the back end's hook writes its accounts until the back end goes.
    Orv::Test::ProsodyServer m_ChatServer;
    DevServer::Server m_Server{{"127.0.0.1", 0, Game::Network::ServicesSettings::DEFAULT_SUM_CHECK, {}}};
    std::optional<Orv::Test::ChatPeer> m_Peer;
};

} // namespace

TEST_F(ChatJourneys, ANewEmailSignsUpAndLandsInTheChat)
{
    StartOnTheSocialPage();
    ASSERT_EQ(ActiveWindow(), OverlayWinType::Welcome);
    TypeInto("Email", "fresh@example.org", "EmailNext");
    ASSERT_TRUE(Until([] { return Welcome().GetPhase() == VeskNet::WelcomeWindow::Phase::NewAccountCreated; }));
    Shot("social-created-EN-1500");
    ASSERT_TRUE(Until([] { return GameChat().IsLogined(); }));
    ASSERT_TRUE(LandsInTheChat());
    EXPECT_TRUE(PlayerPrefsHelper::GetVesknetEmail().has_value());
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetEmail(), "fresh@example.org");
    // The chat's field is the one that takes what the player types now.
    Do({"tap Field", "type \"hello, room\"", "key Return"});
    ASSERT_TRUE(Until([] { return ShownLines() == std::vector<std::string>{"hello, room"}; }));
}

TEST_F(ChatJourneys, AKnownEmailAsksForThePasswordAndAWrongOneStaysThere)
{
    m_Server.BackEnd().AddSocialAccount(KNOWN_EMAIL, KNOWN_PASSWORD);
    StartOnTheSocialPage();
    TypeInto("Email", KNOWN_EMAIL, "EmailNext");
    ASSERT_TRUE(Until([] { return Welcome().GetPhase() == VeskNet::WelcomeWindow::Phase::EnterPassword; }));
    EXPECT_EQ(Welcome().GetNode().Find("Panel/Greeting")->GetComponent<Engine::Text>()->GetText(),
              "Greetings known@example.org,\nPlease enter your password.");

    TypeInto("Password", "not-the-password", "PasswordNext");
    ASSERT_TRUE(Until([this] { return Holds("expect text \"Wrong name or password\""); }));
    Do({"tap Ok", "wait 0.5"});
    EXPECT_EQ(Welcome().GetPhase(), VeskNet::WelcomeWindow::Phase::EnterPassword);
    EXPECT_EQ(ActiveWindow(), OverlayWinType::Welcome);
    EXPECT_FALSE(GameChat().IsConfigured());

    TypeInto("Password", KNOWN_PASSWORD, "PasswordNext");
    ASSERT_TRUE(LandsInTheChat());
    EXPECT_EQ(Welcome().GetPhase(), VeskNet::WelcomeWindow::Phase::Connecting);
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetEmail(), KNOWN_EMAIL);
}

TEST_F(ChatJourneys, AfterAMinimiseAndAServerRestartTheChatComesBackWithNoLineDoubled)
{
    m_Server.BackEnd().AddSocialAccount(KNOWN_EMAIL, KNOWN_PASSWORD);
    m_ChatServer.AddUser("ann", "secret");
    StartOnTheSocialPage();
    SignInAsKnown();
    m_Peer.emplace("ann");
    ASSERT_TRUE(Until([this] { return m_Peer->room != nullptr; }));
    PeerSays("one");
    Do({"tap Field", "type \"mine\"", "key Return"});
    ASSERT_TRUE(Until([] { return ShownLines() == std::vector<std::string>{"one", "mine"}; }));
    // The room reads the player's line with the e-mail address of the social account.
    ASSERT_TRUE(Until([this] { return m_Peer->Text(1) != nullptr; }));
    EXPECT_EQ(m_Peer->Text(1)->Text(), "mine");
    EXPECT_EQ(m_Peer->Text(1)->Email(), KNOWN_EMAIL);

    // A minimise closes the chat; the return logs in again and the room's replayed history adds nothing.
    Do({"pause 30"});
    EXPECT_FALSE(GameChat().IsLogined());
    ASSERT_TRUE(Until([] { return GameChat().IsLogined(); }));
    PeerSays("two");
    ASSERT_TRUE(Until([] { return ShownLines().size() >= 3; }));
    Do({"wait 2"});
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"one", "mine", "two"}));

    // The server goes: a line typed meanwhile says so and is not kept.
    m_ChatServer.Stop();
    ASSERT_TRUE(Until([] { return !GameChat().IsLogined(); }));
    Do({"tap Field", "type \"lost\"", "key Return", "wait 0.2", "expect text \"No connection\""});
    // It comes back, and the chat with it, by itself.
    m_ChatServer.Start();
    ASSERT_TRUE(Until([this] { return GameChat().IsLogined() && m_Peer->chat.IsLogined(); }, 40));
    ASSERT_TRUE(Until([this] { return m_Peer->joins == 2; }));
    PeerSays("three");
    ASSERT_TRUE(Until([] { return ShownLines().size() >= 4; }));
    Do({"wait 2"});
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"one", "mine", "two", "three"}));

    // Quitting while the chat waits to reconnect is immediate.
    m_ChatServer.Stop();
    ASSERT_TRUE(Until([] { return !GameChat().IsLogined(); }));
    const auto start = Steady::now();
    StopGame();
    EXPECT_LT(Steady::now() - start, std::chrono::seconds(1));
}

/// The social page and the chat read in the player's language, in both layouts, every step pictured.
class ChatInALanguage : public ChatJourneys, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ChatInALanguage, EveryStepReadsInTheChosenLanguage)
{
    const std::string language = GetParam();
    const bool russian = language == "RU";
    m_Server.BackEnd().AddSocialAccount(KNOWN_EMAIL, KNOWN_PASSWORD);
    m_ChatServer.AddUser("ann", "secret");
    StartGame("", {1500, 900});
    Profile().CompleteTutorial();
    ASSERT_TRUE(WaitFor([] { return PlayerPrefsHelper::HasLogin(); }));
    CloseTheDaysCalendar();
    if (russian)
    {
        // A player who has waited for the lists; the texts of the new language are then read in the background.
        ASSERT_TRUE(Until([this] { return !Hub().GetLoader()->IsBusy(); }));
        Do({"tap Settings", "wait 1", "tap Language", "wait 1", "tap Select"});
        ASSERT_TRUE(Until([this] { return Holds("expect text \"Настройки\""); }));
        Do({"tap Close", "wait 1"});
    }
    Do({"tap Social", "wait 1"});
    Do({russian ? "expect text \"Введите e-mail, чтобы общаться с игроками со всего мира.\""
                : "expect text \"Enter your e-mail to join the chat with players from all over the world.\""});
    Shot("social-welcome-" + language + "-1500");

    TypeInto("Email", KNOWN_EMAIL, "EmailNext");
    ASSERT_TRUE(Until([] { return Welcome().GetPhase() == VeskNet::WelcomeWindow::Phase::EnterPassword; }));
    Do({russian ? "expect text \"Пароль\"" : "expect text \"Password\""});
    Shot("social-password-" + language + "-1500");
    TypeInto("Password", "not-the-password", "PasswordNext");
    const std::string wrong = russian ? "Неверное имя или пароль" : "Wrong name or password";
    ASSERT_TRUE(Until([&] { return Holds("expect text \"" + wrong + "\""); }));
    Shot("social-wrong-password-" + language + "-1500");
    Do({"tap Ok", "wait 0.5"});
    TypeInto("Password", KNOWN_PASSWORD, "PasswordNext");
    ASSERT_TRUE(LandsInTheChat());

    m_Peer.emplace("ann");
    ASSERT_TRUE(Until([this] { return m_Peer->room != nullptr; }));
    PeerSays("Привет! Кто меняет свиток огня?");
    PeerSays("<b>markup</b> stays as typed, and a long line wraps inside its bubble without leaving the column");
    Do({"tap Field", "type \"Hi Ann, I have two\"", "key Return"});
    ASSERT_TRUE(Until([] { return ShownLines().size() == 3; }));
    Do({"wait 1", russian ? "expect text \"Общий чат\"" : "expect text \"Global chat\""});
    Shot("social-chat-" + language + "-1500");
    Do({"tap Menu", "wait 0.5", russian ? "expect text \"Гильдии\"" : "expect text \"Guilds\""});
    Shot("social-menu-" + language + "-1500");
    Do({"tap Global", "wait 0.5", "expect text \"Hi Ann, I have two\""});

    // The tall layout has no room beside the page: the chat steps aside, and the social tab is the web app's.
    Do({"resize 500x900", "wait 1", "expect not text \"Hi Ann, I have two\""});
    Shot("social-home-" + language + "-500");
    Do({"resize 1500x900", "wait 1", "expect text \"Hi Ann, I have two\""});
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatInALanguage, ::testing::Values("RU", "EN"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ChatAccounts, TheDevelopmentServersAccountsLogInAsWrittenAndAPathIsNoLogin)
{
    Orv::Test::ProsodyServer server;
    const std::string password = "quo\"te\\slash";
    DevServer::WriteProsodyAccount(server.AccountsFolder(), "Vn7", password);
    for (const char* login : {"../vn8", "vn/8", ""})
        EXPECT_THROW(DevServer::WriteProsodyAccount(server.AccountsFolder(), login, "x"), std::invalid_argument)
            << login;
    Game::Network::Chat::ChatSettings settings;
    settings.m_Host = "127.0.0.1";
    settings.m_Domain = Orv::Test::ProsodyServer::DOMAIN_NAME;
    settings.m_Port = server.Port();
    settings.m_CaFile = server.CaFile();
    Game::Network::Chat::ChatSettings::Set(settings);
    Orv::Test::ChatPeer peer("vn7", password);
    const auto end = Steady::now() + std::chrono::seconds(15);
    while (!peer.room && Steady::now() < end)
    {
        peer.chat.FixedUpdate(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(peer.chat.IsLogined());
    peer.chat.Close(true);
    Game::Network::Chat::ChatSettings::Set({});
}
