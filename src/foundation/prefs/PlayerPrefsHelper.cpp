/*
 * Reads and writes the game's device preferences through one static State, which holds the store,
 * the optional key store, the current key names and the secrets kept in memory. Plain account
 * values pass through GetText and SetText, secrets through GetSecret and SetSecret, and settings
 * mostly use the store's typed calls directly. Account key names are put together at each call, so
 * a renamed key takes effect at once. Init has to come before the first access when a store other
 * than the main one, or a key store, is wanted.
 */
#include "foundation/prefs/PlayerPrefsHelper.h"

#include "engine/core/Log.h"
#include "engine/system/KeyStore.h"
#include "engine/system/Language.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/NetworksInfo.h"
#include "foundation/util/EnumHelper.h"

#include <charconv>
#include <unordered_map>

namespace Game::Utils
{

namespace
{

/// Stands before every account, identity and journal key; empty on this platform.
constexpr std::string_view PREF_PLATFORM = "";

// These names go to the store as they stand, without Prefixed. Changing one leaves the value saved
// under the old name unread.
constexpr std::string_view AUTO_CAST = "AutoCast";
constexpr std::string_view PLAY_SPEED = "PlaySpeed";
constexpr std::string_view LAST_LOCATION = "LastLocation";
constexpr std::string_view LAST_SYNC = "LastSync";
constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
constexpr std::string_view SOUNDS_VOLUME = "SoundsVolume";
constexpr std::string_view ANIMATE_EFFECTS = "AnimateEffects";
constexpr std::string_view HIGH_QUALITY = "HighQuality";
constexpr std::string_view CHAT_HISTORY = "ChatHistory";
constexpr std::string_view REVIEW_REQUEST = "ReviewRequest";

struct State
{
    // Neither pointer is owned: what Init receives must outlive the later calls. A null store
    // means the main one.
    Engine::Preferences* store = nullptr;
    const Engine::KeyStore* keys = nullptr;
    // Names without the platform prefix. Login, key, token and language can be replaced at run
    // time; the others have no setter.
    std::string login = "release_pref_login";
    std::string key = "release_pref_key";
    std::string token = "release_pref_token";
    std::string language = "release_pref_language";
    std::string vesknetLogin = "release_pref_vesknet_login";
    std::string vesknetToken = "release_pref_vesknet_token";
    std::string vesknetEmail = "release_pref_vesknet_email";
    std::string chatPassword = "release_pref_chatpswrd";
    std::string socials = "release_pref_socials";
    std::string inviter = "release_pref_inviter";
    std::string blocks = "release_pref_blocks_to_save";
    std::string oldBlocks = "release_pref_old_blocks_to_save";
    // Empty until Networks() first needs it. Init empties it again so that the record is read from
    // the new store.
    std::optional<Game::Main::NetworksInfo> networks;
    std::function<std::string()> deviceLanguage = [] { return Engine::DeviceLanguage(); };
    /// Secrets of this run when there is no key store: they never reach the file.
    std::unordered_map<std::string, std::string> unsealed;
    // Limits the warning to one per run; Init does not reset it.
    bool warnedNoKeys = false;
};

// The local static is built at the first call, so use during start-up does not depend on the
// initialisation order of source files.
State& S()
{
    static State state;
    return state;
}

Engine::Preferences& Store()
{
    return S().store ? *S().store : Engine::Preferences::Main();
}

std::string Prefixed(const std::string& name)
{
    return std::string(PREF_PLATFORM) + name;
}

// A failed save is logged and not reported to the caller, so the setters return normally either
// way.
void Save()
{
    if (const auto status = Store().Save(); !status)
        Engine::Log::Error("The preferences could not be saved: {}", status.error);
}

// Keeps a missing key apart from a stored empty text: the first gives nullopt, the second an empty
// string.
std::optional<std::string> GetText(const std::string& key)
{
    if (!Store().HasKey(key))
        return std::nullopt;
    return Store().GetString(key);
}

void SetText(const std::string& key, std::string_view value)
{
    Store().SetString(key, value);
    Save();
}

// Does not save, which lets a caller delete several keys and write the store once.
void DeleteKey(std::string_view key)
{
    if (Store().HasKey(key))
        Store().DeleteKey(key);
}

// Looks in memory first, then in the store. A stored value that is not sealed is returned as it
// is, with or without a key store.
std::optional<std::string> GetSecret(const std::string& key)
{
    State& s = S();
    if (const auto it = s.unsealed.find(key); it != s.unsealed.end())
        return it->second;
    const auto stored = GetText(key);
    if (!stored || !Engine::KeyStore::IsSealed(*stored))
        return stored; // absent, or a plain value from before sealing
    // Without a key store a sealed text cannot be opened, so it counts as absent and is not passed
    // on as if it were the secret.
    if (!s.keys)
        return std::nullopt;
    return s.keys->Open(*stored);
}

// Seals and stores the value when there is a key store, otherwise keeps it in memory. An empty
// value is not a deletion here, unlike in SetOrDelete.
void SetSecret(const std::string& key, std::string_view value)
{
    State& s = S();
    if (s.keys)
    {
        // GetSecret prefers the memory copy, so one left here would hide the newly sealed value.
        s.unsealed.erase(key);
        SetText(key, s.keys->Seal(value));
        return;
    }
    if (!s.warnedNoKeys)
    {
        Engine::Log::Warning("No key store: account secrets are kept for this run only");
        s.warnedNoKeys = true;
    }
    s.unsealed[key] = std::string(value);
    DeleteKey(key); // never leave an older plain value behind
    Save();
}

// Reads the stored record once and then serves the copy in memory. The reference points into
// State, so it must not be held across Init or ClearPrefs, which replace the object.
Game::Main::NetworksInfo& Networks()
{
    State& s = S();
    if (!s.networks)
        s.networks.emplace(GetText(PlayerPrefsHelper::SocialNetworks()).value_or(""));
    return *s.networks;
}

bool HasText(const std::optional<std::string>& value)
{
    return value && !value->empty();
}

// With save false the change waits for the next save of the store, whichever setter causes it.
void SetOrDelete(const std::string& key, std::string_view value, bool save)
{
    if (value.empty())
        DeleteKey(key);
    else
        Store().SetString(key, value);
    if (save)
        Save();
}

} // namespace

void PlayerPrefsHelper::Flush()
{
    Store().Save();
}

// Drops both the networks copy and the unsealed secrets, since either would otherwise answer for
// the new store with the old one's data. Replaced key names are kept.
void PlayerPrefsHelper::Init(Engine::Preferences& store, const Engine::KeyStore* keys)
{
    State& s = S();
    s.store = &store;
    s.keys = keys;
    s.networks.reset();
    s.unsealed.clear();
}

void PlayerPrefsHelper::SetDeviceLanguageSource(std::function<std::string()> source)
{
    S().deviceLanguage = std::move(source);
}

std::string PlayerPrefsHelper::Login()
{
    return Prefixed(S().login);
}
std::string PlayerPrefsHelper::Key()
{
    return Prefixed(S().key);
}
std::string PlayerPrefsHelper::Token()
{
    return Prefixed(S().token);
}
std::string PlayerPrefsHelper::Language()
{
    return Prefixed(S().language);
}
std::string PlayerPrefsHelper::VesknetLogin()
{
    return Prefixed(S().vesknetLogin);
}
std::string PlayerPrefsHelper::VesknetToken()
{
    return Prefixed(S().vesknetToken);
}
std::string PlayerPrefsHelper::VesknetEmail()
{
    return Prefixed(S().vesknetEmail);
}
std::string PlayerPrefsHelper::ChatPassword()
{
    return Prefixed(S().chatPassword);
}
std::string PlayerPrefsHelper::SocialNetworks()
{
    return Prefixed(S().socials);
}
std::string PlayerPrefsHelper::Inviter()
{
    return Prefixed(S().inviter);
}
std::string PlayerPrefsHelper::BlocksToSave()
{
    return Prefixed(S().blocks);
}
std::string PlayerPrefsHelper::OldBlocksToSave()
{
    return Prefixed(S().oldBlocks);
}
// Replaces only the name. A value under the old name stays where it is, and an unsealed secret is
// filed by its full key, so it too stops being found.
void PlayerPrefsHelper::SetLoginName(std::string name)
{
    S().login = std::move(name);
}
void PlayerPrefsHelper::SetKeyName(std::string name)
{
    S().key = std::move(name);
}
void PlayerPrefsHelper::SetTokenName(std::string name)
{
    S().token = std::move(name);
}
void PlayerPrefsHelper::SetLanguageName(std::string name)
{
    S().language = std::move(name);
}

std::optional<std::string> PlayerPrefsHelper::GetLogin()
{
    return GetText(Login());
}
void PlayerPrefsHelper::SetLogin(std::string_view login)
{
    SetText(Login(), login);
}
// A login stored as empty text counts as no login.
bool PlayerPrefsHelper::HasLogin()
{
    return HasText(GetLogin());
}
std::optional<std::string> PlayerPrefsHelper::GetKey()
{
    return GetSecret(Key());
}
void PlayerPrefsHelper::SetKey(std::string_view key)
{
    SetSecret(Key(), key);
}
std::optional<std::string> PlayerPrefsHelper::GetToken()
{
    return GetSecret(Token());
}
void PlayerPrefsHelper::SetToken(std::string_view token)
{
    SetSecret(Token(), token);
}
std::optional<std::string> PlayerPrefsHelper::GetVesknetLogin()
{
    return GetText(VesknetLogin());
}
void PlayerPrefsHelper::SetVesknetLogin(std::string_view login)
{
    SetText(VesknetLogin(), login);
}
bool PlayerPrefsHelper::HasVesknetLogin()
{
    return HasText(GetVesknetLogin());
}
std::optional<std::string> PlayerPrefsHelper::GetVesknetToken()
{
    return GetSecret(VesknetToken());
}
void PlayerPrefsHelper::SetVesknetToken(std::string_view token)
{
    SetSecret(VesknetToken(), token);
}
std::optional<std::string> PlayerPrefsHelper::GetVesknetEmail()
{
    return GetText(VesknetEmail());
}
void PlayerPrefsHelper::SetVesknetEmail(std::string_view mail)
{
    SetText(VesknetEmail(), mail);
}
std::optional<std::string> PlayerPrefsHelper::GetChatPassword()
{
    return GetSecret(ChatPassword());
}
void PlayerPrefsHelper::SetChatPassword(std::string_view pswrd)
{
    SetSecret(ChatPassword(), pswrd);
}

std::optional<std::string> PlayerPrefsHelper::GetInviter()
{
    return GetText(Inviter());
}
void PlayerPrefsHelper::SetInviter(std::string_view inviter)
{
    SetOrDelete(Inviter(), inviter, true);
}
bool PlayerPrefsHelper::HasInviter()
{
    return HasText(GetInviter());
}

bool PlayerPrefsHelper::IsSocialConnected(SocialNetwork network)
{
    return Networks().IsSocialConnected(network);
}
void PlayerPrefsHelper::SetSocialConnected(SocialNetwork network, bool connected)
{
    Networks().SetSocialConnected(network, connected);
    // The whole record is written each time. Networks() has loaded the stored entries before the
    // change, so the other networks are kept.
    SetText(SocialNetworks(), Networks().Serialize());
}

std::optional<std::string> PlayerPrefsHelper::GetBlocksToSave()
{
    return GetText(BlocksToSave());
}
void PlayerPrefsHelper::SetBlocksToSave(std::string_view blocks)
{
    SetOrDelete(BlocksToSave(), blocks, false);
}
std::optional<std::string> PlayerPrefsHelper::GetOldBlocksToSave()
{
    return GetText(OldBlocksToSave());
}
void PlayerPrefsHelper::SetOldBlocksToSave(std::string_view blocks)
{
    SetOrDelete(OldBlocksToSave(), blocks, false);
}

// This getter can write: with nothing stored, it saves the device's language, and later changes of
// the device language no longer matter.
SystemLanguage PlayerPrefsHelper::GetLanguage()
{
    if (const auto stored = GetText(Language()))
        return EnumHelper::ParseEnum<SystemLanguage>(*stored);
    // The source may have been set to an empty function, and calling that would throw, hence the
    // test.
    SystemLanguage device = SystemLanguageFromCode(S().deviceLanguage ? S().deviceLanguage() : std::string());
    if (device == SystemLanguage::Unknown)
        device = SystemLanguage::English;
    SetLanguage(device);
    return device;
}
void PlayerPrefsHelper::SetLanguage(SystemLanguage language)
{
    SetText(Language(), ToStringCached(language));
}
std::string PlayerPrefsHelper::GetLanguageShort()
{
    return std::string(GameLanguageCode(GetLanguage()));
}

std::int64_t PlayerPrefsHelper::GetLastSync()
{
    return GetLong(LAST_SYNC, 0);
}
void PlayerPrefsHelper::SetLastSync(std::int64_t time)
{
    SetLong(LAST_SYNC, time);
}
float PlayerPrefsHelper::GetMusicVolume()
{
    return Store().GetFloat(MUSIC_VOLUME, 0.3f);
}
void PlayerPrefsHelper::SetMusicVolume(float volume)
{
    Store().SetFloat(MUSIC_VOLUME, volume);
    Save();
}
float PlayerPrefsHelper::GetSoundsVolume()
{
    return Store().GetFloat(SOUNDS_VOLUME, 1.0f);
}
void PlayerPrefsHelper::SetSoundsVolume(float volume)
{
    Store().SetFloat(SOUNDS_VOLUME, volume);
    Save();
}
bool PlayerPrefsHelper::GetAnimations()
{
    return GetBool(ANIMATE_EFFECTS, true);
}
void PlayerPrefsHelper::SetAnimations(bool animate)
{
    SetBool(ANIMATE_EFFECTS, animate);
}
bool PlayerPrefsHelper::GetHighQuality()
{
    return GetBool(HIGH_QUALITY, false);
}
void PlayerPrefsHelper::SetHighQuality(bool high)
{
    SetBool(HIGH_QUALITY, high);
}
bool PlayerPrefsHelper::GetAutoCast()
{
    return GetBool(AUTO_CAST, false);
}
void PlayerPrefsHelper::SetAutoCast(bool autocast)
{
    SetBool(AUTO_CAST, autocast);
}
int PlayerPrefsHelper::GetPlaySpeed()
{
    return Store().GetInt(PLAY_SPEED, 0);
}
void PlayerPrefsHelper::SetPlaySpeed(int speed)
{
    Store().SetInt(PLAY_SPEED, speed);
    Save();
}
bool PlayerPrefsHelper::IsChatHistoryEnabled()
{
    return GetBool(CHAT_HISTORY, true);
}
void PlayerPrefsHelper::SetChatHistoryEnabled(bool enabled)
{
    SetBool(CHAT_HISTORY, enabled);
}
bool PlayerPrefsHelper::HaveReviewRequested()
{
    // Any non-zero number counts as requested, whereas GetBool would read a stored 2 as false.
    return Store().GetInt(REVIEW_REQUEST, 0) != 0;
}
void PlayerPrefsHelper::SetReviewRequested()
{
    Store().SetInt(REVIEW_REQUEST, 1);
    Save();
}
std::string PlayerPrefsHelper::GetLastLocation()
{
    // A missing location reads as empty text, not as nullopt as the account getters do.
    return Store().GetString(LAST_LOCATION, "");
}
void PlayerPrefsHelper::SetLastLocation(std::string_view location)
{
    SetText(std::string(LAST_LOCATION), location);
}

// The fallback applies only to a missing key: a stored 2 reads as false even when the fallback is
// true.
bool PlayerPrefsHelper::GetBool(std::string_view key, bool fallback)
{
    return Store().GetInt(key, fallback ? 1 : 0) == 1;
}
void PlayerPrefsHelper::SetBool(std::string_view key, bool value)
{
    Store().SetInt(key, value ? 1 : 0);
    Save();
}
std::int64_t PlayerPrefsHelper::GetLong(std::string_view name, std::int64_t fallback)
{
    if (!Store().HasKey(name))
        return fallback;
    const std::string text = Store().GetString(name);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "1700" gives 1700, while "17x" or a value too large for
    // 64 bits gives the fallback.
    return ec == std::errc() && ptr == end && !text.empty() ? value : fallback;
}
void PlayerPrefsHelper::SetLong(std::string_view name, std::int64_t value)
{
    Store().SetString(name, std::to_string(value));
    Save();
}

void PlayerPrefsHelper::ClearPrefs()
{
    // The account keys are built from the names in force now, so after SwitchToPreRelease the
    // pre-release values are deleted and the release ones stay.
    const std::string keys[] = {
        std::string(AUTO_CAST),
        std::string(PLAY_SPEED),
        std::string(LAST_LOCATION),
        Language(),
        Key(),
        Login(),
        Token(),
        VesknetEmail(),
        VesknetLogin(),
        VesknetToken(),
        ChatPassword(),
        SocialNetworks(),
        OldBlocksToSave(),
        BlocksToSave(),
    };
    for (const std::string& key : keys)
    {
        DeleteKey(key);
        // Without a key store the secrets live only here; left in place, GetSecret would still
        // return the old account's token.
        S().unsealed.erase(key);
    }
    // The old account's networks must not read as connected, nor be written back by the next change.
    S().networks.emplace();
    // One save covers all the deletions above.
    Save();
}

// The other names do not change, so the chat password, networks, inviter and journals are shared
// with the release keys. Anything read before this call came from the release names.
void PlayerPrefsHelper::SwitchToPreRelease()
{
    SetLanguageName("pre_release_pref_language");
    SetKeyName("pre_release_pref_key");
    SetLoginName("pre_release_pref_login");
    SetTokenName("pre_release_pref_token");
}

} // namespace Game::Utils
