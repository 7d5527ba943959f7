#include "gamedata/loader/Loader.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/loader/BusLoaderEvents.h"
#include "gamedata/loader/LoaderDownload.h"

#include <nlohmann/json.hpp>

namespace Game::Network
{

using Utils::Json::JsonFileSaver;

VersionState Loader::s_State = VersionState::None;
std::optional<std::string> Loader::s_Version;

namespace
{
struct ListColumns
{
    const char* downloadPath;
    const char* fileName;
};
// By list type. The language table's path and name are completed with the language code.
constexpr std::array<ListColumns, LIST_COUNT> LIST_COLUMNS = {{
    {"main/versions", "VersionsList"},
    {"monsters/monsters", "MonstersList"},
    {"grades/grades", "GradesList"},
    {"attacklogics/attacklogics", "AttackLogicsList"},
    {"basic/basic", "BasicList"},
    {"Localization_", "Localization_"},
    {"dungeons/dungeons", "DungeonsList"},
    {"quests/quests", "QuestsList"},
    {"shop/shop", "Shop"},
    {"events/events", "Events"},
}};

const ListColumns& Columns(ListType type)
{
    return LIST_COLUMNS[static_cast<std::size_t>(type)];
}

constexpr ListType CONTENT_LISTS[] = {ListType::Monsters, ListType::Grades, ListType::AttackLogics,
                                      ListType::Basic,    ListType::Local,  ListType::Dungeons,
                                      ListType::Quests,   ListType::Shop,   ListType::Events};

constexpr SystemLanguage GAME_LANGUAGES[] = {SystemLanguage::English, SystemLanguage::Russian,
                                             SystemLanguage::Portuguese, SystemLanguage::Spanish};

std::optional<Versions> AsVersions(const ListObject& obj)
{
    if (auto versions = obj.As<Versions>())
        return *versions;
    return std::nullopt;
}
} // namespace

Loader::Loader(ILoaderEvents* events, LoaderConfig config, ListReaders readers)
    : m_EventManager(events), m_Config(std::move(config)), m_Readers(std::move(readers))
{
}

Loader::Loader(Game::Main::EventManager* em, LoaderConfig config, ListReaders readers)
    : Loader(static_cast<ILoaderEvents*>(nullptr), std::move(config), std::move(readers))
{
    if (!em)
        return;
    m_Bus = em;
    m_BusEvents = std::make_unique<BusLoaderEvents>(*em);
    m_EventManager = m_BusEvents.get();
    em->AddLanguageChangedListener(this, [this](Engine::Component*, SystemLanguage lng) { OnLanguageChanged(lng); });
}

Loader::~Loader()
{
    if (m_Bus)
        m_Bus->RemoveLanguageChangedListener(this);
    if (m_Update && m_Update->m_Request)
        m_Update->m_Request->Abort();
    for (auto& download : m_LanguageDownloads)
        if (download->m_Request)
            download->m_Request->Abort();
}

bool Loader::IsLoaded(ListType type) const
{
    const auto& meta = Meta(type);
    return meta.GetProgress() >= ListMeta::LoadingProgress::Ok && meta.HasObject();
}

bool Loader::HasAllLoaded(bool withCheck) const
{
    for (const auto& meta : m_AllDics)
    {
        if (withCheck ? meta.GetProgress() != ListMeta::LoadingProgress::OkWithVersionCheck
                      : meta.GetProgress() <= ListMeta::LoadingProgress::Loading)
            return false;
    }
    return true;
}

int Loader::GetListVersion(ListType type) const
{
    const auto versions = GetList(ListType::Versions).As<Versions>();
    return versions ? versions->GetListVersion(type, GetLocal()) : 0;
}

std::string Loader::GetLocal() const
{
    if (m_Localization.empty())
        m_Localization = GameLanguageCode(m_Config.m_StoredLanguage ? m_Config.m_StoredLanguage()
                                                                    : Utils::PlayerPrefsHelper::GetLanguage());
    return m_Localization;
}

std::string Loader::FileName(ListType type, const std::string& localCode) const
{
    std::string name = Columns(type).fileName;
    if (type == ListType::Local)
        name += localCode;
    return name;
}

std::string Loader::GetFilePath(ListType type) const
{
    return FileName(type, GetLocal());
}

std::string Loader::GetFilePathFromResources(ListType type) const
{
    return std::string(RESOURCES_DIR) + "/" + GetFilePath(type);
}

std::string Loader::CachePath(const std::string& fileName) const
{
    return m_Config.m_CacheFolder + "/" + fileName;
}

std::string Loader::DownloadURL(ListType type, const std::string& localCode) const
{
    const std::string domen = m_Config.m_ContentServer + DOMEN_PATH;
    const std::string query = ".json?v=" + m_Config.m_ClientVersion;
    if (type == ListType::Versions)
        return domen + DICTIONARY_PATH + Columns(type).downloadPath + query;
    const auto versions = GetList(ListType::Versions).As<Versions>();
    const std::string version = std::to_string(versions ? versions->GetListVersion(type, localCode) : 0);
    if (type == ListType::Local)
        return domen + LOCAL_PATH + Columns(type).downloadPath + localCode + "_v" + version + query;
    return domen + DICTIONARY_PATH + Columns(type).downloadPath + "_v" + version + query;
}

std::string Loader::GetDownloadURL(ListType type) const
{
    return DownloadURL(type, GetLocal());
}

void Loader::SetVersionInfo(std::optional<std::string> version, VersionState state, bool serverNewer)
{
    s_ServerNewer = serverNewer;
    s_Version = std::move(version);
    s_State = state;
}

void Loader::SwitchToPreRelease()
{
    Engine::Log::Error("SwitchToPreRelease");
}

void Loader::OnLoaded(ListType type, const ListObject& obj)
{
    if (!m_EventManager)
    {
        Engine::Log::Error("m_EventManager is null");
        return;
    }
    m_EventManager->OnListLoaded(type, obj);
}

void Loader::OnAllLoaded()
{
    if (m_EventManager)
        m_EventManager->OnListsLoaded();
}

// ---- Reading lists ----

std::optional<std::string> Loader::GetFromResources(ListType type, const std::string& localCode) const
{
    if (!m_Config.m_BuiltIn)
        return std::nullopt;
    return m_Config.m_BuiltIn->Read(std::string(RESOURCES_DIR) + "/" + FileName(type, localCode));
}

ListObject Loader::ParseList(ListType type, const JsonValue& value)
{
    try
    {
        if (type < ListType::Versions || type >= ListType::Count)
            throw std::out_of_range("unknown list type");
        const ListReader& reader = m_Readers[type];
        if (!reader)
            throw std::runtime_error("no reader for this list");
        return reader(value);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("ParseList: {} Er = {}", ListTypeName(type), e.what());
        return {};
    }
}

ListObject Loader::ParseList(ListType type, const std::string& encrypted, const std::string& source)
{
    JsonValue value;
    try
    {
        value = JsonFileSaver::DecObj(encrypted);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("ParseList: {}[{}]: {}", ListTypeName(type), source, e.what());
        return {};
    }
    return ParseList(type, value);
}

ListObject Loader::LoadList(ListType type)
{
    const std::string path = CachePath(GetFilePath(type));
    std::optional<std::string> text;
    try
    {
        text = JsonFileSaver::ReadText(path);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("LoadList: {}", e.what());
    }
    if (!text)
    {
        Engine::Log::Warning("No file found [{}]: {}", ListTypeName(type), path);
        return {};
    }
    return ParseList(type, *text, path);
}

ListObject Loader::LoadListFromResources(ListType type)
{
    const auto text = GetFromResources(type, GetLocal());
    if (!text)
    {
        Engine::Log::Warning("LoadListFromResources: no file found [{}]", ListTypeName(type));
        return {};
    }
    return ParseList(type, *text, GetFilePathFromResources(type));
}

// ---- Start-up ----

void Loader::LoadAll()
{
    CheckKey();
    CheckLocal();
    if (HasAllLoaded(false))
        OnAllLoaded();
    StartDownload(ListType::Versions, true, m_Update);
}

void Loader::CheckKey()
{
    // A wrong key would make the whole built-in set unreadable and the game fall back on whatever the cache holds.
    // One built-in list that opens proves the key; a broken list of a good key is left to the checks that follow.
    std::string firstError;
    for (int i = 0; i < LIST_COUNT; ++i)
    {
        const auto type = static_cast<ListType>(i);
        const auto text = GetFromResources(type, GetLocal());
        if (!text)
            continue;
        try
        {
            JsonFileSaver::DecObj(*text);
            return;
        }
        catch (const std::exception& e)
        {
            if (firstError.empty())
                firstError = GetFilePathFromResources(type) + " (" + e.what() + ")";
        }
    }
    if (!firstError.empty())
        throw ListKeyError("the list key and vector of the settings do not open the built-in lists: " + firstError);
}

bool Loader::CheckDic(ListType type)
{
    ListObject obj = LoadList(type);
    if (!obj)
        return false;
    MetaOf(type).OnListLoaded(std::move(obj), true);
    OnLoaded(type, GetList(type));
    return true;
}

void Loader::CheckLocal()
{
    const ListObject cached = LoadList(ListType::Versions);

    std::array<ListObject, LIST_COUNT> builtIn;
    std::array<std::string, LIST_COUNT> builtInTexts;
    bool builtInComplete = true;
    for (int i = 0; i < LIST_COUNT && builtInComplete; ++i)
    {
        const auto type = static_cast<ListType>(i);
        const auto text = GetFromResources(type, GetLocal());
        if (!text)
        {
            Engine::Log::Warning("LoadListFromResources: no file found [{}]", ListTypeName(type));
            builtInComplete = false;
            break;
        }
        builtIn[static_cast<std::size_t>(i)] = ParseList(type, *text, GetFilePathFromResources(type));
        builtInTexts[static_cast<std::size_t>(i)] = *text;
        builtInComplete = static_cast<bool>(builtIn[static_cast<std::size_t>(i)]);
    }

    if (const auto cachedVersions = AsVersions(cached))
    {
        MetaOf(ListType::Versions).OnListLoaded(cached, true);
        bool useCache = true;
        if (builtInComplete)
        {
            const auto builtInVersions = builtIn[0].As<Versions>();
            for (ListType type : CONTENT_LISTS)
            {
                if (builtInVersions->GetListVersion(type, GetLocal()) >
                    cachedVersions->GetListVersion(type, GetLocal()))
                {
                    useCache = false;
                    break;
                }
            }
        }
        for (ListType type : CONTENT_LISTS)
        {
            if (!useCache || !CheckDic(type))
            {
                useCache = false;
                break;
            }
        }
        if (useCache)
        {
            m_CachedVersions = *cachedVersions;
            return;
        }
    }

    if (!builtInComplete)
    {
        Engine::Log::Error("CheckLocal: not all dics in resources");
        return;
    }
    for (int i = 0; i < LIST_COUNT; ++i)
    {
        const auto type = static_cast<ListType>(i);
        MetaOf(type).OnListLoaded(builtIn[static_cast<std::size_t>(i)],
                                  std::move(builtInTexts[static_cast<std::size_t>(i)]), true);
        OnLoaded(type, GetList(type));
    }
    CopyAllDicsFromResources();
}

void Loader::CopyAllDicsFromResources()
{
    bool allWritten = true;
    for (ListType type : CONTENT_LISTS)
    {
        if (type != ListType::Local)
        {
            allWritten = WriteCache(GetFilePath(type), Meta(type).GetOriginal()) && allWritten;
            continue;
        }
        // Every language's table, so that a later switch of language finds its table of this build.
        for (const SystemLanguage language : GAME_LANGUAGES)
        {
            const std::string code(GameLanguageCode(language));
            if (const auto text = GetFromResources(ListType::Local, code))
                allWritten = WriteCache(FileName(ListType::Local, code), *text) && allWritten;
        }
    }
    // The versions file vouches for the files it names: written last, and only over a complete set.
    if (allWritten && WriteCache(GetFilePath(ListType::Versions), Meta(ListType::Versions).GetOriginal()))
        m_CachedVersions = AsVersions(GetList(ListType::Versions));
}

bool Loader::WriteCache(const std::string& fileName, const std::string& encrypted)
{
    try
    {
        JsonFileSaver::SaveToFile(CachePath(fileName), encrypted);
        return true;
    }
    catch (const std::exception& e)
    {
        // The lists in memory stay in use; the next start reads what the cache holds.
        Engine::Log::Error("Cannot write the list cache file {}: {}", fileName, e.what());
        return false;
    }
}

} // namespace Game::Network
