/*
 * Runs the saved player preferences against a real file in a temporary folder and checks what
 * survives a restart, what is kept out of the file, what clearing an account removes and how
 * absent or odd values read. PlayerPrefsHelper is called statically and works on the store and key
 * store last given to Init, so a restart means a new Preferences on the same file followed by
 * Init. The tests compare three views of a value: the helper's getter, the raw store and the text
 * of the file. Key names and the device language source are static as well and outlive a single
 * test. NetworksInfo, the record of connected networks, is also tested alone.
 */
#include "engine/io/Files.h"
#include "engine/system/KeyStore.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/NetworksInfo.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

using Game::Utils::PlayerPrefsHelper;
namespace fs = std::filesystem;

// Fills the whole key with one byte, so two different fills give two different keys.
std::array<std::uint8_t, Engine::KeyStore::KEY_BYTES> KeyOf(std::uint8_t fill)
{
    std::array<std::uint8_t, Engine::KeyStore::KEY_BYTES> key{};
    key.fill(fill);
    return key;
}

// Reads in binary mode, so the text is searched exactly as it lies on disk. A file that cannot be
// opened gives an empty text.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PlayerPrefsTest : ::testing::Test
{
    fs::path folder;
    fs::path file;
    // Handed to Init by address, so it has to live as long as the helper is used in the test.
    Engine::KeyStore keys{KeyOf(7)};
    std::unique_ptr<Engine::Preferences> store;

    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture do not share a file.
        // Removing the folder first clears what an interrupted run left behind.
        folder = fs::temp_directory_path() /
                 ("orv-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
        Restart(&keys);
        // A fixed answer keeps the language tests independent of the machine they run on.
        PlayerPrefsHelper::SetDeviceLanguageSource([] { return std::string("ru"); });
    }
    void TearDown() override
    {
        // The store goes first, so whatever its destructor does with the file is over before the
        // folder is removed.
        store.reset();
        fs::remove_all(folder);
    }
    /// A new run on the same file.
    void Restart(const Engine::KeyStore* withKeys)
    {
        // The helper still refers to the earlier store until Init runs, so nothing may call it
        // between these steps.
        store = std::make_unique<Engine::Preferences>();
        ASSERT_TRUE(store->Open(file).Ok());
        PlayerPrefsHelper::Init(*store, withKeys);
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartAndNoSecretReachesTheFileOrTheLog)
{
    // Has to exist before the setters run, or their log lines would not be captured.
    LogCapture log;
    PlayerPrefsHelper::SetLogin("player-17");
    PlayerPrefsHelper::SetKey("key-secret-1");
    PlayerPrefsHelper::SetToken("token-secret-2");
    PlayerPrefsHelper::SetVesknetToken("vn-secret-3");
    PlayerPrefsHelper::SetChatPassword("chat-secret-4");
    PlayerPrefsHelper::SetMusicVolume(0.75f);
    // Too large for 32 bits, so a narrowing anywhere on the way to the file and back would fail
    // the comparison below.
    PlayerPrefsHelper::SetLastSync(1767225600123);
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::gpg, true);

    const std::string stored = ReadFile(file);
    for (const char* secret : {"key-secret-1", "token-secret-2", "vn-secret-3", "chat-secret-4"})
    {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }

    // The same key opens the sealed values again, and the new store makes the getters answer from
    // the file instead of from memory.
    Restart(&keys);
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "player-17");
    EXPECT_EQ(PlayerPrefsHelper::GetKey(), "key-secret-1");
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), "token-secret-2");
    EXPECT_EQ(PlayerPrefsHelper::GetVesknetToken(), "vn-secret-3");
    EXPECT_EQ(PlayerPrefsHelper::GetChatPassword(), "chat-secret-4");
    EXPECT_FLOAT_EQ(PlayerPrefsHelper::GetMusicVolume(), 0.75f);
    EXPECT_EQ(PlayerPrefsHelper::GetLastSync(), 1767225600123);
    EXPECT_TRUE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::gpg));
    // Never set in this test: connecting one network must not mark another.
    EXPECT_FALSE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::email));

    // Under another key the sealed values no longer open and read as absent; a plain one is still read.
    Engine::KeyStore otherKeys(KeyOf(9));
    // Written straight to the store, past the helper's sealing, to stand for a value saved in
    // plain form.
    store->SetString(PlayerPrefsHelper::Key(), "plain-from-before");
    // Restart drops this store, so the plain value has to be in the file before that.
    ASSERT_TRUE(store->Save().Ok());
    Restart(&otherKeys);
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), std::nullopt);
    EXPECT_EQ(PlayerPrefsHelper::GetKey(), "plain-from-before");
}

TEST_F(PlayerPrefsTest, WithoutAKeyStoreSecretsStayInMemory)
{
    Restart(nullptr);
    // Puts a plain token under the name that SetToken uses. After the setter, neither this one nor
    // the new one may be found in the file.
    store->SetString(PlayerPrefsHelper::Token(), "old-plain");
    PlayerPrefsHelper::SetToken("memory-only");
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), "memory-only");
    EXPECT_EQ(ReadFile(file).find("old-plain"), std::string::npos);
    EXPECT_EQ(ReadFile(file).find("memory-only"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ClearPrefsRemovesExactlyTheAccountPart)
{
    // Values from here to the last location belong to the account and must go. From the inviter on
    // they must stay.
    PlayerPrefsHelper::SetLogin("login");
    PlayerPrefsHelper::SetKey("key");
    PlayerPrefsHelper::SetToken("token");
    PlayerPrefsHelper::SetLanguage(SystemLanguage::Spanish);
    PlayerPrefsHelper::SetVesknetLogin("vn");
    PlayerPrefsHelper::SetVesknetToken("vnt");
    PlayerPrefsHelper::SetVesknetEmail("a@b.cd");
    PlayerPrefsHelper::SetChatPassword("pw");
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, true);
    PlayerPrefsHelper::SetBlocksToSave("blocks");
    PlayerPrefsHelper::SetOldBlocksToSave("old");
    PlayerPrefsHelper::SetAutoCast(true);
    PlayerPrefsHelper::SetPlaySpeed(2);
    PlayerPrefsHelper::SetLastLocation("Harbour");
    PlayerPrefsHelper::SetInviter("friend-9");
    PlayerPrefsHelper::SetMusicVolume(0.1f);
    PlayerPrefsHelper::SetSoundsVolume(0.2f);
    PlayerPrefsHelper::SetAnimations(false);
    PlayerPrefsHelper::SetHighQuality(true);
    PlayerPrefsHelper::SetChatHistoryEnabled(false);
    PlayerPrefsHelper::SetReviewRequested();
    PlayerPrefsHelper::SetLastSync(42);

    PlayerPrefsHelper::ClearPrefs();
    // Mended: the old account's networks no longer read as connected, nor come back with the next change.
    EXPECT_FALSE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::email));
    // Switching another network on and off makes the helper change its networks record again. If
    // the old record were still held in memory, email would return with that change and show up
    // after the restart.
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::gpg, true);
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::gpg, false);

    Restart(&keys);
    EXPECT_FALSE(PlayerPrefsHelper::IsSocialConnected(SocialNetwork::email));
    // Asks the store itself, because a getter can hide a missing key behind a default, and
    // GetLanguage even stores a fresh value.
    for (const std::string& key :
         {PlayerPrefsHelper::Login(), PlayerPrefsHelper::Key(), PlayerPrefsHelper::Token(),
          PlayerPrefsHelper::Language(), PlayerPrefsHelper::VesknetLogin(), PlayerPrefsHelper::VesknetToken(),
          PlayerPrefsHelper::VesknetEmail(), PlayerPrefsHelper::ChatPassword(), PlayerPrefsHelper::BlocksToSave(),
          PlayerPrefsHelper::OldBlocksToSave(), std::string("AutoCast"), std::string("PlaySpeed"),
          std::string("LastLocation")})
        EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefsHelper::GetInviter(), "friend-9");
    EXPECT_FLOAT_EQ(PlayerPrefsHelper::GetMusicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(PlayerPrefsHelper::GetSoundsVolume(), 0.2f);
    // Animations and chat history read as on when absent, so an off here proves that the stored
    // value was kept.
    EXPECT_FALSE(PlayerPrefsHelper::GetAnimations());
    EXPECT_TRUE(PlayerPrefsHelper::GetHighQuality());
    EXPECT_FALSE(PlayerPrefsHelper::IsChatHistoryEnabled());
    EXPECT_TRUE(PlayerPrefsHelper::HaveReviewRequested());
    EXPECT_EQ(PlayerPrefsHelper::GetLastSync(), 42);
}

TEST_F(PlayerPrefsTest, LanguageIsTakenFromTheDeviceOnceAndReadByName)
{
    // Nothing is stored yet, so "ru" from the device becomes Russian and is saved under that name.
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::Russian);
    PlayerPrefsHelper::SetDeviceLanguageSource([] { return std::string("es"); });
    // The saved name wins over the device, which now says "es".
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(PlayerPrefsHelper::GetLanguageShort(), "RU");
    EXPECT_EQ(store->GetString(PlayerPrefsHelper::Language()), "Russian");

    // A name outside the known languages reads as Unknown, while the short form falls back to EN.
    store->SetString(PlayerPrefsHelper::Language(), "Klingon");
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::Unknown);
    EXPECT_EQ(PlayerPrefsHelper::GetLanguageShort(), "EN");

    // Without a stored name the next read asks the device again.
    store->DeleteKey(PlayerPrefsHelper::Language());
    PlayerPrefsHelper::SetDeviceLanguageSource([] { return std::string(); });
    EXPECT_EQ(PlayerPrefsHelper::GetLanguage(), SystemLanguage::English);
}

TEST_F(PlayerPrefsTest, FlagsNumbersAndDeletingSetters)
{
    // The two flags treat a number other than 0 and 1 differently: 2 counts as off for AutoCast
    // but as on for ReviewRequest.
    store->SetInt("AutoCast", 2);
    EXPECT_FALSE(PlayerPrefsHelper::GetAutoCast());
    store->SetInt("ReviewRequest", 2);
    EXPECT_TRUE(PlayerPrefsHelper::HaveReviewRequested());
    EXPECT_TRUE(PlayerPrefsHelper::GetAnimations());        // absent: on
    EXPECT_TRUE(PlayerPrefsHelper::IsChatHistoryEnabled()); // absent: on
    // Trailing text spoils the whole number: the result is 0 and not 12.
    store->SetString("LastSync", "12x");
    EXPECT_EQ(PlayerPrefsHelper::GetLastSync(), 0);
    EXPECT_EQ(PlayerPrefsHelper::GetLong("Missing", -5), -5);

    PlayerPrefsHelper::SetInviter("someone");
    EXPECT_TRUE(PlayerPrefsHelper::HasInviter());
    PlayerPrefsHelper::SetInviter("");
    EXPECT_FALSE(PlayerPrefsHelper::HasInviter());
    EXPECT_FALSE(store->HasKey(PlayerPrefsHelper::Inviter()));
}

TEST_F(PlayerPrefsTest, JournalSettersWaitForTheNextSave)
{
    PlayerPrefsHelper::SetLogin("x");
    // Changes the value in memory only. The getter sees it at once, the file not before a later
    // save.
    PlayerPrefsHelper::SetBlocksToSave("journal");
    EXPECT_EQ(ReadFile(file).find("journal"), std::string::npos);
    EXPECT_EQ(PlayerPrefsHelper::GetBlocksToSave(), "journal");
    PlayerPrefsHelper::SetMusicVolume(0.5f); // any saving setter takes it along
    EXPECT_NE(ReadFile(file).find("journal"), std::string::npos);
    PlayerPrefsHelper::SetBlocksToSave("");
    EXPECT_EQ(PlayerPrefsHelper::GetBlocksToSave(), std::nullopt);
}

TEST_F(PlayerPrefsTest, PreReleaseNamesAreOtherKeys)
{
    PlayerPrefsHelper::SetToken("release-token");
    // Only the key names change, not the store. The release token stays under its old name, so the
    // getter finds nothing under the new one.
    PlayerPrefsHelper::SwitchToPreRelease();
    EXPECT_EQ(PlayerPrefsHelper::Token(), "pre_release_pref_token");
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), std::nullopt);
    PlayerPrefsHelper::SetToken("pre-token");
    EXPECT_EQ(ReadFile(file).find("pre-token"), std::string::npos); // still sealed under its new name
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), "pre-token");
    // The names are static and would stay switched for later tests in the same process, so the
    // release names are put back.
    PlayerPrefsHelper::SetTokenName("release_pref_token");
    PlayerPrefsHelper::SetKeyName("release_pref_key");
    PlayerPrefsHelper::SetLoginName("release_pref_login");
    PlayerPrefsHelper::SetLanguageName("release_pref_language");
}

TEST(NetworksInfo, RecordFormAndUnreadableRecords)
{
    // Three kinds of entry: a complete one, one without a state, and one whose name is not a
    // number.
    Game::Main::NetworksInfo info(R"({"networks":{"0":{"state":"Connected"},"10":{},"x":{"state":"Connected"}}})");
    EXPECT_TRUE(info.IsSocialConnected(SocialNetwork::email));
    EXPECT_FALSE(info.IsSocialConnected(SocialNetwork::gpg));
    info.SetSocialConnected(SocialNetwork::email, false);
    // Switching off writes None and keeps the entry. The entry without a state is written as None
    // too, and "x" is dropped.
    EXPECT_EQ(info.Serialize(), R"({"networks":{"0":{"state":"None"},"10":{"state":"None"}}})");

    LogCapture log;
    // Unreadable text must not throw. It leaves a record with email unconnected and logs exactly
    // one error.
    Game::Main::NetworksInfo broken("{not json");
    EXPECT_FALSE(broken.IsSocialConnected(SocialNetwork::email));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

} // namespace
