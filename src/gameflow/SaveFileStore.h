#pragma once

#include "gameflow/ISaveStore.h"

#include <filesystem>
#include <string>

namespace Game
{

/// The profile as one enciphered JSON file, "save.sv" in the data folder. A file that cannot be read as a save
/// is moved aside under a name that replaces no earlier copy before a new profile may overwrite it.
class SaveFileStore : public ISaveStore
{
public:
    static constexpr const char* SAVE_FILE_NAME = "save.sv";

    explicit SaveFileStore(std::filesystem::path folder);

    std::unique_ptr<Utils::Saves::SaveData> LoadProgress() override;
    void SaveProgress(const Utils::Saves::SaveData& data) override;
    void ClearSave() override;
    std::string KeptAsidePath() const override { return m_KeptAside; }

    std::filesystem::path Getpath() const { return m_Folder / SAVE_FILE_NAME; }

private:
    /// Throws std::runtime_error when the file cannot be kept.
    void KeepAside();

    std::filesystem::path m_Folder;
    std::string m_KeptAside;
};

} // namespace Game
