/*
 * Keeps the player's profile as one enciphered file and decides on each load whether it gives a
 * profile, a new start or a damaged file put aside. Both saving overloads end in WriteSave, which
 * logs a failure instead of throwing. A load decodes the text, reads the version, copies a newer
 * file, and only then lets ProcessData build the document; a failure in decoding or building goes
 * to KeepDamaged. The folder and the preferences store sit in one process-wide settings object, so
 * Init has to run before a load or save that should use its values.
 */
#include "services/saves/GameSaver.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Files.h"
#include "engine/system/Preferences.h"
#include "gamedata/json/JsonFileSaver.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace Game::Utils::Saves
{

namespace
{

namespace fs = std::filesystem;
using Engine::Log;
using Game::Utils::Json::JsonFileSaver;

/// The save holds the account's login: only its owner reads it.
constexpr unsigned SAVE_MODE = 0600;

struct SaverSettings
{
    std::optional<fs::path> folder;
    Engine::Preferences* preferences = nullptr;
};

SaverSettings& Settings()
{
    static SaverSettings settings;
    return settings;
}

Engine::Preferences& Store()
{
    Engine::Preferences* store = Settings().preferences;
    return store ? *store : Engine::Preferences::Main();
}

fs::path Folder()
{
    const SaverSettings& settings = Settings();
    return settings.folder ? *settings.folder : Engine::DataFolders::FromEnvironment().data;
}

/// name + "-" + n for the first n from 1 at which none of the names is taken, so no earlier copy is replaced.
int FreeIndex(const fs::path& folder, std::initializer_list<std::string> names)
{
    // One number serves all the names: with "save.sv.damaged-1" and "preferences.damaged-2"
    // present, 1 and 2 both count as taken and the result is 3.
    for (int n = 1;; ++n)
    {
        bool taken = false;
        for (const std::string& name : names)
            taken = taken || Engine::Files::Exists(folder / (name + "-" + std::to_string(n)));
        if (!taken)
            return n;
    }
}

bool WriteSave(const JsonValue& tree)
{
    try
    {
        const fs::path folder = Folder();
        const std::string text = JsonFileSaver::EncObj(tree);
        Engine::FileStatus status = Engine::Files::EnsureFolder(folder);
        if (status)
            status = Engine::Files::WriteAtomic(folder / GameSaver::SAVE_FILE_NAME, text, SAVE_MODE);
        if (!status)
            Log::Error("SaveProgress: {}", status.error);
        return static_cast<bool>(status);
    }
    catch (const std::exception& e)
    {
        Log::Error("SaveProgress: {}", e.what());
        return false;
    }
}

void RequireParts(const SaveData& data)
{
    // PlayerInfo is tested before its General is reached, so a null PlayerInfo is reported and not
    // dereferenced. The exception makes LoadProgress put the file aside and IsLoadable answer
    // false.
    const char* missing = !data.PlayerInfo            ? "playerInfoData"
                          : !data.PlayerInfo->General ? "general"
                          : !data.MonstersData        ? "monstersData"
                                                      : nullptr;
    if (missing)
        throw std::invalid_argument(std::string("save: no \"") + missing + "\"");
}

/// Moves the damaged file to a free name beside itself, after copying the preferences there: the new profile is
/// about to clear the stored login and key, and this is the only way back to the account.
LoadedSave KeepDamaged(const fs::path& path, const std::string& reason)
{
    Log::Error("LoadProgress: the save {} is damaged ({}); it is kept aside", path.string(), reason);
    Engine::Preferences& store = Store();
    const fs::path prefsFile = store.Path();
    if (!prefsFile.empty())
    {
        // The copy below is taken from the disk, so values still held in memory are written out
        // first. A failure only warns, and the copy then takes the file as it is.
        if (const Engine::FileStatus saved = store.Save(); !saved)
            Log::Warning("LoadProgress: the preferences could not be saved before the copy: {}", saved.error);
    }
    const fs::path folder = path.parent_path();
    const std::string saveName = std::string(GameSaver::SAVE_FILE_NAME) + ".damaged";
    const std::string prefsName =
        (prefsFile.empty() ? std::string("preferences") : prefsFile.filename().string()) + ".damaged";
    const std::string n = std::to_string(FreeIndex(folder, {saveName, prefsName}));

    LoadedSave result;
    result.DamageReason = reason;
    std::error_code error;
    // The copy comes before the move: if it throws, the save still lies in its own place and the
    // next start meets it again. A store without a file leaves PreferencesCopy empty.
    if (!prefsFile.empty() && Engine::Files::Exists(prefsFile))
    {
        result.PreferencesCopy = folder / (prefsName + "-" + n);
        if (!fs::copy_file(prefsFile, result.PreferencesCopy, fs::copy_options::none, error))
            throw SaveFileError("The save file " + path.string() + " is damaged (" + reason +
                                "), and the preferences could not be copied beside it: " + error.message());
    }
    result.DamagedCopy = folder / (saveName + "-" + n);
    // On POSIX a rename replaces an existing target, so the free number from FreeIndex is what
    // protects earlier copies. If the move fails, a preferences copy already made stays and the
    // next attempt takes a higher number.
    fs::rename(path, result.DamagedCopy, error);
    if (error)
        throw SaveFileError("The save file " + path.string() + " is damaged (" + reason +
                            ") and could not be moved aside: " + error.message());
    return result;
}

/// Keeps a file of a newer layout beside itself before this version reads it and later saves over it.
fs::path KeepNewer(const fs::path& path, int version)
{
    // For version 4 the first copy is "save.sv.v4-1"; loading the same file again before a save
    // replaces it makes "save.sv.v4-2". The original stays in place as the current save.
    const std::string name = std::string(GameSaver::SAVE_FILE_NAME) + ".v" + std::to_string(version);
    const fs::path copy = path.parent_path() / (name + "-" + std::to_string(FreeIndex(path.parent_path(), {name})));
    std::error_code error;
    if (!fs::copy_file(path, copy, fs::copy_options::none, error))
        throw SaveFileError("The save file " + path.string() + " is of the newer version " + std::to_string(version) +
                            " and could not be copied before reading: " + error.message());
    Log::Warning("LoadProgress: the save of version {} is kept as {}", version, copy.string());
    return copy;
}

} // namespace

void GameSaver::Init(const std::filesystem::path& folder, Engine::Preferences* preferences)
{
    Settings().folder = folder;
    Settings().preferences = preferences;
}

std::filesystem::path GameSaver::Getpath()
{
    return Folder() / SAVE_FILE_NAME;
}

void GameSaver::SaveProgress(const SaveData& data)
{
    JsonValue tree;
    data.ToJson(tree);
    WriteSave(tree);
}

bool GameSaver::SaveProgress(const JsonValue& profile)
{
    return WriteSave(profile);
}

LoadedSave GameSaver::LoadProgress()
{
    const fs::path path = Getpath();
    // A game killed while saving left its temporary; the save itself is whole.
    if (const int stale = Engine::Files::RemoveStaleTemporaries(path))
        Log::Info("LoadProgress: {} unfinished save(s) of an earlier run removed", stale);
    std::string error;
    const std::optional<std::string> text = Engine::Files::Read(path, &error);
    if (!text)
    {
        // A file that exists but cannot be read must not count as missing: the empty result starts
        // a new profile, whose first save would replace it.
        if (!Engine::Files::Exists(path))
        {
            Log::Info("LoadFromFileDec: no file {}", path.string());
            Log::Info("LoadProgress: data == null => {}", path.string());
            return {};
        }
        return KeepDamaged(path, error);
    }

    JsonValue tree;
    int version = SaveData::VERSION;
    try
    {
        tree = JsonFileSaver::DecObj(*text);
        version = ReadVersion(tree);
    }
    catch (const std::exception& e)
    {
        return KeepDamaged(path, e.what());
    }

    LoadedSave result;
    // This stands outside both try blocks, so a SaveFileError from KeepNewer reaches the caller;
    // their handlers catch std::exception and would take it for damage.
    if (version > SaveData::VERSION)
        result.NewerCopy = KeepNewer(path, version);
    try
    {
        result.Data = ProcessData(tree);
    }
    catch (const std::exception& e)
    {
        // KeepDamaged builds a fresh result, so the path of the newer copy is carried over; a
        // version 4 file that does not map reports both copies.
        LoadedSave damaged = KeepDamaged(path, e.what());
        damaged.NewerCopy = std::move(result.NewerCopy);
        return damaged;
    }
    return result;
}

int GameSaver::ReadVersion(const JsonValue& tree)
{
    // Looking up a member in an array or a number finds nothing, so without this check such a
    // document would pass as the current version.
    if (!tree.is_object())
        throw std::invalid_argument("save: the document is no object");
    const auto found = tree.find("version");
    if (found == tree.end() || found->is_null())
        return SaveData::VERSION;
    if (!found->is_number_integer())
        throw std::invalid_argument("save: wrong type of \"version\"");
    return found->get<int>();
}

std::unique_ptr<SaveData> GameSaver::ProcessData(const JsonValue& tree)
{
    const int version = ReadVersion(tree);
    Log::Warning("LoadProgress[ProcessData]: version {} => {}", version, SaveData::VERSION);
    // This test must come before the conversion test, since version 1 is below both limits.
    // Version 1 deletes the save file wherever the tree came from, 2 is converted, 3 and above go
    // to FromJson.
    if (version < SaveData::VERSION_CLEAR)
    {
        ClearSave();
        return nullptr;
    }
    std::unique_ptr<SaveData> data;
    if (version < SaveData::VERSION_CHANGED_GENERAL_DATA_STRUCT)
    {
        Log::Warning("LoadProgress[ProcessData]({} < {}): {}", version, SaveData::VERSION, Getpath().string());
        data = std::make_unique<SaveData>(ConvertOldSavedData(tree));
    }
    else
    {
        data = std::make_unique<SaveData>(SaveData::FromJson(tree));
    }
    // Only now, after the version rules: a version-2 file has no "general" of its own.
    RequireParts(*data);
    return data;
}

bool GameSaver::IsLoadable(const JsonValue& tree)
{
    // A full trial run: the document is built and dropped, so the answer covers the mapping and
    // the required parts as well as the version.
    try
    {
        // Below the cleared version ProcessData would delete the file in place.
        return ReadVersion(tree) >= SaveData::VERSION_CLEAR && ProcessData(tree) != nullptr;
    }
    catch (const std::exception& e)
    {
        Log::Error("IsLoadable: {}", e.what());
        return false;
    }
}

SaveData GameSaver::ConvertOldSavedData(const JsonValue& old)
{
    return SaveData::FromOldJson(old);
}

void GameSaver::ClearSave()
{
    // A failed delete is only logged; ProcessData still gives null, and the next load finds the
    // same old file.
    if (const Engine::FileStatus status = Engine::Files::Delete(Getpath()); !status)
        Log::Error("ClearSave: {}", status.error);
}

} // namespace Game::Utils::Saves
