/*
 * Checks the journal that collects changes to the player's data for sending to the server. Events
 * raised on the bus are recorded by a DeltaSaver; GetDelta hands out what was collected, keeps it
 * as the old journal until it is confirmed, and starts a new one. SaveDeltas writes to the
 * preferences, from which the next DeltaSaver reads both journals back. The later cases put
 * damaged or overly deep text there and expect an empty start instead of a failure.
 */
#include "services/saves/DeltaSaver.h"

#include "engine/system/Preferences.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/json/JsonFileSaver.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "services/ServiceResponse.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"

#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Utils::PlayerPrefsHelper;
using Game::Utils::Json::JsonFileSaver;
using Game::Utils::Saves::DeltaSaver;

namespace
{

/// A bus, a preferences store of its own, and unowned monsters made from records.
class DeltaSaverTest : public ::testing::Test
{
protected:
    // The helper is static, so it is pointed at this test's own store and no real preferences are
    // touched.
    DeltaSaverTest() { PlayerPrefsHelper::Init(m_Store, nullptr); }
    ~DeltaSaverTest() override
    {
        for (MyMonster* monster : m_Monsters)
            monster->ReturnClass();
        // The store is a member and ends right after this body, so the helper has to let go of it
        // here.
        PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    }

    MyMonster* Monster(int id, int level)
    {
        Game::Utils::Saves::MonsterSaveData data;
        data.InstanceId = id;
        data.Level = level;
        data.m_Name = "Imp_Fire";
        m_Monsters.push_back(MyMonster::CreateMonster(data, nullptr));
        // The fixture keeps the pointer and returns the monster at the end of the test, so a case
        // must not do so itself.
        return m_Monsters.back();
    }
    // Text that is absent gives a null value, the same as GetOldDelta gives when there is no old
    // journal.
    static JsonValue Stored(const std::optional<std::string>& text)
    {
        return text ? JsonValue::parse(*JsonFileSaver::DecStr(*text)) : JsonValue();
    }

    Engine::Preferences m_Store;
    Game::Main::EventManager m_Bus;
    std::vector<MyMonster*> m_Monsters;
};

TEST_F(DeltaSaverTest, MonstersKeepTheirLatestRecordAndRemovalsOnceEachInOrder)
{
    DeltaSaver journal(m_Bus);
    MyMonster* a = Monster(17, 3);
    MyMonster* b = Monster(9, 1);
    MyMonster* c = Monster(4, 1);
    // Three kinds of event mark a monster as changed. Those of b and c are then overruled by their
    // removal, which leaves 17 as the only record.
    m_Bus.MyMonsterLevelChanged(a, 1);
    m_Bus.MonsterEvolved(b);
    m_Bus.NewMonsterWasSummoned({c});
    m_Bus.MonstersWereRemoved({b, c});
    journal.SaveDeltas();
    // Saving twice must neither repeat nor lose an entry.
    journal.SaveDeltas();

    const JsonValue delta = journal.GetDelta();
    const JsonValue& monsters = delta["data"]["monsters"]["data"];
    ASSERT_EQ(monsters["upsert"].size(), 1u);
    JsonValue record;
    a->GetSaveData().ToJson(record);
    EXPECT_EQ(monsters["upsert"]["17"], record);
    // In the order of removal, not sorted: 9 before 4.
    EXPECT_EQ(monsters["delete"], JsonValue::parse("[9, 4]"));
}

TEST_F(DeltaSaverTest, AReusedIdLeavesTheRemovalsAndARepeatedRemovalListCountsOnce)
{
    DeltaSaver journal(m_Bus);
    MyMonster* material = Monster(5, 1);
    MyMonster* other = Monster(6, 1);
    // A power-up removes its materials, raising the whole list once per material.
    m_Bus.MonstersWereRemoved({material, other});
    // The second raise adds nothing: the removals stay 5 and 6.
    m_Bus.MonstersWereRemoved({material, other});
    // The next summon gets a freed id.
    MyMonster* summoned = Monster(5, 2);
    m_Bus.NewMonsterWasSummoned({summoned});

    const JsonValue delta = journal.GetDelta();
    const JsonValue& monsters = delta["data"]["monsters"]["data"];
    // Id 5 is in use again, so it leaves the removals. Left in both lists, it would tell the
    // server to delete and to store the same monster.
    EXPECT_EQ(monsters["delete"], JsonValue::parse("[6]"));
    ASSERT_TRUE(monsters["upsert"].contains("5"));
    EXPECT_EQ(monsters["upsert"]["5"]["level"], 2);
}

TEST_F(DeltaSaverTest, ASuccessfulRegistrationWritesTheLoginAndAFailedOneNothing)
{
    DeltaSaver journal(m_Bus);
    auto failed = std::make_shared<Game::Network::RegistrationServiceResponse>(VeskErrors::ServerError);
    // The id is filled in although the registration failed, so the error alone has to keep it out
    // of the journal.
    failed->Id = "nobody";
    m_Bus.OnRegistered(failed);
    EXPECT_EQ(journal.GetDelta(), JsonValue::parse(R"({"data":{}})"));

    auto registered = std::make_shared<Game::Network::RegistrationServiceResponse>();
    registered->Id = "ov7";
    m_Bus.OnRegistered(registered);
    EXPECT_EQ(journal.GetDelta()["data"]["playerInfoGeneral"]["data"]["upsert"]["login"], "ov7");
}

TEST_F(DeltaSaverTest, CountersChancesAndGeneralMembersUnderTheSaveFilesNames)
{
    DeltaSaver journal(m_Bus);
    m_Bus.OnStatChanged("wins", 3);
    // A counter holds its latest value, not a sum: 3 and then 4 leaves 4. A counter with a key,
    // such as kills, becomes an object of its own.
    m_Bus.OnStatChanged("wins", 4);
    m_Bus.OnStatChanged("kills", "Imp", 2);
    // These fractions are exact in binary, so the floats compare equal to the doubles parsed from
    // the expected text.
    const std::array<float, 3> summon{0.5f, 0.25f, 0.125f};
    const std::array<int, 2> resources{7, 8};
    m_Bus.SummonChances2Changed(summon);
    m_Bus.ResourcesChancesChanged(resources);
    m_Bus.RuneChanceChanged(0.75f);
    m_Bus.ExtentionsBought(2);
    // Larger than 32 bits can hold, so a narrower type on the way would change it.
    m_Bus.AccumulatedTimeMistakeChanged(5'000'000'000LL);
    m_Bus.OnContextUpdated(12);

    const JsonValue data = journal.GetDelta()["data"];
    EXPECT_EQ(data["stat"]["data"]["upsert"], JsonValue::parse(R"({"wins":4,"kills":{"Imp":2}})"));
    const JsonValue& general = data["playerInfoGeneral"]["data"]["upsert"];
    // Three separate events fill one object, and none of them may wipe out the members of the
    // others.
    EXPECT_EQ(general["savedDropChances"],
              JsonValue::parse(R"({"summonChances2":[0.5,0.25,0.125],"ResourcesChances":[7,8],"RuneChance":0.75})"));
    EXPECT_EQ(general["extentionsBought"], 2);
    EXPECT_EQ(general["time_msk"], 5'000'000'000LL);
    EXPECT_EQ(general["context"], 12);
}

TEST_F(DeltaSaverTest, AnOldJournalStaysThroughARestartUntilConfirmed)
{
    {
        DeltaSaver journal(m_Bus);
        EXPECT_EQ(journal.GetOldDelta(), JsonValue());
        m_Bus.OnStatChanged("wins", 1);
        // Taking the journal turns it into the old one and opens a new one.
        const JsonValue sent = journal.GetDelta();
        EXPECT_EQ(sent["data"]["stat"]["data"]["upsert"]["wins"], 1);
        // Changes after the take go to the new journal only.
        m_Bus.OnStatChanged("wins", 2);
        journal.SaveDeltas();
        // What was sent is in the store as well, so it can be sent again after a restart.
        EXPECT_EQ(Stored(PlayerPrefsHelper::GetOldBlocksToSave()), sent);
    }
    m_Bus.OnStatChanged("wins", 99); // nobody listens any more

    // Stands for the next start of the game: both journals come from the store.
    DeltaSaver restarted(m_Bus);
    EXPECT_EQ(restarted.GetOldDelta()["data"]["stat"]["data"]["upsert"]["wins"], 1);
    // Confirming removes the old journal from memory and from the store; the changes made since
    // then stay.
    restarted.ClearOldDelta();
    EXPECT_EQ(restarted.GetOldDelta(), JsonValue());
    EXPECT_FALSE(PlayerPrefsHelper::GetOldBlocksToSave());
    // 2 and not 99: the change raised while no journal existed was not recorded.
    EXPECT_EQ(restarted.GetDelta()["data"]["stat"]["data"]["upsert"]["wins"], 2);

    // A journal without changes is still sent, as an empty "data" object.
    restarted.Clear();
    EXPECT_EQ(restarted.GetOldDelta(), JsonValue());
    EXPECT_EQ(restarted.GetDelta(), JsonValue::parse(R"({"data":{}})"));
}

TEST_F(DeltaSaverTest, AStoredJournalThatDoesNotReadStartsEmpty)
{
    LogCapture log;
    // The two journals are spoiled in different ways: one cannot be decoded at all, while the
    // other decodes to valid JSON whose "data" is a list instead of an object.
    PlayerPrefsHelper::SetBlocksToSave("not base64!");
    PlayerPrefsHelper::SetOldBlocksToSave(JsonFileSaver::EncStr(R"({"data":[1,2]})"));
    DeltaSaver journal(m_Bus);
    EXPECT_EQ(journal.GetOldDelta(), JsonValue());
    EXPECT_EQ(journal.GetDelta(), JsonValue::parse(R"({"data":{}})"));
    // Each failure is logged once under its own prefix, so one bad journal does not hide the
    // other.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Init1: "), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Init2: "), 1);
}

TEST_F(DeltaSaverTest, AJournalNestedTooDeepToCopyStartsEmpty)
{
    // Well-formed, but every copy, write or comparison of it would recurse a hundred thousand deep.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Put together as text, because building and writing it as a JSON value would itself recurse
    // that deep.
    PlayerPrefsHelper::SetOldBlocksToSave(
        JsonFileSaver::EncStr(R"({"data": {"stat": {"data": {"upsert": )" + deep + "}}}}"));
    LogCapture log;
    DeltaSaver journal(m_Bus);
    EXPECT_FALSE(journal.HasOldDelta());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "nested too deep"), 1);
    m_Bus.OnStatChanged("wins", 1);
    // The journal still records after refusing the stored one.
    EXPECT_EQ(journal.GetDelta()["data"]["stat"]["data"]["upsert"]["wins"], 1);
}

TEST_F(DeltaSaverTest, ADamagedJournalNeverStopsTheGameNorTouchesTheOtherOneAndNewChangesAreKept)
{
    // Two good journals, as a run leaves them: one taken for sending, one collecting since.
    std::string goodCurrent;
    std::string goodOld;
    {
        DeltaSaver journal(m_Bus);
        m_Bus.MyMonsterLevelChanged(Monster(17, 3), 1);
        m_Bus.OnStatChanged("wins", 4);
        // The result is not needed: the call moves level and wins 4 into the old journal. The
        // removal of 9 and wins 5 then land in the current one.
        journal.GetDelta();
        m_Bus.MonstersWereRemoved({Monster(9, 1)});
        m_Bus.OnStatChanged("wins", 5);
        journal.SaveDeltas();
        goodCurrent = *PlayerPrefsHelper::GetBlocksToSave();
        goodOld = *PlayerPrefsHelper::GetOldBlocksToSave();
    }
    // The order matters: the flag old is used as the index below, so 0 is the current journal and
    // 1 the old one.
    const std::string plain[] = {*JsonFileSaver::DecStr(goodCurrent), *JsonFileSaver::DecStr(goodOld)};

    const int count = Orv::Test::Mutations::Count(80);
    const std::uint64_t first = Orv::Test::Mutations::First();
    for (int i = 0; i < count; ++i)
    {
        const std::uint64_t n = first + static_cast<std::uint64_t>(i);
        // Which journal, and whether its text or its enciphered form is damaged.
        const bool old = n / Orv::Test::Mutations::KINDS % 2 == 1;
        // Blocks of KINDS forms take four turns: current text, old text, current enciphered, old
        // enciphered. The fifth block starts again with the current text.
        const bool enciphered = n / Orv::Test::Mutations::KINDS % 4 >= 2;
        const std::string& good = old ? goodOld : goodCurrent;
        // Text that is no UTF-8 cannot be enciphered: it stands in the store as it is.
        const auto encipher = [](const std::string& text)
        {
            try
            {
                return JsonFileSaver::EncStr(text);
            }
            catch (const std::exception&)
            {
                return text;
            }
        };
        // Damage to the enciphered form tests the decoding. Damage to the plain text is enciphered
        // afterwards, so that it gets past the decoding and reaches the JSON reader.
        const std::string damaged =
            enciphered ? Orv::Test::Mutations::Of(good, n) : encipher(Orv::Test::Mutations::Of(plain[old], n));
        // One journal is damaged at a time, and the other is put back whole for every form.
        PlayerPrefsHelper::SetBlocksToSave(old ? goodCurrent : damaged);
        PlayerPrefsHelper::SetOldBlocksToSave(old ? damaged : goodOld);
        SCOPED_TRACE(::testing::Message() << "form " << n << (old ? " of the old journal" : " of the current one")
                                          << (enciphered ? ", enciphered" : ""));
        LogCapture log;
        // Made anew for each form and gone before the next, so that a single journal listens to
        // the events below.
        DeltaSaver journal(m_Bus);
        MyMonster* monster = Monster(33, 2);
        m_Bus.NewMonsterWasSummoned({monster});
        m_Bus.OnStatChanged("wins", 6);
        m_Bus.MonstersWereRemoved({Monster(34, 1)});

        // The undamaged journal stands as it was, the damaged one reads or starts empty, and new changes are kept.
        const auto at = [](const JsonValue& json, const char* path)
        {
            const JsonValue::json_pointer pointer(path);
            return json.contains(pointer) ? json[pointer] : JsonValue();
        };
        // Compared before GetDelta is called, because that call puts the current journal in the
        // old one's place.
        if (!old)
        {
            EXPECT_EQ(journal.GetOldDelta(), JsonValue::parse(plain[1]));
        }
        const JsonValue delta = journal.GetDelta();
        if (old)
        {
            // The current journal was whole, so the stored removal of 9 comes first and the new
            // one after it.
            EXPECT_EQ(at(delta, "/data/monsters/data/delete"), JsonValue::parse("[9, 34]"));
        }
        EXPECT_EQ(at(delta, "/data/stat/data/upsert/wins"), 6);
        EXPECT_EQ(at(delta, "/data/monsters/data/upsert/33/level"), 2);
        // A damaged current journal may have kept, lost or changed its earlier removals, so only
        // the end is checked: both [34] and [9,34] pass.
        EXPECT_EQ(at(delta, "/data/monsters/data/delete").dump().ends_with("34]"), true);
    }
}

} // namespace
