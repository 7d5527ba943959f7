/*
 * Exercises the social page inside the game's main window, with a fake web view under the web
 * client so that posts can be read back from the client's queue. The fixture sets up the shared
 * client before the home scene starts and only then looks the page up in the window. The tests
 * drive the page through taps, player level changes or direct calls, and judge it by the queued
 * commands, the overlay's visibility calls, the top window, label texts and screenshots. The
 * client, its events and the monsters are shared state, so they are reset after each test.
 */
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/web/VeskNet.h"
#include "support/FakeWebView.h"
#include "ui/BattleLists.h"
#include "ui/ContentTexts.h"
#include "ui/HomeScene.h"
#include "ui/account/GUIFriendsWIndow.h"
#include "ui/account/WinVeskNet.h"
#include "ui/social/GUIPageSocial.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The social page in the game's main window: the global room's texts, the achievement posts to the web app's
// channel, the way into the account and friends windows, and its look.

using namespace RUI;
using Json = Game::JsonValue;

namespace
{

/// A summon that gives nothing below its minimum grade.
class SummonFrom final : public Summon
{
public:
    explicit SummonFrom(int minGrade) : m_Min(minGrade) {}
    // The tests show this as a bar that a monster must clear: with a minimum of 3 a 3★ monster is
    // not posted but a 4★ is, and with a minimum of 2 the 3★ is posted too.
    int GetMinGrade() const override { return m_Min; }

private:
    int m_Min;
};

// Fixture holding the home scene, a fresh web client and the two windows that the page's bottom
// buttons open.
class SocialPage : public HomeScene
{
protected:
    void SetUp() override
    {
        HomeScene::SetUp();
        // The client outlives a single test, so anything left in it is dropped before the factory
        // is set. Otherwise posts queued earlier could enter the counts below.
        VeskNet::VeskNetBase::ResetShared();
        // The factory has to be in place before InitializeVeskNet, so that the client is built on
        // a FakeWebView. The view is added to the node ahead of the VeskNet component that shares
        // the node with it.
        VeskNet::VeskNetBase::SetClientFactory(
            []
            {
                Engine::Node* node = Engine::Node::Create("VeskNet");
                node->AddComponent<FakeWebView>()->m_Insets = "";
                node->AddComponent<VeskNet::VeskNet>();
                return node;
            });
        VeskNet::VeskNetBase::InitializeVeskNet();
        AddContentWindow<WinVeskNet>(WinType::PlayerName, "ui/windows/PlayerName.xml");
        AddContentWindow<GUIFriendsWIndow>(WinType::Friends, "ui/windows/Friends.xml");
        StartHome();
        // The page exists only once the main window is up, hence the lookup after StartHome.
        m_Page = m_Win->GetPageByType<GUIPageSocial>();
        ASSERT_NE(m_Page, nullptr);
    }
    void TearDown() override
    {
        // The shared web state goes first, while the scene it was used with still exists; the base
        // class tears that scene down last.
        VeskNet::VeskNetBase::ResetShared();
        VeskNet::VeskNetExternalEvents::Reset();
        MonstersManager::Reset();
        HomeScene::TearDown();
    }

    /// The texts posted to the channel so far, as the page receives them.
    std::vector<std::string> Posts() const
    {
        // The queue also holds other kinds of command, so only SendMessage entries are kept, in
        // queue order. The list is built anew on each call, which lets a test compare counts
        // before and after a step.
        std::vector<std::string> posts;
        for (const auto& command : VeskNet::VeskNetBase::Instance()->Queue())
            if (command->m_Command == VeskNet::VesknetCommand::Command::SendMessage)
                posts.push_back(command->m_Code);
        return posts;
    }
    static std::string Post(const std::string& text)
    {
        // The exact script expected in the queue. The text sits inside single quotes, so it goes
        // through EscapeForScript first; a quote in a monster's name would otherwise end the
        // string early.
        return "window.globalReactFunctions.apiSendMessage('achievements', '" + VeskNet::EscapeForScript(text) + "')";
    }
    // The path is relative to the main window's node and must name an existing node with a
    // RectTransform, as the result is dereferenced at once.
    void Tap(const char* path) { ClickOn(*m_Win->GetNode().Find(path)->GetComponent<Engine::RectTransform>()); }

    GUIPageSocial* m_Page = nullptr;
};

TEST_F(SocialPage, BuildsTheGlobalRoomsTextsAndReadsAStrangersDataAsBadMessage)
{
    // Short patterns replace the chat texts, so the expected strings below don't depend on the
    // shipped wording.
    auto texts = ContentTexts("EN");
    texts["Chat_Level"] = "reached level {0}!";
    texts["Chat_Rune"] = "{0}★ {1} +{2}";
    texts["Chat_Story"] = "{0} on {1}";
    texts["Rune_Vampire"] = "Vampire";
    texts["Hard"] = "Hard";
    UseTexts(texts);
    struct Case
    {
        const char* data;
        const char* text;
    };
    // The id picks the pattern: 2 for a level, 3 for a rune, 4 for a story location. A missing
    // level counts as 0, but a value of the wrong type, an unknown id, or an ri or level outside
    // its range turns the whole message into "Bad Message". In the rune row, grade 5, ri 7 and
    // level 12 fill {0}, {1} and {2}, giving "5★ Vampire +12".
    const Case cases[] = {
        {R"({"id": 2, "level": 20})", "reached level 20!"},
        {R"({"id": 3, "ri": 7, "grade": 5, "level": 12})", "5★ Vampire +12"},
        {R"({"id": 4, "name": "Location 01", "level": 2})", "Sunscorch Orb on Hard"},
        {R"({"id": 2})", "reached level 0!"},
        {R"({"id": 7})", "Bad Message"},
        {R"({})", "Bad Message"},
        {R"([1, 2])", "Bad Message"},
        {R"({"id": "2", "level": 20})", "Bad Message"},
        {R"({"id": 2, "level": "twenty"})", "Bad Message"},
        {R"({"id": 3, "ri": 11, "grade": 5, "level": 12})", "Bad Message"},
        {R"({"id": 3, "ri": 0, "grade": 5, "level": 12})", "Bad Message"},
        {R"({"id": 4, "name": "Location 01", "level": 9})", "Bad Message"},
        {R"({"id": 0, "name": 5, "grade": 3})", "Bad Message"},
        {R"({"id": 2.5})", "Bad Message"},
    };
    for (const Case& c : cases)
    {
        const Json data = Json::parse(c.data);
        EXPECT_EQ(GUIPageSocial::GetSystemTextForChat(&data), c.text) << c.data;
    }
    EXPECT_EQ(GUIPageSocial::GetSystemTextForChat(nullptr), "Bad Message");

    // The level is put before the name only when "Lvl" is a number; with words, no key or no data
    // at all the bare name remains.
    const Json level = {{"Lvl", 12}};
    const Json words = {{"Lvl", "twelve"}};
    const Json none = Json::object();
    EXPECT_EQ(GUIPageSocial::GetPlayerNameForChat(&level, "Ann"), "12 - Ann");
    EXPECT_EQ(GUIPageSocial::GetPlayerNameForChat(&words, "Ann"), "Ann");
    EXPECT_EQ(GUIPageSocial::GetPlayerNameForChat(&none, "Ann"), "Ann");
    EXPECT_EQ(GUIPageSocial::GetPlayerNameForChat(nullptr, "Ann"), "Ann");

    // Comparing the dumped text fixes the order of the keys as well as their values: id comes
    // first, and the rest are not sorted by name.
    EXPECT_EQ(GUIPageSocial::CreateMessage_RuneUpgrade(7, 5, 12).dump(), R"({"id":3,"ri":7,"grade":5,"level":12})");
    EXPECT_EQ(GUIPageSocial::CreateMessage_Story("Location 01", 2).dump(),
              R"({"id":4,"name":"Location 01","level":2})");
    EXPECT_EQ(GUIPageSocial::CreateMessage_Summon("Imp_Fire", 4).dump(), R"({"id":1,"name":"Imp_Fire","grade":4})");
}

TEST_F(SocialPage, PostsOnlyTheNotableAchievements)
{
    // A fatal failure inside a helper only leaves the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(InstallBattleLists());
    const std::string level = Game::LocalizeHelper::LocalizeString("Chat_Level");
    // The profile announces each new level on the bus, which the page hears.
    for (int shown : {5, 9, 10, 11, 15, 20})
        m_Player->SetPlayerLevel(shown - 1);
    // The profile stores levels from zero, so a shown 10 is set as 9. Six levels give three posts,
    // and as the first of them is for 10, levels 5 and 9 stayed silent.
    EXPECT_EQ(Posts().size(), 3u);
    EXPECT_EQ(Posts()[0], Post(Game::FormatText(level, {10})));

    const auto posted = [&] { return Posts().size(); };
    // The queue still holds the level posts, so the later checks count from a baseline instead of
    // from zero.
    const std::size_t before = posted();
    for (int runeLevel : {12, 13, 15})
        m_Page->RuneWasUpgraded(
            m_Player.get(), nullptr,
            std::make_shared<Game::Main::Rune>(4, GeneralQuality::Rare, 1, runeLevel, RuneType::Vampire,
                                               Game::Main::RuneStat(RuneCharacteristic::HPPlus, 10.0f), std::nullopt,
                                               std::vector<Game::Main::RuneStat>{}));
    // Two of the three upgrades, to 12, 13 and 15, are worth a post.
    EXPECT_EQ(posted(), before + 2);

    MyMonster* three = MyMonster::CreateMonster("Imp_Fire", 3, 1, GeneralQuality::Common, 1, nullptr);
    MyMonster* four = MyMonster::CreateMonster("Imp_Fire", 4, 1, GeneralQuality::Common, 2, nullptr);
    MyMonster* two = MyMonster::CreateMonster("Imp_Fire", 2, 1, GeneralQuality::Common, 3, nullptr);
    ASSERT_TRUE(three && four && two);
    SummonFrom threeStars(3);
    SummonFrom twoStars(2);
    const std::size_t beforeSummons = posted();
    m_Page->MonsterSummoned({three, four}, &threeStars); // only the 4★: the summon gives 3★ at least
    m_Page->MonsterSummoned({three, two}, &twoStars);    // the 3★ is above this one's minimum
    EXPECT_EQ(posted(), beforeSummons + 2);
    // The 2★ result is silent and the 3★ one adds a single post, the last in the queue, whose text
    // is checked next.
    m_Page->MonsterEvolved(two);
    m_Page->MonsterEvolved(three);
    EXPECT_EQ(posted(), beforeSummons + 3);
    EXPECT_EQ(
        Posts().back(),
        Post(Game::FormatText(Game::LocalizeHelper::LocalizeString("Chat_Evolve"),
                              {Game::LocalizeHelper::GetLocalizedMonsterName(three->GetNameForLocalization()), 3})));
    // The monsters are handed back last, because the expected text above still reads the name of
    // one of them.
    for (MyMonster* monster : {three, four, two})
        monster->ReturnClass();
}

TEST_F(SocialPage, ShowsTheOverlayWithThePageAndItsButtonsLeadToTheAccountAndFriendsWindows)
{
    // Keeping the whole sequence, not just the last state, also reveals a repeated or missing
    // switch.
    std::vector<bool> overlay;
    VeskNet::VeskNetExternalEvents::SetSetVisibleListener(
        [&](bool visible)
        {
            overlay.push_back(visible);
            return true;
        });
    // The wide layout is needed here, as only there does the Social tab show the page itself.
    Resize(1500, 900);
    Tap("Right/Tabs/Social");
    EXPECT_TRUE(m_Page->isVisible());
    EXPECT_EQ(overlay, std::vector<bool>{true});
    Tap("Right/Tabs/Quests");
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    Tap("Right/Tabs/Social");
    Tap("Right/Content/Social/Bottom/Account");
    EXPECT_EQ(Top(), m_Manager->GetWindowByType(WinType::PlayerName));
    // The overlay's fields would take the promo code's keys: it steps aside until the window closes.
    EXPECT_EQ(overlay, (std::vector<bool>{true, false, true, false}));
    Top()->CloseWindow();
    // A few frames pass so that the closing window is gone and the page can bring the overlay
    // back.
    Step(3);
    EXPECT_EQ(overlay.back(), true);
    EXPECT_FALSE(m_Win->GetNode().Find("Right/Content/Social/LockConnection")->ActiveSelf());
    // Starts the second route from the bare main window, so that the Friends window is on top by
    // its own button.
    m_Manager->CloseAllWindowsButMain();
    Step(3);
    Tap("Right/Tabs/Social");
    Tap("Right/Content/Social/Bottom/Friends");
    EXPECT_EQ(Top(), m_Manager->GetWindowByType(WinType::Friends));
}

TEST_F(SocialPage, LooksRightInBothLayoutsAndLanguages)
{
    for (const char* language : {"EN", "RU"})
    {
        SCOPED_TRACE(language);
        const auto texts = ContentTexts(language);
        // The new table must be in place before LocalizeEverything, which rewrites the labels
        // already built from it.
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(texts.begin(), texts.end()));
        m_Manager->LocalizeEverything();
        Resize(1500, 900);
        m_Win->SwitchPage(PageType::Social);
        Step(3);
        const auto* title = m_Win->GetNode().Find("Right/Content/Social/Header/Title")->GetComponent<Engine::Text>();
        EXPECT_EQ(title->GetText(), texts.at("vn_page_title"));
        Shoot(1500, std::string("social-") + language);
        // The narrow layout opens the web app from its tab; the page itself still fits a narrow column.
        Resize(500, 900);
        // The home page is hidden so that the narrow picture holds the social page alone. Both are
        // put back afterwards, since the loop's next language starts from the same window.
        GUIPageWindow* home = m_Win->AllPages()[static_cast<std::size_t>(PageType::Game)];
        home->Hide();
        m_Page->Show();
        Shoot(500, std::string("social-") + language);
        m_Page->Hide();
        home->Show();
    }
}

} // namespace
