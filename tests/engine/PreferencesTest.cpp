/*
 * Tests Engine::Preferences, a typed key-value store kept in a JSON file, and Engine::KeyStore,
 * which seals strings under a 32-byte key. Preferences are opened on a path, changed in memory and
 * written by Save, so the tests reopen the file with a second object to see what was stored. A
 * KeyStore is made from a key file or from a key array. The last test joins the two: a sealed
 * string is saved as a preference, read back and opened.
 */
#include "engine/system/Preferences.h"

#include "engine/system/KeyStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

using Orv::Test::TempFolder;

TEST(Preferences, TypedValuesSurviveAReload)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    {
        // This store is gone before the file is reopened, so the values checked below come from
        // the file.
        Engine::Preferences prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetFloat("MusicVolume", 0.3f);
        // A whole value has to stay a float in the file. Read back as an int, it would make
        // GetFloat return its fallback, as PlaySpeed does below.
        prefs.SetFloat("Whole", 1.0f);
        prefs.SetInt("PlaySpeed", 2);
        prefs.SetString("release_pref_login", "p-17 \"quoted\" ü");
        prefs.SetBool("ChatHistory", true);
        prefs.SetInt("Deleted", 5);
        prefs.DeleteKey("Deleted");
        EXPECT_TRUE(prefs.IsDirty());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.IsDirty());
    }
    Engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open(path));
    // Compared exactly: 0.3f must survive the way through decimal text.
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(prefs.GetFloat("Whole"), 1.0f);
    EXPECT_EQ(prefs.GetInt("PlaySpeed"), 2);
    EXPECT_EQ(prefs.GetString("release_pref_login"), "p-17 \"quoted\" ü");
    EXPECT_TRUE(prefs.GetBool("ChatHistory"));
    EXPECT_FALSE(prefs.HasKey("Deleted"));
    const auto text = Engine::Files::Read(path);
    ASSERT_TRUE(text);
    // Pins the short form. The same float widened to double would be written as
    // 0.30000001192092896. The comma also demands that another entry follows.
    EXPECT_NE(text->find("\"MusicVolume\": 0.3,"), std::string::npos) << *text;

    // Absent keys and keys of another type give the fallback.
    EXPECT_EQ(prefs.GetFloat("SoundsVolume", 1.0f), 1.0f);
    // Types are not converted: MusicVolume holds 0.3, and asking for an int gives the fallback -1,
    // not a truncated 0.
    EXPECT_EQ(prefs.GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(prefs.GetFloat("PlaySpeed", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("PlaySpeed", "none"), "none");
    EXPECT_FALSE(prefs.GetBool("PlaySpeed"));
}

TEST(Preferences, NothingReachesTheFileUntilSaved)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    Engine::Preferences prefs;
    // Opening a path that has no file yet succeeds and creates none.
    ASSERT_TRUE(prefs.Open(path));
    prefs.SetInt("A", 1);
    EXPECT_FALSE(Engine::Files::Exists(path));
    ASSERT_TRUE(prefs.Save());
    // Deleting changes memory alone as well; without the second Save the reopened store would
    // still hold A.
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    Engine::Preferences again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_FALSE(again.HasKey("A"));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    // Cut off after the comma, so it does not parse as JSON.
    ASSERT_TRUE(Engine::Files::WriteAtomic(path, "{\"A\": 1,"));
    Engine::Preferences prefs;
    const Engine::FileStatus status = prefs.Open(path);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("preferences.json"), std::string::npos) << status.error;
    EXPECT_FALSE(prefs.HasKey("A"));
    // The old bytes survive under another name, so the Save below cannot destroy the last copy of
    // them. The store itself stays usable after the failed Open.
    EXPECT_EQ(Engine::Files::Read(folder / "preferences.json.broken"), "{\"A\": 1,");
    prefs.SetInt("B", 2);
    EXPECT_TRUE(prefs.Save());
}

TEST(KeyStore, KeyFileIsPrivateAndKeepsItsKeyAcrossRuns)
{
    TempFolder folder;
    const auto keyFile = folder / "key";
    std::string error;
    // No key file exists yet, so this call creates one with a new key of 32 bytes.
    auto first = Engine::KeyStore::FromFile(keyFile, error);
    ASSERT_TRUE(first) << error;
    struct stat info;
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    const std::string sealed = first->Seal("account-key-7f3a");
    auto second = Engine::KeyStore::FromFile(keyFile, error);
    ASSERT_TRUE(second) << error;
    // Opening works because the second store read the key that the first one wrote; a newly made
    // key would not fit.
    EXPECT_EQ(second->Open(sealed), "account-key-7f3a");

    // A key file that others may read is made private again.
    chmod(keyFile.c_str(), 0644);
    ASSERT_TRUE(Engine::KeyStore::FromFile(keyFile, error));
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(KeyStore, ABadKeyFileIsAnErrorAndLeftAlone)
{
    TempFolder folder;
    const auto keyFile = folder / "key";
    // Five bytes are no 32-byte key. The file is refused and not replaced, since a new key would
    // leave whatever was sealed under the old one closed for good.
    ASSERT_TRUE(Engine::Files::WriteAtomic(keyFile, "short", 0600));
    std::string error;
    EXPECT_FALSE(Engine::KeyStore::FromFile(keyFile, error));
    EXPECT_NE(error.find("key"), std::string::npos);
    EXPECT_EQ(Engine::Files::Read(keyFile), "short");
}

TEST(KeyStore, SealedSecretsOpenOnlyUnderTheirKeyAndNeverShowInTheStore)
{
    std::array<std::uint8_t, 32> key{};
    // The two keys differ in their first byte alone, which is enough for other to refuse what
    // store sealed.
    key[0] = 1;
    const Engine::KeyStore store(key);
    key[0] = 2;
    const Engine::KeyStore other(key);

    const std::string secret = "token-SECRET-1234567890";
    const std::string sealed = store.Seal(secret);
    EXPECT_TRUE(Engine::KeyStore::IsSealed(sealed));
    EXPECT_NE(store.Seal(secret), sealed); // a fresh nonce each time
    EXPECT_EQ(store.Open(sealed), secret);
    EXPECT_EQ(store.Open(store.Seal("")), "");

    std::string tampered = sealed;
    // Puts B where an A stands and A otherwise, so the text is sure to change.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    // In order: altered, cut short, not sealed at all, the prefix before text that is not Base64,
    // and the bare prefix.
    const std::string notOpening[] = {tampered, sealed.substr(0, 20), secret, "sealed1:!!!!", "sealed1:"};
    for (const std::string& text : notOpening)
        EXPECT_FALSE(store.Open(text)) << text;
    EXPECT_FALSE(other.Open(sealed));

    TempFolder folder;
    Engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open(folder / "preferences.json"));
    prefs.SetString("release_pref_token", sealed);
    ASSERT_TRUE(prefs.Save());
    const auto stored = Engine::Files::Read(folder / "preferences.json");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find("SECRET"), std::string::npos);
    EXPECT_EQ(store.Open(prefs.GetString("release_pref_token")), secret);
}

} // namespace
