// The chat overlay from the game's own layout, over a scripted host and chat.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "social/chat/ChatMessage.h"
#include "social/chat/IChat.h"
#include "social/overlay/ChatMessageUI.h"
#include "social/overlay/ChatWindow.h"
#include "social/overlay/CustomInputField.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/OverlayButtons.h"
#include "social/overlay/PrefabsBuffer.h"
#include "social/overlay/ProfileWindow.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/overlay/VeskNetMain.h"
#include "social/overlay/VeskNetProfile.h"
#include "social/overlay/WelcomeWindow.h"
#include "social/overlay/WindowsManager.h"
#include "support/HeadlessGl.h"
#include "ui/framework/ContentFixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace VeskNet;
using Game::Network::Chat::ChatMessage;
using Game::Network::Chat::ChatRoom;
using Game::Network::Chat::Jid;
using Game::Network::Chat::RoomState;
using WinType = OverlayWinType;

namespace
{

/// The chat as the overlay sees it: logged in or not, and what it was asked to send.
class ScriptedChat final : public Game::Network::Chat::IChat
{
public:
    // Off at the start, so a test has to switch it on before lines can be sent.
    bool m_LoggedIn = false;
    std::vector<std::string> m_Sent;

    IChat& Configure(const std::string&, const std::string&) override { return *this; }
    bool IsConfigured() const override { return true; }
    void SetEventManager(VeskNetEventsManager*) override {}
    void FixedUpdate(float) override {}
    Game::Network::Chat::ChatState GetState() const override { return {}; }
    bool IsLogined() const override { return m_LoggedIn; }
    IChat& Clear() override { return *this; }
    bool IsClosed() const override { return !m_LoggedIn; }
    void Connect() override {}
    void Reconnect() override {}
    bool SendMessage(const std::shared_ptr<ChatRoom>&, const std::shared_ptr<ChatMessage>& message) override
    {
        // A refused message is not recorded, so m_Sent holds just the accepted ones, in order and
        // as serialized JSON.
        if (!m_LoggedIn)
            return false;
        m_Sent.push_back(message->Serialize());
        return true;
    }
    void JoinGlobalRoom(const std::string&) override {}
    void Close(bool) override {}
};

// Plays the game's side for the overlay: it hands out the chat and the event bus, records errors
// and requests, and leaves an account request open until the test calls Answer.
class ScriptedHost final : public IOverlayHost
{
public:
    ScriptedChat m_Chat;
    VeskNetEventsManager m_Bus;
    std::vector<VeskErrors> m_Errors;
    std::vector<std::string> m_SmallErrors;
    std::vector<std::string> m_Asked;
    // Holds one callback, so a newer request replaces one that was not answered yet.
    Done m_Pending;
    int m_Friends = 0;

    Game::Network::Chat::IChat& GetChat() override { return m_Chat; }
    VeskNetEventsManager* GetEventManager() override { return &m_Bus; }
    // Cyrillic and markup in the name let a test check that the profile shows it exactly as it is.
    std::string GetPlayerName() const override { return "Зоя <b>"; }
    int GetPlayerLevelForUI() const override { return 7; }
    void RegisterEmail(const std::string& email, Done done) override
    {
        m_Asked.push_back("register " + email);
        m_Pending = std::move(done);
    }
    void SignIn(const std::string& email, const std::string&, Done done) override
    {
        m_Asked.push_back("sign in " + email);
        m_Pending = std::move(done);
    }
    void ShowError(VeskErrors error) override { m_Errors.push_back(error); }
    void ShowSmallError(const std::string& key) override { m_SmallErrors.push_back(key); }
    void OpenFriendsWindow() override { ++m_Friends; }
    void Answer(VeskErrors error)
    {
        // The callback leaves m_Pending before it runs, so a handler that starts another request
        // can store the new callback there without destroying the one being run. A request must be
        // pending, and each can be answered once.
        auto done = std::move(m_Pending);
        done(error);
    }
};

// Merges every JSON file of one language's folder into a single table. If two files share a key,
// the one read later wins, and the directory order is unspecified, so keys need to be unique
// across files.
std::shared_ptr<Game::LocalTable> Texts(const std::string& language)
{
    auto table = std::make_shared<Game::LocalTable>();
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORV_UI_TEXTS) + "/" + language))
        if (entry.path().extension() == ".json")
        {
            std::ifstream file(entry.path());
            const nlohmann::json texts = nlohmann::json::parse(file);
            for (const auto& [key, text] : texts.items())
                (*table)[key] = text.get<std::string>();
        }
    return table;
}

// Runs the overlay's real layout against the scripted host. The manager and window pointers belong
// to the node tree under m_Root and are valid only while that tree lives; the host and preferences
// are members, so they outlast the tree that TearDown destroys.
class Overlay : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Game::Utils::PlayerPrefsHelper::Init(m_Prefs, nullptr);
        Game::Utils::PlayerPrefsHelper::SetVesknetLogin("zoya");
        Game::LocalizeHelper::Prepare(Texts("EN"));
        // The preferences, login, texts and host are set before the layout is instantiated, so the
        // overlay's parts find them from their first frame on.
        IOverlayHost::SetCurrent(&m_Host);
        VeskNetExternalEvents::Reset();
        Engine::Screen::SetSize(500, 900);
        m_Root = m_Loader->Instantiate("ui/windows/ChatOverlay.xml");
        Step(2);
        m_Manager = WindowsManager::GetManager();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // is why TearDown checks m_Root.
        ASSERT_TRUE(m_Manager);
        m_Chat = m_Manager->GetGlobalChatWindow();
        m_Welcome = dynamic_cast<WelcomeWindow*>(m_Manager->GetWinByType(WinType::Welcome));
    }
    void TearDown() override
    {
        if (m_Root)
            Engine::Node::Destroy(m_Root);
        // This frame runs while the host and preferences are still in place, so whatever the
        // windows do on their way out can reach them. Clearing the host first would take it away
        // from them.
        Step();
        VeskNetExternalEvents::Reset();
        IOverlayHost::SetCurrent(nullptr);
        // The helper must let go of m_Prefs before the fixture and its members are destroyed.
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
        ContentFixture::TearDown();
    }

    // Announces a joined room on the bus as the chat would. ScriptedChat does nothing when asked
    // to join, so tests get their room from here. Each call creates a new room object with the
    // same address.
    std::shared_ptr<ChatRoom> Join()
    {
        auto room =
            std::make_shared<ChatRoom>(Jid("gl_1@conference.chat.test"), ChatRoom::RoomType::Global, RoomState::Joined);
        m_Host.m_Bus.OnChatJoinedRoom(room);
        return room;
    }
    // Delivers a line through the event bus without adding it to the room object itself. An empty
    // id gets a generated one, so lines differ unless a test repeats an id on purpose; live set to
    // false marks a line from history. The default stamp is midnight UTC on 1 January 2026.
    void Receive(const std::shared_ptr<ChatRoom>& room, const std::string& from, const std::string& text,
                 bool live = true, const std::string& id = "", std::int64_t stamp = 1'767'225'600)
    {
        const std::string body = nlohmann::json{
            {"mt", 1},
            {"d",
             {{"mi", id.empty() ? ChatMessage::GenerateId() : id},
              {"pi", from},
              {"pn", from},
              {"ii", 2},
              {"t", text}}}}.dump();
        m_Host.m_Bus.OnChatMessage(room,
                                   ChatMessage::Parse(Jid(room->GetName().ToString() + "/" + from), body, stamp, live));
    }
    // Submits through OnDone and not through the keyboard, so it works whether or not the field
    // has the focus. The frames in between let the field react to the new text first.
    void Type(CustomInputField& field, const std::string& text)
    {
        field.SetText(text);
        Step(20);
        field.OnDone();
    }
    /// A real press and release of the mouse on the middle of a node.
    void TapNode(const Engine::Node& node)
    {
        // Corners 0 and 2 are opposite ones, so their mean is the middle: (100, 50) and (300, 90)
        // give (200, 70). The result is fed as a mouse position, so this relies on the canvas's
        // world units being screen pixels.
        glm::vec3 corners[4];
        node.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        Engine::Input::FeedMouseMove(glm::vec2((corners[0] + corners[2]) * 0.5f));
        Step();
        // The move, the press and the release each get a frame of their own, so that the input
        // sees them as separate changes.
        Engine::Input::FeedMouseButton(0, true);
        Step();
        Engine::Input::FeedMouseButton(0, false);
        Step(2);
    }
    void Tap(WinType type, const std::string& path)
    {
        Engine::Node* node = m_Manager->GetWinByType(type)->GetNode().Find(path);
        // A failed assertion returns from Tap alone and the calling test goes on, so callers check
        // the active window afterwards.
        ASSERT_TRUE(node) << path;
        TapNode(*node);
    }
    WinType Active() const { return m_Manager->GetActiveWindow()->GetWinType(); }
    // Gives null both when the path is missing and when the node lacks the component, so a renamed
    // node in the layout shows up here as null.
    template <class T>
    T* Part(WinType type, const std::string& path) const
    {
        Engine::Node* node = m_Manager->GetWinByType(type)->GetNode().Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    Engine::Preferences m_Prefs;
    ScriptedHost m_Host;
    Engine::Node* m_Root = nullptr;
    WindowsManager* m_Manager = nullptr;
    ChatWindow* m_Chat = nullptr;
    WelcomeWindow* m_Welcome = nullptr;
};

TEST_F(Overlay, StartsHiddenOnTheWelcomeWindowAndKeepsAShortHistory)
{
    EXPECT_FALSE(m_Manager->IsVisible());
    EXPECT_EQ(m_Manager->GetActiveWindow()->GetWinType(), WinType::Welcome);
    // The result tells whether the visibility changed, so repeating the same value returns false.
    EXPECT_TRUE(VeskNetExternalEvents::SetVisible(true));
    EXPECT_FALSE(VeskNetExternalEvents::SetVisible(true));
    // Opening the window that is already active adds nothing to the history.
    m_Manager->OpenWindow(WinType::Welcome);
    EXPECT_TRUE(m_Manager->PreviousWindows().empty());
    for (WinType type :
         {WinType::Main, WinType::MainMenu, WinType::Profile, WinType::IconSelection, WinType::Main, WinType::MainMenu})
        m_Manager->OpenWindow(type);
    // The six opens leave six windows behind, starting with Welcome, yet five entries remain and
    // Welcome is not among them. The active MainMenu is not listed either.
    EXPECT_EQ(m_Manager->PreviousWindows(), (std::vector<WinType>{WinType::Main, WinType::MainMenu, WinType::Profile,
                                                                  WinType::IconSelection, WinType::Main}));
    // Five entries and seven steps back: the fifth step reaches Main, the oldest entry, and the
    // two extra ones change nothing. Going back adds no entries of its own, or the list would not
    // end up empty.
    for (int i = 0; i < 7; ++i)
        m_Manager->OpenPreviousWindow();
    EXPECT_EQ(m_Manager->GetActiveWindow()->GetWinType(), WinType::Main);
    EXPECT_TRUE(m_Manager->PreviousWindows().empty());
}

TEST_F(Overlay, LinesWhileHiddenAppearOnReturnOnceEachAndCountAsUnread)
{
    VeskNetExternalEvents::SetVisible(true);
    // Joining the room takes the overlay from the welcome window to the chat without a tap.
    const auto room = Join();
    EXPECT_EQ(m_Manager->GetActiveWindow()->GetWinType(), WinType::Main);
    int received = 0, read = 0;
    VeskNetExternalEvents::AddMessageReceivedListener(this, [&](RoomData&, const auto&) { ++received; });
    VeskNetExternalEvents::AddMessagesWereReadListener(this, [&](RoomData&) { ++read; });

    VeskNetExternalEvents::SetVisible(false);
    // One line from history, one live line from another player and one of the player's own, since
    // the stored login is "zoya".
    Receive(room, "ann", "from history", false, "old");
    Receive(room, "ann", "live <b>line</b>");
    Receive(room, "zoya", "my own");
    RoomData* record = VeskNetMain::GetInstance()->FindRecord(room);
    ASSERT_TRUE(record);
    // Only ann's live line counts as unread; history and the player's own line do not. The
    // listener still hears all three.
    EXPECT_EQ(record->m_UnreadMessagesCount, 1);
    EXPECT_EQ(received, 3);
    // Nothing is laid out while the overlay is hidden; the lines wait for its return.
    EXPECT_EQ(m_Chat->LaidOutCount(), 0u);

    VeskNetExternalEvents::SetVisible(true);
    Step(2);
    EXPECT_EQ(m_Chat->LaidOutCount(), 3u);
    // Showing the chat clears the unread count and tells the read listener.
    EXPECT_EQ(record->m_UnreadMessagesCount, 0);
    EXPECT_GE(read, 1);
    // A re-join replays the history: the line already held is not shown again.
    Receive(room, "ann", "from history", false, "old");
    EXPECT_EQ(m_Chat->LaidOutCount(), 3u);
    // A repeated id is not announced to listeners either.
    EXPECT_EQ(received, 3);
    // Markup from a stranger shows as typed; the player's own line takes the other bubble.
    Engine::Node& live = m_Chat->LaidOut(1)->GetNode();
    EXPECT_EQ(live.Find("Bubble/Text")->GetComponent<Engine::Text>()->GetText(), "live <b>line</b>");
    EXPECT_FALSE(live.Find("Bubble/Text")->GetComponent<Engine::Text>()->RichText());
    EXPECT_EQ(live.Name(), "Message_NotMine");
    EXPECT_EQ(live.Find("Icon")->GetComponent<Engine::UiImage>()->GetSprite(), PrefabsBuffer::GetIconById(2));
    EXPECT_EQ(m_Chat->LaidOut(2)->GetNode().Name(), "Message_Mine");
}

TEST_F(Overlay, HundredsOfLinesStayBoundedWithoutGaps)
{
    VeskNetExternalEvents::SetVisible(true);
    const auto room = Join();
    for (int i = 0; i < 99; ++i)
        Receive(room, "ann", "line " + std::to_string(i));
    // Up to 99 lines nothing is removed. The hundredth cuts the list to its newest 50 in one go,
    // so trimming happens in batches and not with each new line.
    EXPECT_EQ(m_Chat->HeldCount(), 99u);
    Receive(room, "ann", "line 99");
    EXPECT_EQ(m_Chat->HeldCount(), 50u);
    ASSERT_EQ(m_Chat->LaidOutCount(), 50u);
    // The oldest remaining line sits at the top margin again, so the removed lines leave no empty
    // space above it.
    EXPECT_FLOAT_EQ(m_Chat->LaidOut(0)->Rect()->AnchoredPosition().y, -10.0f);
    // Hidden, more lines come than stay: the whole list is given back and starts again at the top.
    VeskNetExternalEvents::SetVisible(false);
    // With the 50 lines kept from before, 170 have to be dealt with on return. Only the upper
    // bound of 100 is checked, not an exact count.
    for (int i = 0; i < 120; ++i)
        Receive(room, "ann", "more " + std::to_string(i));
    VeskNetExternalEvents::SetVisible(true);
    Step(2);
    EXPECT_LE(m_Chat->LaidOutCount(), 100u);
    EXPECT_FLOAT_EQ(m_Chat->LaidOut(0)->Rect()->AnchoredPosition().y, -10.0f);
}

TEST_F(Overlay, ALineTypedWithoutConnectionSaysSoAndAConnectedOneIsSent)
{
    VeskNetExternalEvents::SetVisible(true);
    const auto room = Join();
    auto* field = Part<CustomInputField>(WinType::Main, "Panel/Field");
    ASSERT_TRUE(field);
    // The room is joined but the chat is logged out, so the send is refused. The player gets the
    // small error, and the field is emptied all the same.
    Type(*field, "hello");
    EXPECT_EQ(m_Host.m_SmallErrors, std::vector<std::string>{"NoConnection"});
    EXPECT_TRUE(field->GetText().empty());
    m_Host.m_Chat.m_LoggedIn = true;
    // Braces look like a format placeholder, so this shows that the typed text is not run through
    // formatting on its way out.
    Type(*field, "Привет {1}");
    ASSERT_EQ(m_Host.m_Chat.m_Sent.size(), 1u);
    const auto sent = nlohmann::json::parse(m_Host.m_Chat.m_Sent[0]);
    EXPECT_EQ(sent["d"]["t"], "Привет {1}");
    // The level comes from the host's GetPlayerLevelForUI and travels with the line as extra data.
    EXPECT_EQ(sent["d"]["sd"]["Lvl"], 7);
    // A hidden overlay's field neither keeps the focus nor sends.
    VeskNetExternalEvents::SetVisible(false);
    field->SetText("unseen");
    Step(3);
    EXPECT_FALSE(field->GetInput()->IsFocused());
}

TEST_F(Overlay, OnlyTheShownWindowsFieldTakesTheFocusAndTheEnterKey)
{
    m_Host.m_Chat.m_LoggedIn = true;
    VeskNetExternalEvents::SetVisible(true);
    const auto room = Join();
    Step(2);
    ASSERT_EQ(Active(), WinType::Main);
    // The welcome window lies hidden behind the chat: its field gives the focus straight back.
    auto* email = Part<CustomInputField>(WinType::Welcome, "Panel/Email");
    email->GetInput()->ActivateInputField();
    Step(2);
    EXPECT_FALSE(email->GetInput()->IsFocused());

    // Unlike Type, this goes through the real key input, so focus and visibility decide whether
    // the line is sent. Press and release fall in separate frames, and the later frames give the
    // field time to act.
    const auto pressEnter = [this]
    {
        Engine::Input::FeedKey(Engine::Key::Return, true);
        Step();
        Engine::Input::FeedKey(Engine::Key::Return, false);
        Step(20);
    };
    auto* field = Part<CustomInputField>(WinType::Main, "Panel/Field");
    field->GetInput()->ActivateInputField();
    field->SetText("half a line");
    Step();
    // Enter on another screen leaves the half-written line unsent and waiting.
    VeskNetExternalEvents::SetVisible(false);
    Step(2);
    pressEnter();
    EXPECT_TRUE(m_Host.m_Chat.m_Sent.empty());
    EXPECT_EQ(field->GetText(), "half a line");

    VeskNetExternalEvents::SetVisible(true);
    Step(2);
    // Hiding the overlay took the focus away, so the field must be activated again before Enter
    // can reach it.
    field->GetInput()->ActivateInputField();
    Step();
    pressEnter();
    // Exactly one line: the Enter pressed while hidden was not stored up and sent later.
    ASSERT_EQ(m_Host.m_Chat.m_Sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(m_Host.m_Chat.m_Sent[0])["d"]["t"], "half a line");
}

TEST_F(Overlay, AReaderWhoScrolledUpStaysWhereHeIsAndTimesReadInLocalTime)
{
    // The second argument is the local offset from UTC in seconds, here three hours. A fixed
    // offset keeps the expected time independent of the machine's own zone.
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>(0, 3 * 3600));
    VeskNetExternalEvents::SetVisible(true);
    const auto room = Join();
    Step(2);
    // The added hours and minutes make the stamp 12:34 UTC, which reads as 15:34 with the
    // three-hour offset.
    Receive(room, "ann", "at half past noon", true, "", 1'767'225'600 + 12 * 3600 + 34 * 60);
    EXPECT_EQ(m_Chat->LaidOut(0)->GetNode().Find("Bubble/Time")->GetComponent<Engine::Text>()->GetText(), "15:34");
    for (int i = 0; i < 40; ++i)
        Receive(room, "ann", "line " + std::to_string(i));
    Engine::ScrollRect* scroll = m_Chat->Scroll();
    ASSERT_TRUE(scroll);
    // Position 0 is the bottom and 1 the top. After 41 lines the view has followed the newest one
    // down.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 0.001f);

    // From the top, a new line must not move the view; back at the bottom, the next one is
    // followed again.
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    Receive(room, "ann", "while reading the top");
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 0.001f);
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    Receive(room, "ann", "at the bottom");
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 0.001f);
    // The clock is shared by the whole process, so later tests need the system clock back.
    Engine::Time::SetClock(Engine::MakeSystemClock());
}

TEST_F(Overlay, SigningUpLeadsToThePasswordAndAWrongOneStaysThere)
{
    VeskNetExternalEvents::SetVisible(true);
    auto* email = Part<CustomInputField>(WinType::Welcome, "Panel/Email");
    auto* password = Part<CustomInputField>(WinType::Welcome, "Panel/Password");
    Type(*email, "not an address");
    // The scripted host raises no errors itself, so this one comes from the overlay's own check of
    // the address.
    EXPECT_EQ(m_Host.m_Errors, std::vector<VeskErrors>{VeskErrors::InvalidEmail});
    Type(*email, "zoya@example.org");
    EXPECT_TRUE(m_Manager->GetWinByType(WinType::Loader)->OwnVisible());
    // A duplicate record means the address already has an account, so the window goes on to ask
    // for its password.
    m_Host.Answer(VeskErrors::DuplicateRecord);
    EXPECT_FALSE(m_Manager->GetWinByType(WinType::Loader)->OwnVisible());
    EXPECT_EQ(m_Welcome->GetPhase(), WelcomeWindow::Phase::EnterPassword);
    EXPECT_EQ(Part<Engine::Text>(WinType::Welcome, "Panel/Greeting")->GetText(),
              "Greetings zoya@example.org,\nPlease enter your password.");
    Step(20);
    Type(*password, "wrong");
    // A wrong password shows the error but keeps the password step, so the player can try again
    // without entering the address anew.
    m_Host.Answer(VeskErrors::WrongCredentials);
    EXPECT_EQ(m_Host.m_Errors.back(), VeskErrors::WrongCredentials);
    EXPECT_EQ(m_Welcome->GetPhase(), WelcomeWindow::Phase::EnterPassword);

    // An answer that never comes: the loader goes and the connection error shows.
    Type(*password, "right");
    // The timeout is turned into frames at 30 a second, with one more second as a margin: a
    // timeout of 10 seconds would give 330 frames.
    Step(static_cast<int>(WelcomeWindow::ANSWER_TIMEOUT * 30) + 30);
    EXPECT_FALSE(m_Manager->GetWinByType(WinType::Loader)->OwnVisible());
    EXPECT_EQ(m_Host.m_Errors.back(), VeskErrors::ConnectionError);
    // The sign-in callback was left unanswered and is still pending. Its late success must not
    // move the window on after the timeout has been reported.
    m_Host.Answer(VeskErrors::NoError);
    EXPECT_EQ(m_Welcome->GetPhase(), WelcomeWindow::Phase::EnterPassword);
}

TEST_F(Overlay, TheChosenAvatarIsStoredAndShown)
{
    VeskNetExternalEvents::SetVisible(true);
    m_Manager->OpenWindow(WinType::Profile);
    m_Manager->OpenWindow(WinType::IconSelection);
    auto* icons = dynamic_cast<IconsWindow*>(m_Manager->GetWinByType(WinType::IconSelection));
    ASSERT_EQ(icons->ButtonCount(), 8u);
    // Leaving the window and opening it again must not add a second set of eight buttons.
    m_Manager->OpenPreviousWindow();
    m_Manager->OpenWindow(WinType::IconSelection);
    EXPECT_EQ(icons->ButtonCount(), 8u);
    // Calls the button's own callback directly, with no layout or mouse involved. The choice is
    // stored in the preferences and the overlay returns to the profile.
    icons->IconButton(5)->m_OnBtnClickCallback(*icons->IconButton(5));
    EXPECT_EQ(Game::Utils::PlayerPrefsHelper::GetLong(VeskNetProfile::IconKey, 0), 5);
    EXPECT_EQ(m_Manager->GetActiveWindow()->GetWinType(), WinType::Profile);
    EXPECT_EQ(VeskNetProfile::CurrentIconId(), 5);
    EXPECT_EQ(Part<Engine::Text>(WinType::Profile, "Panel/Name")->GetText(), "Зоя <b>");

    // The same picture shows on the profile, in the menu, and to the room with every line, also after a restart.
    const auto chosen = PrefabsBuffer::GetIconById(5);
    ASSERT_TRUE(chosen);
    // Guards the checks below: if both ids gave the same picture, they would pass even with the
    // choice ignored.
    EXPECT_NE(chosen, PrefabsBuffer::GetIconById(0));
    EXPECT_EQ(Part<Engine::UiImage>(WinType::Profile, "Panel/Picture/Picture")->GetSprite(), chosen);
    // Rebuilding the layout plays a restart: the windows are new, while m_Prefs still holds the
    // chosen icon. m_Manager is fetched again below, but m_Chat and m_Welcome still point into the
    // destroyed tree and must not be used from here on.
    Engine::Node::Destroy(m_Root);
    Step();
    m_Root = m_Loader->Instantiate("ui/windows/ChatOverlay.xml");
    Step(2);
    m_Manager = WindowsManager::GetManager();
    VeskNetExternalEvents::SetVisible(true);
    m_Manager->OpenWindow(WinType::MainMenu);
    EXPECT_EQ(Part<Engine::UiImage>(WinType::MainMenu, "Panel/List/Profile/Icon")->GetSprite(),
              PrefabsBuffer::GetIconById(5));
    m_Host.m_Chat.m_LoggedIn = true;
    Join();
    m_Manager->OpenWindow(WinType::Main);
    auto* field = Part<CustomInputField>(WinType::Main, "Panel/Field");
    Type(*field, "my new face");
    ASSERT_EQ(m_Host.m_Chat.m_Sent.size(), 1u);
    // The icon id is sent with each line, so it must match the stored choice and not a default.
    EXPECT_EQ(nlohmann::json::parse(m_Host.m_Chat.m_Sent[0])["d"]["ii"], 5);
}

TEST_F(Overlay, TapsReachEveryWindowAndBack)
{
    VeskNetExternalEvents::SetVisible(true);
    Join();
    // Real taps depend on node positions, so the layout needs its frames before the first one.
    Step(2);
    ASSERT_EQ(Active(), WinType::Main);
    Tap(WinType::Main, "Panel/Invite");
    EXPECT_EQ(m_Host.m_Friends, 1);
    Tap(WinType::Main, "Panel/Menu");
    ASSERT_EQ(Active(), WinType::MainMenu);
    Tap(WinType::MainMenu, "Panel/List/Private");
    // The private entry opens no window, so the menu stays.
    EXPECT_EQ(Active(), WinType::MainMenu);
    Tap(WinType::MainMenu, "Panel/List/Profile");
    ASSERT_EQ(Active(), WinType::Profile);
    Tap(WinType::Profile, "Panel/Picture");
    ASSERT_EQ(Active(), WinType::IconSelection);
    auto* icons = dynamic_cast<IconsWindow*>(m_Manager->GetWinByType(WinType::IconSelection));
    // The icon buttons need to be laid out before TapNode reads their corners.
    Step(2);
    TapNode(icons->IconButton(3)->GetNode());
    ASSERT_EQ(Active(), WinType::Profile);
    EXPECT_EQ(VeskNetProfile::CurrentIconId(), 3);
    Tap(WinType::Profile, "Panel/Close");
    // Closing the profile leads to the menu it was opened from, not to the icon window visited in
    // between.
    ASSERT_EQ(Active(), WinType::MainMenu);
    Tap(WinType::MainMenu, "Panel/List/Global");
    EXPECT_EQ(Active(), WinType::Main);
}

TEST_F(Overlay, TheColumnCoversTheChatAreaOfTheShowingScreenAndIsCentredWithoutOne)
{
    // Returns the lower left and upper right corners, which are enough to compare upright
    // rectangles.
    const auto cornersOf = [](const Engine::RectTransform& rect)
    {
        glm::vec3 corners[4];
        rect.GetWorldCorners(corners);
        return std::pair(glm::vec2(corners[0]), glm::vec2(corners[2]));
    };
    // A wide screen whose page leaves the right-hand column's lower part to the chat.
    Engine::Screen::SetSize(1500, 900);
    Engine::Node* page = Engine::Node::Create("Page");
    page->AddComponent<Engine::RectTransform>();
    page->AddComponent<Engine::Canvas>();
    // The reference resolution equals the screen size, so one unit on this page is one pixel.
    page->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1500.0f, 900.0f});
    auto* area = Engine::Node::Create("Chat", page)->AddComponent<Engine::RectTransform>();
    // As tall as the social page leaves it beside the tabs, header and buttons of the wide layout.
    area->SetAnchors({0.68f, 0.14f}, {0.98f, 0.7f});
    // The anchors span 450 by 504 pixels of the 1500 by 900 screen, and the size delta takes 8 off
    // each: 442 by 496.
    area->SetSizeDelta({-8.0f, -8.0f});
    VeskNetExternalEvents::SetVisible(true);
    VeskNetExternalEvents::SetChatArea(area);
    Step(2);
    auto* column = m_Root->Find("Column")->GetComponent<Engine::RectTransform>();
    const auto [low, high] = cornersOf(*column);
    const auto [areaLow, areaHigh] = cornersOf(*area);
    // Half a pixel is allowed because the overlay and the page reach these corners through
    // separate canvases and floating-point scaling.
    EXPECT_NEAR(low.x, areaLow.x, 0.5f);
    EXPECT_NEAR(low.y, areaLow.y, 0.5f);
    EXPECT_NEAR(high.x, areaHigh.x, 0.5f);
    EXPECT_NEAR(high.y, areaHigh.y, 0.5f);
    // The welcome window's field lies inside the area, where the player taps it.
    const auto [fieldLow, fieldHigh] = cornersOf(*Part<Engine::RectTransform>(WinType::Welcome, "Panel/Email"));
    EXPECT_GE(fieldLow.x, areaLow.x);
    EXPECT_LE(fieldHigh.x, areaHigh.x);
    // Every window's controls, and every step's of the welcome window, stay on the window's panel.
    m_Host.m_Chat.m_LoggedIn = true;
    Join();
    for (WinType type : {WinType::Welcome, WinType::Main, WinType::Profile, WinType::MainMenu, WinType::IconSelection})
    {
        m_Manager->OpenWindow(type);
        Step(2);
        Engine::Node& panel = *m_Manager->GetWinByType(type)->GetNode().Find("Panel");
        const auto [panelLow, panelHigh] = cornersOf(*panel.GetComponent<Engine::RectTransform>());
        for (auto* control : panel.GetComponentsInChildren<Engine::RectTransform>(false))
        {
            // What scrolls may run past its viewport.
            const Engine::Node* viewport = panel.Find("Scroll/Viewport");
            // The panel is in its own list of components and needs no comparison with itself. Only
            // the vertical edges are checked below.
            if (&control->GetNode() == &panel || (viewport && control->GetNode().IsChildOf(viewport)))
                continue;
            const auto [controlLow, controlHigh] = cornersOf(*control);
            EXPECT_GE(controlLow.y, panelLow.y - 0.5f) << control->GetNode().Name();
            EXPECT_LE(controlHigh.y, panelHigh.y + 0.5f) << control->GetNode().Name();
        }
    }
    // The loop above saw the welcome window in its current step only. These phases are set
    // directly, so no request has to go through the host.
    for (auto phase : {WelcomeWindow::Phase::EnterPassword, WelcomeWindow::Phase::NewAccountCreated})
    {
        m_Welcome->SetPhase(phase);
        const auto [panelLow, panelHigh] = cornersOf(*Part<Engine::RectTransform>(WinType::Welcome, "Panel"));
        for (const char* control : {"Panel/Password", "Panel/PasswordNext", "Panel/Greeting", "Panel/Message",
                                    "Panel/Confirmation", "Panel/Created"})
        {
            const auto [controlLow, controlHigh] = cornersOf(*Part<Engine::RectTransform>(WinType::Welcome, control));
            EXPECT_GE(controlLow.y, panelLow.y) << control;
            EXPECT_LE(controlHigh.y, panelHigh.y) << control;
        }
    }

    // The page goes: the column is the centred 500-wide one again.
    Engine::Node::Destroy(page);
    Step(2);
    const auto [centredLow, centredHigh] = cornersOf(*column);
    // A column 500 wide on a 1500 wide screen leaves 500 on either side, so it runs from 500 to
    // 1000.
    EXPECT_NEAR(centredLow.x, 500.0f, 0.5f);
    EXPECT_NEAR(centredHigh.x, 1000.0f, 0.5f);
    EXPECT_NEAR(centredHigh.y - centredLow.y, 900.0f, 0.5f);
}

TEST_F(Overlay, EveryWindowHasItsTextsInAllLanguagesAndFitsBothLayouts)
{
    std::vector<std::string> keys;
    for (const char* language : {"EN", "RU", "PT", "ES"})
    {
        std::ifstream file(std::string(ORV_UI_TEXTS) + "/" + language + "/social.json");
        const auto table = nlohmann::json::parse(file);
        // The first language, EN, supplies the list of keys and the others are compared with it. A
        // key that exists only in another language goes unnoticed here.
        if (keys.empty())
            for (const auto& [key, text] : table.items())
                keys.push_back(key);
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
    }
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    m_Host.m_Chat.m_LoggedIn = true;
    VeskNetExternalEvents::SetVisible(true);
    const auto room = Join();
    // Lines from both sides, one of them long and with markup, fill the chat so that both kinds of
    // bubble are drawn.
    Receive(room, "ann", "Hi! Who wants to trade a fire scroll?");
    Receive(room, "zoya", "Me! I have two.");
    Receive(room, "ann", "Great, meet me on the second planet " + std::string(3, '~') + " <i>after the boss</i>");
    for (const char* language : {"EN", "RU"})
    {
        // Replaces the whole text table, so the windows opened below have to take their texts from
        // the new language.
        Game::LocalizeHelper::Prepare(Texts(language));
        for (auto [type, name] : {std::pair{WinType::Welcome, "welcome"},
                                  {WinType::Main, "main"},
                                  {WinType::Loader, "loader"},
                                  {WinType::Profile, "profile"},
                                  {WinType::MainMenu, "menu"},
                                  {WinType::IconSelection, "icons"}})
        {
            // The loader is switched on over the active window and not opened like the others, so
            // it is switched off again at the end or it would stay over the windows that follow.
            if (type == WinType::Loader)
                m_Manager->SetLoaderVisible(true);
            else
                m_Manager->OpenWindow(type);
            // Hiding and showing puts each window through the same return to view that a player
            // would cause.
            VeskNetExternalEvents::SetVisible(false);
            VeskNetExternalEvents::SetVisible(true);
            for (int width : {500, 1500})
            {
                // The drawing surface and the engine's screen size are separate and must agree, or
                // the layout would be made for another size than the one drawn.
                auto& gl = TestSupport::HeadlessGl::Get(width, 900);
                Engine::Screen::SetSize(width, 900);
                // Gives the layout time to settle at the new width before the frame is drawn.
                Step(40);
                gl.renderer->RenderFrame();
                // Pictures are written only when this variable names a folder, for example as
                // overlay-menu-RU-1500.png; otherwise the frame is drawn and just the texts are
                // checked.
                if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                    gl.window->ReadPixels().WritePng(std::string(shots) + "/overlay-" + name + "-" + language + "-" +
                                                     std::to_string(width) + ".png");
                for (Engine::Text* text :
                     m_Manager->GetWinByType(type)->GetNode().GetComponentsInChildren<Engine::Text>(true))
                    EXPECT_EQ(text->GetText().find("!!!"), std::string::npos) << name << " " << text->GetText();
            }
            if (type == WinType::Loader)
                m_Manager->SetLoaderVisible(false);
        }
    }
}

} // namespace
