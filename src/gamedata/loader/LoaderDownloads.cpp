// The loader's downloads: the versions list, the newer lists, and the language switch.
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/loader/LoaderDownload.h"

#include <nlohmann/json.hpp>

namespace Game::Network
{

using Utils::Json::JsonFileSaver;

namespace
{
// Asks HTTP caches on the way not to answer with a stored copy: an old versions list served from
// one would make the comparison in VersionsArrived miss newer lists.
const IContentTransport::Headers NO_CACHE_HEADERS = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                                     {"Pragma", "no-cache"}};

// The order here is the order in which VersionsArrived queues the lists, and so the order in which
// they download one after another. Versions is left out because its arrival is what fills the
// queue.
constexpr ListType CONTENT_LISTS[] = {ListType::Monsters, ListType::Grades, ListType::AttackLogics,
                                      ListType::Basic,    ListType::Local,  ListType::Dungeons,
                                      ListType::Quests,   ListType::Shop,   ListType::Events};

// A negative code passes, so a reply that carries no HTTP status is judged by its m_Ok alone. 204
// passes; 304 and 404 do not.
bool IsSuccessStatus(int code)
{
    return code < 0 || (code >= 200 && code < 300);
}
} // namespace

// A queued list counts even before its request exists, so the gap between two downloads of the
// chain does not read as idle.
bool Loader::IsBusy() const
{
    return m_Update || !m_Queue.empty() || !m_LanguageDownloads.empty();
}

// Fills the caller's slot, m_Update or an entry of m_LanguageDownloads, and destroys a download
// still held there. The language is fixed at this moment, because ListArrived and
// InstallLanguageFallback later compare it with the one chosen by then.
void Loader::StartDownload(ListType type, bool notifyAfterAllLoaded, std::unique_ptr<Download>& slot)
{
    slot = std::make_unique<Download>();
    Download& download = *slot;
    download.m_Type = type;
    download.m_LocalCode = GetLocal();
    download.m_Url = DownloadURL(type, download.m_LocalCode);
    download.m_NotifyAfterAllLoaded = notifyAfterAllLoaded;
    Engine::Log::Warning("LoadListFromInternet [{}] => {}", ListTypeName(type), download.m_Url);
    MetaOf(type).StartLoading();
    // Without a server or a transport the slot still gets a request object, so Update polls it
    // like the others and the failure takes the usual way through FinishDownload.
    if (m_Config.m_ContentServer.empty() || !m_Config.m_Transport)
        download.m_Request = std::make_shared<FailedContentRequest>("no content server is set");
    else
        download.m_Request = m_Config.m_Transport->Get(download.m_Url, NO_CACHE_HEADERS, m_Config.m_TimeoutSeconds);
}

// Must run only while m_Update is empty, since StartDownload would replace a running download. The
// entry leaves the queue before its fetch starts, so a list that fails is not tried again from
// here.
void Loader::StartNextQueued()
{
    if (m_Queue.empty())
        return;
    const ListType type = m_Queue.front();
    m_Queue.pop_front();
    StartDownload(type, true, m_Update);
}

// Has to be called repeatedly, as nothing here waits for a request. One call finishes at most one
// download of the chain and may start the next at once; language fetches run beside the chain and
// do not hold it up.
void Loader::Update()
{
    if (m_Update && m_Update->m_Request->IsDone())
    {
        // Taken out first: what the announcements trigger may start the next download.
        std::unique_ptr<Download> done = std::move(m_Update);
        FinishDownload(*done);
    }
    // Tested again instead of using an else: the slot may have become free just above, or an
    // announcement may already have filled it.
    if (!m_Update)
        StartNextQueued();

    // Finished entries are moved out before the first is handled. FinishDownload announces lists,
    // and a listener that switches the language would add to m_LanguageDownloads in the middle of
    // the loop.
    std::vector<std::unique_ptr<Download>> finished;
    for (auto it = m_LanguageDownloads.begin(); it != m_LanguageDownloads.end();)
    {
        if ((*it)->m_Request->IsDone())
        {
            finished.push_back(std::move(*it));
            it = m_LanguageDownloads.erase(it);
        }
        else
            ++it;
    }
    for (auto& download : finished)
        FinishDownload(*download);
}

// Each outcome passes through here. A transport error, a bad status and a body that gives no JSON
// value end in DownloadFailed; a parsed value goes on to VersionsArrived or ListArrived, which
// check whether it really is the expected list.
void Loader::FinishDownload(Download& download)
{
    const ContentReply reply = download.m_Request->Reply();
    // The reply is held as a copy, so the request can be released before the handlers run.
    download.m_Request.reset();
    const std::string_view name = ListTypeName(download.m_Type);
    const bool succeeded = reply.m_Ok && IsSuccessStatus(reply.m_ResponseCode);
    Engine::Log::Warning("LoadListFromInternet [{}] => {}", name, succeeded ? "True" : "False");
    if (!reply.m_Ok)
    {
        Engine::Log::Warning("I'm out. {} > {}, response code: {} for {}", name, reply.m_Error, reply.m_ResponseCode,
                             download.m_Url);
        DownloadFailed(download);
        return;
    }
    if (!succeeded)
    {
        // An error page is no list, even when it happens to be JSON.
        Engine::Log::Warning("I'm out. {} > HTTP status {} for {}", name, reply.m_ResponseCode, download.m_Url);
        DownloadFailed(download);
        return;
    }
    JsonValue value;
    try
    {
        value = JsonValue::parse(reply.m_Body);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("exception {}", e.what());
        // Folds a parse error into the null check below, so a body such as "<html>" and the valid
        // JSON text "null" are treated alike.
        value = nullptr;
    }
    if (value.is_null())
    {
        Engine::Log::Warning("I'm out. {} > result is empty, for {}", name, download.m_Url);
        DownloadFailed(download);
        return;
    }
    if (download.m_Type == ListType::Versions)
        VersionsArrived(value, reply.m_Body);
    else
        ListArrived(download, value);
}

// Also reached from ListArrived, when the JSON is sound but does not read as its list. When the
// versions list itself fails, nothing is queued here, so its failure starts no content download.
void Loader::DownloadFailed(Download& download)
{
    // The list in use and its cache file stay; its progress stays Loading, so it counts as not current.
    if (download.m_IsLanguageSwitch)
        InstallLanguageFallback(download.m_LocalCode);
}

// Judges the client before the lists: a client below the minimum or ahead of the server leaves
// before the new versions are installed or a download is queued. The other clients go on to the
// comparison of list versions.
void Loader::VersionsArrived(const JsonValue& value, const std::string& text)
{
    Engine::Log::Warning("ListWasLoaded [{}]: {}", ListTypeName(ListType::Versions),
                         ListMeta::ProgressName(Meta(ListType::Versions).GetProgress()));
    const ListObject obj = ParseList(ListType::Versions, value);
    const auto ver = obj.As<Versions>();
    if (!ver)
        return;

    const std::string& client = m_Config.m_ClientVersion;
    const std::string server = ver->GetPlatformVersion();
    switch (Versions::CompareVersions(client, server))
    {
    // With server 1.1.4 and minimum 1.1.0, client 1.1.2 is older but compatible and goes on to the
    // lists, while client 1.0.9 is below the minimum and stops here after the announcements.
    case -1:
    {
        const std::string minimum = ver->GetPlatformMinVersion();
        const bool below = Versions::CompareVersions(client, minimum) == -1;
        Engine::Log::Warning("===>>> new update {} with min compatible version {} {} with local {}", server, minimum,
                             below ? "is not compatible" : " is compatible", client);
        const VersionState state = below ? VersionState::NotCompatible : VersionState::Compatible;
        SetVersionInfo(server, state, true);
        if (m_EventManager)
        {
            m_EventManager->OnVersionChecked(state);
            m_EventManager->OnUpdateAvailable(!below);
        }
        if (below)
            return;
        break;
    }
    // The client is ahead, such as 1.2.0 against 1.1.4. This server's lists are not taken over,
    // and SwitchToPreRelease decides what follows.
    case 1:
        SwitchToPreRelease();
        SetVersionInfo(server, VersionState::Compatible);
        if (m_EventManager)
            m_EventManager->OnVersionChecked(VersionState::Compatible);
        return;
    default:
        SetVersionInfo(server, VersionState::Actual);
        if (m_EventManager)
            m_EventManager->OnVersionChecked(VersionState::Actual);
        break;
    }

    // Fetched before OnListLoaded replaces the list in use; read afterwards, it would be the new
    // list itself and no version would differ.
    const auto old = GetList(ListType::Versions).As<Versions>();
    MetaOf(ListType::Versions).OnListLoaded(obj, text, true);
    OnLoaded(ListType::Versions, obj);

    // The server's versions are used in memory; the cached versions file keeps the versions of the files the cache
    // really holds, and each entry rises only once its own file is written.
    Versions cached = m_CachedVersions.value_or(Versions{});
    cached.SetGeneral(*ver);
    m_CachedVersions = cached;
    WriteCache(GetFilePath(ListType::Versions), JsonFileSaver::EncObj(m_CachedVersions->ToJson()));

    const std::string local = GetLocal();
    for (ListType type : CONTENT_LISTS)
    {
        const int newVersion = ver->GetListVersion(type, local);
        if (old)
        {
            const int oldVersion = old->GetListVersion(type, local);
            Engine::Log::Warning("[{}]: {} => {}", ListTypeName(type), newVersion, oldVersion);
            // Version 3 in use against 4 on the server is cleared and queued. With 4 on both sides
            // the list is only marked as loaded, unless no object is held, in which case it is
            // fetched all the same.
            if (oldVersion < newVersion || !Meta(type).HasObject())
            {
                MetaOf(type).Clear();
                m_Queue.push_back(type);
            }
            else
                MetaOf(type).OnListLoaded();
        }
        else
        {
            // Without an earlier versions list there is nothing to compare, so each content list
            // is fetched.
            MetaOf(type).Clear();
            m_Queue.push_back(type);
        }
    }
}

void Loader::ListArrived(Download& download, const JsonValue& value)
{
    const ListType type = download.m_Type;
    Engine::Log::Warning("ListWasLoaded [{}]: {}", ListTypeName(type),
                         ListMeta::ProgressName(Meta(type).GetProgress()));
    ListObject obj = ParseList(type, value);
    if (!obj)
    {
        Engine::Log::Error("ListWasLoaded [{}]: the download does not read as its list; the list in use stays",
                           ListTypeName(type));
        DownloadFailed(download);
        return;
    }

    std::string encrypted = JsonFileSaver::EncObj(value);
    // The entry is picked by the language the download was started for, not by the current one, so
    // a late RU table cannot raise the version of EN.
    const auto versions = GetList(ListType::Versions).As<Versions>();
    const int version = versions ? versions->GetListVersion(type, download.m_LocalCode) : 0;
    if (WriteCache(FileName(type, download.m_LocalCode), encrypted))
        RaiseCachedVersion(type, download.m_LocalCode, version);

    // Installing a late table would turn the texts back to a language the player has left. Its
    // file is already written under its own language code, so the work is not lost.
    if (type == ListType::Local && download.m_LocalCode != GetLocal())
    {
        Engine::Log::Warning("ListWasLoaded [{}]: the table of {} came after {} was chosen; cached only",
                             ListTypeName(type), download.m_LocalCode, GetLocal());
        return;
    }
    MetaOf(type).OnListLoaded(obj, std::move(encrypted), true);
    OnLoaded(type, obj);
    // Downloads from the queue carry the flag and those of a language switch do not. The check
    // comes after OnListLoaded, so this list's new state is already in place.
    if (download.m_NotifyAfterAllLoaded && HasAllLoaded(true))
        OnAllLoaded();
}

void Loader::RaiseCachedVersion(ListType type, const std::string& localCode, int version)
{
    // Starts from empty tables when no versions were cached, so lists not yet raised read as
    // version 0.
    if (!m_CachedVersions)
        m_CachedVersions = Versions{};
    m_CachedVersions->SetListVersion(type, localCode, version);
    WriteCache(GetFilePath(ListType::Versions), JsonFileSaver::EncObj(m_CachedVersions->ToJson()));
}

// Neither load below is given a language code, so the guard must come first: it makes sure that
// the current language is still the one whose download failed.
void Loader::InstallLanguageFallback(const std::string& localCode)
{
    if (localCode != GetLocal())
        return; // another language was chosen meanwhile; its own switch installs its table
    ListObject obj = LoadList(ListType::Local);
    if (!obj)
        obj = LoadListFromResources(ListType::Local);
    if (!obj)
    {
        Engine::Log::Error("OnLanguageChanged: no table for {} in the cache or the built-in lists", localCode);
        return;
    }
    MetaOf(ListType::Local).OnListLoaded(std::move(obj), true);
    // The object was moved away in the line above, so the announcement takes the installed list
    // from GetList.
    OnLoaded(ListType::Local, GetList(ListType::Local));
}

// The new code is set before StartDownload, which asks GetLocal for the language. Fetches of
// earlier switches are not cancelled; when they end, the language checks in ListArrived and
// InstallLanguageFallback keep their tables from being installed.
void Loader::OnLanguageChanged(SystemLanguage lng)
{
    Engine::Log::Error("OnLanguageChanged: {}", Utils::ToStringCached(lng));
    m_Localization = std::string(GameLanguageCode(lng));
    // An empty slot goes in first because StartDownload fills it by reference. It must not stay
    // empty, since Update dereferences each entry.
    m_LanguageDownloads.push_back(nullptr);
    StartDownload(ListType::Local, false, m_LanguageDownloads.back());
    // The Download exists only after StartDownload. Setting the flag here is early enough even for
    // a request that failed at once, because results are looked at only in Update.
    m_LanguageDownloads.back()->m_IsLanguageSwitch = true;
}

} // namespace Game::Network
