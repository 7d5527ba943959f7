/*
 * Checks the path between a live profile and its save document in both directions. Load builds a
 * new PlayerInfo and feeds it a parsed document, Saved turns the current profile back into JSON,
 * and the cases compare the two or look at single members. Around this round trip stand the
 * migration of older versions, the repair of short data, the refusal of malformed data, and the
 * start of a new profile with its day change. Documents are compared without their clock fields,
 * which differ from run to run of the same data.
 */
#include "player/ProfileFixture.h"
#include "player/balance/Price.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/SaveData.h"
#include "support/LogCapture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using Game::JsonValue;
using Game::Utils::Saves::SaveData;
using RT = ResourceType;

namespace
{

JsonValue Fixture(const std::string& name)
{
    std::ifstream in(std::string(ORV_PLAYER_FIXTURES) + "/" + name);
    return JsonValue::parse(in);
}

JsonValue ToJson(const SaveData& data)
{
    JsonValue out;
    data.ToJson(out);
    return out;
}

/// The clock fields that every save or load renews.
JsonValue WithoutClock(JsonValue doc)
{
    auto& general = doc["playerInfoData"]["general"];
    for (const char* member : {"time_upt", "time_upt_max", "lastEnergyTime", "lastArenaEnergyTime"})
        general.erase(member);
    return doc;
}

} // namespace

class SaveTest : public ProfileFixture
{
protected:
    /// Loads a document into a fresh profile.
    void Load(const JsonValue& doc)
    {
        // The new profile is constructed before the assignment destroys the old one, so both are
        // briefly attached to the same m_Events. References taken from the previous profile are
        // invalid afterwards.
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        m_Profile->SetData(SaveData::FromJson(doc));
    }
    JsonValue Saved() { return ToJson(*Profile().GetSaveData()); }
};

TEST_F(SaveTest, LoadThenSaveGivesTheSameDocument)
{
    const JsonValue doc = Fixture("save_v5.json");
    Load(doc);
    EXPECT_EQ(Profile().GetPlayerName(), "Ilse");
    EXPECT_EQ(Profile().GetPlayerLevel(), 3);
    EXPECT_EQ(Profile().GetPlanetCode(), 21);
    // This is 2^53 + 1, which a double cannot represent, so the value survives only if it is read
    // and written as an integer.
    EXPECT_EQ(Profile().GetContext(), 9007199254740993);
    EXPECT_EQ(Profile().GetResources(RT::ArenaRating), 1200);
    EXPECT_EQ(Profile().GetGlobalStatistics().GetNameChangeTimes(), 1) << "loading the name is no change";
    const JsonValue first = Saved();
    EXPECT_EQ(WithoutClock(first), WithoutClock(doc)) << first.dump();
    // Loads the profile's own output, so that what was written, and not just the fixture, is shown
    // to be readable.
    Load(first);
    EXPECT_EQ(WithoutClock(Saved()), WithoutClock(doc));
}

TEST_F(SaveTest, EveryMemberIsWrittenAndTheStatisticsStayLive)
{
    Profile().MakeNewProfile();
    auto data = Profile().GetSaveData();
    // The counter is raised after the save data was taken and still shows up as 3 in the document:
    // the save data shares the statistics object instead of copying it.
    Profile().GetGlobalStatistics().IncParameter("PowerUps", 3);
    const JsonValue doc = ToJson(*data);
    EXPECT_EQ(doc["statistics"]["pup"], 3);
    const auto& general = doc["playerInfoData"]["general"];
    EXPECT_EQ(general.size(), 20u);
    EXPECT_TRUE(general["login"].is_null());
    EXPECT_EQ(general["version"], PlayerInfo::PlayerVersion);
    EXPECT_EQ(general["time_upt"], START);
    // The document's own version is a separate number from the profile version inside "general",
    // checked above against PlayerVersion.
    EXPECT_EQ(doc["version"], 3);
    for (const char* member : {"runes", "events", "eventsHistory", "quests"})
        EXPECT_TRUE(doc["playerInfoData"].contains(member)) << member;
}

TEST_F(SaveTest, OlderProfileVersionsAreMigrated)
{
    const struct
    {
        int version;
        int planet;
        int planetLevel;
        int wantPlanet;
        int wantPlanetLevel;
        const char* wantName;
    } cases[] = {
        {5, 21, 4, 21, 4, "Gorrak_Water"},
        {4, 21, 9, 21, 7, "Gorrak_Fire"},
        {3, 2, 0, 21, 1, "Gorrak_Fire"},
        {3, 0, 3, 11, 3, "Gorrak_Fire"},
    };
    for (const auto& c : cases)
    {
        // The fixture is read again for each case, so one case's edits do not reach the next.
        JsonValue doc = Fixture("save_v5.json");
        auto& general = doc["playerInfoData"]["general"];
        general["version"] = c.version;
        general["planet"] = c.planet;
        general["pl_l"] = c.planetLevel;
        Load(doc);
        // The version that was loaded stays readable through GetLastVersion, while the next save
        // already carries the current one.
        EXPECT_EQ(Profile().GetLastVersion(), c.version);
        EXPECT_EQ(Profile().GetPlanetCode(), c.wantPlanet) << c.version;
        EXPECT_EQ(Profile().GetPlayerPlanetLevel(), c.wantPlanetLevel) << c.version;
        const JsonValue saved = Saved();
        const auto& monsters = saved["monstersData"]["monsters"];
        EXPECT_EQ(monsters[0]["name"], c.wantName) << c.version;
        EXPECT_EQ(monsters[1]["name"], "Pip_Tut") << "a tutorial monster keeps its name";
        EXPECT_EQ(saved["playerInfoData"]["general"]["version"], PlayerInfo::PlayerVersion);
    }
    // m_Host outlives the reloaded profiles and its count adds up, so this covers all four loads
    // above and the later 1 belongs to version 2 alone.
    EXPECT_EQ(m_Host.m_SaveRequests, 0);
    JsonValue doc = Fixture("save_v5.json");
    doc["playerInfoData"]["general"]["version"] = 2;
    Load(doc);
    EXPECT_EQ(m_Host.m_SaveRequests, 1) << "a level recount asks for a save";
}

TEST_F(SaveTest, ShortResourceArrayIsPaddedAndLogged)
{
    LogCapture log;
    JsonValue doc = Fixture("save_v5.json");
    auto& resources = doc["playerInfoData"]["general"]["resourcesCount"];
    // Each erase drops the last element; four of them shorten the array from 25 to 21, the numbers
    // in the logged message.
    resources.erase(resources.size() - 1);
    resources.erase(resources.size() - 1);
    resources.erase(resources.size() - 1);
    resources.erase(resources.size() - 1);
    Load(doc);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Wrong resource 21 <> 25"), 1);
    // ArenaPoints reads 0 after the padding, while Magic keeps its loaded 120. Without the array,
    // Magic reads 0 as well.
    EXPECT_EQ(Profile().GetResources(RT::ArenaPoints), 0);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 120);
    EXPECT_EQ(Saved()["playerInfoData"]["general"]["resourcesCount"].size(), 25u);
    doc["playerInfoData"]["general"].erase("resourcesCount");
    Load(doc);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 0);
}

TEST_F(SaveTest, NewProfileStartsFromTheTutorialData)
{
    int loaded = 0;
    int named = 0;
    m_Events.AddPlayerWasLoadedListener(this, [&](PlayerInfo*) { ++loaded; });
    m_Events.AddPlayerNameChangedListener(this, [&](PlayerInfo*) { ++named; });
    Profile().MakeNewProfile();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(named, 0);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 5000);
    EXPECT_EQ(Profile().GetPlanetCode(), 11);
    EXPECT_EQ(Profile().GetPlayerPlanetLevel(), 1);
    EXPECT_EQ(Profile().GetRegistrationTime(), START);
    EXPECT_EQ(Profile().GetLastLevelUpTime(), START);
    EXPECT_EQ(m_Host.m_Analytics, std::vector<std::string>{"NewPlayer"});
    // Today's day change counts as handled, so a restart today renews nothing.
    EXPECT_EQ(Profile().GetLastLoginDay(), VeskTime::GetCurrentDay());
    // Rules out that the comparison above holds merely because both days are 0.
    EXPECT_NE(Profile().GetLastLoginDay(), 0);
    // The listeners capture local counters by reference, and m_Events belongs to the fixture and
    // outlives them, so they must be removed before the body ends.
    m_Events.RemovePlayerWasLoadedListener(this);
    m_Events.RemovePlayerNameChangedListener(this);
}

TEST_F(SaveTest, DayChangeIsHandledOncePerDay)
{
    LogCapture log;
    Profile().MakeNewProfile();
    const int today = Profile().GetLastLoginDay();
    Profile().DayHasChanged(today);
    // Announcing a day that is already handled is logged as an error and not handled again.
    // CheckDay on the same day adds no second entry.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "DayHasChanged"), 1);
    Profile().CheckDay();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "DayHasChanged"), 1);
    m_Events.OnDayChanged(today + 1);
    EXPECT_EQ(Profile().GetLastLoginDay(), today + 1);
}

TEST_F(SaveTest, OldFlatLayoutReadsIntoTheCurrentOne)
{
    const JsonValue old = JsonValue::parse(R"({"playerInfoData":{"level":2,"levelupTime":5,"login":"x",
        "resourcesCount":[1,2],"name":"Old","activatedMonsters":[3],"tutorial":4,"login_day":9,"version":3,
        "runes":[],"quests":{}},"monstersData":{"monsters":[]},"statistics":{"km":1},"version":2})");
    // The old layout keeps the members directly under "playerInfoData"; they move under "general".
    // Members the old document lacks become 0 or an empty array, and the version is written as 3
    // although 2 was read.
    const SaveData data = SaveData::FromOldJson(old);
    const JsonValue doc = ToJson(data);
    const auto& general = doc["playerInfoData"]["general"];
    EXPECT_EQ(general["level"], 2);
    EXPECT_EQ(general["name"], "Old");
    EXPECT_EQ(general["planet"], 0);
    EXPECT_EQ(general["pl_l"], 0);
    EXPECT_EQ(general["context"], 0);
    EXPECT_EQ(doc["playerInfoData"]["eventsHistory"], JsonValue::array());
    EXPECT_EQ(doc["statistics"]["km"], 1);
    EXPECT_EQ(doc["version"], 3);
}

TEST_F(SaveTest, MembersOfTheWrongTypeAreRefused)
{
    // The JSON library's own type errors do not derive from std::invalid_argument, so letting one
    // of them escape would fail here. "Shiny" has a valid type but is an unknown name.
    for (const char* text : {R"({"playerInfoData":{"general":{"level":"three"}}})",
                             R"({"playerInfoData":{"general":{"resourcesCount":[1,"x"]}}})",
                             R"({"monstersData":{"monsters":[{"monsterQuality":"Shiny"}]}})",
                             R"({"playerInfoData":{"runes":{}}})", R"([1,2])"})
        EXPECT_THROW(SaveData::FromJson(JsonValue::parse(text)), std::invalid_argument) << text;
    const SaveData data = SaveData::FromJson(JsonValue::parse(R"({"monstersData":{"monsters":[
        {"monsterQuality":3},{"monsterQuality":"epic"}]}})"));
    EXPECT_EQ(data.Version, 3);
    // A quality may be a number or a name: 3 and "epic" load as the same value.
    EXPECT_EQ((*data.MonstersData->Monsters)[0].MonsterQuality, 3);
    EXPECT_EQ((*data.MonstersData->Monsters)[1].MonsterQuality, 3);
}

TEST_F(SaveTest, RefusedActionsLeaveTheDocumentAsItWas)
{
    Load(Fixture("save_v5.json"));
    Profile().SetResources(RT::Experience, 40);
    const JsonValue before = WithoutClock(Saved());
    // The loaded profile has 120 Magic, so each entry of 100 could be paid alone and only the sum
    // of 200 is too much.
    Price tooDear(std::make_shared<Price::Entries>(Price::Entries{{RT::Magic, 100}, {RT::Magic, 100}}));
    EXPECT_NE(Profile().TryToTakeResources(tooDear), VeskErrors::NoError);
    EXPECT_NE(Profile().TryToTakeResource(RT::DarkScroll, 1), VeskErrors::NoError);
    EXPECT_NE(Profile().ChangeName("no"), VeskErrors::NoError);
    EXPECT_NE(Profile().ChangeName("Someone else"), VeskErrors::NoError) << "the second change costs 100 Gems";
    EXPECT_NE(Profile().SetFullResources(RT::Gems), VeskErrors::NoError);
    Profile().AddExperience(1000, true); // above the requirement of 30: adds nothing, lowers nothing
    EXPECT_EQ(WithoutClock(Saved()), before);
}
