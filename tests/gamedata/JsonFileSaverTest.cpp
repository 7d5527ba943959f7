/*
 * Checks how JsonFileSaver stores text: UTF-8 is turned into UTF-16LE, encrypted with DES in CBC
 * mode and written as base64, then read back the same way in reverse. Further tests cover file
 * handling and the parsing of keys, and compare the result with the openssl command line tool. The
 * settings given to Configure are shared by all calls, so the expected results depend on the
 * defaults being in place.
 */
#include "GameDataFixture.h"
#include "gamedata/json/DesCbc.h"
#include "gamedata/json/Utf16.h"

#include <cstdio>
#include <cstdlib>

namespace GameDataTest
{
namespace
{
using Game::GameDataSettings;
using Game::Utils::Json::JsonFileSaver;

// Cyrillic (two-byte UTF-8), an emoji (a surrogate pair in UTF-16) and plain ASCII.
const std::string MIXED_TEXT = "Привет, мир! \xF0\x9F\x90\x89 {\"k\":1}";

// Restores the default settings on both sides of a test, since one test changes the key and a
// failed assertion could leave it changed.
class JsonFileSaverTest : public ::testing::Test
{
protected:
    void SetUp() override { JsonFileSaver::Configure(GameDataSettings{}); }
    void TearDown() override { JsonFileSaver::Configure(GameDataSettings{}); }
    ScratchFolder m_Scratch;
};

TEST_F(JsonFileSaverTest, RoundTripsEveryTextAndPadsToWholeBlocks)
{
    struct Case
    {
        std::string text;
        std::size_t cipherBytes;
    };
    // Each ASCII character takes two bytes in UTF-16, and padding always adds 1 to 8 bytes: 1000
    // characters are 2000 bytes, already whole blocks, so 8 more make 2008.
    const Case cases[] = {
        {"", 8},         // the empty text is one padding block
        {"abc", 8},      // 6 bytes + 2 padding
        {"abcd", 16},    // 8 bytes: a whole block of padding follows
        {MIXED_TEXT, 0}, // length not checked
        {std::string(1000, 'x'), 2008},
    };
    for (const auto& c : cases)
    {
        const std::string enc = JsonFileSaver::EncStr(c.text);
        // The base64 is one unbroken line.
        EXPECT_EQ(enc.find_first_of("\r\n "), std::string::npos);
        if (c.cipherBytes)
        {
            // Base64 turns each started group of 3 bytes into 4 characters: 8 bytes give 12
            // characters, 2008 bytes give 2680.
            EXPECT_EQ(enc.size(), (c.cipherBytes + 2) / 3 * 4) << c.text;
        }
        const auto dec = JsonFileSaver::DecStr(enc);
        ASSERT_TRUE(dec.has_value());
        EXPECT_EQ(*dec, c.text);
    }
    // 8 bytes leave 2 in the last group, which takes one "=" to fill.
    EXPECT_EQ(JsonFileSaver::EncStr("").back(), '=');
}

TEST_F(JsonFileSaverTest, DecodingFailuresAreErrorsAndEmptyIsNone)
{
    LogCapture log;
    // Empty input means nothing was stored, so it gives no value and no log line. An encoded empty
    // text is not empty, as it still holds a padding block.
    EXPECT_FALSE(JsonFileSaver::DecStr("").has_value());
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_THROW(JsonFileSaver::DecStr("not base64!"), std::runtime_error);
    EXPECT_THROW(JsonFileSaver::DecStr("QUJD"), std::runtime_error); // 3 bytes: no whole block

    const std::string enc = JsonFileSaver::EncStr("{\"a\":1}");
    GameDataSettings other;
    other.m_Key[0] ^= 0x10; // not a parity bit: a really different key
    JsonFileSaver::Configure(other);
    // A wrong key may show up as bad padding, broken UTF-16 or unparsable JSON depending on the
    // bytes, so just the common base type is expected.
    EXPECT_THROW(JsonFileSaver::DecObj(enc), std::exception);

    JsonFileSaver::Configure(GameDataSettings{});
    EXPECT_EQ(JsonFileSaver::DecObj(enc)["a"], 1);
    // Valid JSON, yet refused: null is what the file loaders return for a failure.
    EXPECT_THROW(JsonFileSaver::DecObj(JsonFileSaver::EncStr("null")), std::runtime_error);
    EXPECT_THROW(JsonFileSaver::DecObj(JsonFileSaver::EncStr("{oops")), std::exception);
}

TEST_F(JsonFileSaverTest, Utf16RejectsBrokenInput)
{
    using namespace Game::Utils::Json;
    // U+1F409 is the surrogate pair D83D DC09, each unit stored low byte first.
    EXPECT_EQ(Utf8ToUtf16Le("\xF0\x9F\x90\x89"), std::string("\x3D\xD8\x09\xDC", 4));
    EXPECT_THROW(Utf8ToUtf16Le("\xC3"), std::runtime_error);     // cut inside a character
    EXPECT_THROW(Utf8ToUtf16Le("\xC0\xAF"), std::runtime_error); // overlong
    // A high surrogate alone, then a low one alone, then an odd number of bytes: none of them
    // forms whole characters.
    EXPECT_THROW(Utf16LeToUtf8(std::string("\x3D\xD8", 2)), std::runtime_error);
    EXPECT_THROW(Utf16LeToUtf8(std::string("\x09\xDC", 2)), std::runtime_error);
    EXPECT_THROW(Utf16LeToUtf8("abc"), std::runtime_error);
}

TEST_F(JsonFileSaverTest, FilesRoundTripAndFailuresAreLogged)
{
    const std::string path = (m_Scratch.Path() / "save").string();
    JsonValue obj = {{"name", MIXED_TEXT}, {"big", 9007199254740993LL}};
    JsonFileSaver::SaveToFileEnc(path, obj);
    EXPECT_EQ(JsonFileSaver::LoadFromFileDec(path), obj);
    // The file holds exactly the encoded text, with no header or line end added.
    EXPECT_EQ(ReadFile(path), JsonFileSaver::EncObj(obj));

    JsonFileSaver::SaveToFile(path, obj);
    EXPECT_EQ(ReadFile(path), obj.dump());
    EXPECT_EQ(JsonFileSaver::LoadFromFile(path), obj);

    LogCapture log;
    // An empty file is logged as an error here, although DecStr accepts empty text silently.
    WriteFile(path, "");
    EXPECT_TRUE(JsonFileSaver::LoadFromFileDec(path).is_null());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "LoadFromFileDec: "));
    JsonFileSaver::RemoveFile(path);
    JsonFileSaver::RemoveFile(path); // a missing file is no error
    EXPECT_TRUE(JsonFileSaver::LoadFromFileDec(path).is_null());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "LoadFromFileDec: no file " + path));
    EXPECT_TRUE(JsonFileSaver::LoadFromFile(path).is_null());

    // Only files directly in the folder are removed; the subfolder and its file stay.
    fs::create_directories(m_Scratch.Path() / "dir" / "sub");
    WriteFile(m_Scratch.Path() / "dir" / "a", "1");
    WriteFile(m_Scratch.Path() / "dir" / "sub" / "b", "2");
    JsonFileSaver::RemoveFilesFromDirectory((m_Scratch.Path() / "dir").string());
    EXPECT_FALSE(fs::exists(m_Scratch.Path() / "dir" / "a"));
    EXPECT_TRUE(fs::exists(m_Scratch.Path() / "dir" / "sub" / "b"));

    // Saving does not create missing folders and throws, whereas the failed loads above log and
    // return null.
    EXPECT_THROW(JsonFileSaver::SaveToFile((m_Scratch.Path() / "no" / "such" / "x").string(), std::string("1")),
                 std::runtime_error);
}

TEST(GameDataSettingsTest, KeysAreSixteenHexDigits)
{
    // Sixteen hex digits make the 8 bytes of a DES key or initial vector; fewer digits or a letter
    // beyond f are refused.
    EXPECT_EQ(GameDataSettings::ParseHex("3a7e51c09d24b86f", "key"), GameDataSettings::DEFAULT_KEY);
    EXPECT_EQ(GameDataSettings::ToHex(GameDataSettings::DEFAULT_IV), "e4c8937b5a06d1f2");
    EXPECT_THROW(GameDataSettings::ParseHex("3a7e", "key"), std::invalid_argument);
    EXPECT_THROW(GameDataSettings::ParseHex("3a7e51c09d24b86g", "key"), std::invalid_argument);
}

// An independent DES tool must read what the game writes, and the game what the tool writes.
class DesInteropTest : public JsonFileSaverTest
{
protected:
    /// Runs openssl on in, returns its output, or none when openssl cannot do DES here.
    std::optional<std::string> OpenSsl(const std::string& args, const std::string& in)
    {
        // Both files go in the scratch folder, and the fixed names are reused by each call.
        const fs::path input = m_Scratch.Path() / "in";
        const fs::path output = m_Scratch.Path() / "out";
        WriteFile(input, in);
        const std::string key = GameDataSettings::ToHex(GameDataSettings::DEFAULT_KEY);
        const std::string iv = GameDataSettings::ToHex(GameDataSettings::DEFAULT_IV);
        // Newer openssl keeps single DES in its legacy provider, while older ones do not know the
        // option, so the second round runs without it.
        for (const char* provider : {"-provider legacy -provider default", ""})
        {
            // Error output is hidden because the first attempt is allowed to fail. With -K and -iv
            // the key bytes are used directly, with no password derivation.
            const std::string command = "openssl enc -des-cbc " + args + " -K " + key + " -iv " + iv + " " + provider +
                                        " -in " + input.string() + " -out " + output.string() + " 2>/dev/null";
            if (std::system(command.c_str()) == 0)
                return ReadFile(output);
        }
        return std::nullopt;
    }
};

TEST_F(DesInteropTest, OpenSslReadsTheGamesTextAndTheGameReadsOpenSsls)
{
    // The flags -a -A make openssl treat the base64 as a single line, which is the form EncStr
    // writes.
    const auto plain = OpenSsl("-d -a -A", JsonFileSaver::EncStr(MIXED_TEXT));
    // Without DES in openssl the test fails; it is not skipped.
    ASSERT_TRUE(plain.has_value()) << "openssl with DES is not available (scripts/packages.txt brings it)";
    // The decrypted bytes are bare UTF-16LE, with no byte order mark in front.
    EXPECT_EQ(*plain, Game::Utils::Json::Utf8ToUtf16Le(MIXED_TEXT));

    const auto cipher = OpenSsl("-e -a -A", Game::Utils::Json::Utf8ToUtf16Le(MIXED_TEXT));
    ASSERT_TRUE(cipher.has_value());
    std::string line = *cipher;
    // A line end after the base64 would break the exact comparison below.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // Key and initial vector are fixed, so equal text gives equal output and the two can be
    // compared character by character.
    EXPECT_EQ(line, JsonFileSaver::EncStr(MIXED_TEXT));
    EXPECT_EQ(JsonFileSaver::DecStr(line).value_or(""), MIXED_TEXT);
}

} // namespace
} // namespace GameDataTest
