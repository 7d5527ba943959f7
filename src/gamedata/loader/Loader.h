#pragma once

#include "foundation/types/SystemLanguage.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gamedata/loader/ContentTransport.h"
#include "gamedata/loader/ILoaderEvents.h"
#include "gamedata/loader/ListMeta.h"
#include "gamedata/loader/ListReaders.h"
#include "gamedata/loader/Versions.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Main
{
class EventManager;
}

namespace Game::Network
{

/// The key and vector of the settings do not open the built-in lists: a start-up error, raised before the cache is
/// read or written.
class ListKeyError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct LoaderConfig
{
    /// The client version sent with downloads and compared with the server's.
    std::string m_ClientVersion = "1.1.4";
    /// Root address of the content server; empty means unset, and then nothing is ever fetched.
    std::string m_ContentServer;
    /// The device cache folder (the application's data folder).
    std::string m_CacheFolder;
    std::shared_ptr<const IBuiltInLists> m_BuiltIn;
    /// May be null: every request then fails at once.
    std::shared_ptr<IContentTransport> m_Transport;
    /// The stored language preference, asked when the loader needs a language code for the first time; the
    /// preference table's when empty.
    std::function<SystemLanguage()> m_StoredLanguage;
    float m_TimeoutSeconds = 15.0f;
    /// The source folder of the built-in lists, for the tool operations only.
    std::string m_ResourcesFolder;
};

/// Owns the ten game-data lists. At start it makes a whole set available at once, from the device cache when it is
/// complete and not older than the built-in copies, else from the built-in copies; then it fetches the versions list
/// and, one after another, every list the server has newer. Every list that becomes available is announced, and the
/// whole set whenever it is complete. Downloads arrive as plain JSON and are cached encrypted.
///
/// The hub calls LoadAll once and Update once a frame; a download's outcome is handled in Update, never inside the
/// call that started it (so a language switch without a host installs its fallback after the switch's raise).
class Loader
{
public:
    using ListType = Network::ListType;
    using VersionState = Network::VersionState;

    static constexpr const char* RESOURCES_DIR = "Lists";
    static constexpr const char* DICTIONARY_PATH = "dictionary/release/";
    static constexpr const char* LOCAL_PATH = "locals/release/";
    static constexpr const char* DOMEN_PATH = "/public/upload/";
    static constexpr const char* STORE_PAGE = "market://details?id=com.brisklow.ov";

    /// Announces on the bus and hears its language-chosen event for as long as it lives.
    Loader(Game::Main::EventManager* em, LoaderConfig config, ListReaders readers);
    /// Announces to events (may be null).
    Loader(ILoaderEvents* events, LoaderConfig config, ListReaders readers);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    /// Start-up: checks the key (throws ListKeyError), chooses the local set, announces it, and starts fetching the
    /// versions list.
    void LoadAll();
    /// Advances the downloads; once a frame.
    void Update();
    /// A download runs or waits.
    bool IsBusy() const;

    ListObject GetList(ListType type) const { return Meta(type).GetObject(); }
    const ListMeta& Meta(ListType type) const { return m_AllDics[static_cast<std::size_t>(type)]; }
    bool IsLoaded(ListType type) const;
    /// Every list above Loading (withCheck false) or at OkWithVersionCheck (withCheck true).
    bool HasAllLoaded(bool withCheck) const;
    /// The list's version in the versions list now in use; 0 without one.
    int GetListVersion(ListType type) const;
    /// The language code in use; the stored preference's code until a language is chosen.
    std::string GetLocal() const;

    std::string GetFilePath(ListType type) const;
    std::string GetFilePathFromResources(ListType type) const;
    std::string GetDownloadURL(ListType type) const;

    /// The language switch: heard on the language-chosen event.
    void OnLanguageChanged(SystemLanguage lng);

    static VersionState State() { return s_State; }
    static const std::optional<std::string>& Version() { return s_Version; }
    /// serverNewer: the server's version is above this client's (Compatible alone also covers a newer client).
    static void SetVersionInfo(std::optional<std::string> version, VersionState state, bool serverNewer = false);
    static bool IsServerNewer() { return s_ServerNewer; }
    /// Opens the store page through the given opener (the platform's link opener).
    static void GoToMarket(const std::function<void(const std::string&)>& open) { open(STORE_PAGE); }
    static void SwitchToPreRelease();

    // Tool operations on the source folder of the built-in lists (m_ResourcesFolder of the config); the running
    // game uses none of them.
    /// Every one of the ten built-in copies parses.
    bool HasAllInResources();
    /// CheckDic for the types 1 to 9, stopping at the first that fails; true when all nine load.
    bool CheckDics();
    /// The source file of a list parses as that list.
    bool CheckDicInResources(ListType type);
    /// The built-in text resource of a list.
    std::optional<std::string> LoadFromResources(ListType type) const;
    /// The source folder + "Localization_" + code.
    std::string GetFilePathForLocalFromResources(const std::string& local) const;
    /// The source file of a list: the source folder + its file name + ".txt".
    std::string GetFilePathFromResourcesToSave(ListType type) const;
    /// Whether that language's source file exists.
    bool CheckLocalInResources(const std::string& local) const;
    /// The source file of a list read as T; null when it is missing or does not read as T.
    template <class T>
    std::shared_ptr<const T> GetDicFromResources(ListType type)
    {
        return ReadSourceFile(type).template As<T>();
    }

private:
    struct Download;

    ListMeta& MetaOf(ListType type) { return m_AllDics[static_cast<std::size_t>(type)]; }
    std::string CachePath(const std::string& fileName) const;
    std::string FileName(ListType type, const std::string& localCode) const;
    std::string DownloadURL(ListType type, const std::string& localCode) const;

    ListObject ReadSourceFile(ListType type);
    void CheckKey();
    void CheckLocal();
    bool CheckDic(ListType type);
    void CopyAllDicsFromResources();
    ListObject LoadList(ListType type);
    ListObject LoadListFromResources(ListType type);
    std::optional<std::string> GetFromResources(ListType type, const std::string& localCode) const;
    ListObject ParseList(ListType type, const std::string& encrypted, const std::string& source);
    ListObject ParseList(ListType type, const JsonValue& value);

    void StartDownload(ListType type, bool notifyAfterAllLoaded, std::unique_ptr<Download>& slot);
    void StartNextQueued();
    void FinishDownload(Download& download);
    void DownloadFailed(Download& download);
    void VersionsArrived(const JsonValue& value, const std::string& text);
    void ListArrived(Download& download, const JsonValue& value);
    void InstallLanguageFallback(const std::string& localCode);
    bool WriteCache(const std::string& fileName, const std::string& encrypted);
    void RaiseCachedVersion(ListType type, const std::string& localCode, int version);

    void OnLoaded(ListType type, const ListObject& obj);
    void OnAllLoaded();

    Game::Main::EventManager* m_Bus = nullptr;
    std::unique_ptr<ILoaderEvents> m_BusEvents;
    ILoaderEvents* m_EventManager;
    LoaderConfig m_Config;
    ListReaders m_Readers;
    std::array<ListMeta, LIST_COUNT> m_AllDics;
    mutable std::string m_Localization;
    /// The versions of the lists as they stand in the cache files; its file is rewritten after each list file.
    std::optional<Versions> m_CachedVersions;

    std::unique_ptr<Download> m_Update;
    std::deque<ListType> m_Queue;
    std::vector<std::unique_ptr<Download>> m_LanguageDownloads;

    static VersionState s_State;
    static std::optional<std::string> s_Version;
    static inline bool s_ServerNewer = false;
};

} // namespace Game::Network
