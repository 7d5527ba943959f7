#pragma once

#include "foundation/types/SocialNetwork.h"
#include "foundation/types/SystemLanguage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Preferences;
class KeyStore;
} // namespace Engine

namespace Game::Utils
{

/// The one table of keys the game keeps in the device preference store, with a typed getter and setter each:
/// the account identities, the chat password, the connected networks, the inviter, the two change journals, the
/// time of the last sync and the player's settings. Every setter but the two journal setters saves the store at
/// once; the journal keys reach the disk with the store's next save, which also runs on pause and quit.
///
/// The account key, both access tokens and the chat password are sealed with the key store before they are
/// stored. A plain value stored earlier is still read; a sealed one that no longer opens reads as absent.
/// Without a key store, secrets are kept in memory for the run and never written.
class PlayerPrefsHelper
{
public:
    /// Points the table at a store and a key store (the key store may be null) and forgets the record of
    /// networks read from the previous store. Until called, the table uses the game's main store and no key store.
    static void Init(Engine::Preferences& store, const Engine::KeyStore* keys);
    /// Writes the stored preferences now (the hub does so on pause and quit, after its save).
    static void Flush();
    /// The device language source, a two-letter code (the engine's reading of the locale by default).
    static void SetDeviceLanguageSource(std::function<std::string()> source);

    // Key names. The getters give the platform prefix followed by the name; the setters replace the name.
    static std::string Login();
    static std::string Key();
    static std::string Token();
    static std::string Language();
    static std::string VesknetLogin();
    static std::string VesknetToken();
    static std::string VesknetEmail();
    static std::string ChatPassword();
    static std::string SocialNetworks();
    static std::string Inviter();
    static std::string BlocksToSave();
    static std::string OldBlocksToSave();
    static void SetLoginName(std::string name);
    static void SetKeyName(std::string name);
    static void SetTokenName(std::string name);
    static void SetLanguageName(std::string name);

    static std::optional<std::string> GetLogin();
    static void SetLogin(std::string_view login);
    static bool HasLogin();
    static std::optional<std::string> GetKey();
    static void SetKey(std::string_view key);
    static std::optional<std::string> GetToken();
    static void SetToken(std::string_view token);
    static std::optional<std::string> GetVesknetLogin();
    static void SetVesknetLogin(std::string_view login);
    static bool HasVesknetLogin();
    static std::optional<std::string> GetVesknetToken();
    static void SetVesknetToken(std::string_view token);
    static std::optional<std::string> GetVesknetEmail();
    static void SetVesknetEmail(std::string_view mail);
    static std::optional<std::string> GetChatPassword();
    static void SetChatPassword(std::string_view pswrd);

    /// An empty inviter deletes the key.
    static std::optional<std::string> GetInviter();
    static void SetInviter(std::string_view inviter);
    static bool HasInviter();

    static bool IsSocialConnected(SocialNetwork network);
    static void SetSocialConnected(SocialNetwork network, bool connected);

    /// An empty text deletes the key. These two do not save.
    static std::optional<std::string> GetBlocksToSave();
    static void SetBlocksToSave(std::string_view blocks);
    static std::optional<std::string> GetOldBlocksToSave();
    static void SetOldBlocksToSave(std::string_view blocks);

    /// The stored language, or the device's (English when it names none), stored at the first call. A stored
    /// name that is no language reads as SystemLanguage::Unknown.
    static SystemLanguage GetLanguage();
    static void SetLanguage(SystemLanguage language);
    /// "EN", "RU", "PT" or "ES".
    static std::string GetLanguageShort();

    static std::int64_t GetLastSync();
    static void SetLastSync(std::int64_t time);
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static float GetSoundsVolume();
    static void SetSoundsVolume(float volume);
    static bool GetAnimations();
    static void SetAnimations(bool animate);
    static bool GetHighQuality();
    static void SetHighQuality(bool high);
    static bool GetAutoCast();
    static void SetAutoCast(bool autocast);
    static int GetPlaySpeed();
    static void SetPlaySpeed(int speed);
    static bool IsChatHistoryEnabled();
    static void SetChatHistoryEnabled(bool enabled);
    static bool HaveReviewRequested();
    static void SetReviewRequested();
    static std::string GetLastLocation();
    static void SetLastLocation(std::string_view location);

    /// A flag is true only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);
    /// A 64-bit integer kept as decimal text; text that does not read gives the fallback.
    static std::int64_t GetLong(std::string_view name, std::int64_t fallback);
    static void SetLong(std::string_view name, std::int64_t value);

    /// Deletes the account part of the table (settings of the old account, identities, secrets, networks and
    /// journals) and forgets the networks record in memory too. Volumes, effects, quality, chat history, review,
    /// the last sync and the inviter stay.
    static void ClearPrefs();
    /// Moves the language, key, login and token keys to their pre-release names for the rest of the run; stored
    /// values are not copied.
    static void SwitchToPreRelease();
};

} // namespace Game::Utils
