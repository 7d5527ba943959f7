// Neutral stand-ins for the hooks into the other blocks of the profile. Each keeps the save part it was handed
// and writes it back unchanged. A block that builds its part defines the hook in its own file and removes the
// stand-in here.

#include "player/PlayerInfo.h"
#include "player/profile/SaveData.h"

namespace Saves = Game::Utils::Saves;

void PlayerInfo::SaveQuests(Saves::PlayerSaveData& block) const
{
    block.Quests = m_KeptPlayerBlock ? m_KeptPlayerBlock->Quests : nullptr;
}

void PlayerInfo::LoadQuests(const Saves::PlayerSaveData* block)
{
    auto kept =
        std::make_shared<Saves::PlayerSaveData>(m_KeptPlayerBlock ? *m_KeptPlayerBlock : Saves::PlayerSaveData());
    kept->Quests = block ? block->Quests : nullptr;
    m_KeptPlayerBlock = kept;
}

void PlayerInfo::UpdateDailyQuests() {}
