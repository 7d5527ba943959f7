#include "gameflow/GameSaverStore.h"

#include "services/saves/GameSaver.h"

namespace Game
{

using Utils::Saves::GameSaver;

GameSaverStore::GameSaverStore(const std::filesystem::path& folder, Engine::Preferences* preferences)
{
    GameSaver::Init(folder, preferences);
}

std::unique_ptr<Utils::Saves::SaveData> GameSaverStore::LoadProgress()
{
    Utils::Saves::LoadedSave loaded = GameSaver::LoadProgress();
    m_KeptAside = loaded.WasDamaged() ? loaded.DamagedCopy.string() : std::string();
    return std::move(loaded.Data);
}

void GameSaverStore::SaveProgress(const Utils::Saves::SaveData& data)
{
    GameSaver::SaveProgress(data);
}

void GameSaverStore::ClearSave()
{
    GameSaver::ClearSave();
}

bool GameSaverStore::SaveServerProfile(const JsonValue& profile)
{
    return GameSaver::SaveProgress(profile);
}

} // namespace Game
