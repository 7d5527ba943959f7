/*
 * Keeps the profile as one file and treats damage as something to preserve, not to delete.
 * LoadProgress deciphers and parses the file, and when that fails it has KeepAside rename it, so
 * that the next SaveProgress finds the save name free. SaveProgress writes a temporary file first
 * and renames it over the save, which leaves the old save whole if writing fails.
 */
#include "gameflow/SaveFileStore.h"

#include "engine/core/Log.h"
#include "gamedata/json/JsonFileSaver.h"
#include "player/profile/SaveData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Game
{

namespace fs = std::filesystem;
using Utils::Saves::SaveData;

SaveFileStore::SaveFileStore(fs::path folder) : m_Folder(std::move(folder)) {}

std::unique_ptr<SaveData> SaveFileStore::LoadProgress()
{
    // KeptAsidePath speaks of the latest load only, so a path from an earlier load is dropped
    // first.
    m_KeptAside.clear();
    const fs::path path = Getpath();
    std::error_code error;
    if (!fs::exists(path, error))
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try
    {
        const JsonValue tree = Utils::Json::JsonFileSaver::DecObj(text.str());
        if (!tree.is_object())
            throw std::runtime_error("not an object");
        return std::make_unique<SaveData>(SaveData::FromJson(tree));
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("LoadProgress: {} => {}", e.what(), path.string());
    }
    KeepAside();
    return nullptr;
}

void SaveFileStore::KeepAside()
{
    const fs::path path = Getpath();
    fs::path target;
    // Takes the first free number: with ".damaged-1" and ".damaged-2" present, the file becomes
    // ".damaged-3".
    for (int n = 1;; ++n)
    {
        target = m_Folder / (std::string(SAVE_FILE_NAME) + ".damaged-" + std::to_string(n));
        std::error_code error;
        if (!fs::exists(target, error))
            break;
    }
    std::error_code error;
    fs::rename(path, target, error);
    // This leaves LoadProgress as an exception, since a null result would let the caller start a
    // new profile over the damaged file.
    if (error)
        throw std::runtime_error("The damaged save " + path.string() + " could not be kept aside: " + error.message());
    Engine::Log::Warning("LoadProgress: damaged save kept as {}", target.string());
    m_KeptAside = target.string();
}

void SaveFileStore::SaveProgress(const SaveData& data)
{
    try
    {
        JsonValue tree;
        data.ToJson(tree);
        const fs::path path = Getpath();
        fs::create_directories(m_Folder);
        const fs::path temp = path.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << Utils::Json::JsonFileSaver::EncObj(tree);
            if (!out.flush())
                throw std::runtime_error("cannot write " + temp.string());
        }
        fs::rename(temp, path);
    }
    catch (const std::exception& e)
    {
        // A failed save is only logged; the caller gets no sign of it.
        Engine::Log::Error("SaveProgress: {}", e.what());
    }
}

void SaveFileStore::ClearSave()
{
    std::error_code error;
    fs::remove(Getpath(), error);
}

} // namespace Game
