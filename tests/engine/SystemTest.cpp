/*
 * Checks how a language is picked from locale variables, which addresses may be opened, and how an
 * address is handed to the opener program. The first two run tables of inputs against plain
 * functions. The last starts a real script from a temporary folder and reads back what it
 * received.
 */
#include "engine/io/Files.h"
#include "engine/system/Language.h"
#include "engine/system/Links.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace
{

TEST(Language, ReadFromTheLocaleVariablesInOrder)
{
    struct Case
    {
        const char *language, *lcAll, *lcMessages, *lang, *expected;
    };
    // Of the three locale values, the first non-empty one counts, in the order lcAll, lcMessages,
    // lang. The language list goes ahead of it unless that value is the C locale: "es" with lcAll
    // "C" gives "en", but "es" with all three empty gives "es".
    const Case cases[] = {
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "fr_FR", "de_DE.UTF-8", "fr"},
        {"", "ru_RU.UTF-8", "fr_FR", "de_DE", "ru"},
        {"es:fr", "ru_RU.UTF-8", "", "de_DE", "es"},
        {"C:pt_BR", "", "", "en_US", "pt"}, // an entry that names no language is skipped
        {"es", "C", "", "de_DE", "en"},     // the C locale turns LANGUAGE off
        {"es", "", "", "", "es"},
        {"", "", "", "POSIX", "en"},
        {"", "", "", "C.UTF-8", "en"},
        {"", "", "", "", "en"},
        {"", "", "", "EN_gb", "en"},
        {"", "", "", "fil_PH", "en"}, // no two-letter code
        {"", "", "", "x", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::LanguageFromLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.language << '|' << c.lcAll << '|' << c.lcMessages << '|' << c.lang;
}

TEST(Links, OnlyWebAndMailAddressesAreOpenable)
{
    // The scheme is matched without regard to case, and a space or line break anywhere rejects an
    // address that otherwise has an accepted scheme.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.test/invite?from=7", true},
        {"HTTP://example.test", true},
        {"mailto:support@example.test", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nb", false},
    };
    for (const auto& [url, openable] : cases)
        EXPECT_EQ(Engine::Links::IsOpenable(url), openable) << url;

    std::string error;
    EXPECT_FALSE(Engine::Links::Open("file:///etc/passwd", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
}

TEST(Links, TheAddressReachesTheOpenerAsOneArgumentUnread)
{
    Orv::Test::TempFolder folder;
    const auto opener = folder / "opener";
    const auto out = folder / "args";
    // The script writes its argument count and first argument to a .part file, then renames it, so
    // the polling loop below never sees a half-written result. Mode 0755 makes it executable.
    ASSERT_TRUE(Engine::Files::WriteAtomic(opener,
                                           "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() +
                                               ".part\" && mv \"" + out.string() + ".part\" \"" + out.string() + "\"\n",
                                           0755));
    Engine::Links::SetOpener(opener.string());
    // Holds text a shell would act on: if one parsed the address, the substitutions would run, the
    // file "pwned" would appear and the recorded argument would differ.
    const std::string url = "https://example.test/x?a=1&b=$(touch${IFS}" + (folder / "pwned").string() + ");c=`id`";
    std::string error;
    ASSERT_TRUE(Engine::Links::Open(url, &error)) << error;
    // The opener is a setting that outlasts the call, so it is put back for later tests.
    Engine::Links::SetOpener("xdg-open");

    // The script may still be running when Open returns, so its output is awaited for 500 x 10 ms,
    // about five seconds.
    for (int i = 0; i < 500 && !Engine::Files::Exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the argument count: the address was not split at & or ;.
    EXPECT_EQ(Engine::Files::Read(out), "1\n" + url + "\n");
    EXPECT_FALSE(Engine::Files::Exists(folder / "pwned"));

    // An opener that does not exist must make Open itself fail, with its path in the error.
    Engine::Links::SetOpener((folder / "missing").string());
    EXPECT_FALSE(Engine::Links::Open("https://example.test", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    Engine::Links::SetOpener("xdg-open");
}

} // namespace
