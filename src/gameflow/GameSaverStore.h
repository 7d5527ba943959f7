#pragma once

#include "gameflow/ISaveStore.h"

#include <filesystem>

namespace Engine
{
class Preferences;
}

namespace Game
{

/// The profile in the save file of the data folder, through the game's saver.
class GameSaverStore : public ISaveStore
{
public:
    /// Points the saver at folder; preferences (or the main store) are copied beside a damaged save.
    explicit GameSaverStore(const std::filesystem::path& folder, Engine::Preferences* preferences = nullptr);

    std::unique_ptr<Utils::Saves::SaveData> LoadProgress() override;
    void SaveProgress(const Utils::Saves::SaveData& data) override;
    void ClearSave() override;
    bool SaveServerProfile(const JsonValue& profile) override;
    std::string KeptAsidePath() const override { return m_KeptAside; }

private:
    std::string m_KeptAside;
};

} // namespace Game
