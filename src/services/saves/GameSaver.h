#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/profile/SaveData.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine
{
class Preferences;
}

namespace Game::Utils::Saves
{

/// What LoadProgress found in the save file.
struct LoadedSave
{
    /// The document to apply, or null: start a new profile.
    std::unique_ptr<SaveData> Data;
    /// When the file was damaged: where it now lies, and the copy of the preferences taken with it. The file is gone
    /// from its place, so the new profile's first save writes a fresh one.
    std::filesystem::path DamagedCopy;
    std::filesystem::path PreferencesCopy;
    /// Why the damaged file could not be used.
    std::string DamageReason;
    /// When the file was written by a newer layout: the copy kept beside it before reading.
    std::filesystem::path NewerCopy;

    bool WasDamaged() const { return !DamagedCopy.empty(); }
};

/// A damaged save that could not be moved aside, or a newer one that could not be copied: starting over would
/// lose it, so the start must stop.
class SaveFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The save file "save.sv" in the data folder: the enciphered compact JSON of one SaveData document, written
/// atomically. Main thread only.
class GameSaver
{
public:
    static constexpr const char* SAVE_FILE_NAME = "save.sv";

    /// The folder of the save, and the preferences store copied beside a damaged save (its file, after a Save).
    /// Until called: the data folder of the environment and the game's main store.
    static void Init(const std::filesystem::path& folder, Engine::Preferences* preferences = nullptr);

    static std::filesystem::path Getpath();

    /// Writes the document as the whole file. A failure is only logged; the next save tries again.
    static void SaveProgress(const SaveData& data);
    /// Writes a profile received from the back-end as it stands; false when the file could not be written.
    static bool SaveProgress(const JsonValue& profile);

    /// Reads the file and applies the version rules. A missing file and one of version 1 or lower (which is
    /// deleted) give no document. A file that cannot be read, deciphered or mapped onto the document is moved
    /// aside with a copy of the preferences and reported. A file of a newer layout is copied beside itself first.
    /// Throws SaveFileError when a damaged or newer file cannot be kept.
    static LoadedSave LoadProgress();

    /// The document of a deciphered tree by its version: null for version 1 or lower (the file is deleted), the
    /// version-2 layout converted, any other read as the current layout. Throws std::invalid_argument naming the
    /// member when the tree does not map onto the document or lacks one of its parts.
    static std::unique_ptr<SaveData> ProcessData(const JsonValue& tree);
    /// True when a tree received from elsewhere would load as a profile, without touching the save file.
    static bool IsLoadable(const JsonValue& tree);
    /// The version-3 document of a version-2 tree.
    static SaveData ConvertOldSavedData(const JsonValue& old);

    /// Deletes the file when it exists.
    static void ClearSave();

    /// The file layout version of a tree: "version", 3 when absent. Throws std::invalid_argument when it is no
    /// integer.
    static int ReadVersion(const JsonValue& tree);
};

} // namespace Game::Utils::Saves
