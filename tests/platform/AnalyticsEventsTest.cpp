/*
 * Drives the analytics hub through profile events and direct calls, then checks the JSON lines
 * that reach a recorder file. The fixture hands one recorder to the hub in three backend roles, so
 * what the hub sends lands in a single file in call order. Tests raise an event on m_Events or
 * call m_Hub, then read the file back through Lines, Tracked and Keys. GoogleTest builds a new
 * fixture for each test, so the file starts with the lines written while the hub is constructed.
 * Tests with several steps therefore compare against a count taken beforehand or look at the end
 * of the list.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include "platform/analytics/LocalAnalyticsRecorder.h"
#include "player/ProfileFixture.h"
#include "player/runes/Rune.h"
#include "player/shop/ShopBundle.h"
#include "services/orvandel/OrvandelResponses.h"
#include "support/TempFolder.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{
using Game::JsonValue;
using Game::Analytics::AnalyticsEvents;
using Game::Analytics::LocalAnalyticsRecorder;

// The first letter is the Cyrillic с (U+0441, two bytes in UTF-8), not the Latin c, so a key typed
// in Latin letters would not match. The escape ends after 81 because r is not a hexadecimal digit.
const std::string CRYSTALS = "\xD1\x81rystalsLeft";

/// A profile whose analytics land in a recorder file that the test reads back.
class AnalyticsEventsTest : public ProfileFixture
{
protected:
    // The path is built from m_Folder, which must already be constructed; the member order below
    // guarantees that.
    AnalyticsEventsTest()
        : m_Recorder(std::make_unique<LocalAnalyticsRecorder>((m_Folder / LocalAnalyticsRecorder::FILE_NAME).string()))
    {
        // The same recorder fills the three roles, so the order of lines in the file is the order
        // of calls across the backends. The hub is built after the recorder because it is given
        // references to it.
        m_Hub = std::make_unique<AnalyticsEvents>(
            m_Events, Game::Analytics::AnalyticsBackends{*m_Recorder, *m_Recorder, *m_Recorder});
        // These balances come back in the event parameters: 700 under CRYSTALS and 40 under
        // gemsLeft.
        Profile().SetResources(ResourceType::Magic, 700);
        Profile().SetResources(ResourceType::Gems, 40);
    }
    // Drops the hub while the recorder, the folder and the base fixture's m_Events still exist.
    ~AnalyticsEventsTest() override { m_Hub.reset(); }

    // Reads the whole file anew on each call, one JSON document per line, so a result is a
    // snapshot that later events do not change.
    std::vector<JsonValue> Lines() const
    {
        std::vector<JsonValue> lines;
        std::ifstream in(m_Folder / LocalAnalyticsRecorder::FILE_NAME);
        for (std::string line; std::getline(in, line);)
            lines.push_back(JsonValue::parse(line));
        return lines;
    }
    /// The events the analytics service tracked, in order.
    std::vector<JsonValue> Tracked() const
    {
        // Matching on the call name leaves out start-up lines and the CustomEvent copy, so one
        // event counts once here.
        std::vector<JsonValue> events;
        for (const JsonValue& line : Lines())
            if (line["call"] == "TrackEvent")
                events.push_back(line);
        return events;
    }
    // Returns the parameter names in iteration order, which lets a test check the order as well as
    // the set.
    static std::vector<std::string> Keys(const JsonValue& line)
    {
        std::vector<std::string> keys;
        for (const auto& item : line["parameters"].items())
            keys.push_back(item.key());
        return keys;
    }
    // Builds a rune in which the level alone varies, as that is what decides whether an upgrade is
    // reported.
    static std::shared_ptr<Game::Main::Rune> MakeRune(int level)
    {
        return std::make_shared<Game::Main::Rune>(1, GeneralQuality::Common, 2, level, RuneType::Endurance,
                                                  Game::Main::RuneStat(RuneCharacteristic::HPPlus, 10.0f), std::nullopt,
                                                  std::vector<Game::Main::RuneStat>{});
    }

    // Members are destroyed in reverse order, so the folder outlives the recorder that writes into
    // it.
    Orv::Test::TempFolder m_Folder;
    std::unique_ptr<LocalAnalyticsRecorder> m_Recorder;
    std::unique_ptr<AnalyticsEvents> m_Hub;
};

TEST_F(AnalyticsEventsTest, StartsItsBackEndsWithoutWritingTheirKeys)
{
    // The test sends nothing itself: these five lines come from constructing the hub in the
    // fixture.
    const std::vector<JsonValue> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
    EXPECT_EQ(lines[0]["name"], "1.1.4");
    EXPECT_EQ(lines[1]["call"], "StartSession");
    EXPECT_EQ(lines[2]["call"], "SetDeveloperKey");
    EXPECT_EQ(lines[3]["name"], "com.brisklow.ov");
    EXPECT_EQ(lines[4]["backend"], "attribution");
    // Searches the raw text rather than parsed fields, so a key would be found wherever in a line
    // it stood.
    std::ifstream in(m_Folder / LocalAnalyticsRecorder::FILE_NAME);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(Game::Analytics::AnalyticsSettings::DEFAULT_PROJECT_TOKEN), std::string::npos);
    EXPECT_EQ(text.find(Game::Analytics::AnalyticsSettings::DEFAULT_DEVELOPER_KEY), std::string::npos);
}

TEST_F(AnalyticsEventsTest, EveryEventGoesToBothBackEndsEndingWithPlatformAndVersion)
{
    m_Hub->SendTutorialEvent("TutorialEnded");
    const std::vector<JsonValue> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    // One event adds two lines at the end, first the analytics one and then the engine one, hence
    // the last two entries.
    const JsonValue& tracked = lines[lines.size() - 2];
    const JsonValue& custom = lines.back();
    EXPECT_EQ(tracked["backend"], "analytics");
    EXPECT_EQ(custom["backend"], "engine");
    EXPECT_EQ(custom["call"], "CustomEvent");
    EXPECT_EQ(tracked["name"], "Tut2_TutorialEnded");
    EXPECT_EQ(tracked["parameters"], custom["parameters"]);
    EXPECT_EQ(Keys(tracked), (std::vector<std::string>{"platform", "version"}));
    EXPECT_EQ(tracked["parameters"]["platform"], "Standalone");
}

TEST_F(AnalyticsEventsTest, RuneUpgradesAreReportedEveryThirdLevelAlsoForARuneInStorage)
{
    // Level 4 is not a multiple of 3 and sends nothing, while level 6 is and sends one event. The
    // null argument stands for a rune that no creature wears, which gives the empty creatureName
    // below.
    m_Events.OnRuneWasUpgraded(&Profile(), nullptr, MakeRune(4));
    EXPECT_TRUE(Tracked().empty());
    m_Events.OnRuneWasUpgraded(&Profile(), nullptr, MakeRune(6));
    const std::vector<JsonValue> events = Tracked();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "RuneWasUpgraded");
    EXPECT_EQ(Keys(events[0]), (std::vector<std::string>{"runeLevel", "runeSlot", "runeType", "creatureName", "myLevel",
                                                         "gemsLeft", CRYSTALS, "platform", "version"}));
    const JsonValue& p = events[0]["parameters"];
    EXPECT_EQ(p["runeLevel"], 6);
    EXPECT_EQ(p["runeType"], "Endurance");
    EXPECT_EQ(p["creatureName"], "");
    EXPECT_EQ(p[CRYSTALS], 700);
    EXPECT_FALSE(p.contains("crystalLeft"));
}

TEST_F(AnalyticsEventsTest, OnlyASuccessfulBindCountsAsConnected)
{
    using Game::Network::Orvandel::BindNetworkServiceResponse;
    // The failed response comes first, so the single event counted at the end can belong to the
    // successful one alone.
    m_Events.OnSocialNetworkConnected(
        &Profile(), std::make_shared<BindNetworkServiceResponse>(SocialNetwork::gpg, VeskErrors::UnknownError));
    EXPECT_TRUE(Tracked().empty());
    m_Events.OnSocialNetworkConnected(
        &Profile(), std::make_shared<BindNetworkServiceResponse>(SocialNetwork::gpg, VeskErrors::NoError));
    const std::vector<JsonValue> events = Tracked();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["social"], "gpg");
    EXPECT_EQ(events[0]["parameters"]["gemsLeft"], 40);
}

TEST_F(AnalyticsEventsTest, MatchesAndArenaBattlesReportTheirResult)
{
    struct Case
    {
        GameMode mode;
        int victoryTeam;
        bool gaveUp;
        int result; ///< -1: nothing is sent
    };
    // With the second argument of OnMatchOver fixed at 0, victory team 0 gives result 1 and team 1
    // gives 0. Giving up takes precedence: team 0 with gaveUp set gives 2, not 1.
    const Case cases[] = {
        {GameMode::BossFight, 0, false, 1},
        {GameMode::BossFight, 1, false, 0},
        {GameMode::BossFight, 0, true, 2},
        {GameMode::WaitingForActionsFromPlayer, 0, false, -1},
    };
    for (const Case& c : cases)
    {
        // The file keeps growing over the cases, so each one is measured against the count before
        // it.
        const std::size_t before = Tracked().size();
        m_Events.OnMatchOver(c.victoryTeam, 0, c.mode, nullptr, &Profile(), nullptr, 0, 30, c.gaveUp, 2.0f, true);
        const std::vector<JsonValue> events = Tracked();
        if (c.result < 0)
        {
            EXPECT_EQ(events.size(), before);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back()["name"], "LevelComplete");
        EXPECT_EQ(events.back()["parameters"]["result"], c.result);
        EXPECT_EQ(events.back()["parameters"]["autoPlay"], 1);
    }
    // Here the first argument 0 gives result 1, and the speed 1.5 can be compared exactly because
    // binary floating point holds it without rounding.
    m_Events.OnArenaOver(0, &Profile(), false, 50, 1.5f, false);
    const JsonValue arena = Tracked().back();
    EXPECT_EQ(arena["name"], "OnArenaOver");
    EXPECT_EQ(Keys(arena).front(), "result");
    EXPECT_EQ(arena["parameters"]["result"], 1);
    EXPECT_EQ(arena["parameters"]["currXSpeed"], 1.5);
}

TEST_F(AnalyticsEventsTest, PurchasesNameTheArenaWhenPaidInArenaPoints)
{
    BundleInGameResources plain("b1", {}, Price(), 0, std::nullopt, "B", std::nullopt, {});
    BundleInGameResources arena("b2", {}, Price(ResourceType::ArenaPoints, 5), 0, std::nullopt, "B", std::nullopt, {});
    m_Events.ProductWasBought2(&plain, &Profile());
    m_Events.ProductWasBought2(&arena, &Profile());
    // Without a profile nothing is sent, so three calls leave two events.
    m_Events.ProductWasBought2(&arena, nullptr);
    const std::vector<JsonValue> events = Tracked();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Buy2");
    EXPECT_EQ(events[0]["parameters"]["inappId"], "b1");
    EXPECT_EQ(events[1]["name"], "BuyArena");
}

TEST_F(AnalyticsEventsTest, WrongAccountIsSentOnceAndIdentificationKeepsTheLastPlayer)
{
    m_Hub->SendWrongAccEvent("a", "b");
    // Different accounts make no difference: after the first report the hub stays silent, and the
    // count remains 1.
    m_Hub->SendWrongAccEvent("c", "d");
    EXPECT_EQ(Tracked().size(), 1u);

    // An empty login before any player is known writes no line, yet leaves a property set that is
    // present and empty.
    const std::size_t before = Lines().size();
    m_Hub->IdentityPlayer("", std::nullopt);
    EXPECT_EQ(Lines().size(), before);
    ASSERT_TRUE(m_Hub->PlayerProperties());
    EXPECT_TRUE(m_Hub->PlayerProperties()->empty());

    m_Hub->IdentityPlayer("login-1", AnalyticsEvents::Properties{{"name", "Ann"}});
    // The empty login must not wipe the known player: the closing pair of lines still identifies
    // login-1 with the name Ann, followed by UpdateProperties.
    m_Hub->IdentityPlayer("", std::nullopt);
    const std::vector<JsonValue> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2]["call"], "Identify");
    EXPECT_EQ(lines[lines.size() - 2]["name"], "login-1");
    EXPECT_EQ(lines[lines.size() - 2]["parameters"]["name"], "Ann");
    EXPECT_EQ(lines.back()["call"], "UpdateProperties");
}

} // namespace
