/*
 * Checks that settings text and command option text become typed values or are refused. Settings
 * come either from a path through Load or from a string through Parse, whose second argument is
 * the file name used in error messages. Keys left out keep their defaults, and bad input throws
 * SettingsError. The two option parsers signal bad input through a false result instead. The tests
 * share no state, so they can run in any order.
 */
#include "app/Settings.h"

#include "app/Options.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

TEST(Settings, MissingFileGivesTheDefaultsWithHostsUnset)
{
    Orv::Test::TempFolder folder;
    // The temporary folder is new and nothing writes none.json into it, so Load meets a path that
    // does not exist and must return defaults rather than throw.
    const App::Settings settings = App::Settings::Load(folder / "none.json");
    EXPECT_TRUE(settings.networkReachable);
    EXPECT_TRUE(settings.contentServer.empty());
    EXPECT_TRUE(settings.listKey.empty());
    EXPECT_FLOAT_EQ(settings.volume, 1.0f);
}

TEST(Settings, ReadsEveryKey)
{
    // False and 0.25 differ from the defaults of true and 1.0, so a parser that skipped either key
    // would fail here.
    const App::Settings s = App::Settings::Parse(R"({"networkReachable": false, "contentServer": "https://c.test",
        "listKey": "0011223344556677", "listIv": "8899aabbccddeeff", "certificateFile": "ca.pem", "volume": 0.25,
        "logMaxBytes": 8192, "logFiles": 5, "chatDomain": "chat.test", "chatHost": "127.0.0.1", "chatPort": 5300,
        "chatCertificateFile": "chat.pem"})",
                                                 "s.json");
    EXPECT_FALSE(s.networkReachable);
    EXPECT_EQ(s.contentServer, "https://c.test");
    EXPECT_EQ(s.listKey, "0011223344556677");
    EXPECT_EQ(s.listIv, "8899aabbccddeeff");
    EXPECT_EQ(s.certificateFile, "ca.pem");
    EXPECT_FLOAT_EQ(s.volume, 0.25f);
    EXPECT_EQ(s.logMaxBytes, 8192);
    EXPECT_EQ(s.logFiles, 5);
    EXPECT_EQ(s.chatDomain, "chat.test");
    EXPECT_EQ(s.chatHost, "127.0.0.1");
    EXPECT_EQ(s.chatPort, 5300);
    EXPECT_EQ(s.chatCertificateFile, "chat.pem");
}

TEST(Settings, TheAnalyticsKeysHaveDefaultsAndARefusedOneIsNotRepeated)
{
    const App::Settings defaults = App::Settings::Parse("{}", "s.json");
    EXPECT_EQ(defaults.analyticsToken, "7d2e9c41-3b6f-47c0-9e15-c0f4d8a26b73");
    EXPECT_EQ(defaults.attributionKey, "Kp7wQz2LmN4vRt8XcJd6Hs");
    const App::Settings s = App::Settings::Parse(
        R"({"analyticsToken": "00000000-1111-2222-3333-444444444444", "attributionKey": "abcdefghij0123456789XY"})",
        "s.json");
    EXPECT_EQ(s.analyticsToken, "00000000-1111-2222-3333-444444444444");
    EXPECT_EQ(s.attributionKey, "abcdefghij0123456789XY");
    try
    {
        // This value has 22 characters, the same length as the accepted keys above, so only its
        // dashes can cause the refusal.
        App::Settings::Parse(R"({"attributionKey": "secret-almost-right-00"})", "s.json");
        // A recorded failure is not a SettingsError, so the handler below cannot swallow it.
        ADD_FAILURE() << "accepted a key with a dash";
    }
    catch (const App::SettingsError& e)
    {
        // The message may reach a log, so it must not contain even the start of the rejected
        // value.
        EXPECT_EQ(std::string(e.what()).find("secret-almost"), std::string::npos) << e.what();
    }
}

TEST(Settings, TheBackEndAddressesAndTheClientCheck)
{
    const App::Settings defaults = App::Settings::Parse("{}", "s.json");
    EXPECT_TRUE(defaults.gameApi.empty());
    EXPECT_EQ(defaults.sumCheck, "orvandel_client_checksum");
    // The line break inside the raw string falls between a colon and its value, where JSON allows
    // whitespace. The addresses cover https to a remote host and plain http to this machine
    // written as an IPv4 address, a name and a bracketed IPv6 address.
    const App::Settings s = App::Settings::Parse(R"({"gameApi": "https://api.example/", "gameAuth":
        "http://127.0.0.1:8080/game/auth", "socialApi": "http://localhost:9/s", "socialAuth": "http://[::1]:9/a",
        "sumCheck": "another_check_of_a_games"})",
                                                 "s.json");
    EXPECT_EQ(s.gameApi, "https://api.example/");
    EXPECT_EQ(s.gameAuth, "http://127.0.0.1:8080/game/auth");
    EXPECT_EQ(s.socialApi, "http://localhost:9/s");
    EXPECT_EQ(s.socialAuth, "http://[::1]:9/a");
    EXPECT_EQ(s.sumCheck, "another_check_of_a_games");
}

TEST(Settings, BadFilesAreRefusedNamingTheKey)
{
    struct Case
    {
        const char* text;
        // Text the error message must contain. The quotes around a key are part of it, so "volum"
        // is not satisfied by a message that names "volume".
        const char* named;
    };
    // Several rows are near misses that fail one rule only: listIv has the right 16 characters but
    // starts with two that are not hex digits, one analyticsToken is a digit short while the other
    // has an x where a dash belongs, and the socialAuth host merely begins with the loopback
    // address.
    const Case cases[] = {
        {R"({"volum": 1})", "\"volum\""},
        {R"({"networkReachable": "yes"})", "\"networkReachable\""},
        {R"({"networkReachable": 1})", "\"networkReachable\""},
        {R"({"contentServer": 5})", "\"contentServer\""},
        {R"({"contentServer": "ftp://host"})", "\"contentServer\""},
        {R"({"listKey": "123"})", "\"listKey\""},
        {R"({"listIv": "zz11223344556677"})", "\"listIv\""},
        {R"({"volume": 1.5})", "\"volume\""},
        {R"({"gameApi": "http://backend.example/api"})", "\"gameApi\""}, // plain http only to this machine
        {R"({"socialAuth": "http://127.0.0.1.example.org/"})", "\"socialAuth\""},
        {R"({"sumCheck": "Orvandel_client_checksum"})", "\"sumCheck\""},
        {R"({"sumCheck": "short"})", "\"sumCheck\""},
        {R"({"logFiles": 2.5})", "\"logFiles\""},
        {R"({"chatPort": 70000})", "\"chatPort\""},
        {R"({"chatHost": "host/../x"})", "\"chatHost\""},
        {R"({"logMaxBytes": 10})", "\"logMaxBytes\""},
        {R"({"analyticsToken": "7d2e9c41-3b6f-47c0-9e15-c0f4d8a26b7"})", "\"analyticsToken\""},
        {R"({"analyticsToken": "7d2e9c41x3b6f-47c0-9e15-c0f4d8a26b73"})", "\"analyticsToken\""},
        {R"({"attributionKey": "Kp7wQz2LmN4vRt8XcJd6H-"})", "\"attributionKey\""},
        {R"([1, 2])", "not a JSON object"},
        {R"({"volume": )", "not a JSON object"},
    };
    for (const Case& c : cases)
    {
        try
        {
            App::Settings::Parse(c.text, "bad.json");
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const App::SettingsError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            // The file name passed to Parse must appear too, so a user can tell which file to
            // correct.
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
}

TEST(Options, SizesAndDates)
{
    EXPECT_EQ(App::ParseSize("1500x900"), glm::ivec2(1500, 900));
    // The separator is accepted in either case, and width comes first.
    EXPECT_EQ(App::ParseSize("500X900"), glm::ivec2(500, 900));
    // The refusals cover missing parts, a zero or negative side, trailing text, a wrong separator
    // and a width that is too large.
    for (const char* bad : {"", "1500", "1500x", "x900", "0x900", "1500x900x", "-5x9", "1500*900", "99999x10"})
        EXPECT_FALSE(App::ParseSize(bad)) << bad;

    EXPECT_EQ(App::ParseDate("1970-01-01 00:00"), 0);
    // Dates are read as UTC and returned in seconds since 1970: midnight on this day is
    // 1767225600, and twelve hours add 43200.
    EXPECT_EQ(App::ParseDate("2026-01-01 12:00"), 1767268800);
    EXPECT_EQ(App::ParseDate("2024-02-29 23:59"), 1709251140);
    // Hour 24 is refused rather than rolled over to the next day, and the time part is required.
    for (const char* bad : {"", "2026-01-01", "2026-13-01 00:00", "2026-01-01 24:00", "2026-01-01 12:00x"})
        EXPECT_FALSE(App::ParseDate(bad)) << bad;
}

} // namespace
