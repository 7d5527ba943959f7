// The profile's quests: the "quests" block of the save and the day change's renewal of the dailies.

#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/PlayerInfo.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"
#include "player/quests/PlayerQuests.h"

#include <utility>

namespace Saves = Game::Utils::Saves;

void PlayerInfo::SaveQuests(Saves::PlayerSaveData& block) const
{
    block.Quests = m_PlayerQuests->GetSaveData();
}

void PlayerInfo::LoadQuests(const Saves::PlayerSaveData* block)
{
    // With no block the quests receive null, the same call MakeNewProfile uses to start a fresh
    // profile.
    m_PlayerQuests->SetData(block ? block->Quests.get() : nullptr);
}

// DayHasChanged calls this after storing the new day number, so a second report of the same day
// doesn't renew the dailies again.
void PlayerInfo::UpdateDailyQuests()
{
    m_PlayerQuests->UpdateDailyQuests();
}

bool PlayerInfo::IsSocialNetworkConnected(SocialNetwork network) const
{
    return Game::Utils::PlayerPrefsHelper::IsSocialConnected(network);
}

void PlayerInfo::ConnectEmail(
    const std::string& email,
    std::function<void(const std::shared_ptr<Game::Network::RegistrationServiceResponse>&)> done)
{
    // The callback is handed over to the host; the profile keeps nothing of the request.
    m_Host.RegisterEmail(email, std::move(done));
}
