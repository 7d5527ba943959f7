/*
 * Carries the remembered drop chances between the profile and the general block of the save, as
 * JSON.
 */
#include "player/PlayerInfo.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/profile/SaveData.h"

#include <nlohmann/json.hpp>

namespace Saves = Game::Utils::Saves;

void PlayerInfo::SaveDropChances(Saves::PlayerGeneralSaveData& general) const
{
    general.SavedDropChances = std::make_shared<const Game::JsonValue>(m_SavedDropChances->ToJson());
}

void PlayerInfo::LoadDropChances(const Saves::PlayerGeneralSaveData& general)
{
    // A save without chances keeps the profile's own.
    if (!general.SavedDropChances || !general.SavedDropChances->is_object())
        return;
    *m_SavedDropChances = SavedDropChances::FromJson(*general.SavedDropChances);
    // The assignment replaced the whole object with one built from JSON alone, so it must be
    // linked to this profile again.
    m_SavedDropChances->SetPlayerInfo(this);
}
