/*
 * Pins down how Versions orders dotted version texts and how it reads its JSON tables. The
 * comparison cases run as a table, and the bad input of the second test is caught by a log
 * capture. The last test goes from JSON to getters and back to JSON.
 */
#include "gamedata/loader/Versions.h"

#include "GameDataFixture.h"

namespace GameDataTest
{
namespace
{
using Game::Network::Versions;

TEST(VersionsTest, CompareVersionsAsWritten)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts are compared as numbers, not as text: "1.2" is below "1.10" because 2 < 10.
    const Case cases[] = {
        {"1.1.4", "1.1.4", 0}, {"1.2", "1.10", -1}, {"1.1.4", "1.1", 1}, {"1.1", "1.1.0", -1},
        {"1.0", "1.00", -1},   {"1.00", "1.0", -1}, {"2.0", "1.9.9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Versions::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(VersionsTest, APartThatIsNoNumberIsLoggedAndReadAsZero)
{
    LogCapture log;
    // The second part "x" becomes 0, and 0 < 1 decides before the 4s are reached.
    EXPECT_EQ(Versions::CompareVersions("1.x.4", "1.1.4"), -1);
    EXPECT_EQ(Versions::CompareVersions("1.1.4-beta", "1.1.3"), -1); // "4-beta" reads as 0
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "\"x\""));
}

TEST(VersionsTest, ReadsTablesAndDefaultsTheClientVersions)
{
    const auto v = Versions::FromJson(JsonValue::parse(
        R"({"Lists": {"Monsters": 4}, "Locals": {"RU": 2}, "general": {"Android": "1.2.0", "minAndroid": "1.1.0"}})"));
    EXPECT_EQ(v.GetListVersion(ListType::Monsters, "EN"), 4);
    EXPECT_EQ(v.GetListVersion(ListType::Shop, "EN"), 0);
    EXPECT_EQ(v.GetListVersion(ListType::Local, "RU"), 2);
    EXPECT_EQ(v.GetListVersion(ListType::Local, "EN"), 0);
    EXPECT_EQ(v.GetPlatformVersion(), "1.2.0");
    EXPECT_EQ(v.GetPlatformMinVersion(), "1.1.0");
    EXPECT_EQ(Versions::FromJson(v.ToJson()).ToJson(), v.ToJson());

    // A missing table or key falls back to a default, while a value of the wrong type, as in the
    // list below, throws.
    const auto bare = Versions::FromJson(JsonValue::object());
    EXPECT_EQ(bare.GetPlatformVersion(), "0.0.0");
    EXPECT_EQ(bare.GetPlatformMinVersion(), "0.0.0");

    for (const char* bad :
         {R"([])", R"({"Lists": {"Monsters": "four"}})", R"({"general": {"Android": 1}})", R"({"Locals": 3})"})
        EXPECT_THROW(Versions::FromJson(JsonValue::parse(bad)), std::runtime_error) << bad;
}

} // namespace
} // namespace GameDataTest
