/*
 * Checks how GameSaver writes the save file, reads it back and treats files it cannot use. Each
 * test writes a file to a temporary folder, either as an encoded tree or as raw bytes, calls
 * LoadProgress() and looks at the returned LoadedSave and at what is left on disk. The version
 * decides the path: 3 is read as it stands, 2 is converted, 1 and lower are deleted, and a higher
 * one is read after a copy is made. A damaged file is moved aside together with a copy of the
 * preferences, and loading throws if that cannot be done. GameSaver is static, so the fixture
 * points it at its own folder and store and resets it afterwards.
 */
#include "services/saves/GameSaver.h"

#include "engine/io/Files.h"
#include "engine/system/Preferences.h"
#include "gamedata/json/JsonFileSaver.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Utils::Json::JsonFileSaver;
using namespace Game::Utils::Saves;
namespace Files = Engine::Files;

namespace
{

/// A save folder and a preferences store of its own, holding an account's login and key.
class GameSaverTest : public ::testing::Test
{
protected:
    // The preferences folder must exist before the store is opened in it, and GameSaver gets the
    // store only once it holds the login and key. EXPECT is used because a fatal GoogleTest
    // assertion returns from its function, which a constructor does not allow.
    GameSaverTest()
    {
        EXPECT_TRUE(Files::EnsureFolder(m_Temp / "config"));
        EXPECT_TRUE(m_Store.Open(m_Temp / "config" / "prefs.json"));
        m_Store.SetString("release_pref_login", "acc-17");
        m_Store.SetString("release_pref_key", "k-secret");
        GameSaver::Init(m_Temp / "data", &m_Store);
        EXPECT_TRUE(Files::EnsureFolder(m_Temp / "data"));
    }
    // The body of a destructor runs before the members are destroyed, so GameSaver lets go of
    // m_Store while it still exists.
    ~GameSaverTest() override { GameSaver::Init({}, nullptr); }

    std::filesystem::path SavePath() const { return m_Temp / "data" / "save.sv"; }
    // Goes through the same encoding as a real save, so a spoiled tree fails for its content and
    // not for its wrapping. WriteBytes() skips the encoding.
    void WriteTree(const JsonValue& tree) { WriteBytes(JsonFileSaver::EncObj(tree)); }
    // A fatal assertion in a helper ends only the helper; the calling test goes on and fails at
    // its own checks.
    void WriteBytes(const std::string& bytes) { ASSERT_TRUE(Files::WriteAtomic(SavePath(), bytes)); }
    std::string ReadBytes(const std::filesystem::path& path) const { return Files::Read(path).value_or("<none>"); }

    /// A current-layout document with a member of each kind and a never-registered login.
    static SaveData FullDocument()
    {
        SaveData data;
        auto general = std::make_shared<PlayerGeneralSaveData>();
        general->ActivatedMonsters = std::vector<int>{3, 0, 0, 0, 0};
        general->PlayerLevel = 7;
        general->PlayerPlanet = 21;
        // Larger than a 32-bit integer can hold (2,147,483,647 at most), so a narrowing anywhere
        // on the way would change it.
        general->Context = 5'000'000'000LL;
        general->PlayerPlanetLevel = 4;
        general->ResourcesCount = std::vector<int>(25, 9);
        general->ExtentionsBought = 2;
        // Non-ASCII text shows that the name survives the encoding and decoding as UTF-8.
        general->PlayerName = "Сова";
        general->SavedDropChances = std::make_shared<const JsonValue>(JsonValue{{"awakenedChance", 0.25}});
        general->LastUpdateTimeMax = 1'700'000'000;
        general->Tutorial = 30000;
        general->PlayerVersion = 5;
        data.PlayerInfo = std::make_shared<PlayerSaveData>();
        data.PlayerInfo->General = general;
        data.PlayerInfo->Runes = std::make_shared<const JsonValue>(JsonValue::parse(R"([{"id":1,"q":2}])"));
        // An empty array, which has to come back as an array and not as null or a missing member.
        data.PlayerInfo->Events = std::make_shared<const JsonValue>(JsonValue::array());
        data.PlayerInfo->EventsHistory = std::make_shared<const JsonValue>(JsonValue::parse(R"(["Spring"])"));
        data.PlayerInfo->Quests = std::make_shared<const JsonValue>(JsonValue::parse(R"({"Quests":{"4":[1,0]}})"));
        data.MonstersData = std::make_shared<MonstersSaveData>();
        MonsterSaveData monster;
        monster.Level = 12;
        monster.InstanceId = 3;
        monster.m_Name = "Imp_Fire";
        // Held as a number but saved by name: 3 is written as "Epic".
        monster.MonsterQuality = 3;
        data.MonstersData->Monsters = std::vector<MonsterSaveData>{monster};
        data.Statistics = std::make_shared<JsonValue>(JsonValue::parse(R"({"wins":3,"kills":{"Imp":2}})"));
        return data;
    }
    static JsonValue TreeOf(const SaveData& data)
    {
        JsonValue tree;
        data.ToJson(tree);
        return tree;
    }

    // Members are destroyed in reverse order, so the folder is declared first and outlives the
    // store whose file lies in it.
    Orv::Test::TempFolder m_Temp;
    Engine::Preferences m_Store;
    LogCapture m_Log;
};

TEST_F(GameSaverTest, RoundTripKeepsEveryMemberInOrderAndTheBackEndProfileAsItStands)
{
    EXPECT_EQ(GameSaver::Getpath(), SavePath());
    const SaveData data = FullDocument();
    GameSaver::SaveProgress(data);
    // The decoded text is compared with the dump of the tree, so the order of the members counts
    // as well as their values.
    const std::string text = *JsonFileSaver::DecStr(ReadBytes(SavePath()));
    EXPECT_EQ(text, TreeOf(data).dump());
    // FullDocument() sets no login, and an unset login is written as null, not left out or written
    // as empty text.
    EXPECT_NE(text.find(R"("login":null)"), std::string::npos);
    EXPECT_NE(text.find(R"("monsterQuality":"Epic")"), std::string::npos);

    LoadedSave loaded = GameSaver::LoadProgress();
    ASSERT_TRUE(loaded.Data);
    EXPECT_FALSE(loaded.WasDamaged());
    EXPECT_TRUE(loaded.NewerCopy.empty());
    // Writing the loaded data out again must give the same text, which catches a member that is
    // read wrongly or dropped without naming each one.
    EXPECT_EQ(TreeOf(*loaded.Data).dump(), text);

    // A back-end profile is written unchanged, unknown members included, and read by the same rules.
    JsonValue profile = TreeOf(data);
    // A typed SaveData has no place for this member. It survives only because this form of
    // SaveProgress writes the tree itself.
    profile["fromServer"] = "kept";
    GameSaver::SaveProgress(profile);
    EXPECT_EQ(JsonFileSaver::DecObj(ReadBytes(SavePath())), profile);
    EXPECT_TRUE(GameSaver::LoadProgress().Data);

    GameSaver::ClearSave();
    EXPECT_FALSE(Files::Exists(SavePath()));
    EXPECT_FALSE(GameSaver::LoadProgress().Data);
    // Clearing when there is no file must be harmless.
    GameSaver::ClearSave();
}

TEST_F(GameSaverTest, VersionTwoLoadsWithItsMonstersAndResources)
{
    // In version 2 the player's fields lie directly in playerInfoData, with no "general" part
    // between. A monster's quality may be a number or a name, and planets, context and the events
    // history do not exist yet.
    WriteTree(JsonValue::parse(R"({
        "playerInfoData": {"level": 9, "levelupTime": 100, "login": "acc-17", "lastEnergyTime": 200,
            "lastArenaEnergyTime": 300, "resourcesCount": [1, 2, 3], "extentionsBought": 1, "name": "Old",
            "activatedMonsters": [5, 6, 0, 0, 0], "savedDropChances": {"RuneChance": 0.5}, "time_reg": 10,
            "time_upt": 20, "time_upt_max": 30, "time_msk": 4, "tutorial": 30000, "login_day": 19000,
            "quests": {"Quests": {}}, "runes": [{"id": 1}], "events": [], "version": 3},
        "monstersData": {"monsters": [{"name": "Imp_Fire", "level": 4, "instanceId": 5, "monsterQuality": 2},
                                      {"name": "Orc", "level": 2, "instanceId": 6, "monsterQuality": "rare"}]},
        "statistics": {"wins": 1}, "version": 2})"));
    const LoadedSave loaded = GameSaver::LoadProgress();
    ASSERT_TRUE(loaded.Data);
    EXPECT_FALSE(loaded.WasDamaged());
    const SaveData& data = *loaded.Data;
    // This is the document's version, raised from 2 to 3 in memory by the load. PlayerVersion
    // below is another number, taken from the "version" inside playerInfoData.
    EXPECT_EQ(data.Version, 3);
    const PlayerGeneralSaveData& general = *data.PlayerInfo->General;
    EXPECT_EQ(general.PlayerLevel, 9);
    EXPECT_EQ(general.ResourcesCount, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(general.ActivatedMonsters, (std::vector<int>{5, 6, 0, 0, 0}));
    EXPECT_EQ(general.Login, "acc-17");
    EXPECT_EQ(general.Tutorial, 30000);
    EXPECT_EQ(general.PlayerVersion, 3);
    // Members that version 2 lacks get defaults: 0 for the numbers and an empty array for the
    // history, so later code finds no null there.
    EXPECT_EQ(general.PlayerPlanet, 0);
    EXPECT_EQ(general.PlayerPlanetLevel, 0);
    EXPECT_EQ(general.Context, 0);
    EXPECT_EQ(*data.PlayerInfo->EventsHistory, JsonValue::array());
    EXPECT_EQ(data.PlayerInfo->Runes->size(), 1u);
    ASSERT_TRUE(data.MonstersData->Monsters);
    ASSERT_EQ(data.MonstersData->Monsters->size(), 2u);
    // The name "rare" is read as 2, the same value the first monster gives as a number, and its
    // lower case is accepted.
    EXPECT_EQ((*data.MonstersData->Monsters)[1].MonsterQuality, 2);
    EXPECT_EQ((*data.Statistics)["wins"], 1);
    // The reader leaves the file as it was; the next save makes it version 3.
    EXPECT_EQ(JsonFileSaver::DecObj(ReadBytes(SavePath()))["version"], 2);
}

TEST_F(GameSaverTest, VersionsOneAndLowerAreDeletedAndAMissingVersionReadsAsThree)
{
    // The highest deleted version, zero and a negative one. The tree is otherwise a good current
    // document, so the version alone leads to the deletion.
    for (const int version : {1, 0, -4})
    {
        JsonValue tree = TreeOf(FullDocument());
        tree["version"] = version;
        // Written anew in each round because the load before it deleted the file.
        WriteTree(tree);
        const LoadedSave loaded = GameSaver::LoadProgress();
        EXPECT_FALSE(loaded.Data) << version;
        // A save that is too old is dropped without a copy and is not reported as damage, unlike a
        // file that cannot be read.
        EXPECT_FALSE(loaded.WasDamaged()) << version;
        EXPECT_FALSE(Files::Exists(SavePath())) << version;
    }
    JsonValue tree = TreeOf(FullDocument());
    // With no version the document is taken as the current one: it loads, and no copy for newer
    // versions is made.
    tree.erase("version");
    WriteTree(tree);
    const LoadedSave loaded = GameSaver::LoadProgress();
    ASSERT_TRUE(loaded.Data);
    EXPECT_EQ(loaded.Data->PlayerInfo->General->PlayerLevel, 7);
    EXPECT_TRUE(loaded.NewerCopy.empty());
}

TEST_F(GameSaverTest, ANewerVersionIsReadAfterACopyThatReplacesNoEarlierOne)
{
    JsonValue tree = TreeOf(FullDocument());
    tree["version"] = 4;
    tree["futureMember"] = {1, 2};
    WriteTree(tree);
    // Kept as raw bytes, because the copy must match the file exactly, including the member this
    // reader does not know.
    const std::string original = ReadBytes(SavePath());

    const LoadedSave first = GameSaver::LoadProgress();
    ASSERT_TRUE(first.Data);
    EXPECT_EQ(first.Data->PlayerInfo->General->PlayerLevel, 7);
    EXPECT_EQ(ReadBytes(first.NewerCopy), original);
    // A newer save is copied, not moved, so the file stays in place and can be loaded again.
    EXPECT_EQ(ReadBytes(SavePath()), original);

    // The file is unchanged, yet a second load makes another copy under another name. An existing
    // copy is never overwritten.
    const LoadedSave second = GameSaver::LoadProgress();
    EXPECT_NE(second.NewerCopy, first.NewerCopy);
    EXPECT_EQ(ReadBytes(second.NewerCopy), original);
    EXPECT_EQ(ReadBytes(first.NewerCopy), original);
}

TEST_F(GameSaverTest, ATruncatedSaveIsKeptAsideByteForByteWithThePreferences)
{
    GameSaver::SaveProgress(FullDocument());
    std::string bytes = ReadBytes(SavePath());
    // Half of the encoded text, as an interrupted write could leave it.
    bytes.resize(bytes.size() / 2);
    WriteBytes(bytes);

    const LoadedSave loaded = GameSaver::LoadProgress();
    EXPECT_FALSE(loaded.Data);
    // Fatal on purpose, since the copies named in the result are read next.
    ASSERT_TRUE(loaded.WasDamaged());
    EXPECT_FALSE(loaded.DamageReason.empty());
    // The damaged file is gone from its usual place, so the next start finds no save instead of
    // the same damage.
    EXPECT_FALSE(Files::Exists(SavePath()));
    EXPECT_EQ(ReadBytes(loaded.DamagedCopy), bytes);
    // The copy holds the login and key that the new profile is about to clear.
    const std::string prefs = ReadBytes(loaded.PreferencesCopy);
    EXPECT_NE(prefs.find("acc-17"), std::string::npos);
    EXPECT_NE(prefs.find("k-secret"), std::string::npos);

    // A second damaged save lies beside the first, which stays as it was.
    WriteBytes("garbage");
    const LoadedSave again = GameSaver::LoadProgress();
    ASSERT_TRUE(again.WasDamaged());
    EXPECT_NE(again.DamagedCopy, loaded.DamagedCopy);
    EXPECT_NE(again.PreferencesCopy, loaded.PreferencesCopy);
    EXPECT_EQ(ReadBytes(again.DamagedCopy), "garbage");
    EXPECT_EQ(ReadBytes(loaded.DamagedCopy), bytes);
}

TEST_F(GameSaverTest, WrongTypesAndMissingPartsAreDamaged)
{
    // One way to damage a good document, with a name that is printed when its check fails.
    struct Case
    {
        const char* what;
        std::function<void(JsonValue&)> spoil;
    };
    // Each entry changes one thing, so a failure points at one rule. Numbers are not converted
    // from text or cut from 7.5 to 7, and a required part may be neither null nor absent.
    const Case cases[] = {
        {"level as text", [](JsonValue& t) { t["playerInfoData"]["general"]["level"] = "7"; }},
        {"resources as object",
         [](JsonValue& t) {
             // A braced list of pairs that start with text becomes a JSON object, here {"a":1},
             // where the reader wants an array.
             t["playerInfoData"]["general"]["resourcesCount"] = {{"a", 1}};
         }},
        {"float level", [](JsonValue& t) { t["playerInfoData"]["general"]["level"] = 7.5; }},
        {"null playerInfoData", [](JsonValue& t) { t["playerInfoData"] = nullptr; }},
        {"null general", [](JsonValue& t) { t["playerInfoData"]["general"] = nullptr; }},
        {"no general", [](JsonValue& t) { t["playerInfoData"].erase("general"); }},
        {"null monstersData", [](JsonValue& t) { t["monstersData"] = nullptr; }},
        {"monsters as number", [](JsonValue& t) { t["monstersData"]["monsters"] = 3; }},
        {"unknown quality", [](JsonValue& t) { t["monstersData"]["monsters"][0]["monsterQuality"] = "Shiny"; }},
        {"runes as object", [](JsonValue& t) { t["playerInfoData"]["runes"] = JsonValue::object(); }},
        {"version as text", [](JsonValue& t) { t["version"] = "3"; }},
        {"version 2 with a flat level as text",
         [](JsonValue& t) {
             // Replaces the whole tree with a version 2 layout, so the type checks of the older
             // reader are covered too.
             t = {{"playerInfoData", {{"level", "x"}}}, {"monstersData", {}}, {"version", 2}};
         }},
        {"version 2 without players",
         [](JsonValue& t) {
             t = {{"monstersData", {}}, {"version", 2}};
         }},
        {"root array", [](JsonValue& t) { t = JsonValue::array(); }},
        {"JSON null", [](JsonValue& t) { t = nullptr; }},
    };
    for (const Case& c : cases)
    {
        // A fresh tree in each round keeps the damage of one case out of the next.
        JsonValue tree = TreeOf(FullDocument());
        c.spoil(tree);
        WriteTree(tree);
        const std::string bytes = ReadBytes(SavePath());
        LoadedSave loaded;
        // Damage is reported through the result. A type error from the JSON library must not reach
        // the caller.
        ASSERT_NO_THROW(loaded = GameSaver::LoadProgress()) << c.what;
        EXPECT_FALSE(loaded.Data) << c.what;
        ASSERT_TRUE(loaded.WasDamaged()) << c.what;
        EXPECT_EQ(ReadBytes(loaded.DamagedCopy), bytes) << c.what;
        EXPECT_FALSE(Files::Exists(SavePath())) << c.what;
    }
    // These are written without encoding and fail before there is a tree to check. An empty file
    // counts as damaged, unlike a missing one.
    for (const char* text : {"not base64 at all!", "", "QUJD"})
    {
        WriteBytes(text);
        EXPECT_TRUE(GameSaver::LoadProgress().WasDamaged()) << text;
    }
}

TEST_F(GameSaverTest, ADamagedSaveThatCannotBeKeptStopsTheStart)
{
    // A store whose file became a folder: nothing can copy it.
    std::filesystem::remove(m_Temp / "config" / "prefs.json");
    // The preferences have to be kept together with the damaged save. With a folder in the place
    // of their file the copy fails, and so the load must not go on.
    std::filesystem::create_directories(m_Temp / "config" / "prefs.json");
    WriteBytes("garbage");
    EXPECT_THROW(GameSaver::LoadProgress(), SaveFileError);
    // The save is still in place after the exception, so nothing is lost when the preferences
    // cannot be kept.
    EXPECT_EQ(ReadBytes(SavePath()), "garbage");
}

TEST_F(GameSaverTest, AFailedWriteIsOnlyLogged)
{
    // With a plain file where the folder should be, the save cannot be written beneath it. The
    // failure gives one log entry and no exception, so the game can go on.
    std::filesystem::remove_all(m_Temp / "data");
    ASSERT_TRUE(Files::WriteAtomic(m_Temp / "data", "a file where the folder should be"));
    EXPECT_NO_THROW(GameSaver::SaveProgress(FullDocument()));
    EXPECT_EQ(m_Log.Count(Engine::LogLevel::Error, "SaveProgress: "), 1);
}

} // namespace
