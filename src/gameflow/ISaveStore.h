#pragma once

#include "gamedata/json/JsonValue.h"

#include <memory>
#include <string>

namespace Game::Utils::Saves
{
class SaveData;
}

namespace Game
{

/// Where the profile is kept between runs.
class ISaveStore
{
public:
    virtual ~ISaveStore() = default;
    /// The stored document, or null when there is none to use.
    virtual std::unique_ptr<Utils::Saves::SaveData> LoadProgress() = 0;
    virtual void SaveProgress(const Utils::Saves::SaveData& data) = 0;
    virtual void ClearSave() = 0;
    /// Writes a whole save document received from the back-end in place of the stored one; false when it could
    /// not be written (the stored one then stays).
    virtual bool SaveServerProfile(const JsonValue& /*profile*/) { return false; }
    /// Where the last load moved a damaged file aside; empty when it moved none.
    virtual std::string KeptAsidePath() const { return {}; }
};

} // namespace Game
